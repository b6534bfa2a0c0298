/*
 * Holds the GLSL bodies for the five programs the renderer builds: mesh, shadow, sky, particle and
 * UI. WithHeader puts the dialect's version line in front, so one body serves both desktop GL and
 * ES. The attribute locations form a contract with the vertex arrays set up in C++, and the
 * uniform names with the renderer's lookups. A changed location breaks the drawing without any
 * compile error, and a renamed uniform is silently no longer set.
 */
#include "platform/render/gl/GlShaders.h"

namespace zk::gl {

// The version directive has to come before any other code, so the bodies must not carry one
// themselves. ES fragment shaders have no default float precision and ES gives sampler2DShadow
// none in either stage, so the ES header declares both; desktop GLSL needs neither.
std::string WithHeader(Dialect d, const char* body)
{
    std::string s = d == Dialect::Es300 ? "#version 300 es\n"
                                          "precision highp float;\n"
                                          "precision highp int;\n"
                                          "precision highp sampler2DShadow;\n"
                                        : "#version 330 core\n";
    return s + body;
}

// Instanced, lit meshes. The normal is brought to world space with the
// inverse of each axis' squared scale, which is exact for rotation-and-scale
// models and saves inverting a matrix per vertex.
const char* const MeshVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aFlash;
uniform mat4 uViewProjection;
uniform mat4 uShadowViewProjection;
uniform float uShadowNormalOffset;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vFlash;
out vec4 vShadow;
out vec3 vWorld;
void main()
{
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    vec3 inv = vec3(1.0 / max(dot(m[0], m[0]), 1e-12), 1.0 / max(dot(m[1], m[1]), 1e-12),
                    1.0 / max(dot(m[2], m[2]), 1e-12));
    vNormal = m * (aNormal * inv);
    vUv = aUv;
    vColor = aColor * aTint;
    vFlash = aFlash;
    // Looked up a little off the surface, so that a face does not shadow itself (acne).
    vShadow = uShadowViewProjection * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// Order matters here: the alpha tests discard first, then come lighting, flash and fog. Flash is
// mixed in after lighting, so darkness does not dim it, but fog still covers it. In the
// screen-door test, an alpha of 0.5 gives 8, which drops the cells holding 8 to 15 and keeps half
// the pixels. Lit() returns 1 outside the shadow map, so distant surfaces stay lit. Fill light
// falls off with the square of reach: halfway to the radius it is 0.25. Fog keeps about 37% of the
// colour where distance times density is 1.
const char* const MeshFragmentSource = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
in vec3 vWorld;
in vec4 vFlash;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform int uShadowMode;     // 0 none, 1 hard, 2 soft
uniform float uShadowTexel;
uniform float uShadowStrength;
uniform int uUnlit;
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCameraPosition;
uniform int uAdditive;        // a fake light: fog fades it out instead of tinting it
// A soft light that follows one object (the player's zarvok at night): it
// wraps round what stands within uFillRadius and rims its outline.
uniform vec3 uFillPosition;
uniform vec3 uFillColor;
uniform float uFillRadius;    // 0: no fill light
uniform float uFillRim;
out vec4 oColor;

float Lit()
{
    if (uShadowMode == 0)
        return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    if (uShadowMode == 1)
        return texture(uShadowMap, p);
    // Four bilinear comparisons (each already a 2x2 filter) half a texel apart.
    float h = 0.5 * uShadowTexel;
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-h, -h), p.z)) + texture(uShadowMap, vec3(p.xy + vec2(h, -h), p.z)) +
                texture(uShadowMap, vec3(p.xy + vec2(-h, h), p.z)) + texture(uShadowMap, vec3(p.xy + vec2(h, h), p.z));
    return sum * 0.25;
}

