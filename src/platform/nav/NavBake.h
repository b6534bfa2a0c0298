#pragma once
// Bakes a navmesh from a level's ground and obstacle boxes. Ground boxes are
// walked on (their tops, within the slope and climb limits); obstacle boxes
// (building footprints) are cut out as null area through their whole height,
// so that nothing walks inside or on top of them, and agents keep their
// radius away from them. Baking takes tens to hundreds of milliseconds: it is
// done by the content tools, never at level start.

#include "platform/core/Math.h"
#include "platform/nav/NavMeshFile.h"

#include <string>
#include <vector>

namespace zk {

struct NavBox {
    Vec3 Center{0.0f};
    Vec3 Size{1.0f};
    float YawDegrees = 0.0f; // turn about the up axis
};

struct NavBakeSettings {
    float CellSize = 0.3f;
    float CellHeight = 0.2f;
    NavAgentSize Agent;
    float MaxSlopeDegrees = 45.0f;
    float MinRegionArea = 8.0f;  // cells squared: smaller islands are dropped
    float MergeRegionArea = 20.0f;
    float MaxEdgeLength = 12.0f; // world units
    float MaxEdgeError = 1.3f;   // cells
};

struct NavBakeInput {
    std::vector<NavBox> Ground;
    std::vector<NavBox> Obstacles;
    NavBakeSettings Settings;
};

// The navmesh file bytes, or false with a message.
bool BakeNavMesh(const NavBakeInput& input, std::vector<uint8_t>& file, std::string& error);

// The four footprint corners of a box on the ground plane (x, z), counter-clockwise seen from above.
void NavBoxFootprint(const NavBox& box, Vec2 corners[4]);

} // namespace zk
