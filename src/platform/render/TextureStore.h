#pragma once
// Textures made on the CPU (glyph atlases, sprites, flags). The renderer
// uploads them to the GPU; headless runs use the null store, which only hands
// out ids. Set once by the front end; the null store is there by default.

#include <cstdint>

namespace zk {

class TextureStore {
public:
    virtual ~TextureStore() = default;
    // `rgba` is Width*Height*4 bytes, rows top to bottom. Returns a non-zero id.
    virtual uint32_t Create(int width, int height, const uint8_t* rgba) = 0;
    // Replaces a sub-rectangle; `rgba` is w*h*4 bytes.
    virtual void Update(uint32_t id, int x, int y, int w, int h, const uint8_t* rgba) = 0;
    virtual void Destroy(uint32_t id) = 0;

    static TextureStore& Current();
    // nullptr restores the null store. The caller keeps ownership.
    static void SetCurrent(TextureStore* store);
    // Changes on every SetCurrent: textures made in an earlier store are
    // created again (a new store may reuse an old one's address).
    static uint64_t Generation();
};

} // namespace zk
