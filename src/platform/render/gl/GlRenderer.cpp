/*
 * Draws a frame by turning the frame plan into GL calls. Init builds the programs, buffers, vertex
 * arrays and shadow map; Render then picks the shadow matrix, builds the plan, uploads its
 * instance and stream data, and runs the passes in a fixed order. The upload must come before the
 * first DrawBatches, because the shadow pass and both mesh passes read slices of the same instance
 * buffer. GL state carries over from pass to pass, so some draw methods rely on the depth and
 * blend settings Render made before them. The UI is drawn last, with or without a camera.
 */
#include "platform/render/gl/GlRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/FillLight.h"
#include "platform/render/Light.h"
#include "platform/render/MainCamera.h"
#include "platform/render/Sky.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cstring>

namespace zk::gl {
namespace {

// Both setters write to the program in use, so its Use() has to come first.
void SetVec3(GLint location, Vec3 v) { glUniform3f(location, v.x, v.y, v.z); }
// GL_FALSE means no transpose: glm stores matrices by column, as GL expects.
void SetMat4(GLint location, const Mat4& m) { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m)); }

// Sizes a stream buffer for `bytes`, orphaning the old storage (the driver
// may still be reading it). It grows with room to spare and shrinks again
// after a spike, so a burst (a level's first frames) is not kept all run.
void Reserve(GLenum target, GLuint buffer, size_t& capacity, size_t bytes)
{
    // The buffer stays bound to `target`, which the callers' glBufferSubData relies on. For an
    // index buffer this binding is recorded in the bound vertex array, so the right one must be
    // bound before the call.
    glBindBuffer(target, buffer);
    // A request for 1000 bytes on an empty buffer sets the capacity to 1500, which later requests
    // up to 1500 reuse. A capacity of 100000 is cut once fewer than 8616 bytes are needed, since 4
    // * 8616 + 65536 = 100000. Capacities up to 65536 never shrink.
    if (bytes > capacity || capacity > 4 * bytes + 65536)
        capacity = bytes + bytes / 2;
    glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
}

} // namespace

// Needs the GL context still current, as the deletes run even if Init did not. GL ignores the name
// 0, so buffers and arrays that were never made do no harm. The counts 7 and 4 must follow the
// arrays if an entry is added. The programs delete themselves afterwards, as members.
GlRenderer::~GlRenderer()
{
    _meshes.reset();
    _textures.reset();
    GLuint buffers[] = {_instanceBuffer, _particleQuad, _particleBuffer, _uiVbo, _uiIbo, _streamVbo, _streamIbo};
    glDeleteBuffers(7, buffers);
    GLuint vaos[] = {_emptyVao, _particleVao, _uiVao, _streamVao};
    glDeleteVertexArrays(4, vaos);
    if (_shadowFbo)
        glDeleteFramebuffers(1, &_shadowFbo);
    if (_shadowTexture)
        glDeleteTextures(1, &_shadowTexture);
}

