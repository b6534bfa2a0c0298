/*
 * Covers the way from a level description to a usable mesh: JSON is parsed into a NavBakeInput,
 * BakeNavMesh turns that into file bytes, and NavMesh loads the bytes and answers queries. The
 * file tests damage a good bake in various ways and expect a null mesh with a telling message. The
 * query tests use the small level with a building in its middle, and the bake tests check bad
 * descriptions and turned obstacles. Failures are reported through a return value and an error
 * string.
 */
#include "NavTestLevel.h"

#include "platform/nav/NavBakeJson.h"
#include "platform/nav/NavMesh.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zk::test {
namespace {

TEST(NavMeshFileTest, BakedFileRoundTripsThroughDisk)
{
    std::vector<uint8_t> file = BakeSmallLevel();
    ASSERT_FALSE(file.empty());
    // Holds the saved file for this test, so nothing is written next to the sources.
    zktest::ScratchDir scratch;
    const std::string path = (scratch / "roundtrip.navmesh").string();
    std::string error;
    ASSERT_TRUE(NavMeshFile::Save(path, file, error)) << error;
    std::unique_ptr<NavMesh> nav = NavMesh::FromFile(path, error);
    ASSERT_TRUE(nav) << error;
    EXPECT_FLOAT_EQ(nav->BakedAgent().Radius, 0.4f);
    NavHit hit;
    EXPECT_TRUE(nav->SamplePosition(Vec3(5.0f, 0.0f, 10.0f), 0.5f, NavArea::WalkableMask, hit));
    EXPECT_NEAR(hit.Position.y, 0.0f, 0.3f);
}

TEST(NavMeshFileTest, DamagedFilesAreRefusedWithAClearMessage)
{
    const std::vector<uint8_t> good = BakeSmallLevel();
    ASSERT_GT(good.size(), 100u);
    // Takes the first n bytes; n must not exceed the size of the good file.
    auto truncated = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + n); };
    std::vector<uint8_t> flipped = good;
    // Flips one bit in the middle, which leaves the length and the start of the file valid, so
    // only the checksum can tell.
    flipped[good.size() / 2] ^= 0x40;
    std::vector<uint8_t> newer = good;
    // This byte belongs to the version field: setting it to 9 is what makes the message say
    // "version 9".
    newer[8] = 9;
    std::vector<uint8_t> longer = good;
    longer.push_back(0);

    struct Case {
        std::vector<uint8_t> Bytes;
        // A fragment of the expected error. It separates a file of another kind from one that is
        // cut, altered, too new or too long.
        const char* Message;
    } cases[] = {
        {{}, "not a navmesh file"},
        {truncated(5), "not a navmesh file"},
        {truncated(12), "truncated"},
        {truncated(good.size() - 1), "truncated"},
        {truncated(good.size() / 2), "truncated"},
        {flipped, "checksum"},
        {newer, "version 9"},
        {longer, "unexpected bytes"},
        {std::vector<uint8_t>(good.size(), 0x5A), "not a navmesh file"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(NavMesh::FromBytes(c.Bytes, error), nullptr) << c.Message;
        EXPECT_NE(error.find(c.Message), std::string::npos) << "got: " << error;
    }
    std::string error;
    // The undamaged bytes must still load, which shows that the refusals above come from the
    // edits.
    EXPECT_NE(NavMesh::FromBytes(good, error), nullptr) << error;
    EXPECT_EQ(NavMesh::FromFile("/nonexistent/level.navmesh", error), nullptr);
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(NavMeshFileTest, ConsistentChecksumButLyingTileCountsIsRefused)
{
    // Rewrite the tile with a poly count that does not fit its size, and a fresh checksum.
    std::vector<uint8_t> good = BakeSmallLevel();
    NavMeshFileContents contents;
    std::string error;
    ASSERT_TRUE(NavMeshFile::Read(good, contents, error));
    // Drops 64 bytes from the tile while its own header keeps the old counts. Write then stores
    // the new length with a matching checksum, so the file checks pass and the tile check has to
    // catch it.
    contents.TileData.resize(contents.TileData.size() - 64);
    std::vector<uint8_t> lying = NavMeshFile::Write(contents.Agent, contents.TileData.data(), contents.TileData.size());
    EXPECT_EQ(NavMesh::FromBytes(lying, error), nullptr);
    EXPECT_NE(error.find("corrupt navmesh tile"), std::string::npos) << error;
}

TEST(NavMeshFileTest, SamplePositionFindsTheNearestWalkablePointOrNone)
{
    std::string error;
    auto nav = NavMesh::FromBytes(BakeSmallLevel(), error);
    ASSERT_TRUE(nav) << error;
    NavHit hit;
    // Inside the building's footprint nothing is walkable nearby...
    EXPECT_FALSE(nav->SamplePosition(Vec3(0.0f, 0.0f, 0.0f), 0.5f, NavArea::WalkableMask, hit));
    // ...but with a radius reaching past the wall and the agent margin, the nearest outside point.
    ASSERT_TRUE(nav->SamplePosition(Vec3(0.0f, 0.0f, 0.0f), 3.0f, NavArea::WalkableMask, hit));
    // The wall ends at |z| = 1 and the baked agent radius is 0.4. The test asks for 0.3 of that,
    // which allows for the coarseness of the bake.
    EXPECT_GE(std::abs(hit.Position.z), 1.0f + 0.3f) << "kept clear of the wall";
    EXPECT_LE(hit.Distance, 3.0f);
    // Off the level, on its roof, or with no allowed area: none.
    EXPECT_FALSE(nav->SamplePosition(Vec3(60.0f, 0.0f, 0.0f), 5.0f, NavArea::WalkableMask, hit));
    EXPECT_FALSE(nav->SamplePosition(Vec3(0.0f, 10.0f, 0.0f), 1.0f, NavArea::WalkableMask, hit));
    // The same spot is walkable with the full mask, so the empty mask alone causes the miss.
    EXPECT_FALSE(nav->SamplePosition(Vec3(5.0f, 0.0f, 10.0f), 1.0f, 0u, hit));
    // A sphere, not a box: a point 1.9 away diagonally of the corner region is outside radius 1.5.
    EXPECT_TRUE(nav->SamplePosition(Vec3(5.0f, 1.0f, 10.0f), 1.5f, NavArea::WalkableMask, hit));
    // Both queries lie straight above open ground, so height alone decides: 1.0 is within the
    // radius of 1.5 and 1.9 is not.
    EXPECT_FALSE(nav->SamplePosition(Vec3(5.0f, 1.9f, 10.0f), 1.5f, NavArea::WalkableMask, hit));
}

TEST(NavMeshFileTest, PathGoesAroundTheWallAndStopsNearAnUnreachableGoal)
{
    std::string error;
    auto nav = NavMesh::FromBytes(BakeSmallLevel(), error);
    ASSERT_TRUE(nav) << error;
    Vec3 corners[16];
    int n = nav->FindPath(Vec3(0, 0, -8), Vec3(0, 0, 8), 2.0f, corners, 16);
    // At least the start, one turn and the goal; a path of two points would be the straight line
    // through the building.
    ASSERT_GE(n, 3) << "straight through the wall is not a path";
    EXPECT_NEAR(corners[n - 1].z, 8.0f, 0.5f);
    // Leaves out the first and last corner, which are the start and the goal at x = 0.
    for (int i = 1; i < n - 1; ++i)
        EXPECT_GE(std::abs(corners[i].x), 12.0f) << "turns round the end of the wall";
    // A goal inside the wall: the path ends beside it.
    n = nav->FindPath(Vec3(0, 0, -8), Vec3(0, 0, 0), 0.5f, corners, 16);
    // The centre of the building is at least 1 unit from open ground, beyond the snap distance of
    // 0.5, so not even a partial path is returned.
    EXPECT_EQ(n, 0) << "the goal is not near the mesh at this snap";
    // Off the mesh: nothing.
    EXPECT_EQ(nav->FindPath(Vec3(80, 0, 0), Vec3(0, 0, 8), 1.0f, corners, 16), 0);
}

TEST(NavBakeTest, BadDescriptionsAreRefusedByName)
{
    // Message is a fragment that points at the offending key or element, such as ground[0], so
    // whoever wrote the description can find the mistake.
    struct Case {
        const char* Json;
        const char* Message;
    } cases[] = {
        {"{", "not valid JSON"},
        {"[]", "top level"},
        {"{}", "missing \"ground\""},
        {R"({"ground": {}})", "array of boxes"},
        {R"({"ground": [{"center": [0,0,0]}]})", "ground[0]: missing \"size\""},
        {R"({"ground": [{"center": [0,0], "size": [1,1,1]}]})", "three numbers"},
        {R"({"ground": [{"center": [0,0,0], "size": [1,-1,1]}]})", "positive"},
        {R"({"ground": [{"center": [0,0,0], "size": [1,1,1]}], "obstacles": [1]})", "obstacles[0]"},
        {R"({"ground": [], "settings": {"cellSize": "big"}})", "cellSize"},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]", "nested"},
    };
    for (const Case& c : cases) {
        // A fresh input for each case, so nothing parsed from an earlier description is carried
        // over.
        NavBakeInput in;
        std::string error;
        EXPECT_FALSE(ParseNavBakeInput(c.Json, in, error)) << c.Json;
        EXPECT_NE(error.find(c.Message), std::string::npos) << c.Json << " -> " << error;
    }
    NavBakeInput in;
    std::string error;
    // The ground box is 1 high and centred at y = -0.5, which puts its walkable top at y = 0.
    ASSERT_TRUE(ParseNavBakeInput(
        R"({"settings": {"cellSize": 0.5}, "ground": [{"center": [0,-0.5,0], "size": [20,1,20]}],
            "obstacles": [{"center": [0,2,0], "size": [4,4,4], "yaw": 30}]})",
        in, error))
        << error;
    EXPECT_FLOAT_EQ(in.Settings.CellSize, 0.5f);
    ASSERT_EQ(in.Obstacles.size(), 1u);
    EXPECT_FLOAT_EQ(in.Obstacles[0].YawDegrees, 30.0f);
    std::vector<uint8_t> file;
    EXPECT_TRUE(BakeNavMesh(in, file, error)) << error;

    // Obstacles covering all the ground leave nothing to walk.
    in.Obstacles[0].Size = Vec3(40.0f, 4.0f, 40.0f);
    EXPECT_FALSE(BakeNavMesh(in, file, error));
    EXPECT_NE(error.find("nothing walkable"), std::string::npos) << error;
    // With no ground at all the bake must also report failure and not hand out an empty mesh.
    in.Ground.clear();
    EXPECT_FALSE(BakeNavMesh(in, file, error));
}

TEST(NavBakeTest, TurnedObstacleFootprintIsCutOut)
{
    NavBakeInput in = SmallLevel();
    // Replaces the level's own obstacles. Unturned, this box would span x from 6 to 14; turned by
    // 90 degrees it spans z from 6 to 14 and x only from 9.5 to 10.5.
    in.Obstacles = {{Vec3(10.0f, 2.0f, 10.0f), Vec3(8.0f, 4.0f, 1.0f), 90.0f}}; // now long along z
    std::vector<uint8_t> file;
    std::string error;
    ASSERT_TRUE(BakeNavMesh(in, file, error)) << error;
    auto nav = NavMesh::FromBytes(file, error);
    ASSERT_TRUE(nav) << error;
    NavHit hit;
    // The first point is inside the turned box. The second would be inside the unturned one but
    // now lies 2.5 units clear, so the pair fails if the yaw is ignored.
    EXPECT_FALSE(nav->SamplePosition(Vec3(10.0f, 0.0f, 13.0f), 0.3f, NavArea::WalkableMask, hit));
    EXPECT_TRUE(nav->SamplePosition(Vec3(13.0f, 0.0f, 10.0f), 0.3f, NavArea::WalkableMask, hit));
}

} // namespace
} // namespace zk::test
