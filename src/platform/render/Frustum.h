#pragma once
// The six planes of a view-projection (GL clip space, z in [-w, w]).

#include "platform/core/Math.h"

namespace zk {

struct Frustum {
    Vec4 Planes[6];

    static Frustum FromMatrix(const Mat4& viewProjection);
    bool IntersectsSphere(Vec3 center, float radius) const
    {
        for (const Vec4& p : Planes)
            if (glm::dot(Vec3(p), center) + p.w < -radius)
                return false;
        return true;
    }
};

} // namespace zk
