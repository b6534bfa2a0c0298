#pragma once
// The blinking circle on the ground that announces an atom bomb. It is sized
// to the blast, releases the bomb high above its centre, and goes back to the
// pool "Pools" when that bomb explodes.

#include "city/Item_AtomBomb.h"
#include "framework/MonoBase.h"

namespace zarvok {

class Item_AtomBomb_Warning : public MonoBase {
public:
    static constexpr float BlinkSeconds = 0.3f;
    static constexpr float DropHeight = 30.0f;

    // Scaled to the bomb size on every axis; a circle of diameter 1 in its
    // own space, so it covers exactly the blast.
    zk::Ref<zk::GameObject> CircleWarning;

    // Shows the circle at size `scale` and releases the bomb.
    void Show(float scale);

    bool IsShowing() const { return _isShowing; }
    float Scale() const { return _scale; }
    // On the ground, the radius the bomb's blast will reach.
    float BlastRadius() const;
    Item_AtomBomb* Bomb() const { return _bomb.Get(); }

protected:
    void OnDisable() override;

private:
    zk::Routine BlinkRoutine();

    zk::Ref<Item_AtomBomb> _bomb;
    float _scale = 0.0f;
    bool _isShowing = false;
};

} // namespace zarvok
