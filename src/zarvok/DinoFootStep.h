#pragma once
// A walking zarvok's footsteps and, at random intervals, its scream with a
// flash of the scream overlay. Only a movement that reports walking makes
// sounds, so the rivals stay silent.

#include "framework/MonoBase.h"

#include <array>
#include <cstdint>

namespace zarvok {

class DinoMovement;
class DinoProfile;

class DinoFootStep : public MonoBase {
public:
    static constexpr float FootStepVolume = 0.3f;

    // Seconds between footstep checks.
    float Time = 0.5f;
    // Whole seconds between screams: from [0] up to, not including, [1].
    std::array<int32_t, 2> TimeScreams{5, 10};

protected:
    void Start() override;

private:
    bool IsWalking() const;
    zk::Routine FootStepRoutine();
    zk::Routine ScreamRoutine();

    zk::Ref<DinoMovement> _dinoMovement;
    zk::Ref<DinoProfile> _dinoProfile;
};

} // namespace zarvok
