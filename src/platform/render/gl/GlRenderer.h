#pragma once
// The OpenGL renderer (3.3 core or ES 3.0, whichever context the window got).
// Each frame: the main camera's view is published, the frame plan is built
// from the registered components, then the shadow map, the sky, the
// instanced meshes, the particles and the UI draw list are drawn in turn.

#include "platform/render/FramePlan.h"
#include "platform/render/RenderStats.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlTextureStore.h"

#include <memory>
#include <vector>

namespace zk::gl {

class GlRenderer {
public:
    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Needs a current context. Logs and returns false when a shader fails.
    bool Init(Dialect dialect, int shadowMapSize = 1024);
    // Draws one frame into the default framebuffer of `drawable` pixels.
    void Render(Vec2 drawable, const UiDrawList* ui);
    // Reads the frame just drawn (before the swap), rows top to bottom.
    void ReadPixels(int width, int height, std::vector<uint8_t>& rgba) const;

    const RenderStats& Stats() const { return _stats; }
    GlTextureStore& Textures() { return *_textures; }
    const FramePlan& Plan() const { return _plan; }

private:
    // Uniform locations, looked up once after the programs are built.
    struct MeshUniforms {
        GLint ViewProjection = -1, ShadowViewProjection = -1, ShadowTexel = -1, ShadowNormalOffset = -1,
              ShadowStrength = -1, LightDirection = -1, LightColor = -1, AmbientSky = -1, AmbientGround = -1,
              FogColor = -1, FogDensity = -1, CameraPosition = -1, Unlit = -1, ShadowMode = -1;
        GLint Additive = -1, FillPosition = -1, FillColor = -1, FillRadius = -1, FillRim = -1;
    };
    struct ShadowUniforms {
        GLint ViewProjection = -1;
    };
    struct SkyUniforms {
        GLint InverseViewProjection = -1, Top = -1, Horizon = -1, Ground = -1, SunDirection = -1, SunColor = -1,
              SunSize = -1, Stars = -1;
    };
    struct ParticleUniforms {
        GLint ViewProjection = -1, CameraRight = -1, CameraUp = -1;
    };
    struct UiUniforms {
        GLint Screen = -1;
    };

    void LookUpUniforms();
    bool ShadowMatrix(const ViewSetup& view, Mat4& out) const;
    void UploadInstances();
    // Only the additive batches when `additive`, else only the others.
    void DrawBatches(const std::vector<DrawBatch>& batches, bool shadowPass, bool additive);
    void DrawSky(const ViewSetup& view);
    void DrawParticles(const ViewSetup& view);
    void DrawUi(const UiDrawList& ui, Vec2 drawable);

    Dialect _dialect = Dialect::Desktop330;
    std::unique_ptr<GlTextureStore> _textures;
    std::unique_ptr<GlMeshCache> _meshes;
    GlProgram _mesh, _shadow, _sky, _particle, _ui;
    MeshUniforms _meshU;
    ShadowUniforms _shadowU;
    SkyUniforms _skyU;
    ParticleUniforms _particleU;
    UiUniforms _uiU;
    GLuint _instanceBuffer = 0;
    size_t _instanceCapacity = 0;
    GLuint _emptyVao = 0;
    GLuint _streamVao = 0, _streamVbo = 0, _streamIbo = 0;
    size_t _streamVboCapacity = 0, _streamIboCapacity = 0;
    GLuint _shadowFbo = 0, _shadowTexture = 0;
    int _shadowSize = 0;
    GLuint _particleVao = 0, _particleQuad = 0, _particleBuffer = 0;
    size_t _particleCapacity = 0;
    GLuint _uiVao = 0, _uiVbo = 0, _uiIbo = 0;
    size_t _uiVboCapacity = 0, _uiIboCapacity = 0;
    FramePlan _plan;
    RenderStats _stats;
    Mat4 _shadowViewProjection{1.0f};
    int _shadowMode = 0;
    uint64_t _frames = 0;
};

} // namespace zk::gl
