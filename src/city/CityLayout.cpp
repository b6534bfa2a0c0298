/*
 * Builds a city in a fixed order from one random stream: landmark sites, buildings on the
 * remaining blocks, then spawn points and plane loops. Each draw advances that stream, so adding,
 * removing or moving one changes what is drawn after it for the same seed. Grid turns block and
 * crossing indexes into positions, and SpreadPick chooses places far apart. MakeNavBakeInput turns
 * a finished layout into boxes for the navmesh baker.
 */
#include "city/CityLayout.h"

#include "platform/core/Random.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarvok {
namespace {

using D = CityDims;

// Node 0 lies on the centre line of the outermost street, half a street in from the edge. With 4
// blocks W is 136, so the nodes run from -64 to 64 in steps of 32 and the first block centre is
// -48. Pitch stays last so that the braced initialisers can leave it at its default.
struct Grid {
    int Bx = 0;
    int Bz = 0;
    float W = 0.0f;
    float Dp = 0.0f;
    float Pitch = D::BlockSize + D::StreetWidth;

    float NodeX(int i) const { return -W * 0.5f + D::StreetWidth * 0.5f + Pitch * static_cast<float>(i); }
    float NodeZ(int j) const { return -Dp * 0.5f + D::StreetWidth * 0.5f + Pitch * static_cast<float>(j); }
    float BlockX(int i) const { return NodeX(i) + Pitch * 0.5f; }
    float BlockZ(int j) const { return NodeZ(j) + Pitch * 0.5f; }
};

float FlatDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Greedy spread: repeatedly take the candidate farthest from everything taken
// so far (and from the seeds), with a little noise so that cities differ.
std::vector<size_t> SpreadPick(const std::vector<Vec3>& candidates, const std::vector<Vec3>& seeds, size_t count,
                               zk::Rng& rng, float noise)
{
    std::vector<size_t> picked;
    // Distance from each candidate to the closest seed or pick so far. It only shrinks, so each
    // round needs to compare with the newest pick alone.
    std::vector<float> nearest(candidates.size(), std::numeric_limits<float>::max());
    for (size_t c = 0; c < candidates.size(); ++c)
        for (auto& s : seeds)
            nearest[c] = std::min(nearest[c], FlatDistance(candidates[c], s));
    std::vector<bool> used(candidates.size(), false);
    while (picked.size() < count && picked.size() < candidates.size()) {
        size_t best = candidates.size();
        float bestScore = -1.0f;
        for (size_t c = 0; c < candidates.size(); ++c) {
            if (used[c])
                continue;
            // A candidate with no distance yet counts as 1e6, because noise added to the largest
            // float would be lost in rounding. Scores are never negative, so an unused candidate
            // beats the starting -1 and best is valid after the loop.
            float score = (nearest[c] == std::numeric_limits<float>::max() ? 1e6f : nearest[c]) + rng.Range(0.0f, noise);
            if (score > bestScore) {
                bestScore = score;
                best = c;
            }
        }
        used[best] = true;
        picked.push_back(best);
        for (size_t c = 0; c < candidates.size(); ++c)
            nearest[c] = std::min(nearest[c], FlatDistance(candidates[c], candidates[best]));
    }
    return picked;
}

// The thresholds are cumulative over rolls 0 to 99: in the middle district, below 45 is an
// apartment, 45 to 79 an office and 80 to 99 a shop, so 45, 35 and 20 percent.
BuildingStyle PickStyle(float district, zk::Rng& rng)
{
    int roll = rng.Range(0, 100);
    if (district < 0.35f)
        return roll < 60 ? BuildingStyle::Tower : BuildingStyle::Office;
    if (district < 0.7f)
        return roll < 45 ? BuildingStyle::Apartment : (roll < 80 ? BuildingStyle::Office : BuildingStyle::Shop);
    return roll < 65 ? BuildingStyle::House : (roll < 90 ? BuildingStyle::Shop : BuildingStyle::Apartment);
}

// The upper bound is exclusive: a house has 1 or 2 floors, a tower 9 to 14.
int PickFloors(BuildingStyle style, zk::Rng& rng)
{
    switch (style) {
    case BuildingStyle::House: return rng.Range(1, 3);
    case BuildingStyle::Shop: return rng.Range(1, 4);
    case BuildingStyle::Apartment: return rng.Range(3, 7);
    case BuildingStyle::Office: return rng.Range(5, 10);
    case BuildingStyle::Tower: return rng.Range(9, 15);
    }
    return 1;
}

// Lots per side of a block, by district: few big ones downtown, many small
// ones at the edge of town.
int LotsPerSide(float district, zk::Rng& rng)
{
    if (district < 0.35f)
        return rng.Range(1, 3);
    if (district < 0.7f)
        return 2;
    return rng.Range(2, 4);
}

void FillBlock(CityLayout& city, float cx, float cz, float district, zk::Rng& rng)
{
    const float usable = D::BlockSize - 2.0f * D::Setback;
    const int nx = LotsPerSide(district, rng);
    // Either nx or one less, since the upper bound is exclusive; max keeps one row when nx is 1.
    const int nz = std::max(1, nx + rng.Range(-1, 1));
    const float gap = 2.0f; // alleys wide enough for people
    const float lotX = usable / static_cast<float>(nx);
    const float lotZ = usable / static_cast<float>(nz);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < nz; ++j) {
            // Gardens between houses at the edge of town.
            if (district >= 0.7f && nx * nz > 4 && rng.Range(0, 100) < 20)
                continue;
            // A lone lot has no neighbour and needs no alley. With nx 2 a lot is 10.5 wide and a
            // building at most 8.5.
            float maxX = lotX - (nx > 1 ? gap : 0.0f);
            float maxZ = lotZ - (nz > 1 ? gap : 0.0f);
            float sx = maxX * rng.Range(0.72f, 1.0f);
            float sz = maxZ * rng.Range(0.72f, 1.0f);
            float lotCx = cx - usable * 0.5f + lotX * (static_cast<float>(i) + 0.5f);
            float lotCz = cz - usable * 0.5f + lotZ * (static_cast<float>(j) + 0.5f);
            // Shifts the building by at most half the slack, so it stays inside its share of the
            // lot and the alley keeps its width. With maxX 8.5 and sx 6.5 the shift is at most 1
            // either way.
            float ox = rng.Range(-0.5f, 0.5f) * (maxX - sx);
            float oz = rng.Range(-0.5f, 0.5f) * (maxZ - sz);
            CityBuilding b;
            b.Style = PickStyle(district, rng);
            b.Floors = PickFloors(b.Style, rng);
            b.Height = static_cast<float>(b.Floors) * D::FloorHeight;
            b.Center = Vec3(lotCx + ox, 0.0f, lotCz + oz);
            b.Size = Vec2(sx, sz);
            b.WindowPattern = rng.Range(0, 4);
            b.ColorIndex = rng.Range(0, 8);
            city.Buildings.push_back(b);
        }
    }
}

