#pragma once
// A small level for the navigation tests: a 40 x 40 ground with a wall-like
// building across the middle (x from -12 to 12, z from -1 to 1).

#include "platform/nav/NavBake.h"

#include <vector>

namespace zk::test {

inline NavBakeInput SmallLevel()
{
    NavBakeInput in;
    in.Ground.push_back({Vec3(0.0f, -0.5f, 0.0f), Vec3(40.0f, 1.0f, 40.0f), 0.0f});
    in.Obstacles.push_back({Vec3(0.0f, 5.0f, 0.0f), Vec3(24.0f, 10.0f, 2.0f), 0.0f});
    in.Settings.CellSize = 0.3f;
    in.Settings.Agent.Radius = 0.4f;
    return in;
}

inline std::vector<uint8_t> BakeSmallLevel()
{
    std::vector<uint8_t> file;
    std::string error;
    if (!BakeNavMesh(SmallLevel(), file, error))
        file.clear();
    return file;
}

} // namespace zk::test
