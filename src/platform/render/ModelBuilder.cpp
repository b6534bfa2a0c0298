#include "platform/render/ModelBuilder.h"

#include "platform/render/Color.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstring>

namespace zk {

ModelBuilder& ModelBuilder::Add(const Mesh& part, Vec3 position, Quat rotation, Vec3 scale, Vec4 color)
{
    Mat4 m = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(Mat4(1.0f), scale);
    // Normals follow the inverse transpose so that squashed parts keep correct shading.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    // A mirroring scale turns the winding inside out: swap two corners back.
    bool mirrored = scale.x * scale.y * scale.z < 0.0f;
    const auto base = static_cast<uint32_t>(_vertices.size());
    // Neighbouring vertices mostly share a face's normal and a part's colour
    // (a box has four corners per face): each is worked out once per run of
    // equal inputs, with the very same arithmetic, so the result is unchanged.
    Vec3 lastNormalIn(0.0f), lastNormalOut(0.0f, 1.0f, 0.0f);
    uint32_t lastColorIn = 0, lastColorOut = 0;
    bool first = true;
    for (MeshVertex v : part.Vertices()) {
        v.Position = Vec3(m * Vec4(v.Position, 1.0f));
        if (first || std::memcmp(&v.Normal, &lastNormalIn, sizeof(Vec3)) != 0) { // bit for bit: -0 is not 0 here
            lastNormalIn = v.Normal;
            Vec3 n = normalMatrix * v.Normal;
            float len = glm::length(n);
            lastNormalOut = len > 1e-12f ? n / len : Vec3(0, 1, 0);
        }
        v.Normal = lastNormalOut;
        if (first || v.Color != lastColorIn) {
            lastColorIn = v.Color;
            lastColorOut = PackRgba8(UnpackRgba8(v.Color) * color);
        }
        v.Color = lastColorOut;
        first = false;
        _vertices.push_back(v);
    }
    const auto& idx = part.Indices();
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        _indices.push_back(base + idx[t]);
        _indices.push_back(base + idx[mirrored ? t + 2 : t + 1]);
        _indices.push_back(base + idx[mirrored ? t + 1 : t + 2]);
    }
    ++_parts;
    return *this;
}

} // namespace zk
