/*
 * Checks how LevelSpawnEnemy fills a level and keeps its crowd at a constant size. Tests lay out
 * spawn points with Grid and mostly call StartSpawn, which puts people there standing, then
 * StartMoveEnemy, which gives them codes and routines in EnemyScheduler. After that a Death is
 * expected to put a replacement at the end of the list at once. Spawn points are drawn at random,
 * so tests map positions back to points with PointOf, compare them with Nearest, or measure shares
 * over many spawns.
 */
#include "CityFixture.h"

#include "common/PoolUtils.h"

#include <set>

namespace zarvok::test {
namespace {

class LevelSpawnEnemyTest : public CityFixture {
protected:
    // `columns` x `rows` points `step` apart, centred on the origin.
    static std::vector<Vec3> Grid(int columns, int rows, float step)
    {
        // Subtracting half of (count - 1) centres the grid: 3 columns 10 apart give x = -10, 0 and
        // 10, and 2 rows give z = -5 and 5. Points are listed row by row, so the index is r *
        // columns + c.
        std::vector<Vec3> points;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                points.emplace_back((static_cast<float>(c) - 0.5f * static_cast<float>(columns - 1)) * step, 0.0f,
                                    (static_cast<float>(r) - 0.5f * static_cast<float>(rows - 1)) * step);
        return points;
    }

    // Index of the point whose scatter disc (radius 5, on the ground) holds `p`; -1 when none.
    static int PointOf(const std::vector<Vec3>& points, Vec3 p)
    {
        // Height is ignored, and 1e-3 absorbs rounding at the rim. The first match wins, so the
        // answer is unique only if points lie more than two radii apart; the tests that use this
        // helper take a step of 11 against a diameter of 10.
        for (size_t i = 0; i < points.size(); ++i)
            if (glm::distance(zk::Vec2(points[i].x, points[i].z), zk::Vec2(p.x, p.z)) <= LevelSpawnEnemy::SpawnScatter + 1e-3f)
                return static_cast<int>(i);
        return -1;
    }

