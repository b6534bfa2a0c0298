/*
 * Runs the level's item spawner and its pickups through real engine ticks. MakeLevel builds the
 * spawner, its points and its items, and the first tick puts the items on points. The tests then
 * compare both sides of that placement: what the item says (IsOnMap, its point index) and what the
 * spawner's point list says (IsPut). An item is taken either by a direct Destroy or by a zarvok
 * walking into its trigger. The bonus item in the last test has no spawner and does not come back.
 */
#include "HazardFixture.h"

#include "city/Item_Bonus.h"
#include "city/Item_Support.h"
#include "city/LevelItemSupport.h"
#include "data/SettingSave.h"
#include "platform/physics/SphereCollider.h"

#include <set>

namespace zarvok::test {
namespace {

class ItemSupportTest : public HazardFixture {
protected:
    // The item spawner with `points` item points and `items` speed items, placed as at the scene start.
    LevelItemSupport& MakeLevel(int points, int items, float shortest, float longest)
    {
        // Lives until the return, so every object made here and every field set after AddComponent
        // falls inside the same construction scope.
        zk::ConstructionScope build;
        auto& spawner = scene().CreateObject("ItemSupport").AddComponent<LevelItemSupport>();
        auto& content = scene().CreateObject("ItemPoints", &spawner.transform());
        // Three points would stand at x = 0, 10 and 20, all at z = 50, so a position tells which
        // point an item is on.
        for (int i = 0; i < points; ++i)
            scene().CreateObject("Point", &content.transform()).transform().SetPosition(Vec3(10.0f * i, 0.0f, 50.0f));
        spawner.Content = &content;
        spawner.Times = {shortest, longest};
        for (int i = 0; i < items; ++i) {
            auto& o = scene().CreateObject("Item");
            o.SetTag(Tags::ItemSupport);
            // Starting off the map means that an item found on a point was moved there by the
            // spawner.
            o.transform().SetPosition(Item_Support::OffMap);
            o.AddComponent<zk::SphereCollider>(1.0f).SetTrigger(true);
            auto& item = o.AddComponent<Item_Support>();
            item.Type = GameEnum::ItemSupportType::Speed;
            item.Value = 10.0f;
            item.Time = 1.0f;
        }
        return spawner;
    }

    std::vector<Item_Support*> Items() const
    {
        // Searched afresh on each call; items that are off the map are found too.
        std::vector<Item_Support*> all;
        scene().FindObjectsOfType(all);
        return all;
    }

