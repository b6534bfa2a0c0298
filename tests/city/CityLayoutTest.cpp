/*
 * Generates cities from a seed and a block count per axis and checks the geometry of the result,
 * with no engine or scene needed. The helpers turn centre-and-size boxes into ground rectangles on
 * x and z, and the placement tests measure overlaps and distances on those. The parameterised
 * tests run on every seed and size in the list below them, while the plain tests pin exact sizes,
 * counts and the navigation input. Repeatability is checked by writing a layout out as text and
 * comparing the strings.
 */
#include "city/CityLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace zarvok {
namespace {

using D = CityDims;

struct Rect {
    float MinX, MinZ, MaxX, MaxZ;
    // True when the gap between the two is smaller than the margin on both axes. The comparisons
    // are strict, so with margin 0 rectangles that share an edge do not overlap. With one ending
    // at x = 10 and the other starting at 12, a margin of 3 gives 12 < 13, too close on that axis.
    bool Overlaps(const Rect& o, float margin = 0.0f) const
    {
        return MinX < o.MaxX + margin && o.MinX < MaxX + margin && MinZ < o.MaxZ + margin && o.MinZ < MaxZ + margin;
    }
    // Edges count as inside, and the height of the point is ignored.
    bool Contains(const Vec3& p) const { return p.x >= MinX && p.x <= MaxX && p.z >= MinZ && p.z <= MaxZ; }
};

// A building's Size is flat: its y is the depth along z, not a height, which is held apart in
// Height.
Rect Footprint(const CityBuilding& b)
{
    return {b.Center.x - b.Size.x * 0.5f, b.Center.z - b.Size.y * 0.5f, b.Center.x + b.Size.x * 0.5f,
            b.Center.z + b.Size.y * 0.5f};
}

Rect StreetRect(const CityStreet& s)
{
    return {s.Center.x - s.Size.x * 0.5f, s.Center.z - s.Size.y * 0.5f, s.Center.x + s.Size.x * 0.5f,
            s.Center.z + s.Size.y * 0.5f};
}

// Each axis adds only the part by which the point lies outside, so a point inside gives 0. One 3
// units left of the rectangle and 4 beyond its far edge gives hypot(3, 4) = 5.
float DistanceToRect(const Vec3& p, const Rect& r)
{
    float dx = std::max({r.MinX - p.x, 0.0f, p.x - r.MaxX});
    float dz = std::max({r.MinZ - p.z, 0.0f, p.z - r.MaxZ});
    return std::hypot(dx, dz);
}

bool OnStreet(const CityLayout& c, const Vec3& p)
{
    return std::any_of(c.Streets.begin(), c.Streets.end(), [&](auto& s) { return StreetRect(s).Contains(p); });
}

// Returns 0 for a point inside a building and the huge start value when there are no buildings.
float NearestBuilding(const CityLayout& c, const Vec3& p)
{
    float best = 1e9f;
    for (auto& b : c.Buildings)
        best = std::min(best, DistanceToRect(p, Footprint(b)));
    return best;
}

struct Case {
    uint32_t Seed;
    int Bx, Bz;
};
// Readable in test names and failures (gtest would print the bytes).
void PrintTo(const Case& c, std::ostream* os) { *os << "seed " << c.Seed << ", " << c.Bx << "x" << c.Bz << " blocks"; }

class CityLayoutShapes : public ::testing::TestWithParam<Case> {};

TEST_P(CityLayoutShapes, StreetsStayClearAndBuildingsNeverOverlap)
{
    auto [seed, bx, bz] = GetParam();
    CityLayout c = GenerateCityLayout(seed, bx, bz);
    ASSERT_FALSE(c.Buildings.empty());
    for (size_t i = 0; i < c.Buildings.size(); ++i) {
        const auto& b = c.Buildings[i];
        Rect f = Footprint(b);
        EXPECT_GT(b.Size.x, 1.0f);
        EXPECT_GT(b.Size.y, 1.0f);
        EXPECT_FLOAT_EQ(b.Height, b.Floors * D::FloorHeight);
        EXPECT_GE(b.Floors, 1);
        // The margin is a hair under the setback, so a building standing exactly at the setback
        // passes despite rounding.
        for (auto& s : c.Streets)
            EXPECT_FALSE(StreetRect(s).Overlaps(f, D::Setback - 0.01f)) << "building " << i << " near a street";
        // Starting at i + 1 tests each pair once and never a building against itself.
        for (size_t j = i + 1; j < c.Buildings.size(); ++j)
            EXPECT_FALSE(f.Overlaps(Footprint(c.Buildings[j]))) << "buildings " << i << " and " << j;
        for (auto& site : c.LandmarkSites) {
            Rect sr{site.Center.x - site.Size.x * 0.5f, site.Center.z - site.Size.y * 0.5f,
                    site.Center.x + site.Size.x * 0.5f, site.Center.z + site.Size.y * 0.5f};
            EXPECT_FALSE(sr.Overlaps(f)) << "building " << i << " on a landmark site";
        }
    }
    // Several styles, and a skyline: the tallest is well above the lowest.
    if (bx * bz < 16)
        return;
    // One building unlike the first already proves two styles. Of the listed sizes only 2 x 2 has
    // fewer than 16 blocks and returns before this.
    auto styles = std::count_if(c.Buildings.begin(), c.Buildings.end(), [&](auto& b) { return b.Style != c.Buildings[0].Style; });
    EXPECT_GT(styles, 0);
    auto [lo, hi] = std::minmax_element(c.Buildings.begin(), c.Buildings.end(),
                                        [](auto& a, auto& b) { return a.Height < b.Height; });
    EXPECT_GE(hi->Height, 3.0f * lo->Height);
}

TEST_P(CityLayoutShapes, SpawnPointsAreOnStreetsAndOutOfReachOfBuildings)
{
    auto [seed, bx, bz] = GetParam();
    CityLayout c = GenerateCityLayout(seed, bx, bz);
    // People spawn up to 5 units around their point; none may land in a building.
    const float scatter = 5.0f;
    // An ASSERT inside the lambda leaves only the lambda, so an empty list is reported and the
    // lists after it are still checked.
    auto onStreetClear = [&](const std::vector<Vec3>& points, const char* what, float clearance) {
        ASSERT_FALSE(points.empty()) << what;
        for (auto& p : points) {
            EXPECT_TRUE(OnStreet(c, p)) << what << " at " << p.x << "," << p.z;
            EXPECT_GT(NearestBuilding(c, p), clearance) << what << " at " << p.x << "," << p.z;
            EXPECT_FLOAT_EQ(p.y, 0.0f);
        }
    };
    onStreetClear(c.CitizenSpawnPoints, "citizen point", scatter);
    onStreetClear(c.RivalSpawnPoints, "rival point", scatter);
    onStreetClear(c.SupportItemPoints, "item point", 1.0f);
    onStreetClear(c.BonusItemPoints, "bonus point", 1.0f);
    onStreetClear({c.PlayerStart}, "player start", scatter);

    // The distance is centre to centre and must exceed a street's width. The count compares
    // positions exactly, so two rivals on one crossing would give 2.
    for (auto& r : c.RivalSpawnPoints) {
        EXPECT_GT(std::hypot(r.x - c.PlayerStart.x, r.z - c.PlayerStart.z), D::StreetWidth) << "rival on the start";
        EXPECT_EQ(std::count(c.RivalSpawnPoints.begin(), c.RivalSpawnPoints.end(), r), 1);
    }
    // A parked bus (9 x 2.5) fits its spot without touching a building.
    for (auto& v : c.VehicleSpots) {
        EXPECT_TRUE(OnStreet(c, v.Position));
        // Yaw 0 or 180 leaves the bus lengthwise on z and a quarter turn puts it on x: 270 leaves
        // a remainder of 90, so the 9-unit side goes along x.
        bool alongX = std::fmod(v.YawDegrees, 180.0f) != 0.0f;
        Rect bus = alongX ? Rect{v.Position.x - 4.5f, v.Position.z - 1.25f, v.Position.x + 4.5f, v.Position.z + 1.25f}
                          : Rect{v.Position.x - 1.25f, v.Position.z - 4.5f, v.Position.x + 1.25f, v.Position.z + 4.5f};
        for (auto& b : c.Buildings)
            EXPECT_FALSE(bus.Overlaps(Footprint(b)));
    }
    for (size_t i = 0; i < c.VehicleSpots.size(); ++i)
        for (size_t j = i + 1; j < c.VehicleSpots.size(); ++j)
            EXPECT_GT(glm::distance(c.VehicleSpots[i].Position, c.VehicleSpots[j].Position), 4.0f);
}

// The last point of a path repeats the first exactly, so five points make four legs. The bounds
// are half the extent because the city is centred on the origin.
TEST_P(CityLayoutShapes, PlanePathsAreClosedLoopsOverTheCity)
{
    auto [seed, bx, bz] = GetParam();
    CityLayout c = GenerateCityLayout(seed, bx, bz);
    ASSERT_GE(c.PlanePaths.size(), 2u);
    for (auto& path : c.PlanePaths) {
        ASSERT_GE(path.size(), 5u);
        EXPECT_EQ(path.front(), path.back());
        for (auto& p : path) {
            EXPECT_LE(std::abs(p.x), c.Width * 0.5f);
            EXPECT_LE(std::abs(p.z), c.Depth * 0.5f);
            EXPECT_GE(p.y, D::PlaneAltitudeLow);
            EXPECT_LE(p.y, D::PlaneAltitudeHigh);
        }
    }
}

// The sizes mix square and uneven grids, so swapped axes would show. The last seed is above the
// largest signed 32-bit number and must stay unsigned all the way.
INSTANTIATE_TEST_SUITE_P(Cities, CityLayoutShapes,
                         ::testing::Values(Case{1, 4, 4}, Case{7132, 5, 4}, Case{99, 6, 6}, Case{424, 7, 7},
                                           Case{2, 9, 9}, Case{3, 2, 2}, Case{4000000000u, 3, 8}));

// Flattens the layout to text so that one string comparison covers it. The boxes are buildings
// followed by up to six landmarks; points keep only x and z. Building styles are not included, so
// a change in style alone would not show here.
std::string Fingerprint(const CityLayout& c)
{
    nlohmann::json j;
    for (auto& b : MakeNavBakeInput(c, 6).Obstacles)
        j["boxes"].push_back({b.Center.x, b.Center.y, b.Center.z, b.Size.x, b.Size.y, b.Size.z});
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    auto pts = [](const std::vector<Vec3>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (auto& p : v)
            a.push_back({p.x, p.z});
        return a;
    };
    j["rivals"] = pts(c.RivalSpawnPoints);
    j["citizens"] = pts(c.CitizenSpawnPoints);
    j["items"] = pts(c.SupportItemPoints);
    j["bonus"] = pts(c.BonusItemPoints);
    for (auto& p : c.PlanePaths)
        j["planes"].push_back(pts(p));
    for (auto& v : c.VehicleSpots)
        j["vehicles"].push_back({v.Position.x, v.Position.z, v.YawDegrees});
    return j.dump();
}

TEST(CityLayout, SameSeedAndSizeGiveTheSameCityAndOthersDiffer)
{
    EXPECT_EQ(Fingerprint(GenerateCityLayout(77, 5, 6)), Fingerprint(GenerateCityLayout(77, 5, 6)));
    EXPECT_NE(Fingerprint(GenerateCityLayout(77, 5, 6)), Fingerprint(GenerateCityLayout(78, 5, 6)));
    // Swapping 5 x 6 for 6 x 5 keeps the number of blocks, so this fails if the two axes were
    // treated alike.
    EXPECT_NE(Fingerprint(GenerateCityLayout(77, 5, 6)), Fingerprint(GenerateCityLayout(77, 6, 5)));
}

TEST(CityLayout, SizeIsClampedAndSetsTheExtent)
{
    CityLayout tiny = GenerateCityLayout(5, 0, -3);
    EXPECT_EQ(tiny.BlocksX, D::MinBlocks);
    EXPECT_EQ(tiny.BlocksZ, D::MinBlocks);
    CityLayout huge = GenerateCityLayout(5, 50, 13);
    EXPECT_EQ(huge.BlocksX, D::MaxBlocks);
    EXPECT_EQ(huge.BlocksZ, D::MaxBlocks);
    CityLayout c = GenerateCityLayout(5, 6, 4);
    // Streets run along both outer edges, so there is one more street than blocks: 6 blocks lie
    // between 7 streets.
    EXPECT_FLOAT_EQ(c.Width, 6 * D::BlockSize + 7 * D::StreetWidth);
    EXPECT_FLOAT_EQ(c.Depth, 4 * D::BlockSize + 5 * D::StreetWidth);
    // The corner crossings sit on the edge streets.
    EXPECT_FLOAT_EQ(c.NodePosition(0, 0).x, -c.Width * 0.5f + D::StreetWidth * 0.5f);
    // Crossings are numbered from 0 up to and including the block count, so (6, 4) is the far
    // corner of a 6 x 4 city.
    EXPECT_FLOAT_EQ(c.NodePosition(6, 4).z, c.Depth * 0.5f - D::StreetWidth * 0.5f);
}

TEST(CityLayout, PointCountsFollowTheSize)
{
    // Nine rivals need ten crossings besides the start; a 2 x 2 city has only eight others.
    EXPECT_EQ(GenerateCityLayout(1, 2, 2).RivalSpawnPoints.size(), 8u);
    EXPECT_EQ(GenerateCityLayout(1, 4, 4).RivalSpawnPoints.size(), 9u);
    EXPECT_LT(GenerateCityLayout(1, 3, 3).LandmarkSites.size(), GenerateCityLayout(1, 6, 6).LandmarkSites.size());
    EXPECT_LE(GenerateCityLayout(1, 12, 12).LandmarkSites.size(), 6u);
    // Every street segment has a citizen point: 2 * 4 * 5 segments in a 4 x 4 grid.
    EXPECT_EQ(GenerateCityLayout(1, 4, 4).CitizenSpawnPoints.size(), 40u);
}

TEST(CityLayout, LandmarkSitesKeepAwayFromTheStart)
{
    for (uint32_t seed : {1u, 2u, 3u, 50u}) {
        CityLayout c = GenerateCityLayout(seed, 6, 6);
        for (auto& s : c.LandmarkSites)
            EXPECT_GT(std::hypot(s.Center.x - c.PlayerStart.x, s.Center.z - c.PlayerStart.z),
                      (D::BlockSize + D::StreetWidth) * 0.75f);
    }
}

TEST(CityLayout, NavInputHoldsEveryBuildingAndTheUsedLandmarks)
{
    CityLayout c = GenerateCityLayout(12, 5, 5);
    ASSERT_GE(c.LandmarkSites.size(), 2u);
    zk::NavBakeInput none = MakeNavBakeInput(c, 0);
    zk::NavBakeInput two = MakeNavBakeInput(c, 2);
    // Asking for more landmarks than there are sites must give all of them and no more.
    zk::NavBakeInput all = MakeNavBakeInput(c, 99);
    EXPECT_EQ(none.Obstacles.size(), c.Buildings.size());
    EXPECT_EQ(two.Obstacles.size(), c.Buildings.size() + 2);
    EXPECT_EQ(all.Obstacles.size(), c.Buildings.size() + c.LandmarkSites.size());
    ASSERT_EQ(all.Ground.size(), 1u);
    const zk::NavBox& ground = all.Ground[0];
    EXPECT_FLOAT_EQ(ground.Center.y + ground.Size.y * 0.5f, 0.0f) << "the ground's top is at height 0";
    // Here Size has three parts, with the height in y and the depth in z. Every box has to lie
    // within the ground on both axes.
    for (auto& b : all.Obstacles) {
        EXPECT_GE(b.Center.x - b.Size.x * 0.5f, ground.Center.x - ground.Size.x * 0.5f);
        EXPECT_LE(b.Center.x + b.Size.x * 0.5f, ground.Center.x + ground.Size.x * 0.5f);
        EXPECT_GE(b.Center.z - b.Size.z * 0.5f, ground.Center.z - ground.Size.z * 0.5f);
        EXPECT_LE(b.Center.z + b.Size.z * 0.5f, ground.Center.z + ground.Size.z * 0.5f);
        EXPECT_FLOAT_EQ(b.Center.y, b.Size.y * 0.5f); // standing on the ground
    }
    // Landmarks follow the buildings in site order, so with two in use the last obstacle is the
    // second site.
    EXPECT_FLOAT_EQ(two.Obstacles.back().Center.z, c.LandmarkSites[1].Center.z);
}

} // namespace
} // namespace zarvok
