#include "platform/render/gl/GlApi.h"

#define ZK_GL_DEFINE(type, name) type zk_##name = nullptr;
ZK_GL_FUNCTIONS(ZK_GL_DEFINE)
#undef ZK_GL_DEFINE

namespace zk::gl {

int LoadGlFunctions(void* (*lookup)(const char* name))
{
    int missing = 0;
    // #name is the driver's own spelling (stringising does not expand the name's macro).
#define ZK_GL_LOAD(type, name)                          \
    zk_##name = reinterpret_cast<type>(lookup(#name)); \
    missing += zk_##name == nullptr ? 1 : 0;
    ZK_GL_FUNCTIONS(ZK_GL_LOAD)
#undef ZK_GL_LOAD
    return missing;
}

} // namespace zk::gl
