// The quest list as a player meets it: fifteen rows in the order claimable,
// in progress, untouched, finished; claims that pay and move to the next
// target, a total that covers two targets claimed twice, and the badge.

#include "menu/MenuFixture.h"

#include "data/QuestModels.h"
#include "menu/PopupQuest.h"
#include "menu/QuestSlot.h"
#include "menu/ZarvokUI.h"
#include "app/PopupDeployMode.h"

#include <vector>

namespace zarvok::test {
namespace {

// Checks the quest list against progress written straight into the quest models. Progress prepares
// the quests before the menu opens, then the tests open the list and read its order, its texts and
// the badge, or claim and follow the change in place. A quest has a running total and an Index,
// its position from 0 in the row of targets; a claim pays, raises the Index and leaves the total
// alone.
const std::string kContent = menu_paths::QuestContent;

std::string Row(int id, const char* part) { return kContent + "/QuestSlot_" + std::to_string(id) + "/" + part; }

class QuestScreenTest : public MenuFixture {
protected:
    // Quest ids from the top of the list down.
    static std::vector<int> Order()
    {
        std::vector<int> ids;
        // The order of the child transforms is the order on screen; children without a QuestSlot
        // are skipped.
        for (zk::Transform* child : PopupQuest::Instance().Content->transform().Children())
            if (auto* slot = child->gameObject().GetComponent<QuestSlot>())
                ids.push_back(slot->QuestId());
        return ids;
    }
    static void Progress(int id, int amount, int index = 0)
    {
        QuestModels::UpdateQuestValue(id, amount);
        // Moves the quest along its targets without a claim, so no meat is paid. Index 0 is the
        // first target and 9 the tenth, the last.
        QuestModels::GetQuestOwner(id)->Index = index;
    }
    bool Dot() { return Shown(std::string(menu_paths::Quest) + "/Notify"); }
};

TEST_F(QuestScreenTest, ClaimableRowsComeFirstThenProgressThenUntouchedThenFinished)
{
    Progress(2, 16);        // claimable (5)
    Progress(7, 1);         // claimable (1)
    Progress(0, 37);        // in progress (100)
    Progress(3, 10);        // in progress (50)
    Progress(4, 999, 9);    // finished
    Progress(1, 12000, 9);  // finished
    OpenMenu();
    Tap(menu_paths::Quest);
    // Claimable 7, 2; in progress 3, 0; untouched 5, 6 and 8 to 14; finished 1, 4. The first two
    // groups are not in id order, so sorting by state and id alone would fail here.
    const std::vector<int> expected = {7, 2, 3, 0, 5, 6, 8, 9, 10, 11, 12, 13, 14, 1, 4};
    EXPECT_EQ(Order(), expected);
    EXPECT_EQ(PopupQuest::Instance().Slots().size(), 15u);

    EXPECT_EQ(Text(Row(0, "TxtTitle")), "击杀 100 公民");
    EXPECT_EQ(Text(Row(0, "Bar/TxtProgress")), "37/100");
    // The bar is filled by its x scale, progress over target: 37 / 100 = 0.37. A finished quest
    // stays at 1.
    EXPECT_FLOAT_EQ(zk::UiTestDriver::Find(Row(0, "Bar/ProgressBar"))->transform().LocalScale().x, 0.37f);
    EXPECT_TRUE(Shown(Row(0, "ButtonGo")));
    EXPECT_TRUE(Shown(Row(2, "ButtonClaim")));
    EXPECT_TRUE(Shown(Row(4, "TickIcon")));
    EXPECT_EQ(Text(Row(4, "TxtMeat")), "1100") << "a finished row shows its tenth reward";
    EXPECT_FLOAT_EQ(zk::UiTestDriver::Find(Row(4, "Bar/ProgressBar"))->transform().LocalScale().x, 1.0f);
    EXPECT_EQ(Text(Row(9, "Bar/TxtProgress")), "0/1");
}

TEST_F(QuestScreenTest, ATotalCoveringTwoTargetsIsClaimedTwiceThenWaits)
{
    // The first targets of quest 2 are 5, 15 and 30. A total of 16 covers the first two, so the
    // Index goes from 0 to 2 and the row ends at 16/30, with 200 and then 300 meat paid.
    Progress(2, 16);
    OpenMenu();
    EXPECT_TRUE(Dot());
    Tap(menu_paths::Quest);
    Tap(Row(2, "ButtonClaim"));
    EXPECT_EQ(Meat(), 200);
    EXPECT_EQ(Text(std::string(menu_paths::RewardPanel) + "/TxtValue"), "+200");
    EXPECT_EQ(Text(Row(2, "TxtTitle")), "击杀 15 敌人");
    EXPECT_TRUE(Shown(Row(2, "ButtonClaim"))) << "16 also covers 15";
    EXPECT_TRUE(Dot());
    Tap(std::string(menu_paths::RewardPanel) + "/ButtonOk");
    Tap(Row(2, "ButtonClaim"));
    EXPECT_EQ(Meat(), 500);
    EXPECT_EQ(QuestModels::GetQuestOwner(2)->Index, 2);
    EXPECT_EQ(Text(Row(2, "Bar/TxtProgress")), "16/30");
    EXPECT_TRUE(Shown(Row(2, "ButtonGo")));
    EXPECT_FALSE(Dot()) << "nothing left to claim";
}

TEST_F(QuestScreenTest, TheGoButtonLeadsToTheModeChoiceWithTheEquippedZarvok)
{
    OpenMenu();
    // Moves the menu off the equipped zarvok first; without this the check for IndexId 0 would
    // pass even if the go button changed nothing.
    Tap(menu_paths::Next, 0.05f);
    Tap(menu_paths::Quest);
    Tap(Row(0, "ButtonGo"));
    EXPECT_EQ(ZarvokUI::Instance().IndexId, 0) << "back on the equipped zarvok";
    EXPECT_TRUE(PopupDeployMode::Instance().PopupBase->IsShow());
}

TEST_F(QuestScreenTest, AFinishedQuestNeverRaisesTheBadge)
{
    // The quest has progress, so the missing badge comes from its being finished and not from an
    // untouched total.
    Progress(5, 50, 9);
    OpenMenu();
    EXPECT_FALSE(Dot());
}

} // namespace
} // namespace zarvok::test