    // The `count` points nearest to `from`, ties in list order.
    static std::set<int> Nearest(const std::vector<Vec3>& points, Vec3 from, size_t count)
    {
        // Each distance carries its original index, because the sort loses the order and the
        // result has to be comparable with what PointOf returns.
        std::vector<std::pair<float, int>> d;
        for (size_t i = 0; i < points.size(); ++i)
            d.emplace_back(glm::distance(points[i], from), static_cast<int>(i));
        std::stable_sort(d.begin(), d.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::set<int> out;
        // A list with fewer than `count` points gives all of them.
        for (size_t i = 0; i < std::min(count, d.size()); ++i)
            out.insert(d[i].second);
        return out;
    }

    // The size alone would miss a dead entry or a person listed twice, so each entry is checked
    // and the distinct pointers are counted. A failing ASSERT leaves only this helper; the calling
    // test goes on.
    static void ExpectCrowdIntact(const LevelSpawnEnemy& spawner, int size)
    {
        ASSERT_EQ(spawner.EnemySpawnList().size(), static_cast<size_t>(size));
        std::set<const EnemyController*> distinct;
        for (auto& r : spawner.EnemySpawnList()) {
            const EnemyController* e = r.Get();
            ASSERT_NE(e, nullptr);
            EXPECT_FALSE(e->IsDeath());
            EXPECT_TRUE(e->gameObject().ActiveSelf());
            distinct.insert(e);
        }
        EXPECT_EQ(distinct.size(), static_cast<size_t>(size)) << "nobody is listed twice";
    }
};

TEST_F(LevelSpawnEnemyTest, InitTakesTheDirectChildrenOfContentInOrder)
{
    const auto points = Grid(3, 2, 10.0f);
    LevelSpawnEnemy& spawner = MakeSpawner(points, 5);
    // A grandchild is not a spawn point.
    zk::SceneManager::Active().CreateObject("Nested", &spawner.SpawnPointList()[0]->transform());
    // The list is already filled here, as the access above shows, so Init has to replace it and
    // not append: six points must stay six.
    spawner.Init();
    ASSERT_EQ(spawner.SpawnPointList().size(), points.size());
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(spawner.SpawnPointList()[i]->transform().Position(), points[i]);
}

TEST_F(LevelSpawnEnemyTest, TheStartingCrowdStandsUntilTheLevelStartsThenRuns)
{
    MakePlayer(Vec3(0.0f));
    LevelSpawnEnemy& spawner = MakeSpawner(Grid(4, 4, 10.0f), 12);
    spawner.StartSpawn();
    ExpectCrowdIntact(spawner, 12);
    EXPECT_EQ(EnemyScheduler::Current().Count(), 0u) << "standing people have no routines";
    for (auto& r : spawner.EnemySpawnList()) {
        const Vec3 p = r->transform().Position();
        EXPECT_NEAR(p.y, 0.0f, 0.3f);
        EXPECT_TRUE(r->CodeId().empty());
    }
    spawner.StartMoveEnemy();
    EXPECT_EQ(EnemyScheduler::Current().Count(), 24u) << "a wander and a flee routine each";
    for (auto& r : spawner.EnemySpawnList())
        EXPECT_FALSE(r->CodeId().empty());
}

struct DeathsCase {
    GameEnum::GameMode Mode;
    int Deaths;
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const DeathsCase& c, std::ostream* os) { *os << (c.Mode == GameEnum::GameMode::Campaign ? "campaign" : "arena") << ", " << c.Deaths << " deaths"; }

class CrowdSizeTest : public LevelSpawnEnemyTest, public ::testing::WithParamInterface<DeathsCase> {};

TEST_P(CrowdSizeTest, TheCrowdKeepsItsSizeAfterAnyNumberOfDeaths)
{
    // Set before the spawner exists, so the starting crowd is already spawned in this mode.
    GameSave::GameMode = GetParam().Mode;
    MakePlayer(Vec3(0.0f));
    LevelSpawnEnemy& spawner = MakeSpawner(Grid(5, 5, 10.0f), 20);
    spawner.StartSpawn();
    spawner.StartMoveEnemy();
    for (int i = 0; i < GetParam().Deaths; ++i) {
        // Deaths spread over time and over the list, some in the same frame.
        const auto& list = spawner.EnemySpawnList();
        // 7 shares no factor with 20, so i = 0, 1, 2, 3 hit entries 0, 7, 14 and 1, and twenty
        // steps in a row reach every slot of a full list.
        list[static_cast<size_t>(i * 7) % list.size()]->Death();
        // Time passes only after i = 0, 3, 6 and so on, so deaths 1, 2 and 3 fall between the same
        // two ticks.
        if (i % 3 == 0)
            engine.Ticks(5);
    }
    // In the cases with 60 deaths the last two (i = 58 and 59) come after the last tick, so
    // replacements must be in place as soon as Death returns.
    ExpectCrowdIntact(spawner, 20);
    // Two routines for each of 20 people. Routines left over from the dead would push the count
    // above 40, and replacements that only stand would leave it below.
    EXPECT_EQ(EnemyScheduler::Current().Count(), 40u);
    EXPECT_EQ(Spawns(PoolConstants::EnemyBiteNoBlood), GetParam().Deaths);
}

// 60 deaths are three times the crowd of 20, so replacements must themselves die and be replaced.
INSTANTIATE_TEST_SUITE_P(Modes, CrowdSizeTest,
                         ::testing::Values(DeathsCase{GameEnum::GameMode::Campaign, 1},
                                           DeathsCase{GameEnum::GameMode::Campaign, 60},
                                           DeathsCase{GameEnum::GameMode::MultiPlayer, 1},
                                           DeathsCase{GameEnum::GameMode::MultiPlayer, 60}));

TEST_F(LevelSpawnEnemyTest, KillingAPersonTwiceSpawnsOneSplashAndOneReplacement)
{
    MakePlayer(Vec3(0.0f));
    LevelSpawnEnemy& spawner = MakeSpawner(Grid(4, 4, 10.0f), 8);
    spawner.StartSpawn();
    spawner.StartMoveEnemy();
    // Refers to the person and not to the list slot, so both calls hit the same one although the
    // first changes the list.
    EnemyController& victim = *spawner.EnemySpawnList()[3];
    victim.Death(); // the bite
    victim.Death(); // a second bite or the bomb's blast in the same frame
    ExpectCrowdIntact(spawner, 8);
    EXPECT_EQ(Spawns(PoolConstants::EnemyBiteNoBlood), 1);
    EXPECT_FALSE(victim.gameObject().ActiveSelf()) << "the replacement is another instance";
    EXPECT_EQ(spawner.EnemySpawnList().size(), 8u);
}

TEST_F(LevelSpawnEnemyTest, ArenaReplacementsLandNearTheFifteenPointsNearestThePlayer)
{
    const auto points = Grid(8, 5, 11.0f); // 40 points
    // This is the corner point of the grid: 3.5 * 11 = 38.5 and 2 * 11 = 22. Seen from here the
    // 15th nearest point is sqrt(13) = 3.6 steps away and the 16th is 4 steps away, so no tie
    // blurs who belongs to the nearest 15.
    const Vec3 player(-38.5f, 0.0f, -22.0f);
    MakePlayer(player);
    GameSave::GameMode = GameEnum::GameMode::MultiPlayer;
    LevelSpawnEnemy& spawner = MakeSpawner(points, 10);
    spawner.StartSpawn();
    spawner.StartMoveEnemy();
    const std::set<int> nearest = Nearest(points, player, 15);
    std::set<int> used;
    for (int i = 0; i < 80; ++i) {
        spawner.EnemySpawnList()[0]->Death();
        // Reading the last entry works because a replacement joins at the end of the list, while
        // the victim is taken from the front.
        const EnemyController& fresh = *spawner.EnemySpawnList().back();
        const int at = PointOf(points, fresh.transform().Position());
        ASSERT_GE(at, 0) << "within 5 units of a spawn point on the ground";
        EXPECT_TRUE(nearest.count(at)) << "point " << at << " is not among the 15 nearest";
        used.insert(at);
        EXPECT_FALSE(fresh.IsDeath());
        EXPECT_TRUE(EnemyScheduler::Current().IsRunning(fresh.RunHandle())) << "replacements run at once";
    }
    // With equal chances, 80 draws reach 14.9 of the 15 points on average, so 8 or fewer would
    // mean that the draw favours a few.
    EXPECT_GT(used.size(), 8u) << "the 15 are drawn with equal chance";
}

TEST_F(LevelSpawnEnemyTest, WithFewerThanFifteenPointsNearSpawnsUseThemAll)
{
    const auto points = Grid(5, 2, 11.0f); // 10 points
    MakePlayer(Vec3(-22.0f, 0.0f, 0.0f));
    LevelSpawnEnemy& spawner = MakeSpawner(points, 4);
    std::set<int> used;
    // With equal chances, the odds that 200 draws miss one of the 10 points are about 10 *
    // 0.9^200, or 7 in a billion.
    for (int i = 0; i < 200; ++i) {
        EnemyController* e = spawner.SpawnSingleNear();
        ASSERT_NE(e, nullptr);
        used.insert(PointOf(points, e->transform().Position()));
    }
    EXPECT_EQ(used.size(), points.size());
    // A stray position would add -1 to the set and could make up for a missing point in the size
    // check, so it is ruled out separately.
    EXPECT_FALSE(used.count(-1));
}

struct NearCase {
    int Percent;
    double MinFar, MaxFar; // share of spawns at the 25 far points
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const NearCase& c, std::ostream* os) { *os << c.Percent << "% near"; }

class PercentSpawnNearTest : public LevelSpawnEnemyTest, public ::testing::WithParamInterface<NearCase> {};

TEST_P(PercentSpawnNearTest, SetsHowOftenCampaignSpawnsStayNearThePlayer)
{
    const auto points = Grid(8, 5, 11.0f); // 40 points: 15 near, 25 far
    const Vec3 player(38.5f, 0.0f, 22.0f);
    MakePlayer(player);
    LevelSpawnEnemy& spawner = MakeSpawner(points, 4);
    spawner.PercentSpawnNear = GetParam().Percent;
    const std::set<int> nearest = Nearest(points, player, 15);
    const int spawns = 1000;
    int far = 0;
    for (int i = 0; i < spawns; ++i) {
        EnemyController* e = spawner.SpawnSingle(true);
        ASSERT_NE(e, nullptr);
        const int at = PointOf(points, e->transform().Position());
        ASSERT_GE(at, 0);
        far += nearest.count(at) ? 0 : 1;
        // The person leaves the list before going back to the pool, so the list never holds a
        // despawned one and 1000 spawns do not pile up.
        spawner.RemoveEnemyFromList(*e);
        PoolUtils::Despawn(e->gameObject());
    }
    const double share = static_cast<double>(far) / spawns;
    // For 70, the 71 draws from 0 to 70 use all 40 points, of which 25 are far: 0.71 * 0.625 =
    // 0.44, between 0.38 and 0.51. Over 1000 spawns the standard deviation is about 0.016, so the
    // bounds of the random cases lie at least four deviations from the expected share.
    EXPECT_GE(share, GetParam().MinFar);
    EXPECT_LE(share, GetParam().MaxFar);
}

// 99: the draw (0..99) is never above it, so every point is a candidate (25/40 far);
// negative: always above it, so never far; 70: 29 draws in 100 go near only.
INSTANTIATE_TEST_SUITE_P(Thresholds, PercentSpawnNearTest,
                         ::testing::Values(NearCase{99, 0.55, 0.70}, NearCase{-1, 0.0, 0.0},
                                           NearCase{70, 0.38, 0.51}));

TEST_F(LevelSpawnEnemyTest, RemoveEnemyFromListRemovesTheFirstMatchOnly)
{
    LevelSpawnEnemy& spawner = MakeSpawner(Grid(3, 3, 10.0f), 4);
    spawner.StartSpawn();
    // Codes are empty until people start to move, and removal by code needs one that is set.
    spawner.StartMoveEnemy();
    const std::string id(spawner.EnemySpawnList()[2]->CodeId());
    const EnemyController* second = spawner.EnemySpawnList()[2].Get();
    spawner.RemoveEnemyFromList("not-a-code");
    EXPECT_EQ(spawner.EnemySpawnList().size(), 4u);
    spawner.RemoveEnemyFromList(id);
    // Removal alone brings no replacement, unlike Death, so the list shrinks from 4 to 3.
    ASSERT_EQ(spawner.EnemySpawnList().size(), 3u);
    for (auto& r : spawner.EnemySpawnList())
        EXPECT_NE(r.Get(), second);
}

TEST_F(LevelSpawnEnemyTest, APersonKilledBeforeItEverRanLeavesTheListItself)
{
    LevelSpawnEnemy& spawner = MakeSpawner(Grid(3, 3, 10.0f), 5);
    spawner.StartSpawn(); // all standing, all without a CodeId
    EnemyController& victim = *spawner.EnemySpawnList()[3];
    // With all codes empty, a search by code would match entry 0 first. The victim is entry 3, so
    // removing by code would leave a dead person in the list and fail the check below.
    victim.Death();
    ExpectCrowdIntact(spawner, 5);
    for (auto& r : spawner.EnemySpawnList())
        EXPECT_NE(r.Get(), &victim);
}

TEST_F(LevelSpawnEnemyTest, GetEnemyPositionFindsTheNearestLivingPerson)
{
    LevelSpawnEnemy& spawner = MakeSpawner(Grid(3, 3, 10.0f), 0);
    EXPECT_EQ(spawner.GetEnemyPosition(Vec3(0.0f)), nullptr) << "empty list";
    // A crowd of 0 adds nobody, so the four people spawned below are the whole list.
    spawner.StartSpawn();
    // Place four people by hand: two at the same distance from the source.
    std::vector<EnemyController*> people;
    for (int i = 0; i < 4; ++i) {
        EnemyController* e = spawner.SpawnSingle(true);
        ASSERT_NE(e, nullptr);
        people.push_back(e);
    }
    // The distances from the source are 20, 6, 6 and 3. Freezing the nearest each time must
    // therefore give entries 3, 1 and 2 in turn.
    const Vec3 at[] = {{20.0f, 0.0f, 0.0f}, {-6.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 6.0f}, {3.0f, 0.0f, 0.0f}};
    for (int i = 0; i < 4; ++i)
        people[static_cast<size_t>(i)]->transform().SetPosition(at[i]);
    const Vec3 source(0.0f);
    EXPECT_EQ(spawner.GetEnemyPosition(source), &people[3]->gameObject());
    people[3]->Static(); // frozen counts as dead
    EXPECT_EQ(spawner.GetEnemyPosition(source), &people[1]->gameObject()) << "a tie keeps list order";
    people[1]->Static();
    EXPECT_EQ(spawner.GetEnemyPosition(source), &people[2]->gameObject());
    people[2]->Static();
    people[0]->Static();
    EXPECT_EQ(spawner.GetEnemyPosition(source), nullptr) << "only dead people left";
    const size_t listed = spawner.EnemySpawnList().size();
    EXPECT_EQ(listed, 4u) << "the query does not change the list";
}

TEST_F(LevelSpawnEnemyTest, GetEnemyMovePositionIsASpawnPoint)
{
    const auto points = Grid(3, 3, 10.0f);
    LevelSpawnEnemy& spawner = MakeSpawner(points, 0);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const Vec3 p = spawner.GetEnemyMovePosition();
        // An exact match is possible because a move target is the point itself, without the
        // scatter that spawns get.
        auto it = std::find(points.begin(), points.end(), p);
        ASSERT_NE(it, points.end());
        seen.insert(static_cast<int>(it - points.begin()));
    }
    // With equal chances, 200 draws miss one of the 9 points less than once in a billion runs.
    EXPECT_EQ(seen.size(), points.size());
}

TEST_F(LevelSpawnEnemyTest, ALevelWithoutSpawnPointsOrTemplatesSaysSoAndSpawnsNothing)
{
    LevelSpawnEnemy& noPoints = MakeSpawner({}, 3);
    // Has to exist before SpawnSingle, which logs the message during the call.
    zk::LogCapture log;
    EXPECT_EQ(noPoints.SpawnSingle(true), nullptr);
    EXPECT_TRUE(log.Contains("no spawn point"));
    noPoints.StartSpawn();
    EXPECT_TRUE(noPoints.EnemySpawnList().empty());
    // Without points the origin is the fallback target.
    EXPECT_EQ(noPoints.GetEnemyMovePosition(), Vec3(0.0f));
}

} // namespace
} // namespace zarvok::test
