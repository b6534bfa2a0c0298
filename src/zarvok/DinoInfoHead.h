#pragma once
// The name plate above a zarvok: its name, its level and, for the player,
// a bar of the growth since the last level. It always faces the way the
// camera rig looks.

#include "common/effects/CameraFacing.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "vocab/UserInfo.h"

#include <cstdint>
#include <string>

namespace zarvok {

class DinoProfile;

class DinoInfoHead : public CameraFacingMono {
public:
    zk::Ref<zk::Label> TxtName;
    zk::Ref<zk::Label> TxtLevel;
    // Filled 0 to 1; its grandparent is the bar's frame.
    zk::Ref<zk::Image> Bar;

    void SetUserInfo(const UserInfo& info);
    void UpdateLevel(int32_t level);

    // The text "LV." and the level.
    static std::string LevelText(int32_t level);
    // The growth bar's fill for `toNext` of `threshold`; above 1 it wraps once.
    static float BarFill(int32_t toNext, int32_t threshold);
};

} // namespace zarvok
