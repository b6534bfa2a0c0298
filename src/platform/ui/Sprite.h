#pragma once
// A picture for UI images: a texture and the part of it to show. PNGs are
// loaded with stb_image and shared by path, so a flag used by ten markers is
// decoded once.

#include "platform/core/Math.h"
#include "platform/ui/CpuTexture.h"

#include <memory>
#include <string>
#include <string_view>

namespace zk {

class Sprite {
public:
    Sprite(std::shared_ptr<CpuTexture> texture, Vec2 uvMin, Vec2 uvMax);

    // nullptr (and a logged error) when the file cannot be read or decoded.
    static std::shared_ptr<Sprite> Load(const std::string& path);
    // The whole of an RGBA image, w*h*4 bytes.
    static std::shared_ptr<Sprite> FromPixels(int width, int height, const uint8_t* rgba);
    static void ClearCache();

    // Texture id in the current store (uploads on first use).
    uint32_t TextureId() const { return _texture->Flush(); }
    const CpuTexture& Texture() const { return *_texture; }
    Vec2 UvMin() const { return _uvMin; }
    Vec2 UvMax() const { return _uvMax; }
    // Size in pixels of the shown part.
    Vec2 PixelSize() const;

private:
    std::shared_ptr<CpuTexture> _texture;
    Vec2 _uvMin, _uvMax;
};

} // namespace zk
