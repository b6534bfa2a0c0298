#pragma once
// The scene's directional light, shining along its object's forward (+Z).
// Shadows are cast in a square around a focus point: the focus object when
// one is set, otherwise the point of the ground the main camera looks at.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zk {

enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    Vec4 Color{1.0f, 0.97f, 0.92f, 1.0f};
    float Intensity = 1.0f;
    LightShadows Shadows = LightShadows::Soft;
    float ShadowStrength = 0.65f; // 0 = no darkening, 1 = black
    float ShadowDistance = 45.0f; // half the side of the shadowed square, world units
    Ref<GameObject> ShadowFocus;

    Vec3 Direction() const { return transform().Forward(); }

    // The first enabled light.
    static Light* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zk
