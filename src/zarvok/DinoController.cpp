/*
 * Ties a zarvok's profile, movement, animator and effects together and answers what it touches.
 * Trigger contacts are sorted by tag: buildings and vehicles go through Ram, which deals damage
 * and pushes back, while items apply their effect and are then destroyed. Timed effects run as
 * named routines, so a new start replaces the one still waiting. The profile's IsDeath is the
 * shared switch: Death and Static set it, Revive clears it, and contacts and bites stop while it
 * is set. Bombs reach the zarvoks through two hooks installed at static initialisation.
 */
#include "zarvok/DinoController.h"

#include "platform/text/Strings.h"

#include "city/BombHooks.h"
#include "city/Breaker.h"
#include "city/Building.h"
#include "city/Item_Bonus.h"
#include "city/Item_Support.h"
#include "city/Vehicle.h"
#include "common/effects/HudText.h"
#include "common/PoolConstants.h"
#include "common/PoolUtils.h"
#include "common/sound/SoundUtils.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterBody.h"
#include "vocab/Tags.h"
#include "zarvok/DinoBloodUI.h"
#include "zarvok/DinoInfoHead.h"
#include "zarvok/DinoMovement.h"
#include "zarvok/DinoProfile.h"

#include <cmath>
#include <cstdio>

namespace zarvok {

namespace {
// Floating texts and level-up effects lie flat, facing the camera from above.
zk::Quat FlatOnGround() { return zk::QuatFromEuler(Vec3(-90.0f, 0.0f, 0.0f)); }

// Cuts toward zero, so an item value of 2.9 counts as 2 and -2.9 as -2.
int32_t Truncate(float value) { return static_cast<int32_t>(std::trunc(value)); }

// What an atom bomb's blast does to a zarvok it catches.
bool KillByBomb(zk::Collider& collider)
{
    DinoController* victim = collider.gameObject().GetComponentInParent<DinoController>();
    DinoProfile* profile = victim ? victim->DinoProfile.Get() : nullptr;
    // Death returns nothing and silently ignores these same cases, so they are tested first. That
    // gives the bomb a true answer and keeps the bomb mark off a zarvok that survives.
    if (!profile || profile->IsDeath || victim->IsImmortal())
        return false;
    // Marked first, so that whoever hears of the death knows what caused it.
    profile->IsDeathByBomb = true;
    victim->Death();
    // Every zarvok a bomb kills counts as a kill for the player's objective.
    if (DinoProfile* mine = DinoProfile::FindMine())
        mine->OnKillRivalCallback.Invoke(true);
    return true;
}

void BombExploded()
{
    if (DinoProfile* mine = DinoProfile::FindMine())
        mine->FleeBombCallback.Invoke();
}

// Set before any scene exists, so every bomb reaches the zarvoks.
[[maybe_unused]] const bool BombSeamsSet = (BombHooks::KillZarvok = &KillByBomb, BombHooks::Exploded = &BombExploded, true);
} // namespace

::zarvok::DinoMovement* DinoController::DinoMovement() const { return _dinoMovement.Get(); }

bool DinoController::IsMine() const
{
    const ::zarvok::DinoProfile* profile = DinoProfile.Get();
    return profile && profile->IsMine;
}

void DinoController::Init(const UserInfo& userInfo, const LevelDinoConfig& config)
{
    if (!DinoProfile)
        DinoProfile = gameObject().GetComponent<::zarvok::DinoProfile>();
    ::zarvok::DinoProfile* profile = DinoProfile.Get();
    if (profile)
        profile->SetUserInfo(userInfo, config, Id);
    if (DinoInfoHead* head = InfoHead.Get())
        head->SetUserInfo(userInfo);
    _dinoMovement = gameObject().GetComponent<::zarvok::DinoMovement>();
    // Comes after SetUserInfo, so the speed is read from a profile that already has its config.
    if (::zarvok::DinoMovement* movement = _dinoMovement.Get(); movement && profile)
        movement->InitSpeed(profile->GetSpeed());
}

void DinoController::Start()
{
    _anim = gameObject().GetComponent<DinoAnimator>();
    // References found by Init are kept; only missing ones are looked up, so Start also works for
    // a zarvok that was never initialised.
    if (!DinoProfile)
        DinoProfile = gameObject().GetComponent<::zarvok::DinoProfile>();
    if (!_dinoMovement)
        _dinoMovement = gameObject().GetComponent<::zarvok::DinoMovement>();
    if (::zarvok::DinoProfile* profile = DinoProfile.Get())
        profile->OnLevelCallback.AddListener(*this, [this](int32_t level) { OnLevel(level); });
}

void DinoController::OnLevel(int32_t level)
{
    SoundUtils::LevelUp();
    if (DinoInfoHead* head = InfoHead.Get())
        head->UpdateLevel(level);
    const Vec3 position = trans->Position();
    PoolUtils::Spawn(PoolConstants::LevelUp, position, FlatOnGround());
    HudText::Show(position, zk::Tr("float.level_up"), HudText::Green, EffectTextSize, EffectTextFade);
    if (zk::ParticleSystem* particle = LevelUpParticle.Get())
        particle->Play();
    // DinoAttack reads this new scale at its next Update to size the bite.
    SetScale();
}

void DinoController::SetScale()
{
    // Without a profile the zarvok counts as level 1 and gets scale 1.0.
    const ::zarvok::DinoProfile* profile = DinoProfile.Get();
    const int32_t level = profile ? profile->CurrentLevel : 1;
    // Replaces the template's own scale: level 1 is 1.0, level 6 is 2.0.
    trans->SetLocalScale(Vec3(1.0f + ScalePerLevel * static_cast<float>(level - 1)));
}

float DinoController::GetPower() const
{
    const ::zarvok::DinoProfile* profile = DinoProfile.Get();
    if (!profile)
        return 0.0f;
    // Growth is linear on the profile's base power: level 1 gives the base itself, and each
    // further level adds the same share of that base. The temporary bonus is not part of the
    // result, so bonuses computed from it don't build on each other.
    const float p = profile->GetPower();
    return p + p * PowerPerLevel * static_cast<float>(profile->CurrentLevel - 1);
}

// Takes a fraction, not a percentage: 0.5 at a power of 200 stores 100. No timer is started here,
// so the bonus stays until it is overwritten or a running ItemPowerRoutine clears it.
void DinoController::SetPowerAdd(float ratio) { _powerAddMore = GetPower() * ratio; }

bool DinoController::IsImmortal() const
{
    // When there is an effect object, its active state is the answer, so switching that object on
    // or off elsewhere changes immortality too. The flag counts only without one.
    const zk::GameObject* effect = Immortal.Get();
    return effect ? effect->ActiveSelf() : _immortal;
}

std::string DinoController::DamageText(float damage)
{
    char buffer[32];
    // Seven significant digits hide the noise of a float and drop trailing zeros: 12.5 becomes
    // "-12.5" and 30 becomes "-30". Very large or small values switch to exponent form, which
    // keeps the text well within the buffer.
    std::snprintf(buffer, sizeof buffer, "-%.7g", static_cast<double>(damage));
    return buffer;
}

// ---- contacts ----

void DinoController::OnTriggerEnter(zk::Collider& other)
{
    const ::zarvok::DinoProfile* profile = DinoProfile.Get();
    if (!profile || profile->IsDeath)
        return;
    const zk::GameObject& o = other.gameObject();
    if (o.CompareTag(Tags::Building))
        HitBuilding(other);
    else if (o.CompareTag(Tags::Vehicle))
        HitVehicle(other);
    else if (o.CompareTag(Tags::ItemSupport))
        PickSupport(other);
    else if (o.CompareTag(Tags::ItemBonus))
        PickBonus(other);
}

void DinoController::HitBuilding(zk::Collider& other)
{
    // May be null. Ram returns early in that case, so the lambda reads the type only from a
    // building that exists.
    Building* building = other.gameObject().GetComponentInParent<Building>();
    Ram(building, other,
        [building](::zarvok::DinoProfile& profile) {
            profile.OnDestroyBuildingCallback.Invoke(profile.IsMine, building->Type);
        },
        true);
}

void DinoController::HitVehicle(zk::Collider& other)
{
    Ram(other.gameObject().GetComponentInParent<Vehicle>(), other,
        [](::zarvok::DinoProfile& profile) { profile.OnDestroyVehicleCallback.Invoke(profile.IsMine); }, false);
}

void DinoController::Ram(Destructible* target, zk::Collider& other,
                         const std::function<void(::zarvok::DinoProfile&)>& onBroken, bool spawnBreaker)
{
    // A wreck takes no more damage, so onBroken runs only for the hit that breaks the target.
    if (!target || target->IsDeath())
        return;
    const Vec3 point = other.ClosestPoint(trans->Position());
    // Computed once, so the number shown is the damage dealt.
    const float damage = Damage();
    target->UpdateHealth(damage, point + Vec3(0.0f, HitTextHeight, 0.0f));
    // Health is judged after the hit. A broken target lets the zarvok run on through it, while one
    // that still stands throws it back.
    if (target->IsDeath()) {
        if (::zarvok::DinoProfile* profile = DinoProfile.Get())
            onBroken(*profile);
    } else {
        PushBack();
    }
    if (spawnBreaker) {
        // Debris appears at the contact point whether the target broke or held.
        if (Breaker* breaker = PoolUtils::Spawn<Breaker>(PoolConstants::Breaker, point, zk::IdentityQuat()))
            breaker->Action();
    }
    ShowDamage(point, damage);
}

void DinoController::PushBack()
{
    // Backwards along the zarvok's own facing, not away from the contact point.
    if (::zarvok::DinoMovement* movement = DinoMovement())
        movement->MoveTween(trans->Position() - PushBackDistance * trans->Forward());
}

void DinoController::ShowDamage(Vec3 point, float damage)
{
    // Every zarvok's damage is shown, but only the player's hits are heard.
    HudText::Show(point, DamageText(damage), HudText::Red);
    if (IsMine())
        SoundUtils::Destruction();
}

void DinoController::PickSupport(zk::Collider& other)
{
    Item_Support* item = other.gameObject().GetComponentInParent<Item_Support>();
    // Both of the zarvok's colliders may meet the item in one step: it is taken once.
    if (!item || !item->IsOnMap())
        return;
    SoundUtils::LevelUp();
    if (zk::ParticleSystem* particle = LevelUpParticle.Get())
        particle->Play();
    switch (item->Type) {
    case GameEnum::ItemSupportType::NextLevel: ItemNextLevel(*item); break;
    case GameEnum::ItemSupportType::Power: ItemPowerUp(*item); break;
    case GameEnum::ItemSupportType::Speed: ItemSpeed(*item); break;
    case GameEnum::ItemSupportType::Immortal: ItemImmortal(*item); break;
    }
    // Copied before Destroy, since the item may be reused afterwards; the listeners then hear of
    // the pick-up once its effect is in place.
    const GameEnum::ItemSupportType type = item->Type;
    item->Destroy();
    if (::zarvok::DinoProfile* profile = DinoProfile.Get())
        profile->OnItemSupportCallback.Invoke(type);
}

void DinoController::PickBonus(zk::Collider& other)
{
    Item_Bonus* item = other.gameObject().GetComponentInParent<Item_Bonus>();
    if (!item || item->IsTaken())
        return;
    SoundUtils::DinoEat();
    // Read before Destroy for the same reason as an item's type. The meat joins the total of eaten
    // enemies and so counts like prey.
    const int32_t amount = item->MeatAmount;
    if (::zarvok::DinoProfile* profile = DinoProfile.Get())
        profile->UpdateTotalEnemy(amount);
    item->Destroy();
    if (::zarvok::DinoProfile* profile = DinoProfile.Get())
        profile->OnItemBonusCallback.Invoke(amount);
}

// ---- support items ----

void DinoController::ItemNextLevel(const Item_Support& item)
{
    if (::zarvok::DinoProfile* profile = DinoProfile.Get())
        profile->NextLevel(Truncate(item.Value));
}

// The value is a percentage: 50 at a power of 200 stores a bonus of 100.
void DinoController::ItemPowerUp(const Item_Support& item)
{
    // A share of the power at pick-up; an older bonus is replaced, not added to.
    _powerAddMore = GetPower() * item.Value / 100.0f;
    // Restarting under the same name stops the older wait, which would otherwise clear the new
    // bonus too early.
    StartRoutine("ItemPowerRoutine", ItemPowerRoutine(item.Time));
    if (IsMine())
        OnShowItemBarCallback.Invoke(GameEnum::ItemSupportType::Power, item.Time);
    HudText::Show(trans->Position(), zk::Tr("float.power_up"), HudText::Yellow, EffectTextSize, EffectTextFade);
}

zk::Routine DinoController::ItemPowerRoutine(float time)
{
    co_await zk::Wait(time);
    _powerAddMore = 0.0f;
}

void DinoController::ItemSpeed(const Item_Support& item)
{
    if (::zarvok::DinoMovement* movement = DinoMovement())
        movement->SetSpeedMovementByPercent(Truncate(item.Value), item.Time);
    if (IsMine())
        OnShowItemBarCallback.Invoke(GameEnum::ItemSupportType::Speed, item.Time);
}

void DinoController::ItemImmortal(const Item_Support& item) { ImmortalByTime(item.Time); }

void DinoController::ImmortalByTime(float time)
{
    // Protection begins at once, before the routine that ends it is started.
    SetImmortal(true);
    // A new call replaces the time left of an older one.
    StartRoutine("ImmortalRoutine", ImmortalRoutine(time));
    if (IsMine())
        OnShowItemBarCallback.Invoke(GameEnum::ItemSupportType::Immortal, time);
}

zk::Routine DinoController::ImmortalRoutine(float time)
{
    co_await zk::Wait(time);
    SetImmortal(false);
}

void DinoController::SetImmortal(bool status)
{
    // Flag and effect are set together, so IsImmortal gives the same answer whether or not there
    // is an effect object.
    _immortal = status;
    if (zk::GameObject* effect = Immortal.Get())
        effect->SetActive(status);
}

// ---- death, revive, freeze ----

void DinoController::Death() { Death(nullptr); }

void DinoController::Death(const std::function<void()>& callback)
{
    ::zarvok::DinoProfile* profile = DinoProfile.Get();
    // A second death, or one during immortality, does nothing at all and drops the callback, so a
    // killer is credited at most once per death.
    if (!profile || profile->IsDeath || IsImmortal())
        return;
    // Set before any listener runs, so a call to Death from inside one of them returns at the
    // check above.
    profile->IsDeath = true;
    SoundUtils::DinoEat();
    SoundUtils::DinoDeath();
    if (DinoAnimator* animator = Anim()) {
        animator->SetBool(DinoAnimator::IsBite, false);
        animator->SetTrigger(DinoAnimator::Death);
    }
    if (::zarvok::DinoMovement* movement = DinoMovement())
        movement->Stop(true);
    if (DinoBloodUI::Exists())
        DinoBloodUI::Instance().Show();
    const bool mine = profile->IsMine;
    // The order is fixed: the profile's listeners hear first, then the player's death handler, and
    // the killer's callback comes last. Code that runs in the first two can't count on what the
    // killer records.
    profile->OnDeathCallback.Invoke(mine);
    StartRoutine("DeathRoutine", DeathRoutine());
    if (mine && OnPlayerDeath)
        OnPlayerDeath();
    PoolUtils::Spawn(PoolConstants::GetEnemyBiteBig(), trans->Position(), zk::IdentityQuat());
    if (callback)
        callback();
}

zk::Routine DinoController::DeathRoutine()
{
    // The wait leaves time for the death to be seen before a rival's object is switched off.
    co_await zk::Wait(DeathSeconds);
    // The player's zarvok stays where it fell, for the revive.
    if (!IsMine())
        gameObject().SetActive(false);
}

void DinoController::Revive()
{
    ::zarvok::DinoProfile* profile = DinoProfile.Get();
    // Undoes what Death set, in turn: the pose, the death flag and the halted movement.
    if (DinoAnimator* animator = Anim())
        animator->Play(DinoAnimator::Idle);
    if (profile)
        profile->IsDeath = false;
    if (::zarvok::DinoMovement* movement = DinoMovement())
        movement->Stop(false);
    // Begins in the same call that clears the death flag, so a stronger zarvok standing over the
    // revived one can't kill it straight away.
    ImmortalByTime(ReviveImmortalSeconds);
}

void DinoController::Static()
{
    ::zarvok::DinoProfile* profile = DinoProfile.Get();
    if (!profile || profile->IsDeath)
        return;
    // Freezes through the death flag but without a death: bites and contacts stop and a later
    // Death is ignored, yet no sound, callback or blood is triggered and the object stays active.
    profile->IsDeath = true;
    // With body and box disabled, the frozen zarvok no longer takes part in collisions through
    // them.
    if (auto* body = gameObject().GetComponent<zk::CharacterBody>())
        body->SetEnabled(false);
    if (auto* box = gameObject().GetComponent<zk::BoxCollider>())
        box->SetEnabled(false);
    if (DinoAnimator* animator = Anim()) {
        animator->SetBool(DinoAnimator::IsBite, false);
        animator->SetBool(DinoAnimator::IsRun, false);
    }
    if (::zarvok::DinoMovement* movement = DinoMovement())
        movement->Stop(true);
}

} // namespace zarvok
