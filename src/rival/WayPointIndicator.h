#pragma once
// The screen-edge indicator of a rival: where it is on screen, and at the
// screen's edge when it is off screen. The colours of its five looks are set
// here by the rival; the arena's marker layer draws them.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>

namespace zarvok {

class WayPointIndicator : public zk::Component {
public:
    zk::Vec4 OnScreenSpriteColor{1.0f};
    zk::Vec4 OffScreenSpriteColor{1.0f};
    zk::Vec4 OnScreenCenteredColor{1.0f};
    zk::Vec4 OffScreenMarkerColor{1.0f};
    zk::Vec4 OnScreenCenteredSpriteColor{1.0f};
    // The participant marked; -1 until the arena's marker layer sets it.
    int32_t BotId = -1;

    void SetBotId(int32_t id) { BotId = id; }

    // Every look in one colour.
    void SetColor(zk::Vec4 color)
    {
        OnScreenSpriteColor = color;
        OffScreenSpriteColor = color;
        OnScreenCenteredColor = color;
        OffScreenMarkerColor = color;
        OnScreenCenteredSpriteColor = color;
    }
};

} // namespace zarvok
