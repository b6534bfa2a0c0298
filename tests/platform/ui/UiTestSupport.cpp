/*
 * Stands in for the graphics side of the UI in tests: textures are kept in memory and a draw list
 * is painted on the CPU into an RGBA image that can be counted or saved. Rasterise looks up each
 * command's texture by the id that Create gave out, so the list and the store passed to it must
 * belong together. Two helpers build the canvases and rectangles that the tests start from.
 */
#include "UiTestSupport.h"

#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zk::test {

// Copies width * height * 4 bytes, so the caller's buffer may go away afterwards. Rasterise reads
// texture 0 as untextured, so an id given out here must not be 0.
uint32_t MemoryTextureStore::Create(int width, int height, const uint8_t* rgba)
{
    ++Creates;
    uint32_t id = ++_next;
    Textures[id] = {width, height, std::vector<uint8_t>(rgba, rgba + static_cast<size_t>(width) * height * 4)};
    return id;
}

// The source rows are packed w pixels apart while the target rows are t.Width apart, hence a copy
// per row. In a texture 8 wide, x 2 and y 3 start at byte (3 * 8 + 2) * 4 = 104. The region must
// lie inside the texture, and at() throws for an unknown id.
void MemoryTextureStore::Update(uint32_t id, int x, int y, int w, int h, const uint8_t* rgba)
{
    ++Updates;
    Texture& t = Textures.at(id);
    for (int row = 0; row < h; ++row)
        std::memcpy(&t.Rgba[(static_cast<size_t>(y + row) * t.Width + x) * 4], rgba + static_cast<size_t>(row) * w * 4,
                    static_cast<size_t>(w) * 4);
}

// The right and bottom bounds are exclusive, and the region is cut to the image, so an empty or
// outside region gives 0. One channel above the threshold is enough; alpha is not considered.
int RasterImage::CountLit(int x0, int y0, int x1, int y1, int threshold) const
{
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(Height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(Width, x1); ++x) {
            const uint8_t* p = At(x, y);
            if (p[0] > threshold || p[1] > threshold || p[2] > threshold)
                ++n;
        }
    return n;
}

bool RasterImage::WritePng(const std::string& path) const
{
    return stbi_write_png(path.c_str(), Width, Height, 4, Rgba.data(), Width * 4) != 0;
}

