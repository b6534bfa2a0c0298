/*
 * Holds what a renderer draws and counts changes to it. Each setter compares before it stores and
 * raises the look version only on a real difference, so repeating a value every frame costs no
 * rebuild of the look.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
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
    if (m.Color != _material.Color || m.Texture != _material.Texture || m.Unlit != _material.Unlit ||
        m.Additive != _material.Additive)
        ++_lookVersion;
    _material = m;
}

void MeshRenderer::SetColor(Vec4 c)
{
    if (c != _material.Color)
        ++_lookVersion;
    _material.Color = c;
}

void MeshRenderer::SetFlash(float amount)
{
    // Clamped before the comparison, so 1.5 after 1 is no change.
    amount = Clamp01(amount);
    if (amount != _flash)
        ++_lookVersion;
    _flash = amount;
}

void MeshRenderer::SetDrawOffset(const Mat4& offset)
{
    // The first offset counts as a change even when it is the identity.
    if (!_hasDrawOffset || offset != _drawOffset)
        ++_lookVersion;
    _hasDrawOffset = true;
    _drawOffset = offset;
}

void MeshRenderer::ClearDrawOffset()
{
    if (_hasDrawOffset)
        ++_lookVersion;
    _hasDrawOffset = false;
    _drawOffset = Mat4(1.0f);
}

Mat4 MeshRenderer::DrawMatrix() const
{
    const Mat4& pose = transform().LocalToWorld();
    // Multiplying on the left applies the offset in world space, after the pose.
    return _hasDrawOffset ? _drawOffset * pose : pose;
}

} // namespace zk
