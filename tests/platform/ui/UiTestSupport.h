#pragma once
// Helpers of the UI tests: a texture store that keeps what is uploaded, a
// small software rasteriser of the UI draw list (to check what a frame would
// show without a GPU), and builders of common UI objects.

#include "platform/core/GameObject.h"
#include "platform/render/TextureStore.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/RectTransform.h"

#include <map>
#include <string>
#include <vector>

namespace zk::test {

class MemoryTextureStore final : public TextureStore {
public:
    struct Texture {
        int Width = 0, Height = 0;
        std::vector<uint8_t> Rgba;
    };
    MemoryTextureStore() { TextureStore::SetCurrent(this); }
    ~MemoryTextureStore() override { TextureStore::SetCurrent(nullptr); }

    uint32_t Create(int width, int height, const uint8_t* rgba) override;
    void Update(uint32_t id, int x, int y, int w, int h, const uint8_t* rgba) override;
    void Destroy(uint32_t id) override { Textures.erase(id); }

    std::map<uint32_t, Texture> Textures;
    int Creates = 0;
    int Updates = 0;

private:
    uint32_t _next = 100;
};

// RGBA image of the draw list over a black background (straight alpha blend,
// nearest texel), enough to see where things land.
struct RasterImage {
    int Width = 0, Height = 0;
    std::vector<uint8_t> Rgba;
    const uint8_t* At(int x, int y) const { return &Rgba[(static_cast<size_t>(y) * Width + x) * 4]; }
    // Pixels whose red, green or blue exceeds `threshold`, inside a box.
    int CountLit(int x0, int y0, int x1, int y1, int threshold = 64) const;
    bool WritePng(const std::string& path) const;
};
RasterImage Rasterise(const UiDrawList& list, const MemoryTextureStore& store, int width, int height);

GameObject& MakeCanvas(const char* name = "Canvas", int sortOrder = 0);
// A child with a RectTransform placed by anchor/pivot/size/position.
GameObject& MakeRect(GameObject& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position);

} // namespace zk::test