// Paints commands in list order, so later ones cover earlier ones. The image starts as opaque
// black and blending leaves its alpha at 255.
RasterImage Rasterise(const UiDrawList& list, const MemoryTextureStore& store, int width, int height)
{
    RasterImage img{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
    for (size_t i = 3; i < img.Rgba.size(); i += 4)
        img.Rgba[i] = 255;
    for (const UiDrawCommand& cmd : list.Commands) {
        const MemoryTextureStore::Texture* tex = nullptr;
        if (cmd.Texture != 0) {
            auto it = store.Textures.find(cmd.Texture);
            // A command whose texture isn't in the store is left out rather than painted in plain
            // colour.
            if (it == store.Textures.end())
                continue;
            tex = &it->second;
        }
        int cx0 = 0, cy0 = 0, cx1 = width, cy1 = height;
        // A width of zero or less means no clipping. Otherwise the rectangle is cut to the image:
        // ClipX -10 with width 50 leaves columns 0 to 39.
        if (cmd.ClipWidth > 0) {
            cx0 = std::max(0, cmd.ClipX), cy0 = std::max(0, cmd.ClipY);
            cx1 = std::min(width, cmd.ClipX + cmd.ClipWidth), cy1 = std::min(height, cmd.ClipY + cmd.ClipHeight);
        }
        for (uint32_t k = cmd.FirstIndex; k + 3 <= cmd.FirstIndex + cmd.IndexCount; k += 3) {
            const UiVertex& a = list.Vertices[list.Indices[k]];
            const UiVertex& b = list.Vertices[list.Indices[k + 1]];
            const UiVertex& c = list.Vertices[list.Indices[k + 2]];
            // Twice the signed area. Dividing the weights by it cancels the sign, so either
            // winding is painted; nearly flat triangles are skipped to avoid dividing by zero.
            float area = (b.Position.x - a.Position.x) * (c.Position.y - a.Position.y) -
                         (c.Position.x - a.Position.x) * (b.Position.y - a.Position.y);
            if (std::abs(area) < 1e-6f)
                continue;
            int x0 = std::max(cx0, static_cast<int>(std::floor(std::min({a.Position.x, b.Position.x, c.Position.x}))));
            int x1 = std::min(cx1, static_cast<int>(std::ceil(std::max({a.Position.x, b.Position.x, c.Position.x}))));
            int y0 = std::max(cy0, static_cast<int>(std::floor(std::min({a.Position.y, b.Position.y, c.Position.y}))));
            int y1 = std::min(cy1, static_cast<int>(std::ceil(std::max({a.Position.y, b.Position.y, c.Position.y}))));
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    // Sampled at the pixel's centre. For corners (0,0), (10,0), (0,10) the area is
                    // 100, and pixel (2,3) gets weights 0.40, 0.25 and 0.35: all non-negative, so
                    // it is inside.
                    Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                    float w0 = ((b.Position.x - p.x) * (c.Position.y - p.y) - (c.Position.x - p.x) * (b.Position.y - p.y)) / area;
                    float w1 = ((c.Position.x - p.x) * (a.Position.y - p.y) - (a.Position.x - p.x) * (c.Position.y - p.y)) / area;
                    float w2 = 1.0f - w0 - w1;
                    if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f)
                        continue;
                    Vec2 uv = a.Uv * w0 + b.Uv * w1 + c.Uv * w2;
                    float texel[4] = {1.0f, 1.0f, 1.0f, 1.0f};
                    if (tex) {
                        // Nearest texel, without filtering. The clamp matters at the far edge: u =
                        // 1 in a texture 64 wide gives 64, which becomes 63.
                        int tx = std::clamp(static_cast<int>(uv.x * tex->Width), 0, tex->Width - 1);
                        int ty = std::clamp(static_cast<int>(uv.y * tex->Height), 0, tex->Height - 1);
                        const uint8_t* t = &tex->Rgba[(static_cast<size_t>(ty) * tex->Width + tx) * 4];
                        for (int ch = 0; ch < 4; ++ch)
                            texel[ch] = t[ch] / 255.0f;
                    }
                    uint32_t col = a.Color; // flat colour per shape is enough here
                    float src[4];
                    // Red is in the lowest byte and alpha in the highest.
                    for (int ch = 0; ch < 4; ++ch)
                        src[ch] = static_cast<float>((col >> (8 * ch)) & 0xFF) / 255.0f * texel[ch];
                    uint8_t* d = &img.Rgba[(static_cast<size_t>(y) * width + x) * 4];
                    // Colour is not premultiplied, so it is scaled by its alpha here. White with
                    // alpha 0x80 over black gives 128.
                    for (int ch = 0; ch < 3; ++ch)
                        d[ch] = static_cast<uint8_t>(std::lround(src[ch] * src[3] * 255.0f + d[ch] * (1.0f - src[3])));
                }
        }
    }
    return img;
}

// Lives in the active scene, so an engine must already exist.
GameObject& MakeCanvas(const char* name, int sortOrder)
{
    GameObject& go = SceneManager::Active().CreateObject(name);
    go.AddComponent<Canvas>().SortOrder = sortOrder;
    return go;
}

// Anchor, pivot, size and position share one type, so swapped arguments still compile. With anchor
// and pivot at 0.5 under a 1920 by 1080 canvas, position {-300, 0} puts the centre at (660, 540).
GameObject& MakeRect(GameObject& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position)
{
    GameObject& go = SceneManager::Active().CreateObject(name, &parent.transform());
    go.AddComponent<RectTransform>().Place(anchor, pivot, size, position);
    return go;
}

} // namespace zk::test
