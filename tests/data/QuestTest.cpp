/*
 * Checks the quest table, the stored quest progress and the counters that feed it during a level.
 * The player's DinoProfileEvents raise the amounts in QuestManager, UpdateTotalQuest adds them to
 * the quest entries in the record, and claims move an entry from one target to the next.
 * QuestManager hears the events only after Init has been given the player. The first tests call
 * QuestModels directly; the later ones go through the events.
 */
#include "data/FirstRunDefaults.h"
#include "data/QuestManager.h"
#include "data/QuestModels.h"
#include "DataTest.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "vocab/DinoProfileEvents.h"
#include "support/GameTexts.h"
#include "platform/text/Strings.h"

#include <climits>
#include <map>

namespace {

using namespace zarvok;
using B = GameEnum::BuildingType;

class QuestTest : public zktest::DataTest {
protected:
    void SetUp() override
    {
        zktest::DataTest::SetUp();
        // The expected titles below are Chinese, so this text table has to be in place before any
        // title is looked up.
        zktest::UseChineseTexts();
        FirstRunDefaults::LoadAndApply();
    }
    static std::map<int32_t, int32_t> Amounts()
    {
        // The map sorts by id, which suits comparing amounts but hides the order of the entries; a
        // test of the order has to read Owners itself.
        std::map<int32_t, int32_t> out;
        for (auto& o : QuestModels::GetData().Owners)
            out[o.Id] = o.Amount;
        return out;
    }
};

TEST_F(QuestTest, TableIsAsGiven)
{
    const auto& quests = QuestModels::QuestList();
    ASSERT_EQ(quests.size(), 15u);
    // A title is a key of the text table; its {0} is the target.
    EXPECT_EQ(zk::Tr(quests[0].Title, "[d]"), "击杀 [d] 公民");
    EXPECT_EQ(zk::Tr(quests[10].Title, "[d]"), "摧毁 [d] 伊丽莎白大厦（大本钟）");
    EXPECT_EQ(zk::Tr(quests[12].Title, "[d]"), "摧毁 [d] 台北101大楼");
    EXPECT_EQ(zk::Tr(quests[14].Title, "[d]"), "摧毁 [d] 巨石阵");
    EXPECT_EQ(quests[0].Values[9], 100000);
    EXPECT_EQ(quests[1].Values[1], 50);
    EXPECT_EQ(quests[2].Values[0], 5);
    EXPECT_EQ(quests[3].Values[4], 800);
    EXPECT_EQ(quests[4].Values[9], 300);
    int paid = 0;
    for (size_t i = 0; i < 15; ++i) {
        EXPECT_EQ(quests[i].Id, static_cast<int32_t>(i));
        // Passes a marker as the target and looks for it in the result, which proves that the
        // title has a place for the number.
        EXPECT_NE(zk::Tr(quests[i].Title, "[d]").find("[d]"), std::string::npos) << i;
        for (size_t s = 1; s < 10; ++s)
            EXPECT_LT(quests[i].Values[s - 1], quests[i].Values[s]) << i;
        // From quest 5 on, all quests share one list of targets.
        if (i >= 5) {
            EXPECT_EQ(quests[i].Values, quests[5].Values);
        }
        EXPECT_EQ(quests[i].MeatRewards, quests[0].MeatRewards);
    }
    // Stops before step 9: reaching that step ends the quest, so its reward of 1100 is listed but
    // never paid.
    for (size_t s = 0; s < 9; ++s)
        paid += quests[0].MeatRewards[s];
    EXPECT_EQ(paid, 5400) << "a quest pays at most steps 0..8";
    EXPECT_EQ(quests[0].MeatRewards[9], 1100);
    EXPECT_EQ(QuestModels::GetQuestConfig(15), nullptr);
    EXPECT_EQ(QuestModels::GetQuestConfig(-1), nullptr);
}

TEST_F(QuestTest, ClaimsWalkUpTheTargets)
{
    EXPECT_FALSE(QuestModels::IsCanReceiveQuest(2)) << "no entry yet";
    EXPECT_FALSE(QuestModels::IsEndQuest(2));
    // The first report creates the entry and the second adds to it: 10 + 6 = 16, still at step 0.
    QuestModels::UpdateQuestValue(2, 10);
    QuestModels::UpdateQuestValue(2, 6);
    ASSERT_NE(QuestModels::GetQuestOwner(2), nullptr);
    EXPECT_EQ(*QuestModels::GetQuestOwner(2), (QuestOwner{2, 16, 0}));
    EXPECT_EQ(Stored(), LiveText());

    // A total of 16 covers the first two targets of quest 2 but not the third, so two claims in a
    // row succeed and then the offer stops.
    struct Step {
        int32_t Index;
        bool Claimable;
    } steps[] = {{0, true}, {1, true}, {2, false}};
    for (auto& s : steps) {
        EXPECT_EQ(QuestModels::GetQuestOwner(2)->Index, s.Index);
        EXPECT_EQ(QuestModels::IsCanReceiveQuest(2), s.Claimable) << "step " << s.Index;
        // Quest 2 is the only one with progress, so the overall notice must follow it exactly.
        EXPECT_EQ(QuestModels::IsNotify(), s.Claimable);
        if (s.Claimable)
            QuestModels::ReceivedQuest(2);
    }
    EXPECT_EQ(QuestModels::GetQuestOwner(2)->Amount, 16) << "claims never reduce the total";
}

TEST_F(QuestTest, LastStepNeverOffersAClaim)
{
    // Puts the total above every target, so that only the step number can end the claims below.
    QuestModels::UpdateQuestValue(5, INT_MAX);
    QuestModels::UpdateQuestValue(5, 1000);
    EXPECT_EQ(QuestModels::GetQuestOwner(5)->Amount, INT_MAX) << "totals saturate";
    // Nine claims lead from step 0 to step 9. There the quest is finished, although the total also
    // covers the last target.
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(QuestModels::IsCanReceiveQuest(5));
        QuestModels::ReceivedQuest(5);
    }
    EXPECT_EQ(QuestModels::GetQuestOwner(5)->Index, 9);
    EXPECT_TRUE(QuestModels::IsEndQuest(5));
    EXPECT_FALSE(QuestModels::IsNotify());

