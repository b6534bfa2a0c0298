// Draw calls, triangles and frames per second for a test city: buildings,
// a crowd of instanced citizens and a HUD-sized UI draw list, at 1280x720.
// Needs a display (run it under xvfb-run); without one the cases are skipped.
//   --city-screenshot=FILE  also writes the first case's frame as a PNG.

#include "platform/app/Screenshot.h"
#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/Screen.h"
#include "platform/render/Sky.h"
#include "platform/render/gl/GlRenderer.h"

#include <benchmark/benchmark.h>
#include "platform/render/gl/GlApi.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace zk;

// Renders a generated city with a HUD on top and reports the cost of a frame. RenderCity opens a
// window, starts the renderer, creates the textures, fills the active scene through BuildCity and
// the UI list through BuildHud, then ticks, draws and swaps once per iteration. The order matters:
// the renderer needs the open window, and the HUD needs the texture ids the renderer hands out.
// The path stored here by main decides whether a picture is written after timing.
std::string g_screenshot;

// Returns four building meshes of rising height, which BuildCity shares among all its buildings.
std::vector<MeshPtr> BuildingModels()
{
    std::vector<MeshPtr> out;
    const Vec4 wall[] = {{0.85f, 0.82f, 0.75f, 1}, {0.7f, 0.75f, 0.8f, 1}, {0.9f, 0.7f, 0.6f, 1}, {0.6f, 0.6f, 0.65f, 1}};
    for (int k = 0; k < 4; ++k) {
        ModelBuilder b;
        // Heights are 4, 7, 10 and 13. The band loop below stops short of the roof, giving 1, 3, 4
        // and 6 bands. Bands are 4.1 wide against walls of 4, so they stand out by 0.05 instead of
        // fighting with the wall for the same depth.
        float h = 4.0f + 3.0f * float(k);
        b.Add(Primitives::Box({4, h, 4}), {0, h * 0.5f, 0}, IdentityQuat(), Vec3(1), wall[k]);
        // Window bands and a roof, so each model is a few parts in one mesh.
        for (float y = 1.5f; y < h - 1.0f; y += 2.0f)
            b.Add(Primitives::Box({4.1f, 0.6f, 4.1f}), {0, y, 0}, IdentityQuat(), Vec3(1), {0.25f, 0.35f, 0.5f, 1});
        // Even models get a four-sided cone as a pyramid roof. The half diagonal of a 4 by 4 roof
        // is about 2.83, so after the 45 degree turn a radius of 2.9 just reaches past the
        // corners. Odd models get a small cylinder set off centre.
        if (k % 2 == 0)
            b.Add(Primitives::Cone(2.9f, 2.0f, 4), {0, h + 1.0f, 0}, QuatFromEuler({0, 45, 0}), Vec3(1),
                  {0.6f, 0.2f, 0.15f, 1});
        else
            b.Add(Primitives::Cylinder(0.6f, 1.5f, 8), {1, h + 0.75f, 1}, IdentityQuat(), Vec3(1), {0.5f, 0.5f, 0.5f, 1});
        out.push_back(b.Build());
    }
    return out;
}

MeshPtr CitizenModel()
{
    ModelBuilder b;
    b.Add(Primitives::Capsule(0.25f, 1.2f, 8, 2), {0, 0.6f, 0});
    b.Add(Primitives::Sphere(0.2f, 8, 6), {0, 1.4f, 0}, IdentityQuat(), Vec3(1), {1.0f, 0.85f, 0.7f, 1});
    return b.Build();
}

// Transforms of the crowd in creation order, for the frame loop to move. They belong to the
// scene's objects, so they must not be used after the scene is shut down.
struct City {
    std::vector<Transform*> Citizens;
};

