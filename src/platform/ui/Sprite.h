#pragma once
// A picture for UI images: a texture and the part of it to show. PNGs are
// loaded with stb_image and shared by path, so a flag used by ten markers is
// decoded once; and only when its pixels are first needed (drawn), since the
// menu lists some 250 flags of which a match shows ten.

#include "platform/core/Math.h"
#include "platform/ui/CpuTexture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zk {

class Sprite {
public:
    Sprite(std::shared_ptr<CpuTexture> texture, Vec2 uvMin, Vec2 uvMax);
    // A whole image file, decoded on first use.
    Sprite(std::string path, int width, int height);

    // nullptr (and a logged error) when the file cannot be read or is not an
    // image. Only the header is read here; should the pixels fail to decode
    // later, that is logged and the sprite shows as transparent.
    static std::shared_ptr<Sprite> Load(const std::string& path);
    // The whole of an RGBA image, w*h*4 bytes.
    static std::shared_ptr<Sprite> FromPixels(int width, int height, const uint8_t* rgba);
    // A width x height picture whose RGBA pixels `make` returns when they are
    // first needed (drawn or read), so a picture made in code costs nothing
    // on a run that never shows it. A result of the wrong size is logged and
    // shows as transparent.
    using PixelMaker = std::function<std::vector<uint8_t>()>;
    static std::shared_ptr<Sprite> FromMaker(int width, int height, PixelMaker make);
    static void ClearCache();

    // Texture id in the current store (uploads on first use).
    uint32_t TextureId() const { return Decoded().Flush(); }
    const CpuTexture& Texture() const { return Decoded(); }
    Vec2 UvMin() const { return _uvMin; }
    Vec2 UvMax() const { return _uvMax; }
    // Size in pixels of the shown part.
    Vec2 PixelSize() const;

private:
    CpuTexture& Decoded() const;

    mutable std::shared_ptr<CpuTexture> _texture; // made from _path or _make on first use
    mutable PixelMaker _make;                      // dropped once it has run
    std::string _path;
    int _width = 0, _height = 0;
    Vec2 _uvMin, _uvMax;
};

} // namespace zk
