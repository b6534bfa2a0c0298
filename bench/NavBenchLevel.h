#pragma once
// A spread-out city for the navigation benchmarks: ground of side `side` with
// a regular grid of 8 x 8 buildings on 20 m blocks.

#include "platform/nav/NavBake.h"

namespace zkbench {

inline zk::NavBakeInput CityLevel(float side, float cellSize)
{
    zk::NavBakeInput in;
    in.Settings.CellSize = cellSize;
    in.Ground.push_back({zk::Vec3(0.0f, -0.5f, 0.0f), zk::Vec3(side, 1.0f, side), 0.0f});
    const int blocks = static_cast<int>(side / 20.0f);
    for (int i = 0; i < blocks; ++i)
        for (int j = 0; j < blocks; ++j) {
            float x = -side * 0.5f + 10.0f + 20.0f * static_cast<float>(i);
            float z = -side * 0.5f + 10.0f + 20.0f * static_cast<float>(j);
            in.Obstacles.push_back({zk::Vec3(x, 6.0f, z), zk::Vec3(8.0f, 12.0f, 8.0f), 0.0f});
        }
    return in;
}

} // namespace zkbench
