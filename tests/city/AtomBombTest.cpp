/*
 * Runs the bomb hazard from the spawner's timer to the blast. A LevelSpawnAtomBomb places a
 * warning near the zarvok once per interval, the warning holds the bomb falling onto it, and the
 * explosion returns both to the pool. The first tests check the spawner's count and timing, the
 * middle ones the warning and its bomb, and the last ones drop a bomb directly to see who dies.
 * Objects are made first, then one engine tick starts them, and only then is simulated time
 * advanced.
 */
#include "HazardFixture.h"

#include "city/EnemyController.h"
#include "platform/core/Random.h"

namespace zarvok::test {
namespace {

class AtomBombTest : public HazardFixture {};

// How many bombs a level gets from its MaxSpawn, one every TimeSpawn seconds,
// the first after one interval, and when the routine ends.
TEST_F(AtomBombTest, BombsFallAtTheLevelsRhythmUntilMaxSpawnIsUsedUp)
{
    // A fraction left over still buys a bomb: 2.5 goes to 1.5, 0.5 and -0.5, so three fall. A
    // negative value drops nothing, yet its routine does start, which is why only 0 is expected
    // not to be spawning.
    const struct {
        float MaxSpawn;
        int Bombs;
    } cases[] = {{3.0f, 3}, {2.5f, 3}, {1.0f, 1}, {0.0f, 0}, {-2.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("MaxSpawn " + std::to_string(c.MaxSpawn));
        Zarvok player = MakeZarvok({});
        LevelSpawnAtomBomb& bombs = MakeBombSpawner(c.MaxSpawn, 10.0f);
        engine.Tick();
        EXPECT_EQ(bombs.IsSpawning(), c.MaxSpawn != 0.0f);
        // Each round looks just before and right at a multiple of ten seconds. For MaxSpawn 2.5
        // the third round expects 2 bombs at 29.9 s and 3 at 30 s, and the fourth stays at 3.
        for (int n = 1; n <= 4; ++n) {
            RunSeconds(9.9);
            EXPECT_EQ(bombs.Dropped(), std::min(n - 1, c.Bombs)) << "not before " << n * 10 << " s";
            RunSeconds(0.1);
            EXPECT_EQ(bombs.Dropped(), std::min(n, c.Bombs)) << "at " << n * 10 << " s";
        }
        EXPECT_FALSE(bombs.IsSpawning()) << "the routine has ended";
        // The next case needs a scene with only its own zarvok and spawner, and the tick
        // afterwards lets the destruction take effect.
        scene().Destroy(bombs.gameObject());
        scene().Destroy(*player.Root);
        engine.Tick();
    }
}

TEST_F(AtomBombTest, APausedSpawnerLetsIntervalsPassWithoutDroppingOrCounting)
{
    MakeZarvok({});
    LevelSpawnAtomBomb& bombs = MakeBombSpawner(3.0f, 10.0f);
    engine.Tick();
    RunSeconds(5.0);
    bombs.Pause(true);
    RunSeconds(20.0); // two intervals, at 10 and 20 s
    EXPECT_EQ(bombs.Dropped(), 0);
    // MaxSpawn is the remaining allowance, so an interval passed in pause must not reduce it.
    EXPECT_FLOAT_EQ(bombs.MaxSpawn, 3.0f);
    bombs.Pause(false);
    // The pause ended at 25 s, so this runs to 55.1 s and covers the drops at 30, 40 and 50 s.
    RunSeconds(30.1);
    EXPECT_EQ(bombs.Dropped(), 3) << "the three bombs fall later instead";
    EXPECT_FALSE(bombs.IsSpawning());
}

TEST_F(AtomBombTest, AStoppedSpawnerDropsNoMore)
{
    MakeZarvok({});
    LevelSpawnAtomBomb& bombs = MakeBombSpawner(5.0f, 2.0f);
    engine.Tick();
    // Just past the first interval, so exactly one bomb is out when Stop is called. The ten
    // seconds that follow would otherwise have used up the other four.
    RunSeconds(2.05);
    bombs.Stop();
    RunSeconds(10.0);
    EXPECT_EQ(bombs.Dropped(), 1);
}

// The warning lies at the zarvok's feet or at most 5 units off it, sized to
// the blast it announces, and the bomb falls nose down onto its centre.
TEST_F(AtomBombTest, TheWarningShowsTheBlastAndReleasesTheBombAboveIt)
{
    // A fixed seed makes the offsets and sizes repeatable, which the count of direct hits at the
    // end relies on.
    zk::Random::Seed(11);
    ZarvokSetup setup;
    // Away from the origin, so that a warning placed around the origin instead of the zarvok would
    // fail the distance check.
    setup.Position = Vec3(20.0f, 0.0f, -10.0f);
    MakeZarvok(setup);
    LevelSpawnAtomBomb& bombs = MakeBombSpawner(40.0f, 1.0f);
    engine.Tick();
    int onTarget = 0;
    for (int n = 0; n < 40; ++n) {
        RunSeconds(1.0);
        // A fall lasts longer than the one second between drops, so several warnings can be out at
        // once and the search returns them all.
        std::vector<Item_AtomBomb_Warning*> warnings;
        scene().FindObjectsOfType(warnings);
        ASSERT_FALSE(warnings.empty());
        // The newest: its bomb is the highest.
        Item_AtomBomb_Warning* w = nullptr;
        float highest = -1.0f;
        for (Item_AtomBomb_Warning* each : warnings)
            if (each->Bomb() && each->Bomb()->transform().Position().y > highest) {
                highest = each->Bomb()->transform().Position().y;
                w = each;
            }
        ASSERT_NE(w, nullptr);
        const Vec3 at = w->transform().Position();
        EXPECT_FLOAT_EQ(at.y, LevelSpawnAtomBomb::WarningHeight);
        // Distance on the ground only, measured from the zarvok at x 20 and z -10, hence the plus
        // sign for z.
        const float off = glm::length(zk::Vec2(at.x - 20.0f, at.z + 10.0f));
        EXPECT_LE(off, LevelSpawnAtomBomb::OffTargetRadius + 1e-4f);
        onTarget += off < 1e-4f ? 1 : 0;
        const float size = w->Scale();
        EXPECT_TRUE(size >= 3.0f && size <= 7.0f) << size;
        EXPECT_EQ(w->CircleWarning->transform().LocalScale(), Vec3(size));
        // The size is a diameter, so sizes from 3 to 7 give blast radii from 1.5 to 3.5.
        EXPECT_FLOAT_EQ(w->BlastRadius(), 0.5f * size);
        ASSERT_NE(w->Bomb(), nullptr);
        const Vec3 bomb = w->Bomb()->transform().Position();
        EXPECT_FLOAT_EQ(bomb.x, at.x);
        EXPECT_FLOAT_EQ(bomb.z, at.z);
        // The bomb starts 30 up and may have fallen a little within this step, so the check leaves
        // some room.
        EXPECT_GT(bomb.y, 25.0f);
        // A bomb turned upside down has an up vector with y = -1, which makes the sum 0.
        EXPECT_NEAR(std::abs(w->Bomb()->transform().Up().y + 1.0f), 0.0f, 1e-4f) << "nose down";
    }
    // Both bounds matter: a good share of the warnings lies exactly on the zarvok, but not every
    // one.
    EXPECT_GT(onTarget, 10) << "most bombs aim right at the zarvok";
    EXPECT_LT(onTarget, 40);
    EXPECT_EQ(bombs.Dropped(), 40);
}

TEST_F(AtomBombTest, TheWarningBlinksAndGoesBackWhenItsBombExplodes)
{
    MakeZarvok({});
    // An allowance of 1 gives a single bomb, so the pool counts below are exact.
    MakeBombSpawner(1.0f, 1.0f);
    engine.Tick();
    RunSeconds(1.01);
    std::vector<Item_AtomBomb_Warning*> warnings;
    scene().FindObjectsOfType(warnings);
    ASSERT_EQ(warnings.size(), 1u);
    zk::GameObject& circle = *warnings[0]->CircleWarning;
    EXPECT_TRUE(circle.ActiveSelf());
    // Samples 0.3 s apart find the circle off and then on again, so it blinks rather than
    // vanishing for good.
    RunSeconds(0.3);
    EXPECT_FALSE(circle.ActiveSelf());
    RunSeconds(0.3);
    EXPECT_TRUE(circle.ActiveSelf());
    // Discards the sounds recorded so far, so the count below covers only the explosion.
    TakeSounds();
    RunSeconds(3.0); // the fall from 30
    EXPECT_FALSE(warnings[0]->gameObject().ActiveSelf()) << "back in the pool";
    EXPECT_EQ(Spawns(PoolConstants::AtomExplosion), 1);
    EXPECT_EQ(Spawns(PoolConstants::HoleExplosion), 1);
    EXPECT_EQ(Count(TakeSounds(), SoundUtils::Clips::AtomBombExplosion), 1);
    EXPECT_EQ(pool->FreeCount(PoolConstants::AtomBomb), 1u) << "the bomb too";
}

// Everything inside the blast dies or breaks, a shielded zarvok survives,
// and the player hears of every bomb-killed zarvok and of the blast itself.
TEST_F(AtomBombTest, TheBlastKillsAndBreaksWhatIsInsideAndSparesTheShielded)
{
    Zarvok player = MakeZarvok({});
    ZarvokSetup rivalSetup;
    rivalSetup.Name = "Rival";
    rivalSetup.UserId = 1;
    // Two units from the centre puts the rival inside the first blast of radius 3.5, while the
    // zarvok at 12 is far outside.
    rivalSetup.Position = Vec3(2.0f, 0.0f, 0.0f);
    Zarvok rival = MakeZarvok(rivalSetup);
    rivalSetup.Name = "Far";
    rivalSetup.UserId = 2;
    rivalSetup.Position = Vec3(12.0f, 0.0f, 0.0f);
    Zarvok far = MakeZarvok(rivalSetup);
    Building& building = MakeBuilding(Vec3(-2.5f, 0.0f, 0.0f), 1000000);
    EnemyController& person = MakeCitizen(Vec3(0.0f, 0.5f, 2.0f));
    int kills = 0, blasts = 0;
    // Adds 1 for a report that is the player's own and 100 for any other, so one sum shows both
    // how many reports came and of which kind.
    player.Profile->OnKillRivalCallback.AddListener([&](bool mine) { kills += mine ? 1 : 100; });
    player.Profile->FleeBombCallback.AddListener([&] { ++blasts; });
    engine.Tick();
    player.Controller->ImmortalByTime(10.0f);

    DropBombAt(Vec3(0.0f), 7.0f); // blast radius 3.5
    RunSeconds(0.5);
    EXPECT_FALSE(player.Profile->IsDeath) << "shielded";
    EXPECT_FALSE(player.Profile->IsDeathByBomb);
    EXPECT_TRUE(rival.Profile->IsDeath);
    EXPECT_TRUE(rival.Profile->IsDeathByBomb);
    EXPECT_TRUE(rival.Profile->IsEndIo());
    EXPECT_FALSE(far.Profile->IsDeath);
    EXPECT_TRUE(building.IsDeath()) << "full health is no shelter";
    EXPECT_FALSE(building.HealthBar->gameObject().ActiveSelf()) << "its bar shows and goes in the same step";
    EXPECT_TRUE(person.IsDeath());
    EXPECT_EQ(kills, 1) << "one report for the rival, though two of its colliders were hit";
    EXPECT_EQ(blasts, 1);

    // Unshielded, the player dies to the next bomb and that counts as a kill too.
    RunSeconds(10.0);
    // By now 10.5 s have passed since the shield was raised for 10 s. Size 3 gives a radius of
    // 1.5, which still covers the player at the centre.
    DropBombAt(Vec3(0.0f), 3.0f);
    RunSeconds(0.5);
    EXPECT_TRUE(player.Profile->IsDeathByBomb);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(blasts, 2);
}

TEST_F(AtomBombTest, AFrozenZarvokIsNotKilledByABomb)
{
    Zarvok player = MakeZarvok({});
    int kills = 0;
    // Counts a report of either kind, since none at all may arrive.
    player.Profile->OnKillRivalCallback.AddListener([&](bool) { ++kills; });
    engine.Tick();
    // Must come before the drop, as the state at the moment of the blast decides.
    player.Controller->Static();
    DropBombAt(Vec3(0.0f), 5.0f);
    RunSeconds(0.5);
    EXPECT_FALSE(player.Profile->IsDeathByBomb);
    EXPECT_EQ(kills, 0);
}

} // namespace
} // namespace zarvok::test
