#pragma once
// The bonus level's timer: counts down once per second of game time and wins
// the level when it reaches zero.

#include "framework/MonoBase.h"

#include <cstdint>

namespace zk {
class Label;
}

namespace zarvok {

class ModeBonus : public MonoBase {
public:
    // Seconds left; the starting value comes with the scene.
    int32_t Time = 60;
    zk::Ref<zk::Label> TxtTimer;

    void Init();

private:
    void ShowTime();
    zk::Routine TimerRoutine();
};

} // namespace zarvok
