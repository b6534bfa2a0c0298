/*
 * Grows a box around points and other boxes. It starts inverted, with Min above Max, so the first
 * point encapsulated becomes both corners.
 */
#pragma once
// Axis-aligned bounding box.

#include "platform/core/Math.h"

#include <limits>

namespace zk {

struct Bounds {
    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Empty() ? Vec3(0.0f) : Max - Min; }
    void Encapsulate(Vec3 p)
    {
        Min = glm::min(Min, p);
        Max = glm::max(Max, p);
    }
    void Encapsulate(const Bounds& b)
    {
        // An empty box is skipped: its inverted corners would stretch this one over the whole
        // float range.
        if (!b.Empty()) {
            Encapsulate(b.Min);
            Encapsulate(b.Max);
        }
    }
};

} // namespace zk