struct Segment {
    Vec3 A;
    Vec3 B;
    bool AlongX;
};

} // namespace

std::string_view Name(BuildingStyle style)
{
    switch (style) {
    case BuildingStyle::House: return "House";
    case BuildingStyle::Shop: return "Shop";
    case BuildingStyle::Apartment: return "Apartment";
    case BuildingStyle::Office: return "Office";
    case BuildingStyle::Tower: return "Tower";
    }
    return "?";
}

// Valid indexes run from 0 to the block count inclusive, one more than for BlockCenter; neither
// method checks them.
Vec3 CityLayout::NodePosition(int nodeX, int nodeZ) const
{
    Grid g{BlocksX, BlocksZ, Width, Depth};
    return {g.NodeX(nodeX), 0.0f, g.NodeZ(nodeZ)};
}

Vec3 CityLayout::BlockCenter(int blockX, int blockZ) const
{
    Grid g{BlocksX, BlocksZ, Width, Depth};
    return {g.BlockX(blockX), 0.0f, g.BlockZ(blockZ)};
}

CityLayout GenerateCityLayout(uint32_t seed, int blocksX, int blocksZ)
{
    CityLayout city;
    city.Seed = seed;
    // Clamped before anything else uses the size. Counts of at most 12 also keep bx * 64 + bz in
    // the seed below different for each size.
    city.BlocksX = std::clamp(blocksX, D::MinBlocks, D::MaxBlocks);
    city.BlocksZ = std::clamp(blocksZ, D::MinBlocks, D::MaxBlocks);
    const int bx = city.BlocksX;
    const int bz = city.BlocksZ;
    city.Width = static_cast<float>(bx) * D::BlockSize + static_cast<float>(bx + 1) * D::StreetWidth;
    city.Depth = static_cast<float>(bz) * D::BlockSize + static_cast<float>(bz + 1) * D::StreetWidth;
    const Grid g{bx, bz, city.Width, city.Depth};

    // One stream per city; the size takes part so that two sizes with one
    // seed still differ.
    zk::Rng rng(static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(bx * 64 + bz));

    for (int i = 0; i <= bx; ++i)
        city.Streets.push_back({Vec3(g.NodeX(i), 0.0f, 0.0f), Vec2(D::StreetWidth, city.Depth)});
    for (int j = 0; j <= bz; ++j)
        city.Streets.push_back({Vec3(0.0f, 0.0f, g.NodeZ(j)), Vec2(city.Width, D::StreetWidth)});

    // The start is the crossing nearest the middle.
    const int startI = bx / 2;
    // An even count puts the start at 0; with 5 blocks the node at index 2 lies at -16, half a
    // pitch off the middle.
    const int startJ = bz / 2;
    city.PlayerStart = Vec3(g.NodeX(startI), 0.0f, g.NodeZ(startJ));

    // Landmark sites: whole blocks spread over the town, not touching the start.
    std::vector<Vec3> blockCenters;
    // Filled in step with blockCenters, so an index from SpreadPick fits both. nearStart only
    // takes the rejected blocks.
    std::vector<std::pair<int, int>> blockIds;
    std::vector<Vec3> nearStart;
    for (int i = 0; i < bx; ++i)
        for (int j = 0; j < bz; ++j) {
            bool touchesStart = (i == startI || i == startI - 1) && (j == startJ || j == startJ - 1);
            (touchesStart ? nearStart : blockCenters).push_back(Vec3(g.BlockX(i), 0.0f, g.BlockZ(j)));
            if (!touchesStart)
                blockIds.emplace_back(i, j);
        }
    // A 4 x 4 city asks for 3 sites. In a 2 x 2 city all four blocks touch the start, so
    // SpreadPick gets no candidates and there are no sites.
    const size_t siteCount = static_cast<size_t>(std::clamp(bx * bz / 5, 1, 6));
    std::vector<bool> isSite(static_cast<size_t>(bx * bz), false);
    for (size_t k : SpreadPick(blockCenters, {city.PlayerStart}, siteCount, rng, D::BlockSize * 0.5f)) {
        auto [i, j] = blockIds[k];
        float usable = D::BlockSize - 2.0f * D::Setback;
        city.LandmarkSites.push_back({blockCenters[k], Vec2(usable, usable), i, j});
        isSite[static_cast<size_t>(i * bz + j)] = true;
    }

    const float halfW = city.Width * 0.5f;
    const float halfD = city.Depth * 0.5f;
    for (int i = 0; i < bx; ++i)
        for (int j = 0; j < bz; ++j) {
            if (isSite[static_cast<size_t>(i * bz + j)])
                continue;
            float cx = g.BlockX(i);
            float cz = g.BlockZ(j);
            // The larger of the two shares, so districts form rectangular rings. In a 6 x 6 city
            // the rings lie at 16, 48 and 80 of 100, giving 0.16, 0.48 and 0.8: one for each band
            // of PickStyle.
            float district = std::max(std::abs(cx) / halfW, std::abs(cz) / halfD);
            FillBlock(city, cx, cz, district, rng);
        }

    // Crossings other than the start.
    std::vector<Vec3> nodes;
    for (int i = 0; i <= bx; ++i)
        for (int j = 0; j <= bz; ++j)
            if (i != startI || j != startJ)
                nodes.push_back(Vec3(g.NodeX(i), 0.0f, g.NodeZ(j)));

    // A 2 x 2 city has only 8 crossings besides the start, so it gets 8 points instead of 9.
    const size_t rivalCount = std::min<size_t>(D::MaxRivalPoints, nodes.size());
    for (size_t k : SpreadPick(nodes, {city.PlayerStart}, rivalCount, rng, D::StreetWidth))
        city.RivalSpawnPoints.push_back(nodes[k]);

    // A 4 x 4 city gets 25 / 3 = 8. These come from the same crossings as the rival points, so the
    // two lists can share places; the stronger noise makes the spread looser.
    const size_t supportCount = std::min(nodes.size(), static_cast<size_t>(std::clamp((bx + 1) * (bz + 1) / 3, 3, 12)));
    for (size_t k : SpreadPick(nodes, {city.PlayerStart}, supportCount, rng, D::BlockSize + D::StreetWidth))
        city.SupportItemPoints.push_back(nodes[k]);

    std::vector<Segment> segments;
    for (int j = 0; j <= bz; ++j)
        for (int i = 0; i < bx; ++i)
            segments.push_back({Vec3(g.NodeX(i), 0.0f, g.NodeZ(j)), Vec3(g.NodeX(i + 1), 0.0f, g.NodeZ(j)), true});
    for (int i = 0; i <= bx; ++i)
        for (int j = 0; j < bz; ++j)
            segments.push_back({Vec3(g.NodeX(i), 0.0f, g.NodeZ(j)), Vec3(g.NodeX(i), 0.0f, g.NodeZ(j + 1)), false});

    const float kerb = 2.4f;
    for (auto& s : segments) {
        Vec3 along = s.B - s.A;
        Vec3 side = s.AlongX ? Vec3(0.0f, 0.0f, 1.0f) : Vec3(1.0f, 0.0f, 0.0f);
        // Citizens: the middle of the segment, shifted along it but kept off the crossings.
        float t = 0.5f + rng.Range(-0.25f, 0.25f);
        // t lies between 0.25 and 0.75, so on a 32 unit segment the point is at least 8 from
        // either node, while a crossing reaches only 4.
        city.CitizenSpawnPoints.push_back(s.A + along * t);
        // Parking on both kerbs, facing the way traffic drives on that side.
        for (int k = 0; k < 2; ++k) {
            if (rng.Range(0, 100) >= 70)
                continue;
            float sign = k == 0 ? 1.0f : -1.0f;
            // The two sides are staggered, 8 and 24 units along the segment, so parked vehicles
            // don't stand opposite each other.
            float pos = k == 0 ? 0.25f : 0.75f;
            float yaw = s.AlongX ? (k == 0 ? 90.0f : 270.0f) : (k == 0 ? 0.0f : 180.0f);
            city.VehicleSpots.push_back({s.A + along * pos + side * (kerb * sign), yaw});
        }
        city.BonusItemPoints.push_back(s.A + along * 0.35f);
        city.BonusItemPoints.push_back(s.A + along * 0.65f);
    }
    // The points were added street by street; shuffled, the first few are no longer neighbours.
    rng.Shuffle(city.BonusItemPoints);

    const int pathCount = std::max(bx, bz) >= 6 ? 3 : 2;
    for (int p = 0; p < pathCount; ++p) {
        std::vector<Vec3> path;
        float rx = halfW * rng.Range(0.35f, 0.6f);
        float rz = halfD * rng.Range(0.35f, 0.6f);
        float phase = rng.Range(0.0f, 6.2831853f);
        float dir = rng.Range(0, 2) == 0 ? 1.0f : -1.0f;
        const int points = 6;
        for (int k = 0; k < points; ++k) {
            float a = phase + dir * 6.2831853f * static_cast<float>(k) / static_cast<float>(points);
            // Low and high alternate. The even number of points keeps this true at the seam, where
            // the high last point meets the repeated low first one.
            float y = (k % 2 == 0) ? D::PlaneAltitudeLow : D::PlaneAltitudeHigh;
            path.push_back(Vec3(std::cos(a) * rx, y, std::sin(a) * rz));
        }
        path.push_back(path.front());
        city.PlanePaths.push_back(std::move(path));
    }
    return city;
}

zk::NavBakeInput MakeNavBakeInput(const CityLayout& layout, int landmarkCount)
{
    zk::NavBakeInput in;
    in.Ground.push_back({Vec3(0.0f, -0.5f, 0.0f), Vec3(layout.Width, 1.0f, layout.Depth)});
    in.Obstacles.reserve(layout.Buildings.size() + layout.LandmarkSites.size());
    for (auto& b : layout.Buildings)
        in.Obstacles.push_back({Vec3(b.Center.x, b.Height * 0.5f, b.Center.z), Vec3(b.Size.x, b.Height, b.Size.y)});
    // A negative count becomes 0 before the cast; otherwise it would wrap to a huge value and use
    // all the sites. Sites beyond the count get no obstacle and stay walkable.
    const size_t used = std::min(layout.LandmarkSites.size(), static_cast<size_t>(std::max(landmarkCount, 0)));
    for (size_t k = 0; k < used; ++k) {
        auto& s = layout.LandmarkSites[k];
        in.Obstacles.push_back({Vec3(s.Center.x, D::LandmarkHeight * 0.5f, s.Center.z),
                                Vec3(D::LandmarkFootprint, D::LandmarkHeight, D::LandmarkFootprint)});
    }
    return in;
}

} // namespace zarvok
