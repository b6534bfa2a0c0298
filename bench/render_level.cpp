// Draw calls, triangles and frame time of a real campaign level: the game's
// own scene builder makes the level, the built-in player plays it, and every
// other tick the GL renderer draws the world, the shadow map and the HUD at
// 1280x720. Sixty simulated seconds per level; the counters are the median and
// the maximum over those frames. Needs a display: run it under xvfb-run -a.
//   xvfb-run -a build/release/bench/bench_render_level
//   --level-screenshot=DIR  also writes each level's last frame as DIR/level_N.png
//   --level-seconds=S       simulated seconds per level (default 60)

#include "vocab/Constants.h"
#include "platform/app/FrameLog.h"
#include "platform/app/Screenshot.h"
#include "platform/app/UiBridge.h"
#include "platform/app/UiSystemBackend.h"
#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/render/TextureStore.h"
#include "platform/render/gl/GlRenderer.h"
#include "scenes/SceneRegistry.h"
#include "support/AutoplayLevel.h"

#include <benchmark/benchmark.h>
#include "platform/render/gl/GlApi.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace zk;

std::string g_screenshotDir;
double g_seconds = 60.0;

constexpr int TicksPerFrame = 2;

void RenderLevel(benchmark::State& state)
{
    const int level = int(state.range(0));
    Log::SetStderrEnabled(false);
    Engine engine;
    AppOptions o;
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
    TextureStore::SetCurrent(&renderer.Textures());
    UiBridge::SetBackend(&UiSystemBackend::Instance());
    const Vec2 size = window.DrawableSize();
    Screen::Set(size);
    zarvok::RegisterScenes();
    zarvok::test::PrepareAutoplay(level);
    SceneManager::LoadSceneNow(zarvok::Constants::GameScene);

    UiDrawList ui;
    FrameLog log;
    int64_t rebuilt = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int t = 0; t < TicksPerFrame; ++t)
            engine.Tick();
        UiBridge::BuildDrawList(ui, size);
        renderer.Render(size, &ui);
        window.Swap();
        glFinish();
        log.Add(renderer.Stats(), std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        rebuilt += renderer.Stats().MergedRebuilt;
    }
    const FrameSummary s = log.Summarise();
    state.counters["draws_median"] = s.DrawCallsMedian;
    state.counters["draws_max"] = s.DrawCallsMax;
    state.counters["tris_median"] = double(s.TrianglesMedian);
    state.counters["tris_max"] = double(s.TrianglesMax);
    state.counters["frame_ms_median"] = s.FrameMsMedian;
    state.counters["frame_ms_p90"] = s.FrameMsP90;
    const RenderStats& last = renderer.Stats();
    state.counters["last_batches"] = last.Batches;
    state.counters["last_shadow_batches"] = last.ShadowBatches;
    state.counters["last_ui_draws"] = last.UiDrawCalls;
    state.counters["last_objects"] = last.Instances;
    state.counters["last_merged"] = last.Merged;
    state.counters["merges"] = double(rebuilt); // merged meshes remade over the run
    if (!g_screenshotDir.empty()) {
        std::vector<uint8_t> px;
        renderer.ReadPixels(int(size.x), int(size.y), px);
        std::string error;
        if (!WritePng(g_screenshotDir + "/level_" + std::to_string(level) + ".png", int(size.x), int(size.y), px, error))
            state.SkipWithError(error.c_str());
    }
    SceneManager::Shutdown();
    UiBridge::SetBackend(nullptr);
    TextureStore::SetCurrent(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--level-screenshot=", 19) == 0)
            g_screenshotDir = argv[i] + 19;
        else if (std::strncmp(argv[i], "--level-seconds=", 16) == 0)
            g_seconds = std::atof(argv[i] + 16);
        else
            rest.push_back(argv[i]);
    }
    const auto frames = benchmark::IterationCount(std::max(1.0, g_seconds * 60.0 / TicksPerFrame));
    benchmark::RegisterBenchmark("RenderLevel", RenderLevel)
        ->Arg(33)
        ->Arg(60)
        ->Iterations(frames)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    int n = int(rest.size());
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