// Programs come first, so a shader that fails ends Init before any buffer or texture exists. The
// mesh cache is made after the instance buffer because it is handed that buffer's name.
bool GlRenderer::Init(Dialect dialect, int shadowMapSize)
{
    _dialect = dialect;
    bool ok = _mesh.Build("mesh", WithHeader(dialect, MeshVertexSource), WithHeader(dialect, MeshFragmentSource)) &&
              _shadow.Build("shadow", WithHeader(dialect, ShadowVertexSource), WithHeader(dialect, ShadowFragmentSource)) &&
              _sky.Build("sky", WithHeader(dialect, SkyVertexSource), WithHeader(dialect, SkyFragmentSource)) &&
              _particle.Build("particle", WithHeader(dialect, ParticleVertexSource), WithHeader(dialect, ParticleFragmentSource)) &&
              _ui.Build("ui", WithHeader(dialect, UiVertexSource), WithHeader(dialect, UiFragmentSource));
    if (!ok)
        return false;
    // Must follow the builds, because locations belong to a linked program.
    LookUpUniforms();

    _textures = std::make_unique<GlTextureStore>();
    glGenBuffers(1, &_instanceBuffer);
    _meshes = std::make_unique<GlMeshCache>(_instanceBuffer);
    glGenVertexArrays(1, &_emptyVao);
    // Moving geometry baked on the CPU: one stream vertex and index buffer refilled each frame.
    glGenVertexArrays(1, &_streamVao);
    glGenBuffers(1, &_streamVbo);
    glGenBuffers(1, &_streamIbo);
    // The vertex array records the attribute pointers and the index buffer binding, so both are
    // set while it is bound. It is unbound at the end so that a later index buffer binding does
    // not replace this one.
    glBindVertexArray(_streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
    GlMeshCache::BindVertexLayout(_instanceBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _streamIbo);
    glBindVertexArray(0);

    // Shadow map: a depth texture compared in the shader (sampler2DShadow).
    _shadowSize = shadowMapSize;
    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _shadowSize, _shadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // The texture has a single level. GL's default minifying filter expects mipmaps and would
    // leave it incomplete, so a filter without them is set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup compares its reference depth with the stored one and gives 1 where it is less or
    // equal, which means lit. With linear filtering the results of neighbouring texels may be
    // blended, which softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    // The framebuffer has depth only, so colour drawing and reading are turned off for it.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("Renderer: the shadow framebuffer is incomplete; shadows are off");
        glDeleteFramebuffers(1, &_shadowFbo);
        // A zero name is what ShadowMatrix tests to report no shadows. The texture is kept and is
        // still bound to unit 1 for the mesh program.
        _shadowFbo = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Particles: a unit quad instanced once per particle.
    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &_particleVao);
    glGenBuffers(1, &_particleQuad);
    glGenBuffers(1, &_particleBuffer);
    glBindVertexArray(_particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, _particleQuad);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    // Attribute 0 is the quad corner and advances per vertex; its stride of 0 means tightly
    // packed. Attributes 1 and 2 are the two vec4s of a ParticleInstance, and their divisor of 1
    // makes them advance once per particle. Without it each corner would read a different
    // particle.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance), nullptr);
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance), (void*)sizeof(Vec4));
    glVertexAttribDivisor(2, 1);

    // UI: one stream vertex and index buffer refilled each frame.
    glGenVertexArrays(1, &_uiVao);
    glGenBuffers(1, &_uiVbo);
    glGenBuffers(1, &_uiIbo);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(zk::UiVertex), (void*)offsetof(zk::UiVertex, Position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(zk::UiVertex), (void*)offsetof(zk::UiVertex, Uv));
    glEnableVertexAttribArray(2);
    // Four bytes are normalised to 0..1 for the shader, so 255 arrives as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(zk::UiVertex), (void*)offsetof(zk::UiVertex, Color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIbo);
    glBindVertexArray(0);

    // Sampler units are stored in the program, so setting them once is enough. The two mesh
    // samplers have different types and must not share a unit, or GL rejects the draw.
    _mesh.Use();
    glUniform1i(_mesh.Location("uTexture"), 0);
    glUniform1i(_mesh.Location("uShadowMap"), 1);
    _ui.Use();
    glUniform1i(_ui.Location("uTexture"), 0);
    return true;
}

// A name the linked program does not use yields -1, and GL silently ignores writes to that
// location. These values hold only for the current link, so a rebuilt program needs this call
// again.
void GlRenderer::LookUpUniforms()
{
    _meshU.ViewProjection = _mesh.Location("uViewProjection");
    _meshU.ShadowViewProjection = _mesh.Location("uShadowViewProjection");
    _meshU.ShadowTexel = _mesh.Location("uShadowTexel");
    _meshU.ShadowNormalOffset = _mesh.Location("uShadowNormalOffset");
    _meshU.ShadowStrength = _mesh.Location("uShadowStrength");
    _meshU.LightDirection = _mesh.Location("uLightDirection");
    _meshU.LightColor = _mesh.Location("uLightColor");
    _meshU.AmbientSky = _mesh.Location("uAmbientSky");
    _meshU.AmbientGround = _mesh.Location("uAmbientGround");
    _meshU.FogColor = _mesh.Location("uFogColor");
    _meshU.FogDensity = _mesh.Location("uFogDensity");
    _meshU.CameraPosition = _mesh.Location("uCameraPosition");
    _meshU.Unlit = _mesh.Location("uUnlit");
    _meshU.ShadowMode = _mesh.Location("uShadowMode");
    _meshU.Additive = _mesh.Location("uAdditive");
    _meshU.FillPosition = _mesh.Location("uFillPosition");
    _meshU.FillColor = _mesh.Location("uFillColor");
    _meshU.FillRadius = _mesh.Location("uFillRadius");
    _meshU.FillRim = _mesh.Location("uFillRim");
    _shadowU.ViewProjection = _shadow.Location("uViewProjection");
    _skyU.InverseViewProjection = _sky.Location("uInverseViewProjection");
    _skyU.Top = _sky.Location("uTop");
    _skyU.Horizon = _sky.Location("uHorizon");
    _skyU.Ground = _sky.Location("uGround");
    _skyU.SunDirection = _sky.Location("uSunDirection");
    _skyU.SunColor = _sky.Location("uSunColor");
    _skyU.SunSize = _sky.Location("uSunSize");
    _skyU.Stars = _sky.Location("uStars");
    _particleU.ViewProjection = _particle.Location("uViewProjection");
    _particleU.CameraRight = _particle.Location("uCameraRight");
    _particleU.CameraUp = _particle.Location("uCameraUp");
    _uiU.Screen = _ui.Location("uScreen");
}

