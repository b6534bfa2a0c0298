#pragma once
// The marker of one rival on the arena's marker layer: over the rival while
// it is in view, at the screen's edge with the rival's level while it is not,
// in the rival's participant colour.

#include "framework/MonoBase.h"

#include <cstdint>

namespace zk {
class FollowWorldPoint;
class Image;
class Label;
} // namespace zk

namespace zarvok {

class WayPointIndicator;

class WayPointSlot : public MonoBase {
public:
    static constexpr const char* LevelTextTemplate = "wp_text";

    int32_t Id = -1;
    zk::Vec4 Color{1.0f};
    // The looks tinted with the participant's colour (set by the template).
    zk::Ref<zk::Image> OnScreenSprite;
    zk::Ref<zk::Image> OffScreenSprite;
    // Where the level label goes: the off-screen look, so that the label
    // shows exactly while the on-screen sprite does not.
    zk::Ref<zk::GameObject> LabelParent;

    // Attaches the marker to the rival's indicator.
    void Config(WayPointIndicator& wp);
    void UpdateLevel(int32_t level);
    void Hide();

    const zk::Label* LevelLabel() const { return _txtLevel.Get(); }

private:
    zk::Ref<WayPointIndicator> _wp;
    zk::Ref<zk::Label> _txtLevel;
};

} // namespace zarvok
