// An arena match from its start to its results: the live rank list, the end
// by time or by the last rival's death, the loss screen and the results list,
// and the statistics credited once.

#include "arena/ArenaFixture.h"
#include "data/QuestModels.h"

#include <gtest/gtest.h>

namespace zarvok::test {
namespace {

// Participants start at level 1, and NextLevel(n) raises one by n levels and re-ranks the list, so
// tests set up an order by calling it.
class ArenaMatchTest : public ArenaFixture {
protected:
    void StartMatch()
    {
        LoadGame();
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty error list.
        ASSERT_FALSE(gm().IsSetupFailed()) << gm().SetupErrors().front();
        ASSERT_EQ(Rivals().size(), 9u);
    }
    // Kills a rival without the player (a bomb, or another rival).
    static void KillRival(DinoProfile& rival, bool byBomb)
    {
        // The cause has to be set before Death(), which acts on it at once.
        rival.IsDeathByBomb = byBomb;
        rival.gameObject().GetComponent<DinoController>()->Death();
    }
};

TEST_F(ArenaMatchTest, TheFirstOrderIsTheRoomsWithThePlayerOnTopThenTheHighestLevelLeadsAndTiesGoToThePlayer)
{
    StartMatch();
    EXPECT_EQ(Text(Rank().TxtTimer), "03:00");
    EXPECT_EQ(Text(Rank().TxtKill), "Kill 0");
    EXPECT_EQ(AtPlace(0), &Mine()) << "the player first, whatever the levels";
    EXPECT_EQ(AtPlace(1), Rivals()[0]);
    EXPECT_EQ(Mine().RankIndex, 0);
    EXPECT_EQ(Mine().Flag, ArenaSources::FlagByCode("").Image) << "no country: the default flag";
    // Entry 0 of the room's user list is the player, so rival 3 is entry 4.
    EXPECT_EQ(Rivals()[3]->Flag, ArenaSources::FlagByCode(IoManager::IoUserList[4].CountryCode).Image);

    Rivals()[4]->NextLevel(1); // level 2
    EXPECT_EQ(AtPlace(0), Rivals()[4]);
    EXPECT_EQ(Rivals()[4]->RankIndex, 0);
    EXPECT_EQ(Mine().RankIndex, 1);
    EXPECT_EQ(AtPlace(2), Rivals()[0]) << "equal levels keep the room's order";

    Mine().NextLevel(1); // the player level 2 as well
    EXPECT_EQ(AtPlace(0), &Mine()) << "a tie at the top goes to the player";
    EXPECT_EQ(Rivals()[4]->RankIndex, 1);
    // The list has ten rows, for the player and nine rivals; rows below the fourth place are
    // filled but hidden.
    const auto shown = [](int i) { return RankUI::Instance().Slots[static_cast<size_t>(i)].Get()->gameObject().ActiveSelf(); };
    int visible = 0;
    for (int i = 0; i < 10; ++i)
        visible += shown(i) ? 1 : 0;
    EXPECT_EQ(visible, 4) << "only the top four rows show";
}

// The player's own row is needed only when the player falls out of the four visible places. Index
// 4 is shown as "#5".
TEST_F(ArenaMatchTest, ThePlayersOwnRowShowsAtFifthPlaceAndHidesAtFourth)
{
    StartMatch();
    RankSlot& my = *Rank().MyRank.Get();
    EXPECT_FALSE(my.gameObject().ActiveSelf()) << "first shown by a re-ranking";
    for (int i = 0; i < 4; ++i)
        Rivals()[static_cast<size_t>(i)]->NextLevel(2);
    EXPECT_EQ(Mine().RankIndex, 4);
    EXPECT_TRUE(my.gameObject().ActiveSelf());
    EXPECT_EQ(Text(my.TxtRank), "#5");
    EXPECT_EQ(Text(my.TxtName), "你") << "the first-run name is blank";
    Mine().NextLevel(2); // level 3: tied with the four above, and the player wins ties
    // The player now leads a five-way tie at level 3. Raising three rivals to level 4 puts them
    // ahead, which leaves the player at index 3 and the fourth rival behind.
    Rivals()[0]->NextLevel(1);
    Rivals()[1]->NextLevel(1);
    Rivals()[2]->NextLevel(1);
    EXPECT_EQ(Mine().RankIndex, 3);
    EXPECT_FALSE(my.gameObject().ActiveSelf()) << "fourth place is in the list itself";
}

TEST_F(ArenaMatchTest, EveryRivalDeathCountsAndTheNinthEndsTheMatchAtOnce)
{
    StartMatch();
    int ends = 0;
    // Counts only endings with the arena outcome, so another kind of ending would leave the
    // counter at 0.
    gm().OnLevelEndCallback.AddListener([&ends](LevelOutcome o) { ends += o == LevelOutcome::WinIO ? 1 : 0; });
    KillRival(*Rivals()[0], true);
    EXPECT_EQ(Rank().TotalKill(), 1) << "a bomb's kill counts like the player's";
    EXPECT_EQ(Text(Rank().TxtKill), "Kill 1");
    // Rivals 1 to 7 make eight deaths together with the first one, one short of the end.
    for (size_t i = 1; i < 8; ++i)
        KillRival(*Rivals()[i], false);
    EXPECT_EQ(ends, 0) << "eight dead: the match goes on";
    // Three seconds of play leave about 177 of the 180, so the check for more than 170 proves that
    // the clock did not end the match.
    engine.RunFor(3.0);
    KillRival(*Rivals()[8], false);
    EXPECT_EQ(ends, 1) << "the ninth ends it with time left";
    const int left = Rank().TimeLeft();
    EXPECT_GT(left, 170);
    // The results appear only after this delay. It also gives a countdown still running the time
    // to drop and be noticed.
    engine.RunFor(GameManager::ArenaEndDelay + 0.1);
    EXPECT_EQ(Rank().TimeLeft(), left) << "the countdown stopped";
    ASSERT_TRUE(PopupWinIO::Instance().IsShown());
    EXPECT_EQ(Text(PopupWinIO::Instance().TxtTitle), "#1 MATCH ENDED!");
    EXPECT_EQ(Data().IoTotalPlay, 1);
    EXPECT_EQ(Data().IoTotalWin, 1) << "first place";
    ASSERT_NE(QuestModels::GetQuestOwner(4), nullptr);
    EXPECT_EQ(QuestModels::GetQuestOwner(4)->Amount, 1) << "one arena match for the quests";
    EXPECT_FALSE(adsShown.empty()) << "an interstitial is asked for";
}

TEST_F(ArenaMatchTest, AtZeroTheMatchEndsWhateverTheCounter)
{
    StartMatch();
    int ends = 0;
    gm().OnLevelEndCallback.AddListener([&ends](LevelOutcome o) { ends += o == LevelOutcome::WinIO ? 1 : 0; });
    // Puts one rival above the player, so the match ends in second place and must count as played
    // but not as won.
    Rivals()[2]->NextLevel(3);
    // Half a second is left and the timer reads "00:01", so it rounds up; "00:00" appears only
    // when the time is really over.
    engine.RunFor(RankUI::MatchSeconds - 0.5);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Text(Rank().TxtTimer), "00:01");
    engine.RunFor(1.0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Text(Rank().TxtTimer), "00:00");
    EXPECT_EQ(Rank().TotalKill(), 0);
    engine.RunFor(GameManager::ArenaEndDelay + 0.1);
    ASSERT_TRUE(PopupWinIO::Instance().IsShown());
    EXPECT_EQ(Text(PopupWinIO::Instance().TxtTitle), "#2 MATCH ENDED!");
    EXPECT_EQ(Data().IoTotalPlay, 1);
    EXPECT_EQ(Data().IoTotalWin, 0) << "second place is no win";
}

// Five rivals are at level 3 and the player at level 1. Among the five, 50 eaten puts rival 4
// first, 30 each puts rivals 1 and 3 next in room order, and rival 0 precedes rival 2 for the same
// reason. The list shows four, so rival 2 is left out and the player takes the bottom row as
// sixth.
TEST_F(ArenaMatchTest, TheResultsListOrdersByLevelThenEatenAndKeepsThePlayerInItsBottomRow)
{
    StartMatch();
    // Levels: five rivals above the player, so it ends sixth.
    for (size_t i = 0; i < 5; ++i)
        Rivals()[i]->NextLevel(2);
    Rivals()[1]->TotalEnemy = 30;
    Rivals()[3]->TotalEnemy = 30;
    Rivals()[4]->TotalEnemy = 50;
    Mine().TotalEnemy = 7;
    // Ends the match directly, with neither a full clock nor nine deaths needed.
    gm().WinIO();
    engine.RunFor(GameManager::ArenaEndDelay + 0.1);
    PopupWinIO& results = PopupWinIO::Instance();
    ASSERT_TRUE(results.IsShown());
    EXPECT_EQ(Text(results.TxtTitle), "#6 MATCH ENDED!");
    ASSERT_EQ(results.Rows().size(), 4u);
    EXPECT_EQ(results.Rows()[0], Rivals()[4]) << "most eaten among the highest";
    EXPECT_EQ(results.Rows()[1], Rivals()[1]) << "equal eaten: the room's order";
    EXPECT_EQ(results.Rows()[2], Rivals()[3]);
    EXPECT_EQ(results.Rows()[3], Rivals()[0]);
    EXPECT_EQ(results.BottomRow(), &Mine());
    EXPECT_EQ(Text(results.EndSlot.Get()->TxtStt), "6");
    EXPECT_EQ(Text(results.TxtMeat), "7");
    // What the player has eaten is added both to the meat and to the arena's kill total.
    EXPECT_EQ(Data().Meat, 7);
    EXPECT_EQ(Data().IoTotalKill, 7);
}

// The player is already among the four upper rows here, so the bottom row goes to the last of the
// ten instead of showing the player twice.
TEST_F(ArenaMatchTest, SecondPlaceShowsTheLastParticipantInTheBottomRow)
{
    StartMatch();
    Rivals()[6]->NextLevel(1);
    Rivals()[8]->TotalEnemy = 0;
    gm().WinIO();
    engine.RunFor(GameManager::ArenaEndDelay + 0.1);
    EXPECT_EQ(Mine().RankIndex, 1);
    EXPECT_EQ(PopupWinIO::Instance().BottomRow(), Rivals()[8]) << "the last of the final order";
}

TEST_F(ArenaMatchTest, EatenByARivalTheLossScreenNamesItAndTheMatchCountsOnce)
{
    StartMatch();
    DinoProfile& killer = *Rivals()[2];
    killer.NextLevel(2);
    Mine().TotalEnemy = 11;
    // The killer must be known before Death(), since the loss screen takes its name, flag and
    // picture from this profile.
    Mine().ProfileKiller = &killer;
    gm().Dino->Death();
    EXPECT_TRUE(gm().IsEndGame);
    engine.RunFor(GameManager::ArenaEndDelay + 0.1);
    PopupLoseIO& lose = PopupLoseIO::Instance();
    ASSERT_TRUE(lose.IsShown());
    EXPECT_EQ(Text(lose.TxtRivalName), killer.UserInfo.UserName);
    EXPECT_EQ(lose.Flag.Get()->SpritePicture, killer.Flag);
    // The list of pictures is indexed by the zarvok's configuration id, not by the rival's place
    // in the room.
    const size_t kind = static_cast<size_t>(killer.DinoConfig->Id);
    EXPECT_TRUE(lose.DinoList[kind].Get()->ActiveSelf()) << "the killer's zarvok picture";
    EXPECT_FALSE(lose.AtomBomb.Get()->ActiveSelf());
    EXPECT_EQ(Text(lose.TxtMeat), "11");
    // The match is credited by now, before the results list opens. The same check after
    // OnClickContinue shows that the list does not count it again.
    EXPECT_EQ(Data().IoTotalPlay, 1);

    lose.OnClickContinue();
    PopupWinIO& results = PopupWinIO::Instance();
    ASSERT_TRUE(results.IsShown());
    EXPECT_EQ(Text(results.TxtTitle), "YOU LOSE");
    // The killer is at level 3 and still alive, which puts it first; the dead player comes after
    // the living whatever was eaten.
    EXPECT_EQ(results.Rows()[0], &killer) << "those still in the match first";
    EXPECT_EQ(results.BottomRow(), &Mine()) << "put out, the player is not among the four";
    WinIOSlot& bottom = *results.EndSlot.Get();
    EXPECT_TRUE(bottom.SkullIcon.Get()->ActiveSelf());
    EXPECT_FALSE(bottom.TxtStt.Get()->gameObject().ActiveSelf()) << "a skull instead of a place";
    EXPECT_EQ(Data().IoTotalPlay, 1) << "credited once, by the loss screen";
    EXPECT_EQ(Data().IoTotalWin, 0);
    EXPECT_EQ(Data().Meat, 11);
}

TEST_F(ArenaMatchTest, KilledByTheBombTheLossScreenReadsAtomBombWithoutAFlag)
{
    StartMatch();
    // No killer profile is set, so the screen has to choose its name and picture from this flag
    // alone.
    Mine().IsDeathByBomb = true;
    gm().Dino->Death();
    engine.RunFor(GameManager::ArenaEndDelay + 0.1);
    PopupLoseIO& lose = PopupLoseIO::Instance();
    ASSERT_TRUE(lose.IsShown());
    EXPECT_EQ(Text(lose.TxtRivalName), "Atom Bomb");
    EXPECT_TRUE(lose.AtomBomb.Get()->ActiveSelf());
    EXPECT_FALSE(lose.Flag.Get()->gameObject().ActiveSelf());
}

} // namespace
} // namespace zarvok::test
