#pragma once
// What a run of the game did, written as one JSON object at exit
// (--report FILE, or - for standard output). Benchmarks and acceptance checks
// read it.

#include <cstdint>
#include <string>

#include <vector>

namespace zarvok {

// One level of a run, as the run saw it.
struct LevelResult {
    int Level = 0;
    std::string Outcome = "timeout"; // win | lose | timeout
    int ZarvokLevel = 0;
    int TotalEnemy = 0;
    int BuildingsDestroyed = 0;
    int VehiclesDestroyed = 0;
    int RivalsKilled = 0;
};

// What a run did. Last is the last level played (written at the top level
// of the report); Levels lists every level.
struct RunReport {
    std::string Mode = "campaign"; // campaign | arena | scene
    LevelResult Last;
    int64_t MeatBefore = 0;
    int64_t MeatAfter = 0; // as the store's file holds it at exit
    // Writes to the store that did not reach its file.
    int SaveErrors = 0;
    // SIGINT or SIGTERM that ended the run, or 0.
    int Signal = 0;
    double SimSeconds = 0.0;
    uint64_t Ticks = 0;
    double WallSeconds = 0.0;
    uint64_t StateHash = 0;
    // The result screen open when the run ended ("PopupWin", "PopupLose"); empty for none.
    std::string Popup;
    std::vector<LevelResult> Levels;

    std::string ToJson() const;
    // "-" writes to standard output. False (logged) when the file cannot be written.
    bool Write(const std::string& target) const;
};

} // namespace zarvok
