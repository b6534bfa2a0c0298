#pragma once
// The templates of the game scene: the 16 player zarvoks and 16 rivals, the
// person kinds of the level tables, and every pooled effect, text and sound
// player. Registered once per run; the game scene's pools hold them.

#include "level/LevelKinds.h"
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

} // namespace zarvok
