// Cost of building the UI draw list for a full game HUD that does not change
// (labels, bars, icons), and of the same HUD with one counter label changing
// every frame, as the score does in play.

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Fills the scene under one canvas and returns the label of the last panel (i = 49), because each
// pass overwrites the pointer. The scene owns that label, so the pointer must not be used once the
// scene is gone.
zk::Label* BuildHud(zk::Scene& scene)
{
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<zk::Canvas>();
    zk::Label* counter = nullptr;
    // 40 panels with an icon, a bar and a label each, and a 10-row rank list.
    for (int i = 0; i < 50; ++i) {
        auto& panel = scene.CreateObject("Panel" + std::to_string(i), &canvas.transform());
        // Six panels to a row: i % 6 is the column and i / 6 the row. Steps of 310 by 70 leave a
        // gap of 10 around each 300 by 60 panel; panel 49 is in column 1, row 8, at (310, 560).
        panel.AddComponent<zk::RectTransform>().Place({0, 0}, {0, 0}, {300, 60}, {(i % 6) * 310.0f, (i / 6) * 70.0f});
        panel.AddComponent<zk::Image>().Color = {0, 0, 0, 0.5f};
        auto& icon = scene.CreateObject("Icon", &panel.transform());
        icon.AddComponent<zk::RectTransform>().Place({0, 0.5f}, {0, 0.5f}, {50, 50}, {5, 0});
        icon.AddComponent<zk::Image>();
        auto& bar = scene.CreateObject("Bar", &panel.transform());
        bar.AddComponent<zk::RectTransform>().Place({0, 1}, {0, 1}, {240, 8}, {55, -4});
        auto& fill = bar.AddComponent<zk::Image>();
        fill.Fill = zk::FillMethod::Horizontal;
        // A partly filled bar: 0.6 of its 240 width is 144.
        fill.SetFillAmount(0.6f);
        auto& text = scene.CreateObject("Text", &panel.transform());
        text.AddComponent<zk::RectTransform>().Place({0, 0}, {0, 0}, {240, 40}, {60, 5});
        auto& label = text.AddComponent<zk::Label>();
        label.SetFontSize(28);
        // The first ten panels are the rank rows, with ranks from 1 and names from 0, so the first
        // reads "#1 玩家 Player0". The other forty share one text with bold markup. Both kinds mix
        // Chinese and Latin characters.
        label.SetText(i < 10 ? "#" + std::to_string(i + 1) + " 玩家 Player" + std::to_string(i) : "<b>积分</b> 12345");
        counter = &label;
    }
    return counter;
}

void BM_UiFrameUnchanged(benchmark::State& state)
{
    zk::Log::SetStderrEnabled(false);
    zk::Engine engine;
    BuildHud(zk::SceneManager::Active());
    auto& ui = zk::SceneManager::Active().Service<zk::UiSystem>();
    zk::UiDrawList list;
    // One build before timing keeps first-use work, such as rasterising glyphs the font has not
    // drawn yet, out of the measured frames.
    ui.BuildDrawList(list, {1280, 720});
    for (auto _ : state) {
        ui.BuildDrawList(list, {1280, 720});
        benchmark::DoNotOptimize(list.Vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(list.Vertices.size());
    state.counters["commands"] = static_cast<double>(list.Commands.size());
    // With no default font the glyph counter is simply left out of the report.
    if (auto font = zk::FontLibrary::Default())
        state.counters["glyphs_rasterised"] = static_cast<double>(font->RasterisedCount());
}
BENCHMARK(BM_UiFrameUnchanged);

void BM_UiFrameOneCounterChanging(benchmark::State& state)
{
    zk::Log::SetStderrEnabled(false);
    zk::Engine engine;
    zk::Label* counter = BuildHud(zk::SceneManager::Active());
    auto& ui = zk::SceneManager::Active().Service<zk::UiSystem>();
    zk::UiDrawList list;
    int score = 0;
    std::string text;
    for (auto _ : state) {
        // The score wraps after 99999, so the number has one to five digits and the label stays
        // short however many frames run. Building the string and setting it are part of the
        // measured time, along with the draw list.
        text = "<b>积分</b> " + std::to_string(score++ % 100000);
        counter->SetText(text);
        ui.BuildDrawList(list, {1280, 720});
        benchmark::DoNotOptimize(list.Vertices.data());
    }
}
BENCHMARK(BM_UiFrameOneCounterChanging);

} // namespace

BENCHMARK_MAIN();
