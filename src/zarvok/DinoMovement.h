#pragma once
// The movement of a zarvok: its current and base speed and the operations
// the rest of the game uses to speed it up, stop it, push it back or ask
// whether it walks. The player's and the rivals' movements derive from it;
// the base itself does nothing but keep the speeds.

#include "framework/MonoBase.h"
#include "zarvok/DinoAnimator.h"

#include <cstdint>

namespace zarvok {

class DinoMovement : public MonoBase {
public:
    // World units per second.
    float SpeedMovement = 0.0f;
    zk::Ref<DinoAnimator> anim;
    // Speed changes are relative to it; resets return to it.
    float beginSpeed = 0.0f;

    virtual void InitSpeed(float speed);
    virtual void SetSpeedMovementByPercent(int32_t percent, float time);
    virtual void SetSpeedMovementDirect(float speed, float time);
    virtual void Stop(bool status);
    virtual void StopByTime(float time);
    virtual void MoveTween(Vec3 pos);
    virtual bool IsMovement() const;

protected:
    void Awake() override;
    // The animator on this object, if any.
    DinoAnimator* Anim() const { return anim.Get(); }
};

} // namespace zarvok
