/*
 * Keeps RGBA pixels in memory and sends them to the current TextureStore on Flush: the whole image
 * on first use or after a change of store generation, otherwise the bounding box of the Writes
 * since the last upload. A full upload also publishes the white texel and shape block in a
 * process-wide table, which the static lookups read. Marks must therefore be set before that
 * upload, and a shape block is published only together with a white texel.
 */
#include "platform/ui/CpuTexture.h"

#include "platform/render/TextureStore.h"

#include <algorithm>
#include <cstring>

namespace zk {

namespace {
struct WhiteEntry {
    uint32_t Id;
    uint64_t Generation;
    float U, V;
    int ShapeX, ShapeY; // -1 without a shape block
    int Width, Height;
};
std::vector<WhiteEntry>& WhiteTable()
{
    // Never destroyed: textures held by other statics (the default font) outlive any local static.
    static auto* table = new std::vector<WhiteEntry>();
    return *table;
}
} // namespace

bool CpuTexture::WhiteUvFor(uint32_t id, float& u, float& v)
{
    // The id alone is not enough: an entry made for another store generation must not match.
    const uint64_t generation = TextureStore::Generation();
    for (const WhiteEntry& e : WhiteTable())
        if (e.Id == id && e.Generation == generation) {
            u = e.U, v = e.V;
            return true;
        }
    return false;
}

bool CpuTexture::ShapeBlockFor(uint32_t id, Vec2& origin, Vec2& size)
{
    const uint64_t generation = TextureStore::Generation();
    for (const WhiteEntry& e : WhiteTable())
        if (e.Id == id && e.Generation == generation && e.ShapeX >= 0) {
            origin = Vec2(static_cast<float>(e.ShapeX), static_cast<float>(e.ShapeY));
            size = Vec2(static_cast<float>(e.Width), static_cast<float>(e.Height));
            return true;
        }
    return false;
}

CpuTexture::CpuTexture(int width, int height)
    : CpuTexture(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0))
{
}

// `rgba` must hold width * height * 4 bytes, since a full upload reads that many. The dirty
// rectangle starts inside out, so it counts as empty and the first Write sets it exactly.
CpuTexture::CpuTexture(int width, int height, std::vector<uint8_t> rgba)
    : _width(width), _height(height), _pixels(std::move(rgba)), _dirtyX0(width), _dirtyY0(height), _dirtyX1(0),
      _dirtyY1(0)
{
}

CpuTexture::~CpuTexture()
{
    std::erase_if(WhiteTable(), [this](const WhiteEntry& e) { return e.Id == _id && e.Generation == _generation; });
    // The stored pointer is used only while its generation is current; after a swap it may point
    // to a store that is gone.
    if (_id && _generation == TextureStore::Generation())
        _store->Destroy(_id);
}

void CpuTexture::Write(int x, int y, int w, int h, const uint8_t* rgba)
{
    // The rectangle must lie inside the image. Source rows are packed, image rows are `_width`
    // pixels apart, hence the copy by rows.
    for (int row = 0; row < h; ++row)
        std::memcpy(&_pixels[(static_cast<size_t>(y + row) * _width + x) * 4], rgba + static_cast<size_t>(row) * w * 4,
                    static_cast<size_t>(w) * 4);
    _dirtyX0 = std::min(_dirtyX0, x);
    _dirtyY0 = std::min(_dirtyY0, y);
    _dirtyX1 = std::max(_dirtyX1, x + w);
    _dirtyY1 = std::max(_dirtyY1, y + h);
}

uint32_t CpuTexture::Flush()
{
    TextureStore& store = TextureStore::Current();
    if (_generation != TextureStore::Generation() || _id == 0) {
        _store = &store;
        _generation = TextureStore::Generation();
        _id = store.Create(_width, _height, _pixels.data());
        if (_whiteTexel.X >= 0) {
            // Lookups skip entries of other generations, so they are dropped here to keep swaps
            // from growing the table.
            std::erase_if(WhiteTable(), [](const WhiteEntry& e) { return e.Generation != TextureStore::Generation(); });
            // Half a texel is added to hit the texel's centre, where filtering does not mix in its
            // neighbours.
            WhiteTable().push_back({_id, _generation, (static_cast<float>(_whiteTexel.X) + 0.5f) / static_cast<float>(_width),
                                    (static_cast<float>(_whiteTexel.Y) + 0.5f) / static_cast<float>(_height),
                                    _shapeBlock.X, _shapeBlock.Y, _width, _height});
        }
        _dirtyX0 = _width, _dirtyY0 = _height, _dirtyX1 = _dirtyY1 = 0;
        ++_uploads;
        return _id;
    }
    if (_dirtyX1 > _dirtyX0 && _dirtyY1 > _dirtyY0) {
        int w = _dirtyX1 - _dirtyX0, h = _dirtyY1 - _dirtyY0;
        // Update gets no row stride, so the rectangle is packed first. Writes of 4x4 at (10, 10)
        // and 8x8 at (100, 50) upload one 98x48 region.
        std::vector<uint8_t> region(static_cast<size_t>(w) * h * 4);
        for (int row = 0; row < h; ++row)
            std::memcpy(&region[static_cast<size_t>(row) * w * 4],
                        &_pixels[(static_cast<size_t>(_dirtyY0 + row) * _width + _dirtyX0) * 4],
                        static_cast<size_t>(w) * 4);
        store.Update(_id, _dirtyX0, _dirtyY0, w, h, region.data());
        ++_uploads;
        _dirtyX0 = _width, _dirtyY0 = _height, _dirtyX1 = _dirtyY1 = 0;
    }
    return _id;
}

} // namespace zk
