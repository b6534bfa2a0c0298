#pragma once
// What a hit looks like on a building or a vehicle: its meshes flash white
// and fade back over a few frames, and (where Shake is above 0) they jolt
// about their place. Both are looks only: the meshes' material colours stay
// as they were and the object, its colliders and the run's state never move
// (the jolt is a draw offset). A hit during a flash starts it afresh.

#include "framework/MonoBase.h"
#include "platform/render/MeshRenderer.h"

#include <vector>

namespace zarvok {

class HitFlash : public MonoBase {
public:
    static constexpr float DefaultSeconds = 0.12f;
    static constexpr float ShakeSeconds = 0.25f;
    static constexpr float ShakeFrequency = 28.0f; // jolts per second

    float Seconds = DefaultSeconds;
    // Largest jolt, world units; 0 for none.
    float Shake = 0.0f;

    // The meshes that flash: every renderer under this object now. Called by
    // the builder once the object's look is in place (and before its health
    // bar, which does not flash).
    void TakeRenderers();
    const std::vector<zk::Ref<zk::MeshRenderer>>& Renderers() const { return _renderers; }

    void Play();
    bool IsPlaying() const { return _playing; }

    // The flash at `t` seconds into one of `seconds`: 1 at the hit, 0 at the end.
    static float FlashAt(float t, float seconds);
    // The jolt at `t` seconds: a decaying wobble, the same for every run.
    static Vec3 ShakeAt(float t, float strength);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Apply(float flash, Vec3 jolt);
    void Finish();

    std::vector<zk::Ref<zk::MeshRenderer>> _renderers;
    float _time = 0.0f;
    bool _playing = false;
};

} // namespace zarvok
