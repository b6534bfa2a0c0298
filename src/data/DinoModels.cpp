/*
 * Builds the roster once from a compact table and applies purchases, equipping and upgrades to the
 * owner list in the live save record. A roster id is also its index, so a config is reached
 * directly, while owners stand in order of purchase and are searched by id. Changes are made in
 * memory through GetData and then written by SaveTavConfig; a refused request returns before
 * either.
 */
#include "data/DinoModels.h"

#include "data/Counters.h"
#include "data/TavSave.h"
#include "platform/core/Log.h"

#include <string>

namespace zarvok {

namespace {

using Unlock = GameEnum::DinoUnlockType;

// Shared by the power and speed tables of every zarvok. Entry n is the price of going from step
// n-1 to n, so taking one table from step 0 to 9 costs 15400 meat in all.
constexpr std::array<int32_t, DinoConfig::Steps> StepPrices{0, 500, 800, 1100, 1400, 1700, 2000, 2300, 2600, 3000};

constexpr std::array<float, DinoConfig::Steps> SpeedA{3.0f, 3.2f, 3.4f, 3.6f, 3.8f, 4.0f, 4.1f, 4.2f, 4.3f, 4.5f};
constexpr std::array<float, DinoConfig::Steps> SpeedB{3.5f, 3.7f, 3.9f, 4.1f, 4.3f, 4.5f, 4.6f, 4.7f, 4.8f, 5.0f};
constexpr std::array<float, DinoConfig::Steps> SpeedC{4.0f, 4.2f, 4.4f, 4.6f, 4.8f, 5.0f, 5.1f, 5.2f, 5.3f, 5.5f};

struct Row {
    Unlock Type;
    int32_t Requirement; // meat price or level, by type
    std::array<float, DinoConfig::Steps> Powers;
    const std::array<float, DinoConfig::Steps>* Speeds;
};

// The position of a row becomes the zarvok's id, which saved owners and the login rewards refer
// to. New rows therefore belong at the end: one put in the middle would shift the later ids and
// hand players a different zarvok.
std::vector<DinoConfig> BuildRoster()
{
    const Row rows[] = {
        {Unlock::None, 0, {100, 130, 160, 190, 220, 250, 280, 310, 340, 400}, &SpeedA},
        {Unlock::LevelUnlock, 5, {150, 190, 220, 250, 280, 310, 340, 370, 400, 450}, &SpeedA},
        {Unlock::DailyReward, 0, {70, 100, 130, 160, 190, 220, 250, 280, 310, 350}, &SpeedB},
        {Unlock::LevelUnlock, 15, {210, 240, 270, 300, 330, 360, 390, 420, 450, 500}, &SpeedA},
        {Unlock::DailyReward, 0, {130, 160, 190, 220, 250, 280, 310, 340, 370, 400}, &SpeedB},
        {Unlock::Meat, 15000, {230, 260, 290, 320, 350, 380, 410, 430, 460, 500}, &SpeedA},
        {Unlock::WatchAds, 0, {150, 180, 210, 240, 270, 300, 330, 360, 390, 450}, &SpeedB},
        {Unlock::WatchAds, 0, {280, 310, 340, 370, 400, 430, 460, 490, 520, 600}, &SpeedA},
        {Unlock::Meat, 30000, {330, 360, 390, 420, 450, 480, 510, 540, 570, 600}, &SpeedA},
        {Unlock::DailyReward, 0, {180, 210, 230, 260, 290, 320, 350, 380, 410, 450}, &SpeedB},
        {Unlock::LevelUnlock, 30, {330, 340, 370, 400, 430, 460, 490, 520, 550, 600}, &SpeedA},
        {Unlock::Meat, 60000, {330, 360, 390, 420, 450, 480, 510, 540, 570, 700}, &SpeedC},
        {Unlock::LevelUnlock, 40, {430, 460, 490, 520, 550, 580, 610, 640, 670, 750}, &SpeedA},
        {Unlock::DailyReward, 0, {210, 240, 270, 300, 330, 360, 390, 420, 450, 480}, &SpeedA},
        {Unlock::Meat, 90000, {350, 380, 410, 440, 470, 500, 530, 560, 590, 650}, &SpeedC},
        {Unlock::Meat, 110000, {500, 530, 560, 580, 610, 630, 660, 700, 750, 800}, &SpeedC},
    };
    std::vector<DinoConfig> roster;
    int32_t id = 0;
    for (const Row& row : rows) {
        DinoConfig c;
        c.Id = id++;
        c.UnLockType = row.Type;
        // The requirement goes only into the field its type uses and the other stays 0;
        // GetDinoNextLevel relies on this when it takes LevelUnlock > 0 as the mark of a level
        // unlock.
        c.Meat = row.Type == Unlock::Meat ? row.Requirement : 0;
        c.LevelUnlock = row.Type == Unlock::LevelUnlock ? row.Requirement : 0;
        for (size_t step = 0; step < DinoConfig::Steps; ++step) {
            c.Powers[step] = {row.Powers[step], StepPrices[step]};
            c.Speeds[step] = {(*row.Speeds)[step], StepPrices[step]};
        }
        roster.push_back(c);
    }
    return roster;
}

// Keeps ids outside the roster out of the save record; Buy and Equip ask it before they change
// anything.
bool KnownId(int32_t id, const char* operation)
{
    if (DinoModels::GetDinoConfig(id))
        return true;
    zk::Log::Warning(std::string("DinoModels: ") + operation + " of zarvok " + std::to_string(id) +
                     " refused: no such zarvok in the roster");
    return false;
}

} // namespace

const std::vector<DinoConfig>& DinoModels::DinoList()
{
    // Built on the first call and kept for the whole run, so pointers to its rows stay good.
    static const std::vector<DinoConfig> roster = BuildRoster();
    return roster;
}

DinoData& DinoModels::GetData()
{
    return *TavSave::Live().DinoData;
}

const DinoConfig* DinoModels::GetDinoConfig(int32_t id)
{
    const auto& roster = DinoList();
    // Valid ids are 0 to 15; -1, the value for no zarvok deployed, gives nullptr like any other
    // unknown id.
    if (id < 0 || static_cast<size_t>(id) >= roster.size())
        return nullptr;
    return &roster[static_cast<size_t>(id)];
}

DinoOwner* DinoModels::GetDinoOwner(int32_t id)
{
    for (DinoOwner& owner : GetData().Owners)
        if (owner.Id == id)
            return &owner;
    return nullptr;
}

bool DinoModels::IsBuy(int32_t id)
{
    return GetDinoOwner(id) != nullptr;
}

void DinoModels::Buy(int32_t id)
{
    // Ownership is tested first, so buying an owned zarvok again returns silently and only an
    // unknown id is logged.
    if (IsBuy(id) || !KnownId(id, "purchase"))
        return;
    DinoData& data = GetData();
    // The new entry and the equipped id are both set before the single save, so the two are
    // written together.
    data.Owners.push_back({id, 0, 0});
    data.DinoEquipId = id;
    TavSave::SaveTavConfig();
}

void DinoModels::Equip(int32_t id)
{
    if (!KnownId(id, "equipping"))
        return;
    GetData().DinoEquipId = id;
    TavSave::SaveTavConfig();
}

void DinoModels::Upgrade(GameEnum::DinoUpgradeType type, int32_t id)
{
    DinoOwner* owner = GetDinoOwner(id);
    if (!owner)
        return;
    // Every type other than Speed counts as power. IsEndUpgrade chooses the same way, and the two
    // must agree or the limit would be tested on the wrong table.
    int32_t& index = type == GameEnum::DinoUpgradeType::Speed ? owner->UpgradeSpeedIndex : owner->UpgradePowerIndex;
    index = SaturatingAdd(index, 1);
    TavSave::SaveTavConfig();
}

bool DinoModels::IsEndUpgrade(GameEnum::DinoUpgradeType type, int32_t id)
{
    const DinoOwner* owner = GetDinoOwner(id);
    if (!owner)
        return false;
    int32_t index = type == GameEnum::DinoUpgradeType::Speed ? owner->UpgradeSpeedIndex : owner->UpgradePowerIndex;
    // The last step is 9, so index 8 can still rise and 9 cannot. False also comes back for a
    // zarvok that is not owned, for which Upgrade does nothing.
    return index >= DinoConfig::Steps - 1;
}

const DinoConfig* DinoModels::GetDinoNextLevel()
{
    // Level unlocks rise with the id (5, 15, 30, 40 for ids 1, 3, 10, 12), so the first match is
    // also the lowest level. With id 1 owned, the answer is id 3.
    for (const DinoConfig& c : DinoList())
        if (c.LevelUnlock > 0 && !IsBuy(c.Id))
            return &c;
    return nullptr;
}

void DinoModels::UnlockAll()
{
    // Each purchase saves by itself: with only zarvok 0 owned this writes the record 15 times and
    // ends with 15 equipped.
    for (const DinoConfig& c : DinoList())
        if (!IsBuy(c.Id))
            Buy(c.Id);
}

bool DinoModels::IsUnlockAll()
{
    // Every roster id owned; a damaged record with repeated entries does not count twice.
    for (const DinoConfig& c : DinoList())
        if (!IsBuy(c.Id))
            return false;
    return true;
}

} // namespace zarvok
