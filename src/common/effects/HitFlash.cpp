/*
 * Plays a hit effect on a stored list of renderers, which TakeRenderers must have filled first.
 * Play sets the full flash at once, LateUpdate advances one clock and applies FlashAt and ShakeAt
 * for it, and Finish clears both.
 */
#include "common/effects/HitFlash.h"

#include "platform/core/Time.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace zarvok {

void HitFlash::TakeRenderers()
{
    std::vector<zk::MeshRenderer*> found;
    gameObject().GetComponentsInChildren(found, true);
    _renderers.clear();
    _renderers.reserve(found.size());
    for (zk::MeshRenderer* r : found)
        _renderers.emplace_back(r);
}

float HitFlash::FlashAt(float t, float seconds)
{
    if (seconds <= 0.0f || t >= seconds || t < 0.0f)
        return 0.0f;
    // Squared, so the flash drops fastest at first: 0.03 s into 0.12 s leaves 0.75, which gives
    // 0.5625.
    const float left = 1.0f - t / seconds;
    return left * left;
}

Vec3 HitFlash::ShakeAt(float t, float strength)
{
    if (strength <= 0.0f || t >= ShakeSeconds || t < 0.0f)
        return Vec3(0.0f);
    const float fade = 1.0f - t / ShakeSeconds;
    const float phase = 6.2831853f * ShakeFrequency * t;
    // The z wave has its own rate and phase, so the jolt does not just run along one line.
    return Vec3(std::sin(phase), 0.0f, std::sin(phase * 1.37f + 1.1f)) * (strength * fade);
}

void HitFlash::Play()
{
    _time = 0.0f;
    _playing = true;
    Apply(1.0f, Vec3(0.0f));
}

void HitFlash::LateUpdate()
{
    if (!_playing)
        return;
    _time += zk::Time::DeltaTime();
    // The clock runs until both effects are over: with the default Seconds and a Shake above 0,
    // that is 0.25 s, not 0.12 s.
    const float longest = std::max(Seconds, Shake > 0.0f ? ShakeSeconds : 0.0f);
    if (_time >= longest) {
        Finish();
        return;
    }
    Apply(FlashAt(_time, Seconds), ShakeAt(_time, Shake));
}

void HitFlash::OnDisable()
{
    // Without this a flash cut short would stay on the meshes, offset included.
    if (_playing)
        Finish();
}

void HitFlash::Apply(float flash, Vec3 jolt)
{
    const bool moved = jolt != Vec3(0.0f);
    const zk::Mat4 offset = glm::translate(zk::Mat4(1.0f), jolt);
    for (const zk::Ref<zk::MeshRenderer>& ref : _renderers)
        if (zk::MeshRenderer* r = ref.Get()) {
            r->SetFlash(flash);
            if (moved)
                r->SetDrawOffset(offset);
            else
                r->ClearDrawOffset();
        }
}

void HitFlash::Finish()
{
    _playing = false;
    _time = 0.0f;
    Apply(0.0f, Vec3(0.0f));
}

} // namespace zarvok
