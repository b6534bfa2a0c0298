#pragma once
// A falling atom bomb. Released high above its warning circle, it falls under
// its body's gravity and explodes once on reaching the ground: everything on
// the blast's layers within half its size of the crater dies or breaks (a
// shielded zarvok survives), a crater is left, and the player's zarvok hears
// of one more blast survived. It goes back to the pool "Pools" afterwards.

#include "framework/MonoBase.h"
#include "platform/core/Event.h"
#include "platform/physics/RigidBody.h"

#include <cstdint>
#include <vector>

namespace zk {
class Collider;
}

namespace zarvok {

class Item_AtomBomb : public MonoBase {
public:
    static constexpr float BuildingDamage = 9999999.0f;
    // The blast reaches half the bomb size; a crater model of radius 1 is
    // scaled by this times the size.
    static constexpr float BlastRadiusPerSize = 0.5f;
    static constexpr float CraterScalePerSize = 0.3f;
    static constexpr float CraterHeight = 0.1f;

    // The layers the blast reaches.
    uint32_t Mask = 0;
    // Called once at the explosion (the warning circle goes back to its pool
    // here); emptied afterwards, so a bomb from the pool starts with none.
    zk::Event<> ExplosionCallback;

    static float BlastRadius(float size) { return BlastRadiusPerSize * size; }

    // Releases the bomb with size `scale` and plays the drop sound.
    void Drop(float scale);
    void Explosion();

    bool IsDrop() const { return _isDrop; }
    bool IsExplosion() const { return _isExplosion; }
    float HoleScale() const { return _holeScale; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Blast(zk::Collider& hit);

    zk::Ref<zk::RigidBody> _rigid;
    std::vector<zk::Collider*> _hits; // reused by every blast
    bool _isDrop = false;
    bool _isExplosion = false;
    float _holeScale = 0.0f;
};

} // namespace zarvok