void main()
{
    vec4 base = texture(uTexture, vUv) * vColor;
    if (base.a < 0.02)
        discard;
    // A lit object drawn see-through (a building faded in front of the
    // camera) drops a screen-door pattern of its pixels: what shows through
    // does not depend on draw order, and the object stays in its batch.
    if (uUnlit == 0 && base.a < 0.999) {
        const float bayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                          3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
        ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
        if (base.a * 16.0 <= bayer[cell.x + 4 * cell.y] + 0.5)
            discard;
        base.a = 1.0;
    }
    vec3 color = base.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        float shadow = mix(1.0, Lit(), uShadowStrength);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        color = base.rgb * (ambient + uLightColor * diffuse * shadow);
        if (uFillRadius > 0.0) {
            vec3 toFill = uFillPosition - vWorld;
            float dist = length(toFill);
            float reach = clamp(1.0 - dist / uFillRadius, 0.0, 1.0);
            reach *= reach;
            float wrap = dot(n, toFill / max(dist, 1e-4)) * 0.5 + 0.5;
            float rim = pow(1.0 - clamp(dot(n, normalize(uCameraPosition - vWorld)), 0.0, 1.0), 3.0);
            color += (base.rgb * wrap + vec3(rim * uFillRim)) * uFillColor * reach;
        }
    }
    color = mix(color, vFlash.rgb, clamp(vFlash.a, 0.0, 1.0));
    float d = length(vWorld - uCameraPosition) * uFogDensity;
    float fog = clamp(exp(-d * d), 0.0, 1.0);
    color = uAdditive == 1 ? color * fog : mix(uFogColor, color, fog);
    oColor = vec4(color, base.a);
}
)";

// Drawn with the same vertex arrays as the mesh program, so position and the four model columns
// must keep locations 0 and 4..7. The uniform receives the light's matrix here, not the camera's.
const char* const ShadowVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
void main()
{
    gl_Position = uViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// The shadow framebuffer has no colour buffer, so this output goes nowhere; only the depth is
// kept. There is no alpha test, so transparent texels cast shadows too.
const char* const ShadowFragmentSource = R"(
out vec4 oColor;
void main() { oColor = vec4(1.0); }
)";

// A full-screen triangle; each pixel looks up its view ray.
const char* const SkyVertexSource = R"(
out vec2 vNdc;
void main()
{
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view ray runs from the pixel's point on the near plane to the one on the far plane, each
// divided by its w. Below the horizon the ground colour is reached in full at dir.y = -0.25.
// uSunSize is the cosine of the disc's angular radius: 0.999 is about 2.6 degrees, and a larger
// value means a smaller disc. Stars come from hashing the ray's direction in small cells, so they
// stay fixed in the sky as the camera turns. A cell has a star only if its hash reaches 0.996.
const char* const SkyFragmentSource = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection; // toward the sun
uniform vec3 uSunColor;
uniform float uSunSize;
uniform float uStars;
out vec4 oColor;

float Hash(vec3 p)
{
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

void main()
{
    vec4 a = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    vec3 color;
    if (dir.y >= 0.0)
        color = mix(uHorizon, uTop, pow(dir.y, 0.6));
    else
        color = mix(uHorizon, uGround, clamp(-dir.y * 4.0, 0.0, 1.0));
    float sun = dot(dir, uSunDirection);
    if (sun > uSunSize)
        color = uSunColor;
    else
        color += uSunColor * 0.25 * pow(max(sun, 0.0), 64.0);
    if (uStars > 0.0 && dir.y > 0.0) {
        vec3 cell = floor(dir * 180.0);
        float h = Hash(cell);
        color += vec3(step(0.996, h) * uStars * (0.5 + 0.5 * Hash(cell + 7.0)));
    }
    oColor = vec4(color, 1.0);
}
)";

// Camera-facing soft discs, one instance per particle.
const char* const ParticleVertexSource = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main()
{
    vec3 p = aCenterSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCenterSize.w;
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

// r is the squared distance from the centre, so a quad corner has r = 2 and is cut away. Alpha
// stays high and drops near the rim: halfway out r is 0.25 and the factor is 0.9375.
const char* const ParticleFragmentSource = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 oColor;
void main()
{
    float r = dot(vCorner, vCorner);
    if (r > 1.0)
        discard;
    oColor = vec4(vColor.rgb, vColor.a * (1.0 - r * r));
}
)";

// Positions are in pixels from the top left, so y is flipped for clip space. On an 800 by 600
// screen, the point (400, 150) maps to (0, 0.5).
const char* const UiVertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Colour is not multiplied by alpha here, which matches the GL_SRC_ALPHA blending set for the UI.
const char* const UiFragmentSource = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() { oColor = texture(uTexture, vUv) * vColor; }
)";

} // namespace zk::gl
