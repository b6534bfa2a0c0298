/*
 * Checks the panel that shows a filling bar for each running boost: speed, power and immortality.
 * A Show call activates the boost's holder and empties its bar, then engine time fills the bar and
 * finally hides the holder. The bars run separately, and a new call for the same boost starts over
 * with the new duration. The last test goes through the player's controller instead of calling the
 * panel.
 */
#include "ZarvokFixture.h"

#include "zarvok/PanelItemUI.h"

namespace zarvok::test {
namespace {

class PanelItemUITest : public ZarvokFixture {
protected:
    void SetUp() override
    {
        ZarvokFixture::SetUp();
        player = MakeZarvok({});
        auto& root = scene().CreateObject("PanelItem");
        panel = &root.AddComponent<PanelItemUI>();
        // The pairs hold the addresses of the panel's own fields, so the loop wires three holders
        // and bars straight into the panel.
        for (auto [p, b] : {std::pair{&panel->PanelSpeed, &panel->SpeedBar}, std::pair{&panel->PanelPower, &panel->PowerBar},
                            std::pair{&panel->PanelImmortal, &panel->ImmortalBar}}) {
            zk::GameObject& holder = scene().CreateObject("Panel", &root.transform());
            *p = &holder;
            *b = &scene().CreateObject("Bar", &holder.transform());
        }
        engine.Tick();
    }

    // A bar's fill is its horizontal scale, from 0 for empty to 1 for full.
    static float Fill(const zk::Ref<zk::GameObject>& bar) { return bar->transform().LocalScale().x; }
    void RunSeconds(double s) { engine.RunFor(s); }

    Zarvok player;
    PanelItemUI* panel = nullptr;
};

TEST_F(PanelItemUITest, ABarFillsInTenthsWhileItsBoostLastsThenHides)
{
    EXPECT_FALSE(panel->PanelPower->ActiveSelf()) << "hidden until a boost";
    panel->ShowPowerBar(2.0f);
    EXPECT_TRUE(panel->PanelPower->ActiveSelf());
    EXPECT_FLOAT_EQ(Fill(panel->PowerBar), 0.0f);
    // The extra hundredth lets the step due at 1.0 s run: 1.0 of 2.0 s is half.
    RunSeconds(1.01);
    EXPECT_NEAR(Fill(panel->PowerBar), 0.5f, 1e-4f);
    RunSeconds(0.95);
    EXPECT_TRUE(panel->PanelPower->ActiveSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(panel->PanelPower->ActiveSelf());
    EXPECT_FLOAT_EQ(Fill(panel->PowerBar), 1.0f);
}

TEST_F(PanelItemUITest, ASecondBoostRestartsItsBarAndTheOthersRunOnTheirOwn)
{
    panel->ShowPowerBar(2.0f);
    panel->ShowSpeedBar(1.0f);
    // Past the speed boost's 1 s but still within the power boost's 2 s.
    RunSeconds(1.51);
    EXPECT_FALSE(panel->PanelSpeed->ActiveSelf());
    panel->ShowPowerBar(4.0f);
    EXPECT_FLOAT_EQ(Fill(panel->PowerBar), 0.0f) << "from empty again";
    RunSeconds(1.01);
    // One second of the new 4 s is 0.25; the old 2 s would give 0.5.
    EXPECT_NEAR(Fill(panel->PowerBar), 0.25f, 1e-4f) << "with the new item's time";
    RunSeconds(3.0);
    EXPECT_FALSE(panel->PanelPower->ActiveSelf());
}

TEST_F(PanelItemUITest, ABoostOfNoTimeShowsForOneStep)
{
    panel->ShowImmortalBar(0.0f);
    EXPECT_TRUE(panel->PanelImmortal->ActiveSelf());
    RunSeconds(0.11);
    EXPECT_FALSE(panel->PanelImmortal->ActiveSelf());
}

// The player's zarvok tells the panel: a revive's shield shows for 5 s.
TEST_F(PanelItemUITest, TheRevivedPlayersShieldShowsItsBar)
{
    player.Controller->Death();
    player.Controller->Revive();
    EXPECT_TRUE(panel->PanelImmortal->ActiveSelf());
    // 4.9 s and then 5.1 s lie on either side of the shield's 5 s.
    RunSeconds(4.9);
    EXPECT_TRUE(panel->PanelImmortal->ActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(panel->PanelImmortal->ActiveSelf());
}

} // namespace
} // namespace zarvok::test
