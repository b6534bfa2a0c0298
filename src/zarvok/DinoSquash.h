#pragma once
// The zarvok's bite in its body: at each meal it squashes down and springs
// up past its height before settling, in a quarter of a second. A look only:
// the meshes are drawn squashed (a draw offset), while the zarvok's object,
// its colliders and its bite keep their scale.

#include "framework/MonoBase.h"
#include "platform/render/MeshRenderer.h"

#include <vector>

namespace zarvok {

class DinoSquash : public MonoBase {
public:
    static constexpr float Seconds = 0.28f;
    static constexpr float Depth = 0.16f; // deepest squash, a share of the height

    void Play();
    bool IsPlaying() const { return _playing; }

    // Height and width factors at `t` seconds: squash, stretch, settle; the
    // volume is kept (width = 1 / sqrt(height)).
    static zk::Vec2 ShapeAt(float t);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Apply(zk::Vec2 shape);
    void Finish();

    std::vector<zk::Ref<zk::MeshRenderer>> _renderers;
    float _time = 0.0f;
    bool _playing = false;
};

} // namespace zarvok
