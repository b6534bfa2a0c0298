#pragma once
// What a run of the game did, written as one JSON object at exit
// (--report FILE, or - for standard output). Benchmarks and acceptance checks
// read it.

#include "platform/app/FrameLog.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarvok {

// A participant of an arena match at its end.
struct ArenaParticipant {
    std::string Name;
    std::string Country;
    int Level = 0;
    int Rank = 0; // 1..10, from the live rank list
};

// One level of a run, as the run saw it.
struct LevelResult {
    int Level = 0;
    std::string Outcome = "timeout"; // win | lose | abandoned (left before its result) | timeout
    int ZarvokLevel = 0;
    int TotalEnemy = 0;
    int BuildingsDestroyed = 0;
    int VehiclesDestroyed = 0;
    int RivalsKilled = 0;
    // By the player's zarvok: planes bitten down, support items taken (by
    // kind, in GameEnum order), meat items eaten. Bombs are the level's.
    int PlanesDowned = 0;
    int BombsDropped = 0;
    int BombsExploded = 0;
    std::array<int, 4> ItemsTaken{};
    int BonusItemsTaken = 0;
    // An arena match: its map, the player's place and the match's rivals dead.
    bool Arena = false;
    int Map = 0;
    int Rank = 0;
    int RivalsDead = 0;
    std::vector<ArenaParticipant> Roster;
    // A career's bookkeeping of the attempt: which try at this level (or
    // which match) it was, the calendar day, the sim seconds from the level's
    // start to its result screen, the zarvok played and its upgrade steps,
    // and the meat balance when the level started and when it was left.
    int Attempt = 0;
    int Day = 0;
    double Seconds = 0.0;
    int ZarvokId = 0;
    int PowerStep = 0;
    int SpeedStep = 0;
    float Power = 0.0f; // the zarvok's power and speed at those steps
    float Speed = 0.0f;
    int64_t MeatBefore = 0;
    int64_t MeatAfter = 0;
};

// What a career did between its levels, and why it stopped.
struct CareerTotals {
    int Days = 1;          // calendar days the career saw (the first included)
    int LoginClaims = 0;   // login reward days claimed
    int QuestClaims = 0;   // quest rewards claimed
    int UpgradeSteps = 0;  // lab upgrades bought
    int Unlocks = 0;       // zarvoks bought or claimed in the lab
    int Abandoned = 0;     // campaign attempts given up before their result
    std::string Date;      // the calendar's day at the end ("2027-03-04")
    std::string Stop;      // "won" (level 60), "levels" (--levels), "time" (--max-seconds), "signal", or "quit"
};

// The store's arena statistics.
struct ArenaTotals {
    int IoTotalPlay = 0;
    int IoTotalWin = 0;
    int IoTotalKill = 0;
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
    // --career: every level attempt and arena match in order, and the totals.
    bool Career = false;
    CareerTotals CareerSummary;
    // Arena runs: the stored statistics after the run.
    ArenaTotals Totals;
    // Windowed runs: the frames drawn and their figures; absent headless.
    std::optional<zk::FrameSummary> Frames;
    // --record: where the inputs went.
    std::string RecordedTo;
    // --replay: what the recorded run reached, and whether this one did too.
    struct ReplayCheck {
        uint64_t RecordedTicks = 0;
        uint64_t RecordedStateHash = 0;
        bool Matches = false;
    };
    std::optional<ReplayCheck> Replay;

    std::string ToJson() const;
    // "-" writes to standard output. False (logged) when the file cannot be written.
    bool Write(const std::string& target) const;
};

} // namespace zarvok
