#pragma once
// The templates of the game scene: the 16 player zarvoks and 16 rivals, the
// person kinds of the level tables, and every pooled effect, text and sound
// player. Registered once per run; the game scene's pools hold them.

#include "level/LevelKinds.h"
#include "vocab/GameEnum.h"
#include "platform/resources/Resources.h"

#include <string_view>
#include <vector>

namespace zarvok {

struct GameTemplates {
    std::vector<const zk::Template*> Dinos;  // by roster id
    std::vector<const zk::Template*> Rivals; // by rival skin id
    // The templates of "Pools" with how many to build ahead.
    std::vector<std::pair<const zk::Template*, int>> Pooled;
    const zk::Template* SoundPlayer = nullptr; // "sound_pool"
};

// Registers everything (idempotent: a second call returns the same set).
const GameTemplates& RegisterGameTemplates(const LevelKinds& kinds);
// The person template of a citizen kind ("Citizen_<kind>"), or nullptr.
const zk::Template* CitizenTemplate(std::string_view kind);
// The pooled plane of a plane kind ("Planes/<kind>"), or nullptr.
const zk::Template* PlaneTemplate(std::string_view kind);
// The support item of a kind ("Items/Item_Support_<Type>") and the meat bonus item.
const zk::Template* SupportItemTemplate(GameEnum::ItemSupportType type);
const zk::Template* BonusItemTemplate();

} // namespace zarvok
