/*
 * Each amount eaten restarts a timer; LateUpdate turns the elapsed time into height and width
 * factors and gives them to the meshes, collected once in Start, as a draw offset. When the time
 * is up, or the object is disabled mid-swing, Finish removes the offset so that no mesh stays
 * deformed.
 */
#include "zarvok/DinoSquash.h"

#include "platform/core/Time.h"
#include "zarvok/DinoProfile.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace zarvok {

zk::Vec2 DinoSquash::ShapeAt(float t)
{
    if (t <= 0.0f || t >= Seconds)
        return zk::Vec2(1.0f);
    // At u = 1/6 the sine is 1, so the height is 1 - 0.16 * 5/6, about 0.87, and the width about
    // 1.07. At u = 1/2 the sine is -1 and the height peaks near 1.08.
    const float u = t / Seconds;
    // One and a half swings that die away: down first, then up, then rest.
    const float height = 1.0f - Depth * std::sin(3.0f * 3.14159265f * u) * (1.0f - u);
    return zk::Vec2(height, 1.0f / std::sqrt(height));
}

void DinoSquash::Start()
{
    std::vector<zk::MeshRenderer*> found;
    gameObject().GetComponentsInChildren(found, true);
    _renderers.reserve(found.size());
    for (zk::MeshRenderer* r : found)
        _renderers.emplace_back(r);
    if (auto* profile = gameObject().GetComponent<DinoProfile>())
        profile->OnTotalEnemyCallback.AddListener(*this, [this](int32_t, int32_t, const ::zarvok::LevelDinoConfig&) { Play(); });
}

void DinoSquash::Play()
{
    _time = 0.0f;
    _playing = true;
}

void DinoSquash::LateUpdate()
{
    if (!_playing)
        return;
    _time += zk::Time::DeltaTime();
    if (_time >= Seconds) {
        Finish();
        return;
    }
    Apply(ShapeAt(_time));
}

void DinoSquash::OnDisable()
{
    if (_playing)
        Finish();
}

void DinoSquash::Apply(zk::Vec2 shape)
{
    // Scaled about the zarvok's feet, upright whatever way it faces.
    const Vec3 feet = trans->Position();
    // The steps act on a vertex in reverse order: feet to the origin, scale, then back.
    zk::Mat4 offset = glm::translate(zk::Mat4(1.0f), feet);
    offset = glm::scale(offset, Vec3(shape.y, shape.x, shape.y));
    offset = glm::translate(offset, -feet);
    for (const zk::Ref<zk::MeshRenderer>& ref : _renderers)
        if (zk::MeshRenderer* r = ref.Get())
            r->SetDrawOffset(offset);
}

void DinoSquash::Finish()
{
    _playing = false;
    _time = 0.0f;
    for (const zk::Ref<zk::MeshRenderer>& ref : _renderers)
        if (zk::MeshRenderer* r = ref.Get())
            r->ClearDrawOffset();
}

} // namespace zarvok
