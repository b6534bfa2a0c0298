/*
 * Events raise the counters and append landmarks while the level runs; UpdateTotalQuest then
 * passes them to QuestModels::AddQuestValue and saves the record at most once. The listeners exist
 * only after Init, so it has to run before the events that should count.
 */
#include "data/QuestManager.h"

#include "data/Counters.h"
#include "data/QuestModels.h"
#include "data/TavSave.h"
#include "platform/core/Log.h"
#include "vocab/DinoProfileEvents.h"

namespace zarvok {

namespace {

// Ids are row positions in QuestModels' quest table, so the two change together. FirstLandmark is
// a base for the building type's number: type 1 gives 4 + 1 = 5, the quest.stadium row.
enum QuestId : int32_t { Citizens = 0, Buildings = 1, Rivals = 2, Vehicles = 3, ArenaMatches = 4, FirstLandmark = 4 };

} // namespace

void QuestManager::Init(DinoProfileEvents& playerProfile)
{
    playerProfile.OnKillEnemyCallback.AddListener(*this, [this](bool mine, int32_t val) {
        if (mine)
            CitizenAmount = SaturatingAdd(CitizenAmount, val);
    });
    playerProfile.OnKillRivalCallback.AddListener(*this, [this](bool mine) {
        if (mine)
            RivalAmount = SaturatingAdd(RivalAmount, 1);
    });
    playerProfile.OnDestroyBuildingCallback.AddListener(*this, [this](bool mine, GameEnum::BuildingType type) {
        if (!mine)
            return;
        // A landmark counts twice: here for the general building quest and, through the list, for
        // its own.
        BuildingAmount = SaturatingAdd(BuildingAmount, 1);
        UpdateQuestBuilding(type, 1);
    });
    playerProfile.OnDestroyVehicleCallback.AddListener(*this, [this](bool mine) {
        if (mine)
            VehicleAmount = SaturatingAdd(VehicleAmount, 1);
    });
}

void QuestManager::UpdateQuestBuilding(GameEnum::BuildingType type, int32_t value)
{
    if (type == GameEnum::BuildingType::None)
        return;
    QuestBuildingList.push_back({type, value});
}

void QuestManager::UpdateTotalQuest()
{
    if (_handedOver) {
        zk::Log::Warning("QuestManager: the level's quest counts were already handed over; ignored");
        return;
    }
    _handedOver = true;
    // Every count first, then one save of the record.
    bool changed = false;
    // Zero counts are skipped because AddQuestValue would create an entry even for 0, and
    // RecordRepair::HoldsProgress takes any entry as progress.
    auto add = [&changed](int32_t id, int32_t amount) {
        if (amount > 0)
            changed |= QuestModels::AddQuestValue(id, amount);
    };
    add(Citizens, CitizenAmount);
    add(Buildings, BuildingAmount);
    add(Rivals, RivalAmount);
    add(Vehicles, VehicleAmount);
    add(ArenaMatches, MultiPlayerAmount);
    // A type may occur more than once; two entries of type 1 raise quest 5 by 2.
    for (const QuestBuilding& b : QuestBuildingList)
        add(FirstLandmark + static_cast<int32_t>(b.Type), 1);
    if (changed)
        TavSave::SaveTavConfig();
}

} // namespace zarvok
