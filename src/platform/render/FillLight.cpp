/*
 * Places the fill light and picks the one in use, the front of the list that enabling and
 * disabling maintain.
 */
#include "platform/render/FillLight.h"

#include "platform/render/RenderRegistry.h"

namespace zk {

Vec3 FillLight::Position() const
{
    // Read on each call, so when Follow goes null the light falls back to its own object.
    const GameObject* target = Follow.Get();
    return (target ? target->transform().Position() : transform().Position()) + Offset;
}

FillLight* FillLight::Current()
{
    auto& l = RenderRegistry::List<FillLight>();
    return l.empty() ? nullptr : l.front();
}

void FillLight::OnEnable() { RenderRegistry::Add(this); }
void FillLight::OnDisable() { RenderRegistry::Remove(this); }

} // namespace zk
