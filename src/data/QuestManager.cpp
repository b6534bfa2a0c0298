#include "data/QuestManager.h"

#include "data/Counters.h"
#include "data/QuestModels.h"
#include "platform/core/Log.h"
#include "zarvok/DinoProfileEvents.h"

namespace zarvok {

namespace {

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
    if (CitizenAmount > 0)
        QuestModels::UpdateQuestValue(Citizens, CitizenAmount);
    if (BuildingAmount > 0)
        QuestModels::UpdateQuestValue(Buildings, BuildingAmount);
    if (RivalAmount > 0)
        QuestModels::UpdateQuestValue(Rivals, RivalAmount);
    if (VehicleAmount > 0)
        QuestModels::UpdateQuestValue(Vehicles, VehicleAmount);
    if (MultiPlayerAmount > 0)
        QuestModels::UpdateQuestValue(ArenaMatches, MultiPlayerAmount);
    for (const QuestBuilding& b : QuestBuildingList)
        QuestModels::UpdateQuestValue(FirstLandmark + static_cast<int32_t>(b.Type), 1);
}

} // namespace zarvok
