/*
 * Chooses one lab step from a snapshot of roster, owned zarvoks and balance, without changing any
 * of them. NextLabAction tries unlocking first, then equipping, then upgrading, and returns at the
 * first that applies. Since nothing is carried out here, the next call needs a state that already
 * reflects the step taken.
 */
#include "run/LabPolicy.h"

namespace zarvok {
namespace {

const DinoOwner* OwnerOf(const DinoData& data, int32_t id)
{
    for (const DinoOwner& o : data.Owners)
        if (o.Id == id)
            return &o;
    return nullptr;
}

bool CanHaveNow(const LabState& s, const DinoConfig& c)
{
    switch (c.UnLockType) {
    case GameEnum::DinoUnlockType::Meat:
        return s.Meat >= c.Meat;
    case GameEnum::DinoUnlockType::LevelUnlock:
        return s.MaxLevel >= c.LevelUnlock;
    case GameEnum::DinoUnlockType::WatchAds:
        return s.AdsReady;
    case GameEnum::DinoUnlockType::DailyReward: // comes with the login reward, not from the lab
    case GameEnum::DinoUnlockType::None:
        return false;
    }
    return false;
}

} // namespace

// The id doubles as the roster index, and one out of range counts as strength 0. Roster and Owned
// must both be set; NextLabAction checks them before it calls this.
float LabStrength(const LabState& s, int32_t id)
{
    if (id < 0 || static_cast<size_t>(id) >= s.Roster->size())
        return 0.0f;
    const DinoOwner* owner = OwnerOf(*s.Owned, id);
    return (*s.Roster)[static_cast<size_t>(id)].PowerAt(owner ? owner->UpgradePowerIndex : 0).Value;
}

LabAction NextLabAction(const LabState& s)
{
    if (!s.Roster || !s.Owned)
        return {};
    const int32_t equipped = s.Owned->DinoEquipId;
    // The strongest owned zarvok, first of equals in roster order.
    int32_t best = OwnerOf(*s.Owned, equipped) ? equipped : -1;
    // Only a strictly greater strength replaces the equipped zarvok, so a tie never causes a swap.
    for (const DinoConfig& c : *s.Roster)
        if (OwnerOf(*s.Owned, c.Id) && (best < 0 || LabStrength(s, c.Id) > LabStrength(s, best)))
            best = c.Id;
    const float strength = best < 0 ? 0.0f : LabStrength(s, best);
    // A stronger zarvok to be had now: the strongest such, the cheapest of equals.
    const DinoConfig* pick = nullptr;
    for (const DinoConfig& c : *s.Roster) {
        // An unowned zarvok is judged at step 0: if the best owned one has been upgraded to 50, a
        // candidate starting at 50 is passed over.
        if (OwnerOf(*s.Owned, c.Id) || !CanHaveNow(s, c) || c.PowerAt(0).Value <= strength)
            continue;
        if (!pick || c.PowerAt(0).Value > pick->PowerAt(0).Value ||
            (c.PowerAt(0).Value == pick->PowerAt(0).Value && c.Meat < pick->Meat))
            pick = &c;
    }
    if (pick)
        return {LabAction::Kind::Unlock, pick->Id};
    if (best < 0)
        return {};
    if (best != equipped)
        return {LabAction::Kind::Equip, best};
    const DinoOwner& owner = *OwnerOf(*s.Owned, best);
    const DinoConfig& config = (*s.Roster)[static_cast<size_t>(best)];
    const bool powerDone = owner.UpgradePowerIndex >= DinoConfig::Steps - 1;
    const bool speedDone = owner.UpgradeSpeedIndex >= DinoConfig::Steps - 1;
    if (powerDone && speedDone)
        return {};
    // Steps of power 3 and speed 2 pick speed, 2 and 2 pick power; a finished stat yields to the
    // other, so the +1 below stays within the steps.
    const bool speed = powerDone || (!speedDone && owner.UpgradeSpeedIndex < owner.UpgradePowerIndex);
    const int32_t price = speed ? config.SpeedAt(owner.UpgradeSpeedIndex + 1).Meat
                                : config.PowerAt(owner.UpgradePowerIndex + 1).Meat;
    // Too little meat for the chosen stat ends the visit, even if the other stat's step would be
    // affordable.
    if (s.Meat < price)
        return {};
    return {LabAction::Kind::Upgrade, best, speed ? GameEnum::DinoUpgradeType::Speed : GameEnum::DinoUpgradeType::Power};
}

} // namespace zarvok
