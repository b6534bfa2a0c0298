#pragma once
// A floating text: it rises 4 units from where something happened, fades out
// after half a second and goes back to the pool "Pools". It always faces the
// way the top-down camera looks.

#include "common/effects/CameraFacing.h"
#include "platform/ui/Label.h"

#include <string_view>

namespace zarvok {

using zk::Vec4;

class HudText : public CameraFacingMono {
public:
    static constexpr Vec4 Red{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Vec4 Yellow{1.0f, 0.92f, 0.016f, 1.0f};
    static constexpr Vec4 Green{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Vec4 Magenta{1.0f, 0.0f, 1.0f, 1.0f};

    static constexpr float RiseHeight = 4.0f;
    static constexpr float FadeDelay = 0.5f;

    // The text shown; its object's scale is the text size.
    zk::Ref<zk::Label> TxtValue;

    // Size 1, 2 seconds.
    void SetText(Vec3 pos, std::string_view text, Vec4 color);
    void SetText(Vec3 pos, std::string_view text, Vec4 color, float size, float timeFade);

    // Spawns "HudText" from the pool at `pos`, turned -90 degrees about x, and
    // shows `text` on it; nullptr when the pool has none.
    static HudText* Show(Vec3 pos, std::string_view text, Vec4 color);
    static HudText* Show(Vec3 pos, std::string_view text, Vec4 color, float size, float timeFade);
};

} // namespace zarvok
