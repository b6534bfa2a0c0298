#pragma once
// What buildings and vehicles share: health kept by a bar, hits that show
// the bar where they land, and at the end a throw into the air, an
// explosion and removal 2 seconds later.

#include "city/HealthBar.h"
#include "common/effects/HitFlash.h"
#include "framework/MonoBase.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

#include <cstdint>
#include <string_view>

namespace zarvok {

class Destructible : public MonoBase {
public:
    static constexpr float TipTorqueImpulse = 5000.0f;
    static constexpr float RemoveDelay = 2.0f;

    int32_t MaxHealth = 100;

    bool IsDeath() const { return _isDeath; }

    // `power` points of damage, the bar shown at `pos`. Read IsDeath afterwards
    // to learn whether this hit was the last.
    void UpdateHealth(float power, Vec3 pos);

protected:
    Destructible(float liftImpulse, std::string_view explosionPool)
        : _liftImpulse(liftImpulse), _explosionPool(explosionPool)
    {
    }

    void Start() override;

    virtual HealthBar* Bar() const = 0;
    // Before a hit lands on a standing target.
    virtual void BeforeHit() {}
    // After a hit the target survived.
    virtual void AfterSurvivedHit() {}
    // First thing once the target breaks.
    virtual void OnBreaking() {}

    void Break();

private:
    void Prepare();

    zk::Ref<HitFlash> _flash; // the look of a hit, if the object has one
    zk::Ref<zk::RigidBody> _rigid;
    zk::Ref<zk::BoxCollider> _collider;
    float _liftImpulse;
    std::string_view _explosionPool;
    bool _prepared = false;
    bool _isDeath = false;
};

} // namespace zarvok
