// The login reward as a player meets it: the day advancing once per calendar
// day on which the menu opens (and not while the clock is set back), every
// reached day claimable once, the reward popup, the badge and the button
// going once the ladder is done.

#include "menu/MenuFixture.h"

#include "data/DinoModels.h"
#include "data/LoginRewardModels.h"
#include "menu/PopupLoginReward.h"
#include "menu/PopupReward.h"

#include <chrono>

namespace zarvok::test {
namespace {

// Drives the login ladder through the real menu and compares what the widgets show with what the
// login and zarvok models hold. A test is a series of visits: OpenMenuOn sets the date and loads
// the menu again, while the reached day and the claims stay in the models from one visit to the
// next. The path helpers then find a day's parts in the popup, and taps on them lead from the
// claim to the reward popup. Dates are counted from the fixture's Today.
const std::string kPanel = menu_paths::LoginPanel;

// Days count from 1, as in the object names: Slot(2, "ButtonClaim") ends in
// "/LoginRewardSlot_2/ButtonClaim".
std::string Slot(int day, const char* part)
{
    return kPanel + "/LoginRewardSlot_" + std::to_string(day) + "/" + part;
}

class LoginRewardScreenTest : public MenuFixture {
protected:
    static int Day() { return LoginRewardModels::GetData().Day; }
    void OpenMenuOn(zk::LocalDate date)
    {
        // The date has to be frozen before the menu loads, since opening the menu is what counts
        // as the visit; the other way round it would be judged by the date set before.
        zk::Clock::FreezeAt(date);
        OpenMenu();
    }
    // Shown asks for ActiveInHierarchy, so the dot also reads as hidden when the login button
    // above it is switched off.
    bool Dot() { return Shown(std::string(menu_paths::Login) + "/Notify"); }
};

TEST_F(LoginRewardScreenTest, TheDayAdvancesOncePerCalendarDayWithAMenuVisit)
{
    OpenMenuOn(Today);
    EXPECT_EQ(Day(), 1) << "the first visit opens day 1";
    OpenMenuOn(Today);
    EXPECT_EQ(Day(), 1) << "a second visit the same day";
    OpenMenuOn(Today.AddDays(1));
    EXPECT_EQ(Day(), 2);
    OpenMenuOn(Today.AddDays(11));
    EXPECT_EQ(Day(), 3) << "ten days away count as one";
    // The stored date must stay at Today + 11 here. Were it moved back to Today + 5, the next
    // visit on Today + 11 would look like a new day and give 4.
    OpenMenuOn(Today.AddDays(5));
    EXPECT_EQ(Day(), 3) << "a clock set back gives nothing";
    OpenMenuOn(Today.AddDays(11));
    EXPECT_EQ(Day(), 3) << "nor does coming back to the stored date";
    OpenMenuOn(Today.AddDays(12));
    EXPECT_EQ(Day(), 4);
}

TEST_F(LoginRewardScreenTest, ReachedDaysShowClaimButtonsAndLaterOnesNothing)
{
    // Three visits without a claim, so the rewards pile up: days 1 to 3 can all be claimed at
    // once, days 4 and 5 show neither button nor tick.
    for (int d = 0; d < 3; ++d)
        OpenMenuOn(Today.AddDays(d));
    ASSERT_EQ(Day(), 3);
    Tap(menu_paths::Login);
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(Shown(Slot(day, "ButtonClaim")), day <= 3);
        EXPECT_FALSE(Shown(Slot(day, "TickIcon")));
    }
    EXPECT_EQ(Text(Slot(1, "MeatIcon/TxtValue")), "1000");
}

TEST_F(LoginRewardScreenTest, ClaimingDayOnePaysShowsTheRewardAndClearsTheDot)
{
    OpenMenuOn(Today);
    EXPECT_TRUE(Dot());
    Tap(menu_paths::Login);
    Tap(Slot(1, "ButtonClaim"));
    EXPECT_EQ(Meat(), 1000);
    EXPECT_TRUE(PopupReward::Instance().IsShown());
    EXPECT_EQ(Text(std::string(menu_paths::RewardPanel) + "/TxtValue"), "+1000");
    EXPECT_TRUE(Shown(std::string(menu_paths::RewardPanel) + "/MeatIcon"));
    EXPECT_FALSE(PopupLoginReward::Instance().IsShown()) << "the popup closes after a claim";
    EXPECT_FALSE(Dot());
    Tap(std::string(menu_paths::RewardPanel) + "/ButtonOk");

    Tap(menu_paths::Login);
    EXPECT_TRUE(Shown(Slot(1, "TickIcon")));
    EXPECT_FALSE(Shown(Slot(1, "ButtonClaim")));
    // DayOwners stores the day number itself, 1 for the first day, not an index from 0.
    EXPECT_EQ(LoginRewardModels::GetData().DayOwners, std::vector<int32_t>{1});
}

TEST_F(LoginRewardScreenTest, FiveDaysOfClaimsGrantTheirZarvoksThenTheButtonGoes)
{
    // Indexed by day - 1; -1 marks day 1, which pays meat instead. Day 4, for example, reads
    // zarvoks[3] and expects zarvok 9.
    const int zarvoks[] = {-1, 2, 4, 9, 13};
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(day);
        OpenMenuOn(Today.AddDays(day - 1));
        ASSERT_TRUE(Shown(menu_paths::Login));
        Tap(menu_paths::Login);
        Tap(Slot(day, "ButtonClaim"));
        if (zarvoks[day - 1] >= 0) {
            const int id = zarvoks[day - 1];
            EXPECT_TRUE(DinoModels::IsBuy(id));
            EXPECT_EQ(DinoModels::GetData().DinoEquipId, id) << "granted and equipped";
            EXPECT_TRUE(Shown(std::string(menu_paths::RewardPanel) + "/Dino_" + std::to_string(id)));
            EXPECT_FALSE(Shown(std::string(menu_paths::RewardPanel) + "/MeatIcon"));
        }
    }
    // Only day 1 paid meat, so the total is still 1000 after five claims.
    EXPECT_EQ(Meat(), 1000);
    OpenMenuOn(Today.AddDays(5));
    EXPECT_EQ(Day(), 6);
    // ActiveSelf reads the button's own flag, so a hidden parent cannot make this pass.
    EXPECT_EQ(zk::UiTestDriver::Find(menu_paths::Login)->ActiveSelf(), false) << "the ladder is done";
}

TEST_F(LoginRewardScreenTest, AZarvokAlreadyOwnedIsNotBoughtAgainButStillShown)
{
    DinoModels::Buy(2);
    // Zarvok 0 is equipped so that the equipped id differs from the reward's; a claim that
    // equipped zarvok 2 would show up below.
    DinoModels::Equip(0);
    OpenMenuOn(Today);
    OpenMenuOn(Today.AddDays(1));
    Tap(menu_paths::Login);
    Tap(Slot(2, "ButtonClaim"));
    EXPECT_EQ(DinoModels::GetData().Owners.size(), 2u);
    EXPECT_EQ(DinoModels::GetData().DinoEquipId, 0) << "nothing bought, nothing equipped";
    EXPECT_TRUE(Shown(std::string(menu_paths::RewardPanel) + "/Dino_2"));
}

TEST_F(LoginRewardScreenTest, OwningEveryZarvokHidesTheButton)
{
    // Done before the visit, with no day claimed: owning everything is enough to hide the button,
    // even on day 1.
    DinoModels::UnlockAll();
    OpenMenuOn(Today);
    EXPECT_FALSE(zk::UiTestDriver::Find(menu_paths::Login)->ActiveSelf());
}

} // namespace
} // namespace zarvok::test
