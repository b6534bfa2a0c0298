#pragma once
// The banner that tells a won campaign level: it grows in after 2 s, plays
// its effects, and after 4.5 s gives way to the win screen.

#include "framework/SingletonGame.h"
#include "platform/core/Event.h"
#include "platform/tween/AnimationCurve.h"

#include <vector>

namespace zk {
class Label;
class ParticleSystem;
} // namespace zk

namespace zarvok {

class MissionCompletedUI : public SingletonGame<MissionCompletedUI> {
public:
    static constexpr float GrowDelay = 2.0f;
    static constexpr float GrowTime = 0.5f;
    static constexpr float ShowTime = 4.5f;

    zk::Ref<zk::GameObject> Panel;
    zk::Ref<zk::Label> TxtMission;
    zk::AnimationCurve Curve;
    std::vector<zk::Ref<zk::ParticleSystem>> EffectList;

    // Raised when the banner is shown.
    zk::Event<> OnShowCallback;

    void Show();

private:
    zk::Routine ShowRoutine();
};

} // namespace zarvok
