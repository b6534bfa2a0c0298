#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderRegistry.h"

namespace zk {

void MeshRenderer::OnEnable() { RenderRegistry::Add(this); }
void MeshRenderer::OnDisable() { RenderRegistry::Remove(this); }

} // namespace zk
