/*
 * Keeps enabled lights in the render registry, whose front entry serves as the main light.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderRegistry.h"

namespace zk {

Light* Light::Main()
{
    auto& l = RenderRegistry::List<Light>();
    return l.empty() ? nullptr : l.front();
}

void Light::OnEnable() { RenderRegistry::Add(this); }
void Light::OnDisable() { RenderRegistry::Remove(this); }

} // namespace zk
