#pragma once
// A soft light that follows one object (at night, the player's zarvok): it
// lights what stands within Radius of the object from all round and rims its
// outline, so that the figure reads against a dark city. One per scene (the
// first enabled wins); the renderer gives it a few uniforms, not a pass.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zk {

class FillLight : public Component {
public:
    Ref<GameObject> Follow; // none: the light stands at its own object
    Vec3 Offset{0.0f, 6.0f, 0.0f};
    Vec3 Color{0.55f, 0.62f, 0.8f};
    float Intensity = 1.0f;
    float Radius = 22.0f; // world units; nothing beyond it is lit
    float Rim = 0.5f;     // strength of the outline light

    Vec3 Position() const;

    static FillLight* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zk