    // A damaged step beyond the table: finished, nothing to claim, no crash.
    QuestModels::GetQuestOwner(5)->Index = 40;
    EXPECT_TRUE(QuestModels::IsEndQuest(5));
    EXPECT_FALSE(QuestModels::IsCanReceiveQuest(5));
    // A step below the table offers no claim either, even with a total of INT_MAX; the targets
    // must not be read at a negative index.
    QuestModels::GetQuestOwner(5)->Index = -2;
    EXPECT_FALSE(QuestModels::IsCanReceiveQuest(5));
}

TEST_F(QuestTest, ReceivingWithoutAnEntryOnlySaves)
{
    // A change nobody saved shows that ReceivedQuest still saves.
    QuestModels::GetData().Owners.clear();
    TavSave::TavConfig.GameData->Meat = 31;
    QuestModels::ReceivedQuest(7);
    EXPECT_TRUE(QuestModels::GetData().Owners.empty());
    EXPECT_EQ(Stored(), LiveText());

    zk::LogCapture log;
    // 15 is one past the last quest. The report is dropped with a log line, and no entry is made
    // that nothing could ever claim.
    QuestModels::UpdateQuestValue(15, 3);
    EXPECT_TRUE(QuestModels::GetData().Owners.empty()) << "no such quest";
    EXPECT_TRUE(log.Contains("15"));
}

class QuestManagerTest : public QuestTest {
protected:
    // Declared before the two event sources, so it is made first and destroyed last. Each test
    // gets its own fixture object, so the events start without listeners.
    zk::Engine engine;
    DinoProfileEvents player;
    DinoProfileEvents rival;

    // Instance returns the current level's manager and makes one if there is none; Init then ties
    // it to the player's events.
    QuestManager& Start()
    {
        QuestManager& m = QuestManager::Instance();
        m.Init(player);
        return m;
    }
};

TEST_F(QuestManagerTest, CountsOnlyThePlayersOwnReports)
{
    QuestManager& m = Start();
    // The first argument says whether the player caused the event. Calls with false add nothing,
    // and the true report from rival is not heard because Init was given only player. That leaves
    // 3 + 4 = 7 citizens.
    player.OnKillEnemyCallback.Invoke(true, 3);
    player.OnKillEnemyCallback.Invoke(true, 4);
    player.OnKillEnemyCallback.Invoke(false, 100);
    player.OnKillRivalCallback.Invoke(true);
    player.OnKillRivalCallback.Invoke(false);
    player.OnDestroyVehicleCallback.Invoke(true);
    player.OnDestroyVehicleCallback.Invoke(false);
    player.OnDestroyBuildingCallback.Invoke(false, B::Eiffel);
    rival.OnKillEnemyCallback.Invoke(true, 50);
    EXPECT_EQ(m.CitizenAmount, 7);
    EXPECT_EQ(m.RivalAmount, 1);
    EXPECT_EQ(m.VehicleAmount, 1);
    EXPECT_EQ(m.BuildingAmount, 0);
    EXPECT_TRUE(m.QuestBuildingList.empty());
}

