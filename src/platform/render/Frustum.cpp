/*
 * Adds and subtracts matrix rows to get six inward-facing planes.
 */
#include "platform/render/Frustum.h"

namespace zk {

Frustum Frustum::FromMatrix(const Mat4& m)
{
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    Frustum f{{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2}};
    for (Vec4& p : f.Planes) {
        // A unit normal makes the plane's result a distance, comparable with a sphere's radius.
        float len = glm::length(Vec3(p));
        if (len > 0.0f)
            p /= len;
    }
    return f;
}

} // namespace zk
