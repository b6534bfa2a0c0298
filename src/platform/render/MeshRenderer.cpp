#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderRegistry.h"

namespace zk {

void MeshRenderer::OnEnable() { RenderRegistry::Add(this); }
void MeshRenderer::OnDisable() { RenderRegistry::Remove(this); }

void MeshRenderer::SetMesh(MeshPtr mesh)
{
    if (mesh != _mesh)
        ++_lookVersion;
    _mesh = std::move(mesh);
}

void MeshRenderer::SetMaterial(const Material& m)
{
    if (m.Color != _material.Color || m.Texture != _material.Texture || m.Unlit != _material.Unlit)
        ++_lookVersion;
    _material = m;
}

void MeshRenderer::SetColor(Vec4 c)
{
    if (c != _material.Color)
        ++_lookVersion;
    _material.Color = c;
}

} // namespace zk
