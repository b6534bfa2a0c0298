/*
 * Joins a fixed table of quest targets with the player's saved entries, matched by quest id.
 * Progress goes into an entry's running Amount, a claim moves its Index one step on, and the
 * queries compare Amount with the target at Index. Entries live in TavSave's record, so changes
 * made through the returned references and pointers reach storage at the next save.
 */
#include "data/QuestModels.h"

#include "data/Counters.h"
#include "data/TavSave.h"
#include "platform/core/Log.h"

namespace zarvok {

namespace {

using Targets = std::array<int32_t, QuestConfig::Steps>;

// Position i pays for target i. A list shorter than Steps would still compile and be filled up
// with zeros, and a target of 0 is met by any entry.
constexpr Targets Rewards{200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
constexpr Targets Landmark{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

std::vector<QuestConfig> BuildQuests()
{
    struct Row {
        const char* Title;
        Targets Values;
    };
    // The row order gives the ids, 0 to 14. Saved entries and QuestManager's constants refer to
    // these numbers, so inserting or moving a row would attach old progress to another quest; new
    // rows belong at the end.
    const Row rows[] = {
        {"quest.kill_citizen", {100, 200, 500, 1000, 3000, 6000, 10000, 20000, 50000, 100000}},
        {"quest.destroy_building", {10, 50, 100, 300, 600, 1000, 3000, 5000, 10000, 30000}},
        {"quest.kill_rival", {5, 15, 30, 50, 100, 300, 500, 1000, 2000, 5000}},
        {"quest.destroy_vehicle", {50, 100, 300, 500, 800, 1000, 2000, 3000, 5000, 10000}},
        {"quest.play_arena", {1, 5, 10, 20, 40, 60, 80, 100, 200, 300}},
        {"quest.stadium", Landmark},
        {"quest.eiffel", Landmark},
        {"quest.liberty", Landmark},
        {"quest.burj_al_arab", Landmark},
        {"quest.burj_khalifa", Landmark},
        {"quest.big_ben", Landmark},
        {"quest.kremlin", Landmark},
        {"quest.taipei", Landmark},
        {"quest.pisa", Landmark},
        {"quest.stonehenge", Landmark},
    };
    std::vector<QuestConfig> quests;
    int32_t id = 0;
    for (const Row& row : rows)
        quests.push_back({id++, row.Title, row.Values, Rewards});
    return quests;
}

} // namespace

const std::vector<QuestConfig>& QuestModels::QuestList()
{
    // Built on the first call and kept until the program ends, so pointers from GetQuestConfig
    // stay valid.
    static const std::vector<QuestConfig> quests = BuildQuests();
    return quests;
}

QuestData& QuestModels::GetData()
{
    return *TavSave::Live().QuestData;
}

const QuestConfig* QuestModels::GetQuestConfig(int32_t id)
{
    const auto& quests = QuestList();
    if (id < 0 || static_cast<size_t>(id) >= quests.size())
        return nullptr;
    return &quests[static_cast<size_t>(id)];
}

// Returns the first entry with this id, or nullptr for a quest without progress yet. The pointer
// leads into the live record, and adding entries at the end of the deque does not invalidate it.
QuestOwner* QuestModels::GetQuestOwner(int32_t id)
{
    for (QuestOwner& owner : GetData().Owners)
        if (owner.Id == id)
            return &owner;
    return nullptr;
}

bool QuestModels::AddQuestValue(int32_t id, int32_t amount)
{
    if (!GetQuestConfig(id)) {
        zk::Log::Warning("QuestModels: progress for quest " + std::to_string(id) + " refused: no such quest");
        return false;
    }
    // A claim never lowers Amount, so the targets are totals since the start, not amounts per
    // step.
    if (QuestOwner* owner = GetQuestOwner(id))
        owner->Amount = SaturatingAdd(owner->Amount, amount);
    else
        GetData().Owners.push_back({id, amount, 0});
    return true;
}

void QuestModels::UpdateQuestValue(int32_t id, int32_t amount)
{
    if (AddQuestValue(id, amount))
        TavSave::SaveTavConfig();
}

bool QuestModels::IsCanReceiveQuest(int32_t id)
{
    const QuestOwner* owner = GetQuestOwner(id);
    const QuestConfig* config = GetQuestConfig(id);
    // A damaged step outside the table offers nothing.
    if (!owner || !config || owner->Index < 0 || owner->Index >= QuestConfig::Steps)
        return false;
    // With 250 citizens eaten, step 0 (100) and step 1 (200) can be claimed one after the other,
    // while step 2 (500) has to wait.
    return owner->Amount >= config->Values[static_cast<size_t>(owner->Index)];
}

void QuestModels::ReceivedQuest(int32_t id)
{
    // The target is not tested here, so callers check IsCanReceiveQuest before they pay and call
    // this.
    if (QuestOwner* owner = GetQuestOwner(id))
        owner->Index = SaturatingAdd(owner->Index, 1);
    TavSave::SaveTavConfig();
}

bool QuestModels::IsEndQuest(int32_t id)
{
    const QuestOwner* owner = GetQuestOwner(id);
    return owner && owner->Index >= QuestConfig::Steps - 1;
}

bool QuestModels::IsNotify()
{
    // The end test is needed as well, because IsCanReceiveQuest alone can still be true at the
    // last index, 9.
    for (const QuestConfig& q : QuestList())
        if (!IsEndQuest(q.Id) && IsCanReceiveQuest(q.Id))
            return true;
    return false;
}

} // namespace zarvok