// Builds the light's orthographic view of a square with half-width d around a focus point. Returns
// false and leaves `out` alone when there is no main light, its shadows are off, its direction has
// almost no length or the shadow framebuffer is missing.
bool GlRenderer::ShadowMatrix(const ViewSetup& view, Mat4& out) const
{
    Light* light = Light::Main();
    if (!light || light->Shadows == LightShadows::None || !_shadowFbo)
        return false;
    Vec3 dir = light->Direction();
    if (glm::length(dir) < 1e-6f)
        return false;
    dir = glm::normalize(dir);
    const float d = glm::max(light->ShadowDistance, 1.0f);
    Vec3 focus;
    // A focus object wins over the camera, so the shadowed square then follows that object
    // wherever the view points.
    if (GameObject* f = light->ShadowFocus.Get()) {
        focus = f->transform().Position();
    } else if (view.Forward.y < -0.05f) {
        // Where the camera's gaze meets the ground, no further than the shadowed square reaches.
        float t = glm::min(-view.Position.y / view.Forward.y, 3.0f * d);
        focus = view.Position + view.Forward * glm::max(t, 0.0f);
    } else {
        focus = view.Position + view.Forward * d;
    }
    // With a nearly vertical light, the usual up vector would be almost parallel to the direction
    // and lookAtLH could not form a stable basis, so Z is used instead.
    Vec3 up = glm::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // The rotation is taken about the world origin, not the focus. The texel grid used below thus
    // stays fixed in the world while the light's direction is unchanged.
    Mat4 rot = glm::lookAtLH(Vec3(0.0f), dir, up);
    // Snap the square to whole shadow texels so that shadows do not crawl as the camera moves.
    Vec3 f = Vec3(rot * Vec4(focus, 1.0f));
    // With d = 32 and a 1024 map, a texel is 0.0625 units wide. A focus x of 10.03 is 160.48
    // texels, which is floored to 160 and becomes 10.0.
    float texel = 2.0f * d / float(_shadowSize);
    f.x = std::floor(f.x / texel) * texel;
    f.y = std::floor(f.y / texel) * texel;
    // The depth range reaches well past the square on both sides of the focus, so casters outside
    // it along the light still land in the map. For d = 30 it spans 140 units each way.
    const float depth = 2.0f * d + 80.0f;
    out = glm::orthoLH_NO(f.x - d, f.x + d, f.y - d, f.y + d, f.z - depth, f.z + depth) * rot;
    return true;
}

// Fills the shared instance buffer and, if the plan baked geometry this frame, the stream buffers.
// Call it after the plan is built and before any batch is drawn.
void GlRenderer::UploadInstances()
{
    const auto& inst = _plan.Instances();
    size_t bytes = inst.size() * sizeof(InstanceData);
    Reserve(GL_ARRAY_BUFFER, _instanceBuffer, _instanceCapacity, bytes);
    if (bytes)
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), inst.data());
    const auto& verts = _plan.StreamVertices();
    const auto& idx = _plan.StreamIndices();
    if (idx.empty())
        return;
    size_t vb = verts.size() * sizeof(MeshVertex), ib = idx.size() * sizeof(uint32_t);
    // Bound first because Reserve binds the index buffer, which would otherwise be recorded in
    // whichever vertex array was current.
    glBindVertexArray(_streamVao);
    Reserve(GL_ARRAY_BUFFER, _streamVbo, _streamVboCapacity, vb);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vb), verts.data());
    Reserve(GL_ELEMENT_ARRAY_BUFFER, _streamIbo, _streamIboCapacity, ib);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(ib), idx.data());
    glBindVertexArray(0);
}