    static int TakenPoints(const LevelItemSupport& s)
    {
        int n = 0;
        for (const ItemPosition& p : s.ItemPositionList())
            n += p.IsPut ? 1 : 0;
        return n;
    }
};

TEST_F(ItemSupportTest, EveryItemStartsOnAPointOfItsOwn)
{
    LevelItemSupport& spawner = MakeLevel(6, 4, 5.0f, 5.0f);
    engine.Tick();
    std::set<int> points;
    for (Item_Support* item : Items()) {
        // Stops the test before the index of an unplaced item is used to look up a point.
        ASSERT_TRUE(item->IsOnMap());
        points.insert(item->ItemPositionIndex());
        const Vec3 at = spawner.ItemPositionList()[static_cast<size_t>(item->ItemPositionIndex())].Target->transform().Position();
        EXPECT_EQ(item->transform().Position(), at);
    }
    EXPECT_EQ(points.size(), 4u);
    EXPECT_EQ(TakenPoints(spawner), 4);
}

TEST_F(ItemSupportTest, ALevelWithoutItemsLeavesEveryPointFree)
{
    LevelItemSupport& spawner = MakeLevel(3, 0, 5.0f, 5.0f);
    engine.Tick();
    EXPECT_EQ(spawner.ItemPositionList().size(), 3u);
    EXPECT_EQ(TakenPoints(spawner), 0);
    EXPECT_TRUE(spawner.ItemSupportList().empty());
}

// The point is freed before the wait starts, so with one point the item comes
// back where it was; with both delays equal it comes back after exactly that.
TEST_F(ItemSupportTest, ATakenItemComesBackAfterItsDelayOnAFreePoint)
{
    LevelItemSupport& spawner = MakeLevel(1, 1, 4.0f, 4.0f);
    engine.Tick();
    Item_Support& item = *Items()[0];
    const Vec3 where = item.transform().Position();
    // The item leaves the map but its object lives on, so the reference stays good for the checks
    // after its return.
    item.Destroy();
    EXPECT_FALSE(item.IsOnMap());
    EXPECT_EQ(item.transform().Position(), Item_Support::OffMap);
    EXPECT_FALSE(item.gameObject().GetComponent<zk::Collider>()->Enabled()) << "nothing takes it twice";
    EXPECT_EQ(TakenPoints(spawner), 0);
    // These two runs bracket the 4 s delay: still away at 3.95 s, back by 4.05 s.
    RunSeconds(3.95);
    EXPECT_FALSE(item.IsOnMap());
    RunSeconds(0.1);
    ASSERT_TRUE(item.IsOnMap());
    EXPECT_EQ(item.transform().Position(), where);
    EXPECT_TRUE(item.gameObject().GetComponent<zk::Collider>()->Enabled());
    EXPECT_EQ(TakenPoints(spawner), 1);
}

TEST_F(ItemSupportTest, ReturnDelaysLieBetweenTheTwoTimes)
{
    MakeLevel(8, 4, 2.0f, 6.0f);
    engine.Tick();
    for (int round = 0; round < 5; ++round) {
        for (Item_Support* item : Items())
            item->Destroy();
        // 1.95 s is just short of the 2 s minimum, and 4.1 s more makes 6.05 s, just past the 6 s
        // maximum. All four items are then back, ready for the next round.
        RunSeconds(1.95);
        for (Item_Support* item : Items())
            EXPECT_FALSE(item->IsOnMap()) << "not before the shortest delay";
        RunSeconds(4.1);
        for (Item_Support* item : Items())
            EXPECT_TRUE(item->IsOnMap()) << "back by the longest";
    }
}

// A zarvok walking into an item gets its effect once, even though both its
// colliders meet it in the same step.
TEST_F(ItemSupportTest, AZarvokTakesAnItemByWalkingIntoIt)
{
    // With a 30 s delay the item cannot return during the one-second walk and be taken again.
    MakeLevel(1, 1, 30.0f, 30.0f);
    ZarvokSetup setup;
    setup.Movement = MoveKind::Player;
    setup.Position = Vec3(0.0f, 0.0f, 44.0f);
    Zarvok z = MakeZarvok(setup);
    z.Movement->InitSpeed(10.0f);
    int taken = 0;
    z.Profile->OnItemSupportCallback.AddListener([&](GameEnum::ItemSupportType) { ++taken; });
    engine.Tick();
    zk::Input::SetVirtualStick(zk::Vec2(0.0f, 1.0f)); // toward the item at (0, 0, 50)
    // At a steady 10 units per second, the 6 units from z = 44 to z = 50 take 0.6 s at most.
    RunSeconds(1.0);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(Items()[0]->IsOnMap());
    EXPECT_FLOAT_EQ(z.Movement->SpeedMovement, 11.0f);
}

TEST_F(ItemSupportTest, ABonusItemLeavesTheBloodlessSplashEvenWithBloodOn)
{
    SettingSave::BloodOn();
    auto& o = scene().CreateObject("Meat");
    o.SetTag(Tags::ItemBonus);
    o.AddComponent<zk::SphereCollider>(1.0f).SetTrigger(true);
    auto& meat = o.AddComponent<Item_Bonus>();
    engine.Tick();
    meat.Destroy();
    // A repeated take must not leave a second splash.
    meat.Destroy();
    engine.Tick();
    EXPECT_EQ(Spawns(PoolConstants::EnemyBiteNoBlood), 1);
    EXPECT_EQ(Spawns(PoolConstants::EnemyBite), 0);
    std::vector<Item_Bonus*> left;
    scene().FindObjectsOfType(left);
    EXPECT_TRUE(left.empty()) << "gone for good";
}

} // namespace
} // namespace zarvok::test
