#pragma once
// What the building and vehicle bars share: the health count-down, the
// fill drawn as the bar's local x-scale, hiding 2 quiet seconds after the
// last hit that is survived, and facing the way the top-down camera looks.

#include "common/effects/CameraFacing.h"
#include "platform/core/Event.h"

namespace zarvok {

class HealthBar : public CameraFacingMono {
public:
    static constexpr float HideDelay = 2.0f;

    // The filled part; its local x-scale is the remaining fraction.
    zk::Ref<zk::GameObject> Bar;
    // Raised once health reaches 0 or less.
    zk::Event<> DestroyCallback;

    void Init(float maxHealth);
    void UpdateHealthBar(float power);

    float CurrentHealth() const { return _currentHealth; }
    float MaxHealth() const { return _maxHealth; }

    // Stops the bar's routines and hides it, once its owner breaks.
    void StopAndHide();

protected:
    // A vehicle's bar leaves its fill alone when its full health is not above 0.
    explicit HealthBar(bool fillOnlyWhenPositive) : _fillOnlyWhenPositive(fillOnlyWhenPositive) {}

private:
    zk::Routine HideRoutine();

    float _currentHealth = 0.0f;
    float _maxHealth = 0.0f;
    bool _fillOnlyWhenPositive;
};

} // namespace zarvok