// One instanced call per matching batch. The caller must have the pass's program in use and its
// depth, cull and blend state set. The shadow pass asks for non-additive batches, so additive ones
// cast no shadow.
void GlRenderer::DrawBatches(const std::vector<DrawBatch>& batches, bool shadowPass, bool additive)
{
    for (const DrawBatch& b : batches) {
        if (((b.Flags & BatchAdditive) != 0) != additive)
            continue;
        const bool stream = b.Kind == BatchKind::Stream;
        glBindVertexArray(stream ? _streamVao : _meshes->Get(b.Mesh));
        // Point the instance attributes at this batch's slice (no base-instance draw in GL 3.3 / ES 3.0).
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        size_t base = size_t(b.FirstInstance) * sizeof(InstanceData);
        // The pointers are part of the bound vertex array and keep the previous batch's slice, so
        // they are set again for each draw. Attribute 4 + c starts c * 16 bytes into the first
        // instance of the batch.
        for (int c = 0; c < GlMeshCache::InstanceAttributeCount; ++c)
            glVertexAttribPointer(GLuint(4 + c), 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                  (void*)(base + size_t(c) * sizeof(Vec4)));
        if (!shadowPass) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, _textures->Resolve(b.Texture));
            // Additive batches count as unlit as well, so they skip both the lighting and the
            // screen-door test in the shader.
            glUniform1i(_meshU.Unlit, (b.Flags & (BatchUnlit | BatchAdditive)) ? 1 : 0);
            glUniform1i(_meshU.Additive, (b.Flags & BatchAdditive) ? 1 : 0);
            // A batch that opts out of receiving shadows gets mode 0 here, whatever the frame's
            // mode is.
            glUniform1i(_meshU.ShadowMode, (b.Flags & BatchNoShadowReceive) ? 0 : _shadowMode);
        }
        // A mesh batch draws its whole index list from the start. A stream batch draws a range:
        // FirstIndex 300 becomes byte offset 1200. No base vertex is passed, so stream indices
        // must count from the start of the whole stream vertex array.
        const auto count = GLsizei(stream ? b.IndexCount : b.Mesh->Indices().size());
        const size_t first = stream ? size_t(b.FirstIndex) * sizeof(uint32_t) : 0;
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, (void*)first, GLsizei(b.InstanceCount));
        ++_stats.DrawCalls;
        _stats.Triangles += b.Triangles();
    }
}

// Depth and blending must be off already. Without a current Sky component the day preset is used.
void GlRenderer::DrawSky(const ViewSetup& view)
{
    const Sky* sky = Sky::Current();
    SkyLook look = sky ? sky->Look : Sky::Preset(SkyMode::Day);
    Light* light = Light::Main();
    // The light's direction is the way it travels, so it is negated to point at the sun.
    Vec3 toSun = light ? -glm::normalize(light->Direction()) : Vec3(0, 1, 0);
    _sky.Use();
    SetMat4(_skyU.InverseViewProjection, glm::inverse(view.ViewProjection));
    SetVec3(_skyU.Top, look.Top);
    SetVec3(_skyU.Horizon, look.Horizon);
    SetVec3(_skyU.Ground, look.Ground);
    SetVec3(_skyU.SunDirection, toSun);
    SetVec3(_skyU.SunColor, light ? look.SunColor : look.Horizon);
    // The shader draws the disc where a cosine exceeds this size. A cosine never exceeds 1, so 2.0
    // means no disc when there is no light.
    glUniform1f(_skyU.SunSize, light ? look.SunSize : 2.0f);
    glUniform1f(_skyU.Stars, look.Stars);
    // The core profile refuses to draw without a vertex array, even though the sky shader makes
    // its three corners from gl_VertexID alone.
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.DrawCalls;
    ++_stats.Triangles;
}

// Uses the depth test and alpha blending left on by the mesh pass.
void GlRenderer::DrawParticles(const ViewSetup& view)
{
    const auto& parts = _plan.Particles();
    _stats.Particles = int(parts.size());
    if (parts.empty())
        return;
    size_t bytes = parts.size() * sizeof(ParticleInstance);
    Reserve(GL_ARRAY_BUFFER, _particleBuffer, _particleCapacity, bytes);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), parts.data());
    _particle.Use();
    SetMat4(_particleU.ViewProjection, view.ViewProjection);
    SetVec3(_particleU.CameraRight, view.Right);
    SetVec3(_particleU.CameraUp, view.Up);
    // Particles are still tested against the scene but write no depth, so they do not cut holes in
    // one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_particleVao);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, GLsizei(parts.size()));
    glDepthMask(GL_TRUE);
    ++_stats.DrawCalls;
    _stats.Triangles += int64_t(parts.size()) * 2;
}

