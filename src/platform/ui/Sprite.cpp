/*
 * Supplies pictures whose size is known at once and whose pixels are produced late. Load reads the
 * image header and shares sprites by path, FromMaker stores a function, and FromPixels builds its
 * texture immediately. Texture access goes through Decoded, which fills _texture once and returns
 * that same texture afterwards.
 */
#include "platform/ui/Sprite.h"

#include "platform/core/Log.h"

#include <stb_image.h>

#include <unordered_map>

namespace zk {

namespace {
// The cache holds shared ownership, so a loaded sprite lives until ClearCache even if nobody else
// uses it. After clearing, existing holders keep their sprite, and the next Load of that path
// makes a new one.
std::unordered_map<std::string, std::shared_ptr<Sprite>>& Cache()
{
    static std::unordered_map<std::string, std::shared_ptr<Sprite>> cache;
    return cache;
}
} // namespace

Sprite::Sprite(std::shared_ptr<CpuTexture> texture, Vec2 uvMin, Vec2 uvMax)
    : _texture(std::move(texture)), _width(_texture->Width()), _height(_texture->Height()), _uvMin(uvMin),
      _uvMax(uvMax)
{
}

Sprite::Sprite(std::string path, int width, int height)
    : _path(std::move(path)), _width(width), _height(height), _uvMin(0.0f), _uvMax(1.0f)
{
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path)
{
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info(path.c_str(), &w, &h, &channels) || w <= 0 || h <= 0) {
        const char* why = stbi_failure_reason();
        Log::Error("Sprite: cannot load \"" + path + "\": " + (why ? why : "not an image"));
        // Failures are not cached, so a later Load of the same path tries the file again.
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(path, w, h);
    cache.emplace(path, sprite);
    return sprite;
}

CpuTexture& Sprite::Decoded() const
{
    if (_texture)
        return *_texture;
    if (_make) {
        // Moved out first: the maker may be large, and runs once.
        PixelMaker make = std::move(_make);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        _make = nullptr;
        std::vector<uint8_t> pixels = make();
        // Four bytes per pixel: a 2 x 3 picture must come back as exactly 24 bytes.
        if (pixels.size() == static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4) {
            _texture = std::make_shared<CpuTexture>(_width, _height, std::move(pixels));
        } else {
            Log::Error("Sprite: a made picture has the wrong size; it shows as transparent");
            _texture = std::make_shared<CpuTexture>(_width, _height);
        }
        return *_texture;
    }
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb_image return four channels whatever the file holds, which the w
    // * h * 4 copy below depends on.
    stbi_uc* data = stbi_load(_path.c_str(), &w, &h, &channels, 4);
    if (data && w == _width && h == _height) {
        _texture = std::make_shared<CpuTexture>(
            w, h, std::vector<uint8_t>(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4));
    } else {
        const char* why = data ? "it changed size since it was listed" : stbi_failure_reason();
        Log::Error("Sprite: cannot decode \"" + _path + "\": " + (why ? why : "unknown error") +
                   "; it shows as transparent");
        // Storing a blank texture of the announced size also means that the failed decode is not
        // repeated, or logged again, on the next use.
        _texture = std::make_shared<CpuTexture>(_width, _height);
    }
    // The pixels were copied into the vector, and data is also non-null when only the size
    // differed, so it is freed here for both branches.
    if (data)
        stbi_image_free(data);
    return *_texture;
}

std::shared_ptr<Sprite> Sprite::FromMaker(int width, int height, PixelMaker make)
{
    auto sprite = std::make_shared<Sprite>(std::string(), width, height);
    sprite->_make = std::move(make);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, const uint8_t* rgba)
{
    // Copies the pixels, so the caller may release its buffer after the call.
    std::vector<uint8_t> pixels(rgba, rgba + static_cast<size_t>(width) * height * 4);
    auto tex = std::make_shared<CpuTexture>(width, height, std::move(pixels));
    return std::make_shared<Sprite>(std::move(tex), Vec2(0.0f), Vec2(1.0f));
}

void Sprite::ClearCache() { Cache().clear(); }

Vec2 Sprite::PixelSize() const
{
    // UVs from 0.25 to 0.75 across a 200 pixel wide texture give a width of 100.
    return (_uvMax - _uvMin) * Vec2(static_cast<float>(_width), static_cast<float>(_height));
}

} // namespace zk