City BuildCity(Scene& s, int buildings, int citizens)
{
    City city;
    GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 45, -55});
    cam.transform().LookAt({0, 0, 5});
    cam.AddComponent<Camera>().FieldOfView = 50.0f;
    GameObject& sun = s.CreateObject("Directional Light");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<Light>().ShadowDistance = 60.0f;
    s.CreateObject("Sky").AddComponent<Sky>(SkyMode::Day);
    s.CreateObject("Ground").AddComponent<MeshRenderer>(Primitives::Plane({400, 400}),
                                                        Material{{0.35f, 0.55f, 0.3f, 1}});
    auto models = BuildingModels();
    const int columns = 20;
    for (int i = 0; i < buildings; ++i) {
        GameObject& b = s.CreateObject("Building");
        int cx = i % columns, cz = i / columns;
        // Columns run from x = -80 to 72 and rows start at z = -20, both 8 apart. More buildings
        // only add rows: 200 make 10 rows, 800 make 40.
        b.transform().SetPosition({float(cx - columns / 2) * 8.0f, 0, float(cz) * 8.0f - 20.0f});
        // 37 leaves 1 when divided by 4, so the turn follows i % 4, just as the model does. Model
        // 3, for example, is always turned by 270 degrees.
        b.transform().SetEulerAngles({0, float((i * 37) % 4) * 90.0f, 0});
        b.AddComponent<MeshRenderer>(models[size_t(i) % models.size()]);
    }
    MeshPtr citizen = CitizenModel();
    for (int i = 0; i < citizens; ++i) {
        GameObject& c = s.CreateObject("Citizen");
        // Citizens walk the streets between the blocks.
        c.transform().SetPosition({float(i % 40) * 2.0f - 40.0f + 4.0f, 0, float((i / 40) % 12) * 8.0f - 16.0f});
        auto& r = c.AddComponent<MeshRenderer>(citizen);
        // The cycles of 7, 5 and 3 give 105 different colours before they repeat, all on the one
        // shared mesh.
        r.SetColor({0.3f + 0.1f * float(i % 7), 0.3f + 0.08f * float(i % 5), 0.8f - 0.1f * float(i % 3), 1});
        city.Citizens.push_back(&c.transform());
    }
    GameObject& fx = s.CreateObject("Blood");
    fx.transform().SetPosition({0, 1, 0});
    ParticleSettings burst;
    burst.Loop = true;
    burst.Burst = 40;
    burst.ColorStart = {0.8f, 0.05f, 0.05f, 1};
    fx.AddComponent<ParticleSystem>(burst).Play();
    return city;
}

