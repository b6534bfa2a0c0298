#include "platform/ui/Sprite.h"

#include "platform/core/Log.h"

#include <stb_image.h>

#include <unordered_map>

namespace zk {

namespace {
std::unordered_map<std::string, std::shared_ptr<Sprite>>& Cache()
{
    static std::unordered_map<std::string, std::shared_ptr<Sprite>> cache;
    return cache;
}
} // namespace

Sprite::Sprite(std::shared_ptr<CpuTexture> texture, Vec2 uvMin, Vec2 uvMax)
    : _texture(std::move(texture)), _uvMin(uvMin), _uvMax(uvMax)
{
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path)
{
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::Error("Sprite: cannot load \"" + path + "\": " + stbi_failure_reason());
        return nullptr;
    }
    auto sprite = FromPixels(w, h, data);
    stbi_image_free(data);
    cache.emplace(path, sprite);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, const uint8_t* rgba)
{
    std::vector<uint8_t> pixels(rgba, rgba + static_cast<size_t>(width) * height * 4);
    auto tex = std::make_shared<CpuTexture>(width, height, std::move(pixels));
    return std::make_shared<Sprite>(std::move(tex), Vec2(0.0f), Vec2(1.0f));
}

void Sprite::ClearCache() { Cache().clear(); }

Vec2 Sprite::PixelSize() const
{
    return (_uvMax - _uvMin) * Vec2(static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height()));
}

} // namespace zk
