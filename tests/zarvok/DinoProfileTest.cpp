/*
 * Checks the profile that counts what a zarvok has eaten, turns it into levels and looks up power
 * and speed. Meals enter through UpdateTotalEnemy, which adds to a running total and to a counter
 * that is cleared by growth, and raises events that the Recorder turns into strings to compare.
 * Other tests cover who counts as the player, the crown lookup, the end of a run and the panel
 * showing the eaten total. Upgrade steps come from the shared DinoModels data, so tests that
 * change them affect the profiles in the scene.
 */
#include "ZarvokFixture.h"

#include "zarvok/PanelLevelUpUI.h"

namespace zarvok::test {
namespace {

class DinoProfileTest : public ZarvokFixture {
protected:
    // Records every raise of the profile's growth events, in order.
    struct Recorder {
        std::vector<std::string> Events;
        // The listeners capture this recorder, so it must outlive any later raise of the profile's
        // events. A line such as "total 11 11/10" reads as total eaten, counter since the last
        // growth, then threshold.
        void Listen(DinoProfile& p)
        {
            p.OnLevelCallback.AddListener([this](int32_t l) { Events.push_back("level " + std::to_string(l)); });
            p.OnTotalEnemyCallback.AddListener([this](int32_t total, int32_t toNext, const LevelDinoConfig& c) {
                Events.push_back("total " + std::to_string(total) + " " + std::to_string(toNext) + "/" +
                                 std::to_string(c.EnemyToNextLevel));
            });
            p.OnKillEnemyCallback.AddListener([this](bool mine, int32_t amount) {
                Events.push_back(std::string("kill ") + (mine ? "mine " : "other ") + std::to_string(amount));
            });
        }
    };
};

TEST_F(DinoProfileTest, SetUpStartsAtLevelOneAndTellsListenersFirst)
{
    ZarvokSetup setup;
    // Init raises the level event itself, so the recorder has to be listening before Init is
    // called.
    setup.Init = false;
    Zarvok z = MakeZarvok(setup);
    Recorder r;
    r.Listen(*z.Profile);
    z.Controller->Init({0, "Me", ""}, {0, -1, 10});
    EXPECT_EQ(r.Events, (std::vector<std::string>{"level 1"}));
    EXPECT_EQ(z.Profile->CurrentLevel, 1);
    EXPECT_EQ(z.Profile->TotalEnemy, 0);
    // Despite its name this counts up: it is what was eaten since the last growth, not what is
    // still missing.
    EXPECT_EQ(z.Profile->EnemyToNextLevel(), 0);
    EXPECT_TRUE(z.Profile->IsMine);
    EXPECT_EQ(z.Profile->DinoOwner, DinoModels::GetDinoOwner(0));
    EXPECT_EQ(z.Profile->UserInfo.UserName, "Me");
    EXPECT_EQ(DinoProfile::FindMine(), z.Profile);
}

TEST_F(DinoProfileTest, ARivalIsNotMineAndHasNoOwnedRecord)
{
    ZarvokSetup setup;
    setup.UserId = 3;
    Zarvok z = MakeZarvok(setup);
    EXPECT_FALSE(z.Profile->IsMine);
    EXPECT_EQ(z.Profile->DinoOwner, nullptr);
    EXPECT_EQ(DinoProfile::FindMine(), nullptr);
}

// Growth: (threshold, meals) -> level, counter since the last growth, total.
struct GrowthCase {
    int32_t Threshold;
    std::vector<int32_t> Meals;
    int32_t Level;
    int32_t ToNext;
    int32_t Total;
};

TEST_F(DinoProfileTest, GrowthThresholds)
{
    // Take {25, 9}: 25 reaches 10, so the level becomes 2 and the counter returns to 0; 9 then
    // stays below 10, leaving level 2, counter 9 and total 34. With a threshold of 1, a meal of 5
    // still gives one level, so three meals end at level 4.
    const GrowthCase cases[] = {
        {10, {3, 3, 3}, 1, 9, 9},
        {10, {3, 3, 3, 3}, 2, 0, 12},      // the 2 surplus units are lost
        {10, {25}, 2, 0, 25},              // one meal grows one level at most
        {10, {10}, 2, 0, 10},              // reaching the threshold exactly grows
        {10, {25, 9}, 2, 9, 34},
        {0, {1, 1, 1}, 4, 0, 3},           // a threshold of 0 grows at every meal
        {1, {1, 5, 1}, 4, 0, 7},
    };
    for (const GrowthCase& c : cases) {
        ZarvokSetup setup;
        setup.EnemyToNextLevel = c.Threshold;
        Zarvok z = MakeZarvok(setup);
        for (int32_t m : c.Meals)
            z.Profile->UpdateTotalEnemy(m);
        SCOPED_TRACE("threshold " + std::to_string(c.Threshold));
        EXPECT_EQ(z.Profile->CurrentLevel, c.Level);
        EXPECT_EQ(z.Profile->EnemyToNextLevel(), c.ToNext);
        EXPECT_EQ(z.Profile->TotalEnemy, c.Total);
        // Each case builds a player with user id 0, so the old one is removed before the next is
        // made.
        scene().Destroy(*z.Root);
        engine.Tick();
    }
}

TEST_F(DinoProfileTest, AMealRaisesTotalThenKillThenLevelWithTheCountersBeforeTheReset)
{
    Zarvok z = MakeZarvok({});
    Recorder r;
    r.Listen(*z.Profile);
    z.Profile->UpdateTotalEnemy(4);
    z.Profile->UpdateTotalEnemy(7);
    // The second meal brings the counter to 4 + 7 = 11. Total and kill listeners run while it
    // still reads 11, and the level event comes last.
    EXPECT_EQ(r.Events, (std::vector<std::string>{"total 4 4/10", "kill mine 4", "total 11 11/10", "kill mine 7",
                                                  "level 2"}));
}

TEST_F(DinoProfileTest, NextLevelGrowsAtOnceAndKeepsTheCounter)
{
    Zarvok z = MakeZarvok({});
    // Goes from level 1 to 3, and the later call from 3 to 5. The recorder is attached in between,
    // so it sees a single event for two levels gained, not one per level.
    z.Profile->NextLevel(2);
    z.Profile->UpdateTotalEnemy(4);
    Recorder r;
    r.Listen(*z.Profile);
    z.Profile->NextLevel(2);
    EXPECT_EQ(z.Profile->CurrentLevel, 5);
    EXPECT_EQ(r.Events, (std::vector<std::string>{"level 5"}));
    EXPECT_EQ(z.Profile->EnemyToNextLevel(), 4);
    // Nothing worth a level changes nothing, and raises nothing.
    z.Profile->NextLevel(0);
    z.Profile->NextLevel(-3);
    EXPECT_EQ(z.Profile->CurrentLevel, 5);
    EXPECT_EQ(r.Events.size(), 1u);
}

TEST_F(DinoProfileTest, TheCrownIsFoundUnderComponentHiddenAndShownOnRequest)
{
    ZarvokSetup setup;
    // The crown must be in place before Init, because that is when the profile looks for it and
    // hides it.
    setup.Init = false;
    Zarvok crowned = MakeZarvok(setup);
    auto& component = scene().CreateObject("Component", &crowned.Root->transform());
    auto& crown = scene().CreateObject("Crown", &component.transform());
    crowned.Controller->Init({1, "R", ""}, {1, -1, 10});
    EXPECT_EQ(crowned.Profile->Crown.Get(), &crown);
    EXPECT_FALSE(crown.ActiveSelf());
    crowned.Profile->ShowCrown(true);
    EXPECT_TRUE(crown.ActiveSelf());
    crowned.Profile->ShowCrown(false);
    EXPECT_FALSE(crown.ActiveSelf());

    // A crown anywhere else is not the crown; ShowCrown then does nothing.
    Zarvok plain = MakeZarvok(setup);
    // This one hangs directly under the root, with no Component object between, so the lookup
    // misses it and it stays visible.
    auto& stray = scene().CreateObject("Crown", &plain.Root->transform());
    plain.Controller->Init({2, "R", ""}, {2, -1, 10});
    EXPECT_FALSE(plain.Profile->Crown);
    plain.Profile->ShowCrown(false);
    EXPECT_TRUE(stray.ActiveSelf());
}

TEST_F(DinoProfileTest, PowerAndSpeedFollowThePlayersUpgradeStepsOnEachOwnTable)
{
    // The fixture leaves an owned record for id 0 only, so one for id 2 is added before it can be
    // given upgrade steps.
    DinoModels::GetData().Owners.push_back({2, 0, 0});
    DinoOwner* owner = DinoModels::GetDinoOwner(2);
    ASSERT_NE(owner, nullptr);
    owner->UpgradePowerIndex = 3;
    owner->UpgradeSpeedIndex = 5;

    ZarvokSetup player;
    player.DinoId = 2;
    Zarvok me = MakeZarvok(player);
    ZarvokSetup rival;
    rival.UserId = 1;
    rival.DinoId = 11;
    Zarvok other = MakeZarvok(rival);

    const DinoConfig& mine = *DinoModels::GetDinoConfig(2);
    const DinoConfig& theirs = *DinoModels::GetDinoConfig(11);
    EXPECT_FLOAT_EQ(me.Profile->GetPower(), mine.Powers[3].Value);
    EXPECT_FLOAT_EQ(me.Profile->GetSpeed(), mine.Speeds[5].Value);
    // The rival reads its own table for id 11, but at the player's step 3.
    EXPECT_FLOAT_EQ(other.Profile->GetPower(), theirs.Powers[3].Value);
    EXPECT_FLOAT_EQ(other.Profile->GetSpeed(), theirs.Speeds[5].Value);

    // A later upgrade of the player makes the rivals of later levels faster too.
    owner->UpgradeSpeedIndex = 9;
    // No Init is repeated here: the step is read when GetSpeed is called, so a change to the
    // owner's record shows at once on zarvoks already built.
    EXPECT_FLOAT_EQ(other.Profile->GetSpeed(), theirs.Speeds[9].Value);
    // Guards the check above: if steps 5 and 9 held the same value, a stale step would pass
    // unnoticed.
    EXPECT_GT(theirs.Speeds[9].Value, theirs.Speeds[5].Value);
}

TEST_F(DinoProfileTest, RivalsWithoutAPlayerUseTheFirstStepAndAnUnknownIdIsLogged)
{
    ZarvokSetup rival;
    rival.UserId = 1;
    rival.DinoId = 4;
    Zarvok other = MakeZarvok(rival);
    // There is no player in this scene to take a step from, so step 0 applies.
    EXPECT_FLOAT_EQ(other.Profile->GetSpeed(), DinoModels::GetDinoConfig(4)->Speeds[0].Value);

    rival.DinoId = 99;
    Zarvok broken = MakeZarvok(rival);
    // With an unknown id the config stays null, and GetPower then answers 0 instead of reading a
    // table.
    EXPECT_EQ(broken.Profile->DinoConfig, nullptr);
    EXPECT_FLOAT_EQ(broken.Profile->GetPower(), 0.0f);
    EXPECT_TRUE(log.Contains("zarvok id 99 is not in the roster"));
}

TEST_F(DinoProfileTest, ArenaRunEndsByAKillerOrABomb)
{
    Zarvok a = MakeZarvok({});
    ZarvokSetup rival;
    rival.UserId = 1;
    Zarvok b = MakeZarvok(rival);
    EXPECT_FALSE(b.Profile->IsEndIo());
    b.Profile->ProfileKiller = a.Profile;
    EXPECT_TRUE(b.Profile->IsEndIo());
    // Zarvok a has no killer, so the bomb flag alone must end its run.
    a.Profile->IsDeathByBomb = true;
    EXPECT_TRUE(a.Profile->IsEndIo());
}

TEST_F(DinoProfileTest, TheEatenCounterStartsEmptyAndShowsThePlayersTotal)
{
    Zarvok me = MakeZarvok({});
    ZarvokSetup rival;
    rival.UserId = 1;
    Zarvok other = MakeZarvok(rival);
    auto& panel = scene().CreateObject("PanelLevelUp").AddComponent<PanelLevelUpUI>();
    auto& bar = scene().CreateObject("Bar", &panel.transform());
    // The bar width 0.7 and the text 42 are leftovers that Init must clear; default values would
    // hide a missing reset.
    bar.transform().SetLocalScale(Vec3(0.7f, 1.0f, 1.0f));
    auto& text = scene().CreateObject("TxtMeat", &panel.transform()).AddComponent<zk::Label>();
    text.SetText("42");
    panel.Bar = &bar;
    panel.TxtMeat = &text;

    PanelLevelUpUI::Instance().Init();
    EXPECT_EQ(bar.transform().LocalScale(), Vec3(0.0f, 1.0f, 1.0f));
    EXPECT_EQ(text.Text(), "0");
    me.Profile->UpdateTotalEnemy(7);
    // The counter passes 10 and returns to 0, while the total goes on to 7 + 5 = 12, which is the
    // number shown.
    me.Profile->UpdateTotalEnemy(5); // through a growth: the level's total, not the counter
    EXPECT_EQ(text.Text(), "12");
    other.Profile->UpdateTotalEnemy(30);
    EXPECT_EQ(text.Text(), "12");
    // Meals change the text but not the bar, which keeps the zero width Init gave it.
    EXPECT_EQ(bar.transform().LocalScale(), Vec3(0.0f, 1.0f, 1.0f));
}

} // namespace
} // namespace zarvok::test
