#pragma once
// GLSL sources of the renderer, written once in the common subset of
// "330 core" and "300 es"; the header picks the dialect.

#include <string>

namespace zk::gl {

enum class Dialect { Desktop330, Es300 };

std::string WithHeader(Dialect d, const char* body);

extern const char* const MeshVertexSource;
extern const char* const MeshFragmentSource;
extern const char* const ShadowVertexSource;
extern const char* const ShadowFragmentSource;
extern const char* const SkyVertexSource;
extern const char* const SkyFragmentSource;
extern const char* const ParticleVertexSource;
extern const char* const ParticleFragmentSource;
extern const char* const UiVertexSource;
extern const char* const UiFragmentSource;

} // namespace zk::gl