// A HUD's worth of UI: panels, icons from a few textures and text from a glyph atlas.
void BuildHud(UiDrawList& ui, const std::vector<uint32_t>& textures)
{
    // Appends one rectangle as four corners, two triangles and its own draw command. Both offsets
    // are read before their lists grow, since the indices and the command must point at the new
    // entries. The whole HUD makes 159 such commands.
    auto quad = [&](Vec2 a, Vec2 b, uint32_t tex, uint32_t color) {
        auto base = uint32_t(ui.Vertices.size());
        ui.Vertices.push_back({{a.x, a.y}, {0, 0}, color});
        ui.Vertices.push_back({{b.x, a.y}, {1, 0}, color});
        ui.Vertices.push_back({{b.x, b.y}, {1, 1}, color});
        ui.Vertices.push_back({{a.x, b.y}, {0, 1}, color});
        auto first = uint32_t(ui.Indices.size());
        ui.Indices.insert(ui.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        ui.Commands.push_back({tex, first, 6});
    };
    // Three panels in a row at the top and three at the bottom, in pixels for a 1280x720 picture:
    // the third starts at x = 860 and ends at 1260. Icons use textures 0 to 3, labels 4 and the
    // rank list 5, so the caller must supply at least six.
    for (int p = 0; p < 6; ++p) {
        Vec2 at(20.0f + float(p % 3) * 420.0f, p < 3 ? 20.0f : 620.0f);
        quad(at, at + Vec2(400, 80), 0, 0xa0202020u);                           // panel
        quad(at + Vec2(8), at + Vec2(72), textures[size_t(p) % 4], 0xffffffffu); // icon
        for (int g = 0; g < 24; ++g)                                            // label
            quad(at + Vec2(90.0f + float(g) * 12.0f, 30), at + Vec2(100.0f + float(g) * 12.0f, 50), textures[4],
                 0xffffffffu);
    }
    quad({440, 110}, {840, 130}, 0, 0xff3030ffu); // growth bar
    quad({1100, 200}, {1260, 560}, textures[5], 0xffffffffu); // rank list
    quad({60, 450}, {260, 650}, textures[0], 0x80ffffffu);   // joystick
}

void RenderCity(benchmark::State& state)
{
    const int buildings = int(state.range(0)), citizens = int(state.range(1));
    Log::SetStderrEnabled(false);
    Engine engine;
    AppOptions o;
    o.Width = 1280;
    o.Height = 720;
    // With vertical sync on, the frame rate would be held to that of the display.
    o.VSync = false;
    Window window;
    std::string why;
    if (!window.Open(o, why)) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    gl::GlRenderer renderer;
    if (!renderer.Init(window.Dialect())) {
        state.SkipWithError("renderer did not start");
        return;
    }
    std::vector<uint32_t> textures;
    std::vector<uint8_t> texels(64 * 64 * 4);
    // Shifting the byte pattern by 50 per texture makes the six differ. Every fourth byte is
    // forced to 255, which leaves the texels fully opaque.
    for (int t = 0; t < 6; ++t) {
        for (size_t i = 0; i < texels.size(); ++i)
            texels[i] = uint8_t((i * 7 + size_t(t) * 50) & 0xff) | (i % 4 == 3 ? 0xff : 0);
        textures.push_back(renderer.Textures().Create(64, 64, texels.data()));
    }
    City city = BuildCity(SceneManager::Active(), buildings, citizens);
    UiDrawList hud;
    BuildHud(hud, textures);
    Vec2 size = window.DrawableSize();
    Screen::Set(size);
    // One tick before the loop keeps first-time work on the new scene out of the measured frames.
    engine.Tick();

    uint64_t frame = 0;
    for (auto _ : state) {
        // The crowd moves every frame, as citizens do.
        for (size_t i = 0; i < city.Citizens.size(); ++i) {
            Vec3 p = city.Citizens[i]->Position();
            // A citizen steps one way on even frames and back on odd ones, with neighbours going
            // opposite ways. Every transform changes each frame, yet the crowd doesn't drift, so
            // long and short runs draw nearly the same picture.
            p.x += ((i + frame) % 2 ? 0.02f : -0.02f);
            city.Citizens[i]->SetPosition(p);
        }
        engine.Tick();
        renderer.Render(size, &hud);
        window.Swap();
        // Waits until the GPU has finished; otherwise an iteration would measure little more than
        // queueing the commands.
        glFinish();
        ++frame;
    }
    // These counters describe the last timed frame only, and are copied before the screenshot
    // below renders again. The fps value is iterations divided by elapsed time: 600 frames in 3
    // seconds give 200.
    const RenderStats& s = renderer.Stats();
    state.counters["draws"] = s.DrawCalls;
    state.counters["ui_draws"] = s.UiDrawCalls;
    state.counters["batches"] = s.Batches;
    state.counters["shadow_batches"] = s.ShadowBatches;
    state.counters["objects_drawn"] = s.Instances;
    state.counters["triangles"] = double(s.Triangles);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // The building count identifies the first case, so it must match the first Args entry below.
    // The frame is drawn again because the back buffer's contents are undefined after a swap.
    if (!g_screenshot.empty() && buildings == 200) {
        renderer.Render(size, &hud);
        std::vector<uint8_t> px;
        renderer.ReadPixels(int(size.x), int(size.y), px);
        std::string error;
        if (!WritePng(g_screenshot, int(size.x), int(size.y), px, error))
            state.SkipWithError(error.c_str());
    }
    SceneManager::Shutdown();
}

// Wall time is used because waiting for the GPU doesn't show fully in CPU time; the fps rate
// relies on it too.
BENCHMARK(RenderCity)->Args({200, 300})->Args({400, 600})->Args({800, 1200})->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        // 18 is the length of the flag with its equals sign, so the rest is the path. Other
        // arguments, program name included, go on to the benchmark library in their old order.
        if (std::strncmp(argv[i], "--city-screenshot=", 18) == 0)
            g_screenshot = argv[i] + 18;
        else
            rest.push_back(argv[i]);
    }
    int n = int(rest.size());
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
