/*
 * Counts health down and draws the fraction left; Init must precede the first hit, as it sets the
 * divisor.
 */
#include "city/HealthBar.h"

namespace zarvok {

void HealthBar::Init(float maxHealth)
{
    _currentHealth = maxHealth;
    _maxHealth = maxHealth;
}

void HealthBar::UpdateHealthBar(float power)
{
    _currentHealth -= power;
    if (!_fillOnlyWhenPositive || _maxHealth > 0.0f) {
        if (zk::GameObject* bar = Bar.Get())
            bar->transform().SetLocalScale(Vec3(_currentHealth / _maxHealth, 1.0f, 1.0f));
    }
    if (_currentHealth <= 0.0f) {
        DestroyCallback.Invoke();
        // The owner's listener may already have called StopAndHide, so no new hide routine is
        // started.
        return;
    }
    StartRoutine("HideRoutine", HideRoutine());
}

void HealthBar::StopAndHide()
{
    StopAllRoutines();
    gameObject().SetActive(false);
}

zk::Routine HealthBar::HideRoutine()
{
    co_await zk::Wait(HideDelay);
    gameObject().SetActive(false);
}

} // namespace zarvok
