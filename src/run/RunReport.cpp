/*
 * Turns the figures of a run into one line of JSON and writes it out. WriteLevel serves twice, for
 * the last level's fields at the top of the object and for each entry of "levels". ToJson then
 * adds the sections that only some runs have: career, arena totals, frames, recording and replay.
 * The ordered JSON type keeps keys in the order they are assigned, so moving a line here moves it
 * in the output.
 */
#include "run/RunReport.h"

#include "platform/core/Log.h"
#include "vocab/GameEnumNames.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace zarvok {
namespace {

void WriteLevel(nlohmann::ordered_json& j, const LevelResult& l)
{
    // Keys are added to whatever `j` already holds, which lets the top level keep "mode" in front
    // of them.
    j["level"] = l.Level;
    j["outcome"] = l.Outcome;
    j["zarvokLevel"] = l.ZarvokLevel;
    j["totalEnemy"] = l.TotalEnemy;
    j["buildingsDestroyed"] = l.BuildingsDestroyed;
    j["vehiclesDestroyed"] = l.VehiclesDestroyed;
    j["rivalsKilled"] = l.RivalsKilled;
    j["planesDowned"] = l.PlanesDowned;
    j["bombsDropped"] = l.BombsDropped;
    j["bombsExploded"] = l.BombsExploded;
    nlohmann::ordered_json items;
    int total = 0;
    // The index doubles as the enum value that names the key, so the array has to follow the
    // enum's order. Counts of 2, 0, 1 and 0 give a total of 3.
    for (size_t i = 0; i < l.ItemsTaken.size(); ++i) {
        items[std::string(leveldata::Name(static_cast<GameEnum::ItemSupportType>(i)))] = l.ItemsTaken[i];
        total += l.ItemsTaken[i];
    }
    items["total"] = total;
    j["itemsTaken"] = std::move(items);
    j["bonusItemsTaken"] = l.BonusItemsTaken;
    // The keys below are absent from a campaign level, not zero.
    if (!l.Arena)
        return;
    j["map"] = l.Map;
    j["rank"] = l.Rank;
    // Rivals the player ate (or the bomb killed for it), and the match's rivals dead.
    j["kills"] = l.RivalsKilled;
    j["rivalsDead"] = l.RivalsDead;
    // Made an array explicitly: with no participants it is written as [], where a default value
    // would be null.
    nlohmann::ordered_json roster = nlohmann::ordered_json::array();
    for (const ArenaParticipant& p : l.Roster)
        roster.push_back({{"name", p.Name}, {"country", p.Country}, {"level", p.Level}, {"rank", p.Rank}});
    j["roster"] = std::move(roster);
}

nlohmann::ordered_json CareerEntry(const LevelResult& l)
{
    nlohmann::ordered_json e;
    e["kind"] = l.Arena ? "arena" : "campaign";
    e["level"] = l.Level;
    e["attempt"] = l.Attempt;
    e["day"] = l.Day;
    e["outcome"] = l.Outcome;
    e["seconds"] = l.Seconds;
    e["zarvok"] = l.ZarvokId;
    e["powerStep"] = l.PowerStep;
    e["speedStep"] = l.SpeedStep;
    e["power"] = l.Power;
    e["speed"] = l.Speed;
    e["zarvokLevel"] = l.ZarvokLevel;
    e["meatBefore"] = l.MeatBefore;
    e["meatAfter"] = l.MeatAfter;
    if (l.Arena) {
        e["map"] = l.Map;
        e["rank"] = l.Rank;
    }
    return e;
}

} // namespace

std::string RunReport::ToJson() const
{
    nlohmann::ordered_json j;
    j["mode"] = Mode;
    WriteLevel(j, Last);
    j["meatBefore"] = MeatBefore;
    j["meatAfter"] = MeatAfter;
    j["saveErrors"] = SaveErrors;
    j["signal"] = Signal;
    j["simSeconds"] = SimSeconds;
    j["ticks"] = Ticks;
    j["wallSeconds"] = WallSeconds;
    // As text: JSON numbers lose 64-bit precision in most readers.
    char hash[17];
    // Padded to sixteen digits, plus the terminator: 255 becomes "00000000000000ff". Hashes in the
    // report thus have one width and compare as text.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(StateHash));
    j["stateHash"] = hash;
    if (Popup.empty())
        j["popup"] = nullptr;
    else
        j["popup"] = Popup;
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const LevelResult& l : Levels) {
        nlohmann::ordered_json entry;
        WriteLevel(entry, l);
        levels.push_back(std::move(entry));
    }
    j["levels"] = std::move(levels);
    // Arena matches are listed along with campaign attempts, in the order of Levels; "kind" tells
    // them apart.
    if (Career) {
        nlohmann::ordered_json career = nlohmann::ordered_json::array();
        for (const LevelResult& l : Levels)
            career.push_back(CareerEntry(l));
        j["career"] = std::move(career);
        const CareerTotals& t = CareerSummary;
        j["careerTotals"] = {{"days", t.Days},           {"loginClaims", t.LoginClaims}, {"questClaims", t.QuestClaims},
                             {"upgradeSteps", t.UpgradeSteps}, {"unlocks", t.Unlocks},     {"abandoned", t.Abandoned},
                             {"stop", t.Stop},                 {"date", t.Date}};
    }
    if (Mode == "arena") {
        j["IoTotalPlay"] = Totals.IoTotalPlay;
        j["IoTotalWin"] = Totals.IoTotalWin;
        j["IoTotalKill"] = Totals.IoTotalKill;
    }
    if (Frames) {
        j["frames"] = Frames->Frames;
        j["drawCalls"] = {{"median", Frames->DrawCallsMedian}, {"max", Frames->DrawCallsMax}};
        j["triangles"] = {{"median", Frames->TrianglesMedian}, {"max", Frames->TrianglesMax}};
        j["frameMs"] = {{"median", Frames->FrameMsMedian}, {"p90", Frames->FrameMsP90}};
    }
    if (!RecordedTo.empty())
        j["record"] = RecordedTo;
    if (Replay) {
        // The buffer can be used again because "stateHash" took its own copy of the text.
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Replay->RecordedStateHash));
        j["replay"] = {{"recordedTicks", Replay->RecordedTicks}, {"recordedStateHash", hash}, {"matches", Replay->Matches}};
    }
    // Without an indent, dump gives a single line. It throws on text that is not valid UTF-8,
    // which matters for strings such as participant names.
    return j.dump();
}

bool RunReport::Write(const std::string& target) const
{
    const std::string text = ToJson() + "\n";
    if (target == "-") {
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
        return true;
    }
    // Truncates, so a report already at that path is replaced and not appended to.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (out)
        out << text;
    if (!out) {
        zk::Log::Error("report: cannot write " + target);
        return false;
    }
    return true;
}

} // namespace zarvok
