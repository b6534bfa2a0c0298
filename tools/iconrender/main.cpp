// iconrender: renders the game's icons from its own zarvok model, offscreen.
//   iconrender --out DIR [--sizes 16,32,...]   writes DIR/<N>x<N>/zarvok.png
// One 512-pixel picture is drawn (SDL's offscreen video driver when no display
// is set, so the build needs no X server) and scaled down for every size, a
// rounded tile as desktop launchers show them.

#include "platform/app/Screenshot.h"
#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Screen.h"
#include "platform/render/Sky.h"
#include "platform/render/TextureStore.h"
#include "platform/render/gl/GlRenderer.h"
#include "scenes/models/CityGround.h"
#include "scenes/models/ZarvokModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int Master = 512;

struct Picture {
    int Size = 0;
    std::vector<uint8_t> Rgba;
};

// The zarvok of roster id 0, three-quarters from the front, on a street.
void BuildIconScene(zk::Scene& s)
{
    zk::GameObject& root = s.CreateObject("Zarvok");
    root.transform().SetEulerAngles({0, 200, 0});
    zarvok::models::ZarvokParts parts = zarvok::models::BuildZarvok(root, 0);
    const zk::Vec3 e = parts.Extent;
    const float reach = std::max({e.x, e.y, e.z});
    const zk::Vec3 target(0, e.y * 0.5f, 0);

    zk::GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(target + zk::Vec3(0.0f, 0.3f, -1.0f) * (reach * 1.05f));
    cam.transform().LookAt(target);
    auto& c = cam.AddComponent<zk::Camera>();
    c.FieldOfView = 40.0f;
    zk::GameObject& sun = s.CreateObject("Directional Light");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<zk::Light>();
    s.CreateObject("Sky").AddComponent<zk::Sky>(zk::SkyMode::Day);
    zarvok::models::CityGroundLayout ground;
    ground.Size = {reach * 8.0f, reach * 8.0f};
    zarvok::models::BuildCityGround(s.CreateObject("City"), ground);
}

bool RenderMaster(Picture& out, std::string& error)
{
    zk::AppOptions o;
    o.Title = "Zarvok icon";
    o.Width = o.Height = Master;
    o.VSync = false;
    zk::Window window;
    if (!window.Open(o, error))
        return false;
    zk::gl::GlRenderer renderer;
    if (!renderer.Init(window.Dialect())) {
        error = "the renderer cannot start";
        return false;
    }
    zk::TextureStore::SetCurrent(&renderer.Textures());
    {
        zk::Engine engine;
        zk::Screen::Set(window.DrawableSize(), 1.0f);
        BuildIconScene(zk::SceneManager::Active());
        for (int i = 0; i < 3; ++i) // Awake, Start, and a posed first update
            engine.Tick();
        zk::Vec2 d = window.DrawableSize();
        renderer.Render(d, nullptr);
        std::vector<uint8_t> rgba;
        renderer.ReadPixels(int(d.x), int(d.y), rgba);
        // A high-DPI drawable is larger than asked: keep its centre square.
        const int w = int(d.x), h = int(d.y), side = std::min(w, h);
        out.Size = side;
        out.Rgba.resize(size_t(side) * size_t(side) * 4);
        for (int y = 0; y < side; ++y)
            std::copy_n(&rgba[(size_t(y + (h - side) / 2) * size_t(w) + size_t((w - side) / 2)) * 4], size_t(side) * 4,
                        &out.Rgba[size_t(y) * size_t(side) * 4]);
        zk::SceneManager::Shutdown();
    }
    zk::TextureStore::SetCurrent(nullptr);
    return true;
}

// Area average down to `size`, then a rounded tile: corners of radius size/6,
// edges anti-aliased through alpha.
Picture Scale(const Picture& src, int size)
{
    Picture out;
    out.Size = size;
    out.Rgba.assign(size_t(size) * size_t(size) * 4, 0);
    const double step = double(src.Size) / double(size);
    const double radius = double(size) / 6.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int x0 = int(std::floor(x * step)), x1 = std::max(x0 + 1, int(std::floor((x + 1) * step)));
            int y0 = int(std::floor(y * step)), y1 = std::max(y0 + 1, int(std::floor((y + 1) * step)));
            double sum[3] = {0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int k = 0; k < 3; ++k)
                        sum[k] += src.Rgba[(size_t(sy) * size_t(src.Size) + size_t(sx)) * 4 + size_t(k)];
            const double n = double((x1 - x0) * (y1 - y0));
            uint8_t* p = &out.Rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
            for (int k = 0; k < 3; ++k)
                p[k] = uint8_t(std::lround(sum[k] / n));
            // Distance outside the rounded rectangle, from the pixel's centre.
            const double cx = std::clamp(x + 0.5, radius, size - radius), cy = std::clamp(y + 0.5, radius, size - radius);
            const double outside = std::hypot(x + 0.5 - cx, y + 0.5 - cy) - radius;
            p[3] = uint8_t(std::lround(255.0 * std::clamp(0.5 - outside, 0.0, 1.0)));
        }
    return out;
}

std::vector<int> ParseSizes(const std::string& text)
{
    std::vector<int> sizes;
    size_t at = 0;
    while (at <= text.size()) {
        size_t comma = text.find(',', at);
        std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        int n = std::atoi(part.c_str());
        if (n < 8 || n > Master)
            return {};
        sizes.push_back(n);
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    return sizes;
}

} // namespace

int main(int argc, char** argv)
{
    std::string out;
    std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--out")
            out = argv[i + 1];
        else if (a == "--sizes")
            sizes = ParseSizes(argv[i + 1]);
    }
    if (out.empty() || sizes.empty()) {
        std::fprintf(stderr, "usage: iconrender --out DIR [--sizes 16,32,...]  (sizes from 8 to %d)\n", Master);
        return 2;
    }
    zk::Log::SetConsoleLevel(zk::LogLevel::Warning); // the build's output stays quiet
    // No display is needed: build machines have none.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Picture master;
    std::string error;
    if (!RenderMaster(master, error)) {
        std::fprintf(stderr, "iconrender: %s\n", error.c_str());
        return 1;
    }
    for (int size : sizes) {
        Picture icon = Scale(master, size);
        std::string dir = out + "/" + std::to_string(size) + "x" + std::to_string(size);
        if (!zk::WritePng(dir + "/zarvok.png", size, size, icon.Rgba, error)) {
            std::fprintf(stderr, "iconrender: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
