#pragma once
// Run state that outlives scenes: the mode being played and where the menu
// returns to live in memory for the whole run; the campaign level and the
// zarvok last deployed live in the settings store.

#include "vocab/GameEnum.h"

namespace zarvok {

class GameSave {
public:
    GameSave() = delete;

    static inline GameEnum::GameMode GameMode = GameEnum::GameMode::Campaign;
    static inline GameEnum::BackMenuType BackType = GameEnum::BackMenuType::None;

    // The campaign level to load, 1-based; 0 when never written.
    static void SetCurrentLevel(int level);
    static int GetCurrentLevel();

    // Roster id of the zarvok the loading screen deployed last.
    static void SetCurrentZarvokId(int id);
    static int GetCurrentZarvok();

    // Back to the values a new run starts with (tests).
    static void ResetRunState();
};

} // namespace zarvok
