/*
 * Uploads RGBA8 images as GL textures and keeps in _live the names handed out. Update, Destroy and
 * Resolve look an id up there first, so a name this store did not issue never reaches GL. The
 * white texture stays out of the set, so callers can neither overwrite nor delete it.
 */
#include "platform/render/gl/GlTextureStore.h"

#include "platform/core/Log.h"

namespace zk::gl {
namespace {

GLuint MakeTexture(int w, int h, const uint8_t* rgba)
{
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Alignment is context state: a leftover value of 8 would misread rows of odd width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The default filter expects mipmaps; with level 0 alone the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

} // namespace

GlTextureStore::GlTextureStore()
{
    const uint8_t white[4] = {255, 255, 255, 255};
    _white = MakeTexture(1, 1, white);
}

GlTextureStore::~GlTextureStore()
{
    // Needs the GL context still current.
    for (uint32_t id : _live) {
        GLuint t = id;
        glDeleteTextures(1, &t);
    }
    glDeleteTextures(1, &_white);
}

uint32_t GlTextureStore::Create(int width, int height, const uint8_t* rgba)
{
    if (width <= 0 || height <= 0) {
        Log::Error("TextureStore: refused a texture of " + std::to_string(width) + "x" + std::to_string(height));
        // Not in _live, so later Update and Destroy calls on it do nothing.
        return _white;
    }
    GLuint t = MakeTexture(width, height, rgba);
    _live.insert(t);
    return t;
}

void GlTextureStore::Update(uint32_t id, int x, int y, int w, int h, const uint8_t* rgba)
{
    if (!_live.count(id) || w <= 0 || h <= 0 || !rgba)
        return;
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlTextureStore::Destroy(uint32_t id)
{
    if (_live.erase(id)) {
        GLuint t = id;
        glDeleteTextures(1, &t);
    }
}

GLuint GlTextureStore::Resolve(uint32_t id) const { return id != 0 && _live.count(id) ? id : _white; }

} // namespace zk::gl
