#pragma once
// Paints the rival's screen-edge indicator in its participant's colour, a
// second after the rival starts (once the room has its colours).

#include "framework/MonoBase.h"
#include "rival/WayPointIndicator.h"

#include <cstdint>

namespace zarvok {

class DinoProfile;

class DinoRivalWayPoint : public MonoBase {
public:
    static constexpr float ColorDelay = 1.0f;

    zk::Ref<WayPointIndicator> WayPoint;

    // The colour of a participant, false when the scene has no room yet. Set
    // by the level's room manager (level/RoomManager.cpp) at start-up: rivals
    // sit below the level and cannot ask it directly.
    static inline bool (*ColorOf)(int32_t userId, zk::Vec4& out) = nullptr;

protected:
    void Start() override;

private:
    zk::Routine ColorRoutine();

    zk::Ref<DinoProfile> _dinoProfile;
};

} // namespace zarvok
