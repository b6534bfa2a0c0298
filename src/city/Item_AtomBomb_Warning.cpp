/*
 * Runs one bomb warning: Show blinks the circle and spawns the bomb above it, and the bomb's
 * explosion sends this object back to the pool.
 */
#include "city/Item_AtomBomb_Warning.h"

#include "city/Item_AtomBomb.h"
#include "common/PoolConstants.h"
#include "common/PoolUtils.h"

namespace zarvok {

float Item_AtomBomb_Warning::BlastRadius() const { return Item_AtomBomb::BlastRadius(_scale); }

void Item_AtomBomb_Warning::Show(float scale)
{
    _scale = scale;
    _isShowing = true;
    StartRoutine("BlinkRoutine", BlinkRoutine());
    if (zk::GameObject* circle = CircleWarning.Get()) {
        // An earlier blink may have left the circle switched off.
        circle->SetActive(true);
        circle->transform().SetLocalScale(Vec3(scale));
    }
    const Vec3 at = trans->Position();
    // Nose down.
    const zk::Quat down = zk::QuatFromEuler(Vec3(0.0f, 0.0f, 180.0f));
    Item_AtomBomb* bomb =
        PoolUtils::Spawn<Item_AtomBomb>(PoolConstants::AtomBomb, Vec3(at.x, DropHeight, at.z), down);
    _bomb = bomb;
    if (!bomb)
        return;
    // Circle and bomb share one scale: at 10 the circle is 10 across and the blast radius 5.
    bomb->Drop(scale);
    bomb->ExplosionCallback.AddListener(*this, [this] { PoolUtils::Despawn(gameObject()); });
}

zk::Routine Item_AtomBomb_Warning::BlinkRoutine()
{
    for (;;) {
        co_await zk::Wait(BlinkSeconds);
        if (zk::GameObject* circle = CircleWarning.Get())
            circle->SetActive(!circle->ActiveSelf());
    }
}

void Item_AtomBomb_Warning::OnDisable()
{
    _isShowing = false;
    // The pooled bomb may next serve another warning, so its reference is dropped.
    _bomb.Reset();
}

} // namespace zarvok
