/*
 * Checks a loaded record in steps that build on each other: negative counters first, then the
 * set-up flag, then the rules that hold only for a set-up player. Each correction adds a phrase to
 * one list, which becomes both the log line and the return value. TavSave runs this after
 * InitData, which creates the sub-records that Repair dereferences.
 */
#include "data/RecordRepair.h"

#include "data/DinoModels.h"
#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace zarvok {

namespace {

// A stored name equal to this one does not count as the player's own.
constexpr const char* FirstRunName = "  ";

void LiftNegative(int32_t& value, const char* name, std::vector<std::string>& mended)
{
    if (value >= 0)
        return;
    mended.push_back(std::string(name) + " " + std::to_string(value) + " lifted to 0");
    value = 0;
}

bool Owns(const DinoData& dinos, int32_t id)
{
    for (const DinoOwner& o : dinos.Owners)
        if (o.Id == id)
            return true;
    return false;
}

} // namespace

bool RecordRepair::HoldsProgress(const TavConfig& record)
{
    if (const GameData* g = record.GameData ? &*record.GameData : nullptr)
        if (g->Meat > 0 || g->MaxLevel > 1 || g->IoTotalPlay > 0 || g->IoTotalWin > 0 || g->IoTotalKill > 0 ||
            (g->UserName && *g->UserName != FirstRunName))
            return true;
    if (const DinoData* d = record.DinoData ? &*record.DinoData : nullptr) {
        // Zarvok 0 without upgrades is what Repair itself hands out, so only another id or an
        // upgrade proves progress.
        if (d->DinoEquipId != 0)
            return true;
        for (const DinoOwner& o : d->Owners)
            if (o.Id != 0 || o.UpgradePowerIndex > 0 || o.UpgradeSpeedIndex > 0)
                return true;
    }
    if (record.LoginRewardData && (record.LoginRewardData->Day > 0 || !record.LoginRewardData->DayOwners.empty()))
        return true;
    return record.QuestData && !record.QuestData->Owners.empty();
}

bool RecordRepair::Repair(TavConfig& record)
{
    std::vector<std::string> mended;
    GameData& game = *record.GameData;
    // This comes before the level check below: a MaxLevel of -3 in a set-up record is first lifted
    // to 0, then raised to 1, and both steps are logged.
    LiftNegative(game.Meat, "Meat", mended);
    LiftNegative(game.MaxLevel, "MaxLevel", mended);
    LiftNegative(game.IoTotalPlay, "IoTotalPlay", mended);
    LiftNegative(game.IoTotalWin, "IoTotalWin", mended);
    LiftNegative(game.IoTotalKill, "IoTotalKill", mended);

    // Setting the flag here also lets the block below run in the same pass. A record without
    // progress stays unflagged and skips that block.
    if (!record.IsFirst && HoldsProgress(record)) {
        // The flag was lost (missing, unreadable), not the player's progress.
        record.IsFirst = true;
        mended.push_back("marked as set up, since it holds progress");
    }
    if (record.IsFirst) {
        DinoData& dinos = *record.DinoData;
        // Ownership of zarvok 0 is settled first, because the equipment check falls back to it.
        if (!Owns(dinos, 0)) {
            dinos.Owners.push_front({0, 0, 0});
            mended.push_back("zarvok 0 owned again");
        }
        const int32_t equipped = dinos.DinoEquipId;
        // The id must be both known to the game and owned. With zarvoks 0 and 2 owned, an equipped
        // 7 fails and becomes 0.
        if (!DinoModels::GetDinoConfig(equipped) || !Owns(dinos, equipped)) {
            dinos.DinoEquipId = 0;
            mended.push_back("equipped zarvok " + std::to_string(equipped) + " is not one owned; zarvok 0 equipped");
        }
        if (game.MaxLevel < 1) {
            game.MaxLevel = 1;
            mended.push_back("reached level raised to 1");
        }
    }
    // False spares the caller a needless save.
    if (mended.empty())
        return false;
    std::string text;
    for (const std::string& m : mended)
        text += (text.empty() ? "" : "; ") + m;
    zk::Log::Warning("TavSave: the saved record was mended: " + text);
    return true;
}

} // namespace zarvok
