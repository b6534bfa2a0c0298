#pragma once
// The fifteen quests with ten rising targets each, and the operations on the
// saved progress. Each change saves the whole record at once.

#include "data/TavConfig.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarvok {

struct QuestConfig {
    static constexpr int Steps = 10;

    int32_t Id = 0;
    // The key of the title in the text table; its {0} is the current target.
    std::string Title;
    std::array<int32_t, Steps> Values{};
    std::array<int32_t, Steps> MeatRewards{};
};

class QuestModels {
public:
    QuestModels() = delete;

    static const std::vector<QuestConfig>& QuestList();

    static QuestData& GetData();
    static const QuestConfig* GetQuestConfig(int32_t id);
    static QuestOwner* GetQuestOwner(int32_t id);
    // Adds to the quest's running total, creating its entry on first progress.
    static void UpdateQuestValue(int32_t id, int32_t amount);
    // The same without saving (several counts saved at once); false for an unknown quest.
    static bool AddQuestValue(int32_t id, int32_t amount);
    static bool IsCanReceiveQuest(int32_t id);
    // Moves the quest to its next target; the caller pays the reward first.
    static void ReceivedQuest(int32_t id);
    // True at the last step: no more claims.
    static bool IsEndQuest(int32_t id);
    // True when some quest offers a claim.
    static bool IsNotify();
};

} // namespace zarvok
