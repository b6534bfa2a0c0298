#pragma once
// The city of a level as plain data: a street grid, building footprints,
// landmark sites and every spawn point the level needs. Deterministic: the
// same seed and size always give the same city. The city is centred on the
// origin, on the ground plane y = 0 (Y up, +Z forward, +X right).
//
// Grid: BlocksX x BlocksZ blocks of BlockSize units, with a street of
// StreetWidth units between blocks and around the edge. Grid nodes are the
// street crossings; a street segment joins two neighbouring nodes.

#include "platform/nav/NavBake.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarvok {

using zk::Vec2;
using zk::Vec3;

struct CityDims {
    static constexpr float BlockSize = 24.0f;
    static constexpr float StreetWidth = 8.0f;
    // Buildings keep this far from a block's edge, so a point on a street's
    // centre line plus a spawn scatter of 5 units never lands in a building.
    static constexpr float Setback = 1.5f;
    static constexpr float FloorHeight = 1.2f;
    static constexpr int MinBlocks = 2;
    static constexpr int MaxBlocks = 12;
    static constexpr int MaxRivalPoints = 9;
    static constexpr float PlaneAltitudeLow = 3.5f;
    static constexpr float PlaneAltitudeHigh = 6.5f;
    static constexpr float LandmarkFootprint = 16.0f;
    static constexpr float LandmarkHeight = 16.0f;
};

enum class BuildingStyle { House = 0, Shop = 1, Apartment = 2, Office = 3, Tower = 4 };
std::string_view Name(BuildingStyle style);

struct CityBuilding {
    Vec3 Center{0.0f};  // centre of the footprint, on the ground
    Vec2 Size{0.0f};    // footprint along x and z
    int Floors = 1;
    float Height = 0.0f; // Floors * FloorHeight
    BuildingStyle Style = BuildingStyle::House;
    int WindowPattern = 0; // 0..3, picked with the style
    int ColorIndex = 0;    // 0..7, a palette slot for the renderer
};

// A whole block kept free for one landmark (or left as a plaza).
struct CityLandmarkSite {
    Vec3 Center{0.0f};
    Vec2 Size{0.0f}; // usable footprint inside the setback
    int BlockX = 0;
    int BlockZ = 0;
};

struct CitySpot {
    Vec3 Position{0.0f};
    float YawDegrees = 0.0f; // 0 faces +Z
};

// A rectangle of street surface, for drawing the ground.
struct CityStreet {
    Vec3 Center{0.0f};
    Vec2 Size{0.0f};
};

struct CityLayout {
    uint32_t Seed = 0;
    int BlocksX = 0;
    int BlocksZ = 0;
    float Width = 0.0f; // extent along x
    float Depth = 0.0f; // extent along z

    std::vector<CityStreet> Streets;
    std::vector<CityBuilding> Buildings;
    // Ordered: a level with K landmarks uses the first K sites.
    std::vector<CityLandmarkSite> LandmarkSites;

    Vec3 PlayerStart{0.0f};
    // Street crossings far from the start and from each other, in hand-out order.
    std::vector<Vec3> RivalSpawnPoints;
    // On street centre lines, away from crossings.
    std::vector<Vec3> CitizenSpawnPoints;
    // Parking places at the kerb, along the street.
    std::vector<CitySpot> VehicleSpots;
    std::vector<Vec3> SupportItemPoints;
    std::vector<Vec3> BonusItemPoints;
    // Closed loops over the city: the last point repeats the first so that a
    // path replayed from its start has no jump.
    std::vector<std::vector<Vec3>> PlanePaths;

    Vec3 NodePosition(int nodeX, int nodeZ) const;
    Vec3 BlockCenter(int blockX, int blockZ) const;
};

// Sizes outside MinBlocks..MaxBlocks are clamped into it.
CityLayout GenerateCityLayout(uint32_t seed, int blocksX, int blocksZ);

// What the navmesh baker needs: the walkable ground (one slab whose top is
// at height 0) and the solid volumes (buildings plus the landmarks on the
// first `landmarkCount` sites), axis-aligned.
zk::NavBakeInput MakeNavBakeInput(const CityLayout& layout, int landmarkCount);

} // namespace zarvok
