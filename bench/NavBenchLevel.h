#pragma once
// A spread-out city for the navigation benchmarks: ground of side `side` with
// a regular grid of 8 x 8 buildings on 20 m blocks.

#include "platform/nav/NavBake.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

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

// The city's side for `count` agents at the density of 100 on 160 m, rounded
// to whole 20 m blocks.
inline float CitySideFor(int count)
{
    return std::round(160.0f * std::sqrt(static_cast<float>(count) / 100.0f) / 20.0f) * 20.0f;
}

// The city of side `side` baked at 0.5 m cells, once per side for the run;
// empty when the bake failed.
inline const std::vector<uint8_t>& CityNavMesh(float side)
{
    static std::map<float, std::vector<uint8_t>> cache;
    auto& file = cache[side];
    if (file.empty()) {
        std::string error;
        zk::BakeNavMesh(CityLevel(side, 0.5f), file, error);
    }
    return file;
}

} // namespace zkbench
