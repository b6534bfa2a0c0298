#pragma once
// The slide-up of the menu's bottom bar and the lab's panel: the panel is put
// at HiddenY below the screen's middle and eased up to ShownY (the canvas's y
// runs down the screen). ShownY keeps both clear of the banner advertisement
// along the bottom edge.

#include "platform/core/GameObject.h"
#include "platform/tween/AnimationCurve.h"

namespace zarvok::slide_panel {

inline constexpr float HiddenY = 750.0f;
inline constexpr float ShownY = 300.0f;
inline constexpr float Seconds = 0.3f;

// Activates `panel` and restarts its slide from HiddenY.
void SlideIn(zk::GameObject& panel, const zk::AnimationCurve& curve);

} // namespace zarvok::slide_panel
