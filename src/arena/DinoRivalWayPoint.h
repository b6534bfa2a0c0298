#pragma once
// Paints the rival's screen-edge indicator in its participant's colour, a
// second after the rival starts (once the room has its colours).

#include "arena/WayPointIndicator.h"
#include "framework/MonoBase.h"

namespace zarvok {

class DinoProfile;

class DinoRivalWayPoint : public MonoBase {
public:
    static constexpr float ColorDelay = 1.0f;

    zk::Ref<WayPointIndicator> WayPoint;

protected:
    void Start() override;

private:
    zk::Routine ColorRoutine();

    zk::Ref<DinoProfile> _dinoProfile;
};

} // namespace zarvok
