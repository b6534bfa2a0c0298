// Overlaps begin and end exactly once however slowly, fast or late things move:
// moved colliders stretch their bounds ahead of their motion and look for new
// neighbours only when they leave them, so creeping, jumping, resting first and
// two movers closing in on each other must all still be seen.

#include "PhysicsScene.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zk::test {
namespace {

using Events = std::vector<std::string>;

struct Pass {
    const char* Name;
    float MoverStart; // x of the mover; the zone starts at the origin or, when it moves, mirrored
    float Step;       // per tick, along +x (the zone, when it moves, goes the other way)
    int Ticks;
    int RestFirst; // ticks with nothing moving before the pass
    bool ZoneMoves;
};

void PrintTo(const Pass& p, std::ostream* os) { *os << p.Name; }

class PairDiscoveryTest : public ::testing::TestWithParam<Pass> {
protected:
    Engine engine;
};

TEST_P(PairDiscoveryTest, PassThroughATriggerIsReportedOnce)
{
    const Pass& p = GetParam();
    // Zone: a 2 m trigger box. Mover: a 0.5 m sphere. Whichever of them moves
    // is carried by a kinematic body, or is a plain collider the game moves.
    GameObject& zone = MakeBox("Zone", Vec3(p.ZoneMoves ? -p.MoverStart : 0.0f, 0.0f, 0.0f), Vec3(2.0f));
    zone.GetComponent<BoxCollider>()->SetTrigger(true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& mover = MakeSphere("Mover", Vec3(p.MoverStart, 0.0f, 0.0f), 0.5f);
    auto& moverLog = mover.AddComponent<ContactLog>();
    if (p.ZoneMoves)
        zone.AddComponent<RigidBody>().SetKinematic(true);
    else
        mover.AddComponent<RigidBody>().SetKinematic(true);

    engine.Ticks(p.RestFirst + 1);
    ASSERT_TRUE(zoneLog.Events.empty()) << p.Name << ": they start apart";
    for (int i = 0; i < p.Ticks; ++i) {
        mover.transform().Translate(Vec3(p.Step, 0.0f, 0.0f));
        if (p.ZoneMoves)
            zone.transform().Translate(Vec3(-p.Step, 0.0f, 0.0f));
        engine.Tick();
    }
    engine.Tick();
    EXPECT_EQ(zoneLog.Events, (Events{"enter Mover", "exit Mover"})) << p.Name;
    EXPECT_EQ(moverLog.Events, (Events{"enter Zone", "exit Zone"})) << p.Name;
}

INSTANTIATE_TEST_SUITE_P(Passes, PairDiscoveryTest,
                         ::testing::Values(
                             // 1 cm a tick: hundreds of moves that stay inside the stretched bounds.
                             Pass{"creeping", -3.0f, 0.01f, 600, 0, false},
                             // Lands at -0.6 and 0.6, inside, between jumps that skip over the edges.
                             Pass{"jumping", -3.0f, 1.2f, 5, 0, false},
                             // Long enough still to be filed with the colliders that never move.
                             Pass{"after a long rest", -2.5f, 0.05f, 100, 300, false},
                             // Both move, 2 cm a tick each, and cross at the origin.
                             Pass{"closing in", -3.0f, 0.02f, 300, 0, true},
                             Pass{"closing in after a long rest", -3.0f, 0.02f, 300, 300, true}),
                         [](const ::testing::TestParamInfo<Pass>& param) {
                             std::string name = param.param.Name;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

TEST(PairDiscovery, TriggerSwitchedOnAroundAStillColliderReportsIt)
{
    Engine engine;
    GameObject& mover = MakeSphere("Mover", Vec3(0.0f), 0.5f);
    mover.AddComponent<RigidBody>().SetKinematic(true);
    engine.Ticks(300);
    GameObject& zone = MakeBox("Zone", Vec3(0.0f), Vec3(2.0f));
    auto& trigger = *zone.GetComponent<BoxCollider>();
    trigger.SetTrigger(true);
    auto& log = zone.AddComponent<ContactLog>();
    engine.Ticks(2);
    EXPECT_EQ(log.Events, (Events{"enter Mover"})) << "nothing moved after the trigger appeared";
    // Off and on again with neither moving: a new overlap begins.
    trigger.SetEnabled(false);
    engine.Tick();
    trigger.SetEnabled(true);
    engine.Ticks(2);
    EXPECT_EQ(log.Events, (Events{"enter Mover", "enter Mover"}));
    // Creeping out is seen too.
    for (int i = 0; i < 300; ++i) {
        mover.transform().Translate(Vec3(0.01f, 0.0f, 0.0f));
        engine.Tick();
    }
    EXPECT_EQ(log.Events, (Events{"enter Mover", "enter Mover", "exit Mover"}));
}

} // namespace
} // namespace zk::test