// Sets the depth, cull and blend state itself, because without a camera none of the earlier passes
// has run. Commands are drawn in list order, so later ones cover earlier ones.
void GlRenderer::DrawUi(const UiDrawList& ui, Vec2 drawable)
{
    if (ui.Commands.empty() || ui.Indices.empty() || ui.Vertices.empty())
        return;
    glBindVertexArray(_uiVao);
    size_t vb = ui.Vertices.size() * sizeof(zk::UiVertex), ib = ui.Indices.size() * sizeof(uint32_t);
    Reserve(GL_ARRAY_BUFFER, _uiVbo, _uiVboCapacity, vb);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vb), ui.Vertices.data());
    Reserve(GL_ELEMENT_ARRAY_BUFFER, _uiIbo, _uiIboCapacity, ib);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(ib), ui.Indices.data());
    _ui.Use();
    glUniform2f(_uiU.Screen, drawable.x, drawable.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    const auto total = uint32_t(ui.Indices.size());
    const size_t n = ui.Commands.size();
    for (size_t i = 0; i < n;) {
        const UiDrawCommand& c = ui.Commands[i];
        // A command that starts past the index list is skipped, and one that runs over the end is
        // cut: with 100 indices, a start of 96 and a count of 12 leave 4.
        if (c.FirstIndex >= total) {
            ++i;
            continue;
        }
        uint32_t count = std::min(c.IndexCount, total - c.FirstIndex);
        // Neighbours with the same texture and clip whose indices follow on go in one call.
        size_t j = i + 1;
        // Commands covering indices 0..5 and 6..11 with equal texture and clip become one draw of
        // 12. Only direct neighbours are joined, so the painting order is kept.
        while (j < n) {
            const UiDrawCommand& d = ui.Commands[j];
            if (d.Texture != c.Texture || d.ClipX != c.ClipX || d.ClipY != c.ClipY || d.ClipWidth != c.ClipWidth ||
                d.ClipHeight != c.ClipHeight || d.FirstIndex != c.FirstIndex + count || d.FirstIndex >= total)
                break;
            count += std::min(d.IndexCount, total - d.FirstIndex);
            ++j;
        }
        i = j;
        if (count == 0)
            continue;
        // A clip width of 0 or less means no clipping. In a drawable 720 high, a clip at y 100
        // with height 50 has its GL lower edge at 720 - 100 - 50 = 570.
        if (c.ClipWidth > 0) {
            glEnable(GL_SCISSOR_TEST);
            // Window pixels count from the top; GL's scissor from the bottom.
            glScissor(c.ClipX, int(drawable.y) - c.ClipY - c.ClipHeight, c.ClipWidth, std::max(c.ClipHeight, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, _textures->Resolve(c.Texture));
        glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, (void*)(size_t(c.FirstIndex) * sizeof(uint32_t)));
        ++_stats.DrawCalls;
        ++_stats.UiDrawCalls;
        _stats.Triangles += count / 3;
    }
    // Turned off again because the scissor would also limit clears.
    glDisable(GL_SCISSOR_TEST);
}

// Needs a successful Init. Without a main camera the frame is black apart from the UI.
void GlRenderer::Render(Vec2 drawable, const UiDrawList* ui)
{
    _stats = {};
    const int w = int(drawable.x), h = int(drawable.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    // glClear obeys both the scissor and the depth mask, so both are reset before clearing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Camera* cam = Camera::Main();
    if (cam) {
        ViewSetup view = MakeViewSetup(*cam, drawable);
        MainCamera::Publish(view.ViewProjection, drawable);
        bool shadows = ShadowMatrix(view, _shadowViewProjection);
        Light* light = Light::Main();
        // The values match uShadowMode in the mesh shader: 0 none, 1 hard, 2 soft. A true result
        // from ShadowMatrix implies that a main light exists.
        _shadowMode = shadows ? (light->Shadows == LightShadows::Soft ? 2 : 1) : 0;
        _plan.Build(view, shadows ? &_shadowViewProjection : nullptr);
        UploadInstances();
        _stats.Batches = int(_plan.Batches().size());
        _stats.ShadowBatches = int(_plan.ShadowBatches().size());
        _stats.Instances = int(_plan.VisibleObjects());
        _stats.Merged = int(_plan.MergedObjects());
        _stats.MergedRebuilt = int(_plan.MergedRebuilt());

        if (shadows) {
            glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
            glViewport(0, 0, _shadowSize, _shadowSize);
            glClear(GL_DEPTH_BUFFER_BIT);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LESS);
            glDisable(GL_CULL_FACE); // flat parts (planes, rings) cast too
            // Pushes the stored depths away from the light, more on steep slopes, so that surfaces
            // do not shadow themselves. It is switched off after the pass so the visible meshes
            // keep their real depth.
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(1.5f, 3.0f);
            _shadow.Use();
            SetMat4(_shadowU.ViewProjection, _shadowViewProjection);
            DrawBatches(_plan.ShadowBatches(), true, false);
            glDisable(GL_POLYGON_OFFSET_FILL);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, w, h);
        }

        // The sky leaves the depth buffer at its cleared value, so any mesh within the view's
        // depth range can cover it.
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        DrawSky(view);
        glDepthMask(GL_TRUE);

        const Sky* sky = Sky::Current();
        SkyLook look = sky ? sky->Look : Sky::Preset(SkyMode::Day);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target stays opaque: source alpha 0.5 over 1 gives
        // 0.5 + 0.5 = 1. With GL_SRC_ALPHA for alpha too, it would fall to 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        _mesh.Use();
        SetMat4(_meshU.ViewProjection, view.ViewProjection);
        SetMat4(_meshU.ShadowViewProjection, _shadowViewProjection);
        glUniform1f(_meshU.ShadowTexel, 1.0f / float(_shadowSize));
        // Two shadow texels of the shadowed square, in world units.
        float shadowTexelWorld = light ? 2.0f * glm::max(light->ShadowDistance, 1.0f) / float(_shadowSize) : 0.0f;
        glUniform1f(_meshU.ShadowNormalOffset, 2.0f * shadowTexelWorld);
        glUniform1f(_meshU.ShadowStrength, light ? Clamp01(light->ShadowStrength) : 0.0f);
        Vec3 lightDir = light ? glm::normalize(light->Direction()) : Vec3(0, -1, 0);
        Vec3 lightColor = light ? Vec3(light->Color) * light->Intensity : Vec3(0.0f);
        SetVec3(_meshU.LightDirection, lightDir);
        SetVec3(_meshU.LightColor, lightColor);
        SetVec3(_meshU.AmbientSky, look.AmbientSky);
        SetVec3(_meshU.AmbientGround, look.AmbientGround);
        // Fog takes the sky's horizon colour, so distant meshes fade into the background behind
        // them.
        SetVec3(_meshU.FogColor, look.Horizon);
        glUniform1f(_meshU.FogDensity, look.FogDensity);
        SetVec3(_meshU.CameraPosition, view.Position);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, _shadowTexture);
        const FillLight* fill = FillLight::Current();
        SetVec3(_meshU.FillPosition, fill ? fill->Position() : Vec3(0.0f));
        SetVec3(_meshU.FillColor, fill ? fill->Color * fill->Intensity : Vec3(0.0f));
        glUniform1f(_meshU.FillRadius, fill ? glm::max(fill->Radius, 0.0f) : 0.0f);
        glUniform1f(_meshU.FillRim, fill ? fill->Rim : 0.0f);
        DrawBatches(_plan.Batches(), false, false);
        // Fake lights: added onto the finished opaque picture, writing no depth.
        glDepthMask(GL_FALSE);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        DrawBatches(_plan.Batches(), false, true);
        // Restored before the particles, which set no blend function of their own.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_TRUE);
        DrawParticles(view);
    }

    if (ui)
        DrawUi(*ui, drawable);
    glBindVertexArray(0);
    // Meshes dropped by the game are freed from the GPU now and then, not every
    // frame; a remade merged mesh frees the copy it replaces at once.
    if (++_frames % 120 == 0 || _plan.MergedRebuilt() > 0)
        _meshes->Sweep();
}

// Leaves `rgba` with four bytes per pixel, or empty for a zero size.
void GlRenderer::ReadPixels(int width, int height, std::vector<uint8_t>& rgba) const
{
    rgba.assign(size_t(width) * size_t(height) * 4, 0);
    if (width <= 0 || height <= 0)
        return;
    std::vector<uint8_t> raw(rgba.size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    const size_t row = size_t(width) * 4;
    // GL returns the bottom row first, so rows are copied in reverse: with a height of 3, output
    // row 0 comes from raw row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(&rgba[size_t(y) * row], &raw[size_t(height - 1 - y) * row], row);
}

} // namespace zk::gl