TEST_F(QuestManagerTest, LandmarksFeedTheirOwnQuests)
{
    QuestManager& m = Start();
    player.OnDestroyBuildingCallback.Invoke(true, B::Eiffel);
    // A building that is no landmark counts towards the total but gets no line of its own: three
    // buildings, two lines.
    player.OnDestroyBuildingCallback.Invoke(true, B::None);
    player.OnDestroyBuildingCallback.Invoke(true, B::BigBen);
    EXPECT_EQ(m.BuildingAmount, 3);
    ASSERT_EQ(m.QuestBuildingList.size(), 2u);
    EXPECT_EQ(m.QuestBuildingList[1].Type, B::BigBen);
    EXPECT_EQ(m.QuestBuildingList[1].Amount, 1);

    m.UpdateTotalQuest();
    // The building total goes to quest 1, the Eiffel count to quest 6 and the BigBen count to
    // quest 10. Counts of zero create no entries.
    EXPECT_EQ(Amounts(), (std::map<int32_t, int32_t>{{1, 3}, {6, 1}, {10, 1}}));
    std::vector<int32_t> order;
    for (auto& o : QuestModels::GetData().Owners)
        order.push_back(o.Id);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 6, 10})) << "entries in order of first progress";
    EXPECT_EQ(Stored(), LiveText());
}

TEST_F(QuestManagerTest, HandOverByMode)
{
    struct Case {
        const char* Name;
        bool Arena;
        bool Eats;
        std::map<int32_t, int32_t> Expected;
    } cases[] = {
        {"idle campaign level", false, false, {}},
        {"idle arena match", true, false, {{4, 1}}},
        {"arena match with meals", true, true, {{0, 12}, {4, 1}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The quest record outlives a level, so progress from the case before has to be removed by
        // hand.
        QuestModels::GetData().Owners.clear();
        zk::SceneManager::Register("Level", [](zk::Scene&) {});
        // Loading the level replaces the manager of the last case. If it stayed, its arena match
        // would be added again and the third case would find 2 in quest 4.
        zk::SceneManager::LoadSceneNow("Level");
        QuestManager& m = Start();
        EXPECT_EQ(m.CitizenAmount, 0) << "each level starts from zero";
        // Arena matches are counted by writing this amount directly, not through a player event.
        if (c.Arena)
            m.MultiPlayerAmount += 1;
        if (c.Eats)
            player.OnKillEnemyCallback.Invoke(true, 12);
        m.UpdateTotalQuest();
        EXPECT_EQ(Amounts(), c.Expected);
    }
}

TEST_F(QuestManagerTest, CountsAreHandedOverOnce)
{
    QuestManager& m = Start();
    player.OnKillEnemyCallback.Invoke(true, 5);
    m.UpdateTotalQuest();
    // Opened after the first hand-over, so the one line it holds comes from the repeated call.
    // That call must not add the 5 again and make it 10.
    zk::LogCapture log;
    m.UpdateTotalQuest();
    EXPECT_EQ(Amounts(), (std::map<int32_t, int32_t>{{0, 5}}));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(QuestManagerTest, ListenersGoWithTheLevel)
{
    QuestManager& m = Start();
    // The reference m must not be used once the object is destroyed; ref can still be asked
    // whether it is alive.
    zk::Ref<QuestManager> ref(m);
    zk::Destroy(m.gameObject());
    engine.Tick();
    ASSERT_FALSE(ref);
    // The events outlive the manager, so a listener left behind would call into a destroyed object
    // here.
    player.OnKillEnemyCallback.Invoke(true, 5);
    player.OnDestroyBuildingCallback.Invoke(true, B::Pisa);
    EXPECT_EQ(player.OnKillEnemyCallback.ListenerCount(), 0u);
    EXPECT_EQ(&QuestManager::Instance(), &QuestManager::Instance());
    EXPECT_EQ(QuestManager::Instance().CitizenAmount, 0) << "a new level's counter";
}

} // namespace
