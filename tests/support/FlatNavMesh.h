#pragma once
// A navmesh file of a 100 x 100 walkable square centred on the origin, baked
// once per test program, for scenes whose walkers need somewhere to walk.

#include "platform/nav/NavBake.h"

#include <string>
#include <vector>

namespace zktest {

inline const std::vector<uint8_t>& FlatNavMesh()
{
    static const std::vector<uint8_t> file = [] {
        zk::NavBakeInput in;
        in.Ground.push_back({zk::Vec3(0.0f, -0.5f, 0.0f), zk::Vec3(100.0f, 1.0f, 100.0f), 0.0f});
        in.Settings.CellSize = 0.5f;
        std::vector<uint8_t> bytes;
        std::string error;
        if (!zk::BakeNavMesh(in, bytes, error))
            bytes.clear();
        return bytes;
    }();
    return file;
}

} // namespace zktest
