#pragma once
// Keeps the player's zarvok in view: a building or landmark that stands
// between the camera and the zarvok fades to see-through while it covers it
// and comes back once it no longer does. Sits on the camera rig, after the
// rig's follow, so it looks along the line the frame will be drawn with.

#include "framework/MonoBase.h"
#include "platform/render/Bounds.h"

#include <vector>

namespace zk {
class MeshRenderer;
}

namespace zarvok {

class Building;
class TopDownCamera;

class CameraOcclusion : public MonoBase {
public:
    // How much of a covering building still shows.
    static constexpr float SeeThroughAlpha = 0.3f;
    // Alpha per real second: a fade takes about a sixth of a second, and
    // works behind a slowed or stopped clock too.
    static constexpr float FadeSpeed = 5.0f;

    // The camera, and the rig whose target is the zarvok to keep in view.
    zk::Ref<zk::GameObject> Eye;
    zk::Ref<TopDownCamera> Rig;

    // The alpha a building is drawn with now (1 when it is not faded or unknown).
    float AlphaOf(const Building& building) const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Entry {
        zk::Ref<Building> Target;
        zk::Bounds Box; // world space, taken when the level starts: buildings stand still
        float Alpha = 1.0f;
        size_t FirstRenderer = 0;
        size_t RendererCount = 0;
    };
    struct Look {
        zk::Ref<zk::MeshRenderer> Renderer;
        zk::Vec4 Color{1.0f};
    };

    void Collect();
    void Apply(const Entry& e);

    std::vector<Entry> _entries;
    std::vector<Look> _looks;
};

} // namespace zarvok
