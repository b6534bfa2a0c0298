/*
 * Plays levels with different objectives and checks how progress is counted, hinted, drawn on the
 * bar and turned into a win. A test calls Load with a type and a target, then feeds progress
 * through the player's profile, either by its own methods or by invoking one of its callbacks, and
 * reads back the counter texts, the hints gathered by Settle and the wins counted by Load's
 * listener. Load brings up a new scene, so views and listeners have to be taken after it. The last
 * two tests need no scene and check the wording and the hint marks alone.
 */
#include "level/LevelFixture.h"
#include "level/MissionText.h"

namespace zarvok::test {
namespace {

using GameType = GameEnum::GameType;

class ObjectiveTest : public LevelFixture {
protected:
    // The hints shown so far, by their text; the slide and stay are played out
    // after each so that the next one is free to show.
    std::vector<std::string> hints;
    // A hint is recorded only while it is still sliding in, so this has to be called right after
    // the step that may raise one; a step that raises none adds nothing. The 0.4 s outlasts the
    // slide, which is over by 0.35 s, so IsAction is false again before the next step.
    void Settle()
    {
        if (TooltipMissionLeft::Instance().IsAction())
            hints.push_back(hintText->Text());
        engine.RunFor(0.4);
    }
    int Wins() const { return winsSeen; }
    int winsSeen = 0;
    // Type and target are set before LoadGame because the scene reads them as it starts. The
    // counters are cleared so that one test can load several levels. The win listener goes on
    // after loading, so a win raised during the load itself is not counted by Wins().
    void Load(GameType type, int32_t maxValue)
    {
        level.Type = type;
        level.MaxValue = maxValue;
        winsSeen = 0;
        hints.clear();
        LoadGame();
        ASSERT_FALSE(gm().IsSetupFailed());
        gm().OnLevelEndCallback.AddListener([this](LevelOutcome o) { winsSeen += o == LevelOutcome::Win; });
    }
    // The bar fills by scaling along x: 0 is empty and 1 is full.
    float BarFill(GameType type) { return View(type)->Bar->transform().LocalScale().x; }
};

TEST_F(ObjectiveTest, EatingCitizensShowsTheHintsAndWinsAtTheTarget)
{
    Load(GameType::KillCitizen, 20);
    for (int i = 0; i < 19; ++i) {
        Mine().UpdateTotalEnemy(1);
        Settle();
    }
    // The count left falls from 20 to 1 and meets the marks 10, 5 and 1 after meals 10, 15 and 19,
    // which gives these three hints and no others.
    EXPECT_EQ(hints, (std::vector<std::string>{"10 公民离开", "5 公民离开", "1 公民离开"}));
    EXPECT_EQ(modeTexts[0]->Text(), "19/20");
    EXPECT_FLOAT_EQ(BarFill(GameType::KillCitizen), 0.95f);
    EXPECT_EQ(Wins(), 0);
    Mine().UpdateTotalEnemy(1);
    EXPECT_EQ(Wins(), 1);
    EXPECT_TRUE(bannerPanel->ActiveSelf());
}

TEST_F(ObjectiveTest, AMealThatJumpsAMarkSkipsItsHintAndOverfillKeepsTheBarFull)
{
    Load(GameType::KillCitizen, 20);
    Mine().UpdateTotalEnemy(8);
    Settle();
    Mine().UpdateTotalEnemy(3); // 12 left to 9 left: no hint for 10
    Settle();
    EXPECT_TRUE(hints.empty());
    Mine().UpdateTotalEnemy(4); // 5 left
    Settle();
    EXPECT_EQ(hints, (std::vector<std::string>{"5 公民离开"}));
    // The total becomes 8 + 3 + 4 + 30 = 45. The text shows the true total while the bar stops at
    // 1, and going far past the target in one update still raises a single win.
    Mine().UpdateTotalEnemy(30);
    EXPECT_EQ(modeTexts[0]->Text(), "45/20");
    EXPECT_FLOAT_EQ(BarFill(GameType::KillCitizen), 1.0f);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(ObjectiveTest, OnlyThePlayersOwnMealsCount)
{
    Load(GameType::KillCitizen, 20);
    // Neither a rival's own meal nor a player callback whose first argument is false reaches the
    // total; the later call on the player's own profile does.
    gm().RivalSpawnList[0]->DinoProfile->UpdateTotalEnemy(5);
    Mine().OnKillEnemyCallback.Invoke(false, 4);
    EXPECT_EQ(View(GameType::KillCitizen)->Total(), 0);
    Mine().UpdateTotalEnemy(2);
    EXPECT_EQ(View(GameType::KillCitizen)->Total(), 2);
}

TEST_F(ObjectiveTest, TheLevelUpObjectiveFollowsTheLevel)
{
    Load(GameType::LevelUp, 5);
    EXPECT_EQ(modeTexts[2]->Text(), "1/5");
    EXPECT_FLOAT_EQ(BarFill(GameType::LevelUp), 0.0f);
    // The zarvok starts at level 1, so the bar measures levels gained against levels needed, (3 -
    // 1) / (5 - 1) = 0.5, while the text shows the plain level.
    Mine().NextLevel(2);
    EXPECT_EQ(modeTexts[2]->Text(), "3/5");
    EXPECT_FLOAT_EQ(BarFill(GameType::LevelUp), 0.5f);
    Settle();
    EXPECT_TRUE(hints.empty()) << "no hint for levels";
    Mine().NextLevel(1);
    EXPECT_EQ(Wins(), 0);
    Mine().NextLevel(2); // an item that jumps from 4 to 6
    EXPECT_EQ(Wins(), 1);
    EXPECT_FLOAT_EQ(BarFill(GameType::LevelUp), 1.0f);
}

TEST_F(ObjectiveTest, ALevelUpTargetOfOneIsWonAtOnce)
{
    // The starting level already meets this target, so the win has taken effect by the time Load
    // attaches its listener. It shows in the frozen player and the banner instead of in Wins().
    Load(GameType::LevelUp, 1);
    EXPECT_EQ(Wins(), 0) << "listening started before the first tick's end";
    EXPECT_TRUE(Mine().IsDeath) << "frozen by the win at start";
    EXPECT_TRUE(bannerPanel->ActiveSelf());
    // There are no levels to gain here, (1 - 1) of (1 - 1), and the bar has to read full rather
    // than divide zero by zero.
    EXPECT_FLOAT_EQ(BarFill(GameType::LevelUp), 1.0f);
}

TEST_F(ObjectiveTest, EachBombBlastAndEachRivalKillCountWhereverTheyCameFrom)
{
    Load(GameType::FleeBomb, 3);
    Mine().FleeBombCallback.Invoke();
    Mine().FleeBombCallback.Invoke();
    EXPECT_EQ(Wins(), 0);
    Mine().FleeBombCallback.Invoke();
    EXPECT_EQ(Wins(), 1);

    // Loading again starts the count and Wins() from zero, so the single win below belongs to the
    // rival kills alone.
    Load(GameType::KillRival, 2);
    Mine().OnKillRivalCallback.Invoke(true);
    Mine().OnKillRivalCallback.Invoke(false); // a bomb's kill is reported on the player's profile too
    EXPECT_EQ(modeTexts[1]->Text(), "2/2");
    EXPECT_EQ(Wins(), 1);
}

TEST_F(ObjectiveTest, BuildingsCountWhenThePlayerDestroysThemWhateverTheirKind)
{
    Load(GameType::DestroyBuilding, 3);
    // The first argument decides whether a building counts and its type does not. Of the four
    // calls only the second is passed over, so the count left runs 3, 2, 2, 1, 0, and the
    // uncounted one does not repeat the hint for 2.
    Mine().OnDestroyBuildingCallback.Invoke(true, GameEnum::BuildingType::None);
    Settle();
    Mine().OnDestroyBuildingCallback.Invoke(false, GameEnum::BuildingType::None);
    Settle();
    Mine().OnDestroyBuildingCallback.Invoke(true, GameEnum::BuildingType::Pisa);
    Settle();
    EXPECT_EQ(hints, (std::vector<std::string>{"2 building left", "1 building left"}));
    EXPECT_EQ(View(GameType::DestroyBuilding)->Total(), 2);
    Mine().OnDestroyBuildingCallback.Invoke(true, GameEnum::BuildingType::BigBen);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(ObjectiveTest, TheCountKeepsWinningAfterTheTarget)
{
    Load(GameType::KillRival, 1);
    int finishes = 0;
    // The view belongs to the loaded scene, so the listener is attached after Load. Nothing closes
    // the counter at its target: the second kill raises FinishCallback and the win once more, and
    // code listening to either has to bear repeats.
    View(GameType::KillRival)->FinishCallback.AddListener([&] { ++finishes; });
    Mine().OnKillRivalCallback.Invoke(true);
    Mine().OnKillRivalCallback.Invoke(true);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(Wins(), 2) << "a win does not close the level";
}

TEST_F(ObjectiveTest, TheBonusTimerCountsDownInGameTimeAndWins)
{
    // The scene is asked for a mission screen so that the empty list below means the bonus level
    // skipped it, not that there was none to show.
    sceneSetup.MissionScreen = true;
    // The target passed is 0, yet the clock starts at a full minute: the bonus time does not come
    // from MaxValue here.
    Load(GameType::Bonus, 0);
    EXPECT_TRUE(missions.empty()) << "a bonus level shows no mission screen";
    EXPECT_EQ(bonusText->Text(), "01:00");
    EXPECT_EQ(TooltipMessageUI::Instance().TxtMessage->Text(), "关卡 1: 奖励 ");
    for (auto& v : PanelModeUI::Instance().ModeList)
        EXPECT_FALSE(v->gameObject().ActiveSelf());
    const std::vector<std::string> sounds = TakeSounds();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds[0], "mfx_bonus");

    engine.RunFor(1.0);
    EXPECT_EQ(bonusText->Text(), "00:59");
    // At time scale 0, five seconds of engine time leave the clock at 00:59, so a paused game
    // spends none of the bonus.
    zk::Time::SetTimeScale(0.0f);
    engine.RunFor(5.0);
    EXPECT_EQ(bonusText->Text(), "00:59");
    zk::Time::SetTimeScale(1.0f);

    // Eating on a bonus level gives no hint.
    Mine().UpdateTotalEnemy(3);
    // Show is called directly as well, which proves that the hint itself refuses on a bonus level
    // whoever asks for it.
    TooltipMissionLeft::Instance().Show(1);
    EXPECT_FALSE(TooltipMissionLeft::Instance().IsAction());

    // This brings the game time to 1 + 58 = 59 s, the five frozen seconds not counted, so one
    // second is left. The 1.05 s after it passes the end with a small margin.
    engine.RunFor(58.0);
    EXPECT_EQ(Wins(), 0);
    engine.RunFor(1.05);
    EXPECT_EQ(bonusText->Text(), "00:00");
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(bannerText->Text(), "Bonus");
    engine.RunFor(3.0);
    EXPECT_EQ(Wins(), 1) << "the timer ends with its win";
}

TEST_F(ObjectiveTest, ABonusTimerLosesNothingAfterALoss)
{
    Load(GameType::Bonus, 0);
    gm().Lose();
    // The timer would have run out at 60 s, so by 61 s a win that ignored the loss would have been
    // counted.
    engine.RunFor(61.0);
    EXPECT_EQ(Wins(), 0);
}

TEST_F(ObjectiveTest, AMissingCounterViewStillCountsAndWins)
{
    Load(GameType::KillCitizen, 20); // loads the scene once to reach the panel
    level.Type = GameType::FleeBomb;
    level.MaxValue = 2;
    // The next load builds the scene through this function. Cutting the list to two entries leaves
    // objective 4 without a view, so the count has to work with nothing to display it.
    zk::SceneManager::Register("GameScene", [this](zk::Scene& s) {
        BuildGameScene(s);
        // The step sets panel to null, so the body runs once when the scene has the panel and not
        // at all when it has none.
        for (auto* panel = s.FindObjectOfType<PanelModeUI>(); panel; panel = nullptr)
            panel->ModeList.resize(2);
    });
    LoadGame();
    // The level was loaded without Load this time, and the new game manager has no listener of the
    // test's yet.
    gm().OnLevelEndCallback.AddListener([this](LevelOutcome o) { winsSeen += o == LevelOutcome::Win; });
    EXPECT_TRUE(log.Contains("no counter view for objective 4"));
    Mine().FleeBombCallback.Invoke();
    Mine().FleeBombCallback.Invoke();
    EXPECT_EQ(Wins(), 1);
}

TEST_F(ObjectiveTest, TheHintSlidesInStaysAndHides)
{
    Load(GameType::KillCitizen, 20);
    TooltipMissionLeft& tip = TooltipMissionLeft::Instance();
    tip.Show(10);
    EXPECT_TRUE(hintPanel->ActiveSelf());
    EXPECT_FLOAT_EQ(hintPanel->transform().LocalPosition().x, -200.0f);
    EXPECT_FLOAT_EQ(hintPanel->transform().LocalPosition().y, 40.0f);
    tip.Show(5);
    EXPECT_EQ(hintText->Text(), "10 公民离开") << "no new hint while one slides in";
    engine.RunFor(0.35);
    EXPECT_FLOAT_EQ(hintPanel->transform().LocalPosition().x, 150.0f);
    EXPECT_FALSE(tip.IsAction());

    // A new hint within the stay slides in again and restarts the wait.
    engine.RunFor(1.0);
    tip.Show(5);
    EXPECT_EQ(hintText->Text(), "5 公民离开");
    // The second hint is still up 1.35 s after it was asked for and gone by 1.95 s. The first
    // hint's wait had already run for 1 s, so without the restart the panel would have closed
    // before this check.
    engine.RunFor(0.35 + 1.0);
    EXPECT_TRUE(hintPanel->ActiveSelf());
    engine.RunFor(0.6);
    EXPECT_FALSE(hintPanel->ActiveSelf());
}

TEST_F(ObjectiveTest, TheBannerGrowsInPlaysItsEffectsAndGivesWayToTheWinScreen)
{
    sceneSetup.WinAndPauseScreens = true;
    Load(GameType::DestroyBuilding, 12);
    // The effect starts inactive under the banner, so finding it active and playing later shows
    // that the banner woke it.
    auto& fx = scene().CreateObject("Fx", &bannerPanel->transform());
    fx.SetActive(false);
    auto& particles = fx.AddComponent<zk::ParticleSystem>();
    MissionCompletedUI::Instance().EffectList = {&particles};
    gm().Win();
    EXPECT_TRUE(log.Contains("Mission completed"));
    EXPECT_EQ(bannerText->Text(), "Destroy 12 Building");
    EXPECT_FLOAT_EQ(bannerPanel->transform().LocalScale().x, 0.0f);
    engine.RunFor(1.9);
    EXPECT_FLOAT_EQ(bannerPanel->transform().LocalScale().x, 0.0f) << "waits 2 s before growing";
    EXPECT_FALSE(fx.ActiveSelf());
    engine.RunFor(0.7);
    EXPECT_FLOAT_EQ(bannerPanel->transform().LocalScale().x, 1.0f);
    EXPECT_TRUE(fx.ActiveSelf());
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_EQ(winScreens, 0);
    // By now 1.9 + 0.7 + 2.0 = 4.6 s have passed since the win. The win screen opens only once the
    // banner has closed.
    engine.RunFor(2.0);
    EXPECT_FALSE(bannerPanel->ActiveSelf());
    EXPECT_EQ(winScreens, 1);
}

TEST(ObjectiveWords, EachObjectiveHasItsSentenceAndItsHint)
{
    // The expected strings hold with the Chinese texts selected, so the test selects them itself
    // instead of relying on a fixture.
    zktest::UseChineseTexts();
    struct Case {
        GameType Type;
        const char* Mission;
        const char* Hint;
    };
    const Case cases[] = {
        {GameType::KillCitizen, "Kill 7 Citizen.", "7 公民离开"},
        {GameType::KillRival, "Kill 7 Rival.", "7 rivals left"},
        {GameType::LevelUp, "将怪物升级到等级 7", "7 more level"},
        {GameType::DestroyBuilding, "Destroy 7 Building", "7 building left"},
        {GameType::FleeBomb, "Run away from 7 rocket", "7 rocket left"},
        {GameType::Bonus, "Bonus", "7"},
    };
    // The same number goes through every row, which brings out the odd one: Bonus drops it from
    // the sentence and gives it alone as the hint.
    for (const Case& c : cases) {
        EXPECT_EQ(MissionText(c.Type, 7), c.Mission);
        EXPECT_EQ(TooltipMissionLeft::Message(c.Type, 7), c.Hint);
    }
    EXPECT_EQ(PanelModeUI::BonusMessage(12), "关卡 12: 奖励 ");
}

TEST(ObjectiveHints, TheMarksDependOnTheTarget)
{
    struct Case {
        int32_t Target;
        std::vector<int32_t> Marks;
    };
    // The targets sit at the edges where the marks change: 10 and up, 9 down to 5, 4 and below. A
    // mark may lie above its target; with target 5 the count left never reaches 6, so only 3 and 1
    // can show.
    for (const Case& c : {Case{10, {10, 5, 1}}, Case{40, {10, 5, 1}}, Case{9, {6, 3, 1}}, Case{5, {6, 3, 1}},
                          Case{4, {4, 2, 1}}, Case{1, {4, 2, 1}}}) {
        std::vector<int32_t> marks;
        // The sweep starts above the highest mark and runs below zero, so a count past its target
        // is shown to hit no mark.
        for (int32_t left = 12; left >= -3; --left)
            if (ModeBase::IsHintMark(c.Target, left))
                marks.push_back(left);
        EXPECT_EQ(marks, c.Marks) << "target " << c.Target;
    }
}

} // namespace
} // namespace zarvok::test
