/*
 * Checks the zarvok roster and the buying, equipping and upgrading of zarvoks. Each test starts
 * from a record filled by FirstRunDefaults, so zarvok 0 is already owned and equipped. The static
 * DinoModels functions change the one live record, and several tests then compare the stored text
 * with a fresh export of it to prove that the change was saved. A test that needs a second clean
 * start calls Reset and then LoadAndApply, in that order.
 */
#include "DataTest.h"
#include "data/DinoModels.h"
#include "data/FirstRunDefaults.h"
#include "platform/core/Log.h"

#include <numeric>

namespace {

using namespace zarvok;
using Unlock = GameEnum::DinoUnlockType;
using Upgrade = GameEnum::DinoUpgradeType;

class DinoModelsTest : public zktest::DataTest {
protected:
    // The base SetUp has to come first: it empties the live record, and would wipe the defaults if
    // it ran after them.
    void SetUp() override
    {
        zktest::DataTest::SetUp();
        FirstRunDefaults::LoadAndApply();
    }
    // Keeps the order of Owners, so a comparison also checks the order of purchase: buying 7 and
    // then 5 must give 0, 7, 5.
    static std::vector<int32_t> OwnedIds()
    {
        std::vector<int32_t> ids;
        for (auto& o : DinoModels::GetData().Owners)
            ids.push_back(o.Id);
        return ids;
    }
};

TEST_F(DinoModelsTest, RosterIsAsTabled)
{
    // A row's position is the zarvok's id. The numbers after Power and Speed are upgrade steps, so
    // only steps 0, 1 and 9 are spelled out here.
    struct Row {
        Unlock Type;
        int32_t Meat, Level;
        float Power0, Power1, Power9;
        float Speed0, Speed9;
    } rows[] = {
        {Unlock::None, 0, 0, 100, 130, 400, 3.0f, 4.5f},        {Unlock::LevelUnlock, 0, 5, 150, 190, 450, 3.0f, 4.5f},
        {Unlock::DailyReward, 0, 0, 70, 100, 350, 3.5f, 5.0f},  {Unlock::LevelUnlock, 0, 15, 210, 240, 500, 3.0f, 4.5f},
        {Unlock::DailyReward, 0, 0, 130, 160, 400, 3.5f, 5.0f}, {Unlock::Meat, 15000, 0, 230, 260, 500, 3.0f, 4.5f},
        {Unlock::WatchAds, 0, 0, 150, 180, 450, 3.5f, 5.0f},    {Unlock::WatchAds, 0, 0, 280, 310, 600, 3.0f, 4.5f},
        {Unlock::Meat, 30000, 0, 330, 360, 600, 3.0f, 4.5f},    {Unlock::DailyReward, 0, 0, 180, 210, 450, 3.5f, 5.0f},
        {Unlock::LevelUnlock, 0, 30, 330, 340, 600, 3.0f, 4.5f}, {Unlock::Meat, 60000, 0, 330, 360, 700, 4.0f, 5.5f},
        {Unlock::LevelUnlock, 0, 40, 430, 460, 750, 3.0f, 4.5f}, {Unlock::DailyReward, 0, 0, 210, 240, 480, 3.0f, 4.5f},
        {Unlock::Meat, 90000, 0, 350, 380, 650, 4.0f, 5.5f},    {Unlock::Meat, 110000, 0, 500, 530, 800, 4.0f, 5.5f},
    };
    const auto& roster = DinoModels::DinoList();
    // The loop below indexes the roster by id up to 15, so a shorter roster has to stop the test
    // here.
    ASSERT_EQ(roster.size(), 16u);
    for (int32_t id = 0; id < 16; ++id) {
        SCOPED_TRACE(id);
        const DinoConfig& c = roster[static_cast<size_t>(id)];
        const Row& r = rows[id];
        EXPECT_EQ(c.Id, id);
        EXPECT_EQ(c.UnLockType, r.Type);
        EXPECT_EQ(c.Meat, r.Meat);
        EXPECT_EQ(c.LevelUnlock, r.Level);
        // Zero for the daily-reward zarvoks too; the day that gives them is in the login reward
        // table instead.
        EXPECT_EQ(c.DailyReward, 0);
        EXPECT_FLOAT_EQ(c.Powers[0].Value, r.Power0);
        EXPECT_FLOAT_EQ(c.Powers[1].Value, r.Power1);
        EXPECT_FLOAT_EQ(c.Powers[9].Value, r.Power9);
        EXPECT_FLOAT_EQ(c.Speeds[0].Value, r.Speed0);
        EXPECT_FLOAT_EQ(c.Speeds[9].Value, r.Speed9);
        for (size_t step = 1; step < 10; ++step)
            EXPECT_LT(c.Speeds[step - 1].Value, c.Speeds[step].Value);
        // Adds up the meat for all ten steps. Step 0 of power is free, so its 15400 is the price
        // of the nine upgrades after it.
        auto price = [](const std::array<UpgradeCost, 10>& t) {
            return std::accumulate(t.begin(), t.end(), 0, [](int s, const UpgradeCost& u) { return s + u.Meat; });
        };
        EXPECT_EQ(c.Powers[0].Meat, 0);
        EXPECT_EQ(price(c.Powers), 15400);
        EXPECT_EQ(price(c.Speeds), 15400);
    }
    // Zarvok 5 goes from 230 to 500 in nine steps. Even steps of 30 would give 440 at step 7, but
    // the table says 430.
    EXPECT_FLOAT_EQ(roster[5].Powers[7].Value, 430) << "uneven steps are kept as listed";
    EXPECT_EQ(roster[3].Speeds[5].Meat, 1700);
    EXPECT_EQ(DinoModels::GetDinoConfig(16), nullptr);
    EXPECT_EQ(DinoModels::GetDinoConfig(-1), nullptr);
    // Compares addresses: the lookup hands out a pointer into the roster itself, not a copy.
    EXPECT_EQ(DinoModels::GetDinoConfig(15), &roster[15]);
}

TEST_F(DinoModelsTest, BuyingOwnsAndEquipsOnlyOnce)
{
    EXPECT_EQ(OwnedIds(), (std::vector<int32_t>{0}));
    // A first purchase does three things: it appends an entry with both upgrades at 0, equips the
    // zarvok and saves.
    DinoModels::Buy(7);
    EXPECT_EQ(OwnedIds(), (std::vector<int32_t>{0, 7}));
    EXPECT_EQ(*DinoModels::GetDinoOwner(7), (DinoOwner{7, 0, 0}));
    EXPECT_EQ(DinoModels::GetData().DinoEquipId, 7);
    EXPECT_EQ(Stored(), LiveText());

    DinoModels::Buy(5);
    // Moves the equipped id away from 5. Otherwise the second Buy(5) could equip it again and the
    // test would not notice.
    DinoModels::Equip(0);
    const std::string saved = Stored();
    DinoModels::Buy(5);
    EXPECT_EQ(OwnedIds(), (std::vector<int32_t>{0, 7, 5}));
    EXPECT_EQ(DinoModels::GetData().DinoEquipId, 0) << "buying an owned zarvok does not equip it";
    EXPECT_EQ(Stored(), saved);

    zk::LogCapture log;
    DinoModels::Buy(16);
    DinoModels::Equip(-1);
    EXPECT_EQ(OwnedIds(), (std::vector<int32_t>{0, 7, 5})) << "ids outside the roster are refused";
    EXPECT_EQ(DinoModels::GetData().DinoEquipId, 0);
    EXPECT_TRUE(log.Contains("16"));
}

TEST_F(DinoModelsTest, OwnerEntriesStayPutWhenMoreAreBought)
{
    // Code may hold an owner pointer while more zarvoks are bought. That works only if growing
    // Owners leaves existing entries in place, which a plain std::vector does not promise; fifteen
    // more entries are added here.
    DinoOwner* first = DinoModels::GetDinoOwner(0);
    DinoModels::UnlockAll();
    EXPECT_EQ(first, DinoModels::GetDinoOwner(0));
}

TEST_F(DinoModelsTest, UpgradesOnlyOwnedZarvoksUpToTheLastStep)
{
    // An upgrade must not create an entry for a zarvok that was never bought.
    DinoModels::Upgrade(Upgrade::Power, 3);
    EXPECT_FALSE(DinoModels::IsBuy(3));
    const std::string saved = Stored();
    EXPECT_FALSE(DinoModels::IsEndUpgrade(Upgrade::Power, 3)) << "not owned";

    // Step 9 is the last. Eight upgrades from 0 reach step 8, which is not the end yet; the ninth
    // is.
    for (int i = 0; i < 8; ++i)
        DinoModels::Upgrade(Upgrade::Power, 0);
    EXPECT_EQ(DinoModels::GetDinoOwner(0)->UpgradePowerIndex, 8);
    EXPECT_EQ(DinoModels::GetDinoOwner(0)->UpgradeSpeedIndex, 0);
    EXPECT_FALSE(DinoModels::IsEndUpgrade(Upgrade::Power, 0));
    DinoModels::Upgrade(Upgrade::Power, 0);
    EXPECT_TRUE(DinoModels::IsEndUpgrade(Upgrade::Power, 0));
    EXPECT_FALSE(DinoModels::IsEndUpgrade(Upgrade::Speed, 0));
    DinoModels::Upgrade(Upgrade::Speed, 0);
    EXPECT_EQ(DinoModels::GetDinoOwner(0)->UpgradeSpeedIndex, 1);
    EXPECT_EQ(Stored(), LiveText());

    // Past the table (a careless caller or a damaged record) reads the last step.
    DinoModels::Upgrade(Upgrade::Power, 0);
    EXPECT_TRUE(DinoModels::IsEndUpgrade(Upgrade::Power, 0));
    const DinoConfig& c = *DinoModels::GetDinoConfig(0);
    // 400 is the power of zarvok 0 at step 9. An index below the table is read as step 0, so -3
    // gives 3.0.
    EXPECT_FLOAT_EQ(c.PowerAt(DinoModels::GetDinoOwner(0)->UpgradePowerIndex).Value, 400);
    EXPECT_FLOAT_EQ(c.SpeedAt(-3).Value, 3.0f);
}

TEST_F(DinoModelsTest, NextLevelZarvokAndUnlockAll)
{
    // Only level-unlock zarvoks count: ids 1, 3, 10 and 12, for levels 5, 15, 30 and 40. The first
    // one not owned is returned, and null once all four are owned, even while other zarvoks are
    // missing.
    EXPECT_EQ(DinoModels::GetDinoNextLevel()->Id, 1);
    DinoModels::Buy(1);
    DinoModels::Buy(3);
    EXPECT_EQ(DinoModels::GetDinoNextLevel()->Id, 10);
    DinoModels::Buy(10);
    DinoModels::Buy(12);
    EXPECT_EQ(DinoModels::GetDinoNextLevel(), nullptr);

    Reset();
    FirstRunDefaults::LoadAndApply();
    EXPECT_FALSE(DinoModels::IsUnlockAll());
    DinoModels::UnlockAll();
    std::vector<int32_t> all(16);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(OwnedIds(), all);
    EXPECT_EQ(DinoModels::GetData().DinoEquipId, 15);
    EXPECT_TRUE(DinoModels::IsUnlockAll());
    EXPECT_EQ(Stored(), LiveText());

    Reset();
    FirstRunDefaults::LoadAndApply();
    // With 15 already owned, UnlockAll skips it and its last real purchase is 14. The equipped id
    // therefore ends at 14, neither 15 nor the 2 chosen just before.
    DinoModels::Buy(15);
    DinoModels::Equip(2);
    DinoModels::UnlockAll();
    EXPECT_EQ(DinoModels::GetData().DinoEquipId, 14) << "the last one bought is equipped";
}

TEST_F(DinoModelsTest, RepeatedEntriesInADamagedRecordDoNotCountAsAll)
{
    // Sixteen entries, but only ids 0 to 7, each twice. Comparing the number of entries with the
    // roster size would wrongly report everything as unlocked.
    auto& owners = DinoModels::GetData().Owners;
    owners.clear();
    for (int i = 0; i < 16; ++i)
        owners.push_back({i % 8, 0, 0});
    EXPECT_FALSE(DinoModels::IsUnlockAll());
}

} // namespace
