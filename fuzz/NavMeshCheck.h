#pragma once
// Arbitrary bytes as a navmesh file, and the same bytes as the tile of a file
// whose checksum is right: refused, or loaded and queried without reading
// outside the tile.

#include "platform/nav/NavArea.h"
#include "platform/nav/NavMesh.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zkfuzz {

inline void ExerciseNavMesh(const zk::NavMesh& nav)
{
    zk::NavHit hit;
    for (float x = -100.0f; x <= 100.0f; x += 25.0f)
        for (float z = -100.0f; z <= 100.0f; z += 25.0f)
            (void)nav.SamplePosition(zk::Vec3(x, 0.0f, z), 10.0f, zk::NavArea::AllAreas, hit);
    zk::Vec3 corners[16];
    (void)nav.FindPath(zk::Vec3(-50.0f, 0.0f, -50.0f), zk::Vec3(50.0f, 0.0f, 50.0f), 5.0f, corners, 16);
}

inline std::string CheckNavMesh(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    std::string error;
    if (auto nav = zk::NavMesh::FromBytes(bytes, error))
        ExerciseNavMesh(*nav);
    else if (error.empty())
        return "a refused navmesh gave no reason";
    const std::vector<uint8_t> wrapped = zk::NavMeshFile::Write(zk::NavAgentSize{}, data, size);
    error.clear();
    if (auto nav = zk::NavMesh::FromBytes(wrapped, error))
        ExerciseNavMesh(*nav);
    else if (error.empty())
        return "a refused tile gave no reason";
    return {};
}

} // namespace zkfuzz
