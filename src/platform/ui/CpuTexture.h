#pragma once
// An RGBA image kept on the CPU and mirrored into the current TextureStore.
// Changes are collected into one dirty rectangle and uploaded on Flush; if the
// front end swaps the store (headless to GL), the whole image is uploaded again.

#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

namespace zk {

class TextureStore;

class CpuTexture {
public:
    CpuTexture(int width, int height);
    CpuTexture(int width, int height, std::vector<uint8_t> rgba);
    ~CpuTexture();
    CpuTexture(const CpuTexture&) = delete;
    CpuTexture& operator=(const CpuTexture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    // Writes w*h RGBA pixels at (x, y) and marks them for upload.
    void Write(int x, int y, int w, int h, const uint8_t* rgba);
    // Uploads pending changes; returns the id in the current store.
    uint32_t Flush();
    // Times the pixels went to a store (whole or in part): tests read it to see
    // that nothing is uploaded when nothing changed.
    uint64_t UploadCount() const { return _uploads; }

    // Marks an opaque white texel, so that plain-colour shapes drawn next to
    // this texture's can share its draw call (text beside its panels).
    void SetWhiteTexel(int x, int y) { _whiteTexel = {x, y}; }
    // The uv of the white texel of the texture with id `id` in the current store.
    static bool WhiteUvFor(uint32_t id, float& u, float& v);
    // Marks where the rounded-box masks (UiShapes) were stamped, so that boxes
    // drawn next to this texture's shapes share its draw call too.
    void SetShapeBlock(int x, int y) { _shapeBlock = {x, y}; }
    // Texel origin of the shape block and the texture's size, of the texture with id `id`.
    static bool ShapeBlockFor(uint32_t id, Vec2& origin, Vec2& size);

private:
    int _width, _height;
    std::vector<uint8_t> _pixels;
    TextureStore* _store = nullptr;
    uint64_t _generation = 0;
    uint32_t _id = 0;
    int _dirtyX0, _dirtyY0, _dirtyX1, _dirtyY1;
    uint64_t _uploads = 0;
    struct { int X = -1, Y = -1; } _whiteTexel;
    struct { int X = -1, Y = -1; } _shapeBlock;
};

} // namespace zk
