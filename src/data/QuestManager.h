#pragma once
// Counts, during one level, what the player's zarvok eats and destroys, and
// hands the totals to the quests once, when the level's result screen opens.
// Created with the game scene, so every level starts from zero.

#include "framework/SingletonGame.h"
#include "vocab/GameEnum.h"
#include "vocab/QuestBuilding.h"

#include <cstdint>
#include <vector>

namespace zarvok {

struct DinoProfileEvents;

class QuestManager : public SingletonGame<QuestManager> {
public:
    std::vector<QuestBuilding> QuestBuildingList;
    int32_t CitizenAmount = 0;
    int32_t BuildingAmount = 0;
    int32_t RivalAmount = 0;
    int32_t VehicleAmount = 0;
    // 1 in an arena match, set by the game manager.
    int32_t MultiPlayerAmount = 0;

    // Listens to the player's profile for the rest of the level; reports
    // about other zarvoks are ignored.
    void Init(DinoProfileEvents& playerProfile);
    // Records a destroyed landmark; ordinary buildings (None) are not recorded.
    void UpdateQuestBuilding(GameEnum::BuildingType type, int32_t value);
    // Hands the level's counts to the quests. Only the first call of a level counts.
    void UpdateTotalQuest();

private:
    bool _handedOver = false;
};

} // namespace zarvok
