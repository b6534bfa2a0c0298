#pragma once
// The root component of every zarvok, the player's and the rivals'. It sets
// the zarvok up for a level, turns contact with buildings, vehicles and
// pick-ups into damage, destruction events and power-ups, shows growth,
// handles death, revive and immortality, and freezes the zarvok when a level
// ends. A zarvok has no health: it dies only when a larger zarvok bites it or
// a bomb's blast catches it, and never while it is immortal.

#include "framework/MonoBase.h"
#include "platform/core/Event.h"
#include "platform/render/ParticleSystem.h"
#include "vocab/GameEnum.h"
#include "vocab/LevelDinoConfig.h"
#include "vocab/UserInfo.h"
#include "zarvok/DinoAnimator.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zarvok {

class Destructible;
class DinoInfoHead;
class DinoMovement;
class DinoProfile;
class Item_Support;

class DinoController : public MonoBase {
public:
    static constexpr float ScalePerLevel = 0.2f;
    static constexpr float PowerPerLevel = 0.1f;
    static constexpr float PushBackDistance = 1.1f;
    static constexpr float HitTextHeight = 2.0f;
    static constexpr float DeathSeconds = 2.0f;
    static constexpr float ReviveImmortalSeconds = 5.0f;
    static constexpr float EffectTextSize = 2.0f;
    static constexpr float EffectTextFade = 3.0f;

    int32_t Id = 0;
    zk::Ref<DinoInfoHead> InfoHead;
    zk::Ref<::zarvok::DinoProfile> DinoProfile;
    zk::Ref<zk::ParticleSystem> LevelUpParticle;
    // Active while the zarvok cannot die.
    zk::Ref<zk::GameObject> Immortal;

    // The support-item bars of the player's screen (type, seconds), shown by
    // the item panel that listens here.
    zk::Event<GameEnum::ItemSupportType, float> OnShowItemBarCallback;

    // Called when the player's zarvok dies, so the level can offer the
    // revive. Set by the level's game manager (level/GameManager.cpp) at
    // start-up: the zarvok sits below the level and cannot call it directly.
    static inline void (*OnPlayerDeath)() = nullptr;

    ::zarvok::DinoMovement* DinoMovement() const;

    void Init(const UserInfo& userInfo, const LevelDinoConfig& config);
    void Death();
    // `callback` runs at the end, only if the zarvok really died.
    void Death(const std::function<void()>& callback);
    void Revive();
    void ImmortalByTime(float time);
    // Frozen at the end of a level: counts as dead, raises nothing.
    void Static();
    // Base power grown by 10 percent per level above the first.
    float GetPower() const;
    // Damage dealt to buildings and vehicles.
    float Damage() const { return GetPower() + _powerAddMore; }
    float PowerAddMore() const { return _powerAddMore; }
    void SetScale();
    void SetPowerAdd(float ratio);
    void ItemNextLevel(const Item_Support& item);
    void ItemPowerUp(const Item_Support& item);
    void ItemSpeed(const Item_Support& item);
    void ItemImmortal(const Item_Support& item);

    bool IsImmortal() const;
    // "-" and the damage, as the floating text reads it.
    static std::string DamageText(float damage);

    void OnTriggerEnter(zk::Collider& other) override;

protected:
    void Start() override;

private:
    void OnLevel(int32_t level);
    void HitBuilding(zk::Collider& other);
    void HitVehicle(zk::Collider& other);
    // One ram on a standing building or vehicle: `onBroken` runs when it was
    // the last hit, the breaker spawns where it landed when asked for.
    void Ram(Destructible* target, zk::Collider& other, const std::function<void(::zarvok::DinoProfile&)>& onBroken,
             bool spawnBreaker);
    void PickSupport(zk::Collider& other);
    void PickBonus(zk::Collider& other);
    void PushBack();
    void ShowDamage(zk::Vec3 point, float damage);
    zk::Routine DeathRoutine();
    zk::Routine ItemPowerRoutine(float time);
    zk::Routine ImmortalRoutine(float time);
    void SetImmortal(bool status);
    DinoAnimator* Anim() const { return _anim.Get(); }
    bool IsMine() const;

    zk::Ref<::zarvok::DinoMovement> _dinoMovement;
    zk::Ref<DinoAnimator> _anim;
    float _powerAddMore = 0.0f;
    // Immortality of a template without an effect object.
    bool _immortal = false;
};

} // namespace zarvok
