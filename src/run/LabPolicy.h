#pragma once
// What a plain player does in the lab with the meat in hand, one step at a
// time: take a zarvok stronger than the equipped one when it can be had now
// (bought with meat, claimed for the level reached, or for an advertisement
// when ads are known to fill), equip the strongest zarvok owned, and
// otherwise spend on the equipped zarvok's weaker stat while the next step is
// affordable. Strength is the power at the zarvok's current step; the weaker
// stat is the one with fewer steps taken (power on a tie).

#include "data/DinoConfig.h"
#include "data/TavConfig.h"

#include <cstdint>
#include <vector>

namespace zarvok {

struct LabAction {
    enum class Kind { None, Unlock, Equip, Upgrade };
    Kind What = Kind::None;
    int32_t Id = -1; // the zarvok acted on
    GameEnum::DinoUpgradeType Stat = GameEnum::DinoUpgradeType::Power; // Upgrade only
    bool operator==(const LabAction&) const = default;
};

struct LabState {
    const std::vector<DinoConfig>* Roster = nullptr;
    const DinoData* Owned = nullptr;
    int64_t Meat = 0;
    int32_t MaxLevel = 1; // the campaign level reached
    bool AdsReady = false;
};

// The next step, or None when the player is done in the lab.
LabAction NextLabAction(const LabState& state);

// The power of zarvok `id` at its owned step (step 0 when not owned).
float LabStrength(const LabState& state, int32_t id);

} // namespace zarvok
