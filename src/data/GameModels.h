#pragma once
// The player profile. Every setter saves the whole record at once.

#include "data/TavConfig.h"

#include <cstdint>
#include <string_view>

namespace zarvok {

class GameModels {
public:
    GameModels() = delete;

    // Longest name or country code kept, in bytes (cut at a character
    // boundary), so that a saved record always stays readable.
    static constexpr size_t MaxTextBytes = 256;

    static GameData& GetGameData();

    // Stored as given, empty and blank names included.
    static void SetUserName(std::string_view name);
    static void SetCountryCode(std::string_view code);
    // Adds `meat` (negative to spend); the balance never goes below 0.
    static void SetMeat(int32_t meat);
    // Raises the reached level by one up to 60; at 60 nothing is written.
    static void SetMaxLevel();
    // The raise of a won campaign level: by one, up to 60, but never past
    // the level after the one won (winning an earlier level again raises
    // nothing). Writes only when the level rises.
    static void RaiseMaxLevelAfterWin(int32_t wonLevel);
    // The reached level as a campaign level to deploy: held to 1..60.
    static int32_t ReachedCampaignLevel();
    static void SetTotalPlay();
    static void SetTotalWin();
    static void SetTotalKills(int32_t val);
};

} // namespace zarvok
