#pragma once
// TextureStore on the GPU: ids are GL texture names. Id 0 is the 1x1 white
// texture that untextured UI and meshes sample.

#include "platform/render/TextureStore.h"

#include "platform/render/gl/GlApi.h"

#include <unordered_set>

namespace zk::gl {

class GlTextureStore final : public TextureStore {
public:
    GlTextureStore();
    ~GlTextureStore() override;
    GlTextureStore(const GlTextureStore&) = delete;
    GlTextureStore& operator=(const GlTextureStore&) = delete;

    uint32_t Create(int width, int height, const uint8_t* rgba) override;
    void Update(uint32_t id, int x, int y, int w, int h, const uint8_t* rgba) override;
    void Destroy(uint32_t id) override;

    // The GL texture to bind for a store id; unknown ids give the white texture.
    GLuint Resolve(uint32_t id) const;
    size_t Count() const { return _live.size(); }

private:
    GLuint _white = 0;
    std::unordered_set<uint32_t> _live;
};

} // namespace zk::gl
