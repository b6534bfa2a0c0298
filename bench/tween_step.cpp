// Cost of one tween step with 1,000 tweens running, by kind, and a count of
// heap allocations per tick in steady state (global operator new replaced).
//
//   build/release/bench/bench_tween_step
// "per_tween" is the time of one tick divided by the number of tweens; the
// empty tick (same objects, no tweens) is the baseline to subtract.

#include "support/CountingAllocator.h"
#include "platform/core/Engine.h"
#include "platform/core/Fadeable.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>


namespace {

using zk::Tweens;
using zk::Vec3;

// Measures how long an engine tick takes with a thousand objects, each carrying one tween of a
// chosen kind, and separately what making and killing one tween costs. BM_TweenStep creates the
// objects, lets Start attach the tweens, runs a warm-up and then times plain ticks while counting
// allocations. The tweens loop without end, so the load stays the same however many iterations are
// run.
constexpr int kTweens = 1000;

// A minimal target for fade tweens, which need something with an opacity to drive. Start adds one
// to each object that gets a fade.
class Fader : public zk::Component, public zk::IFadeable {
public:
    float Opacity() const override { return _o; }
    void SetOpacity(float o) override { _o = o; }

private:
    float _o = 1.0f;
};

// The order matters: Start picks from values 1 to 6 for a mixed run, so the six real kinds must
// stay together between None and Mixed.
enum Kind { None, Move, Scale, Rotate, Shake, Path, Fade, Mixed };

void Start(Kind kind, int i, zk::Transform& t)
{
    static const std::vector<Vec3> route = {{0, 5, 0}, {10, 6, 0}, {20, 5, 10}, {5, 7, 25}, {-5, 5, 10}};
    // Object 0 gets Move, object 5 Fade and object 6 Move again. Of 1000 objects, the first four
    // kinds get 167 each, Path and Fade 166.
    Kind k = kind == Mixed ? static_cast<Kind>(1 + i % 6) : kind;
    switch (k) {
    case None: break;
    case Move: Tweens::Move(t, Vec3(0.0f, 5.0f, 0.0f), 1.0f).SetLoops(-1, zk::LoopType::Yoyo); break;
    case Scale: Tweens::LocalScale(t, 2.0f, 0.7f).SetEase(zk::Ease::OutBack).SetLoops(-1, zk::LoopType::Yoyo); break;
    case Rotate: Tweens::LocalRotate(t, Vec3(0.0f, 90.0f, 0.0f), 0.9f).SetLoops(-1); break;
    case Shake: Tweens::ShakeRotation(t, 0.5f, 1.0f, {90, 180.0f, true}).SetLoops(-1); break;
    case Path: Tweens::Path(t, route, 3.0f).SetLoops(-1); break;
    case Fade: Tweens::Fade(t.gameObject().AddComponent<Fader>(), 0.0f, 0.4f).SetLoops(-1, zk::LoopType::Yoyo); break;
    // Not reached, since Mixed was replaced by a real kind above; it completes the switch over the
    // enum.
    case Mixed: break;
    }
}

void BM_TweenStep(benchmark::State& state)
{
    zk::Log::SetStderrEnabled(false);
    const auto kind = static_cast<Kind>(state.range(0));
    zk::Engine engine;
    zk::Scene& scene = zk::SceneManager::Active();
    for (int i = 0; i < kTweens; ++i) {
        zk::Transform& t = scene.CreateObject("t").transform();
        t.SetPosition(Vec3(static_cast<float>(i), 0.0f, 0.0f));
        Start(kind, i, t);
    }
    // Lets the tweens start and storage grow before the allocation count is read, so set-up
    // doesn't appear in the per-tick figure.
    engine.Ticks(120);
    const long before = static_cast<long>(zk::testing::AllocationCount());
    for (auto _ : state)
        engine.Tick();
    const double allocations = static_cast<double>(static_cast<long>(zk::testing::AllocationCount()) - before);
    state.counters["allocs_per_tick"] = allocations / static_cast<double>(state.iterations());
    // Rate and invert together give elapsed time divided by ticks times tweens: 1000 ticks in 0.1
    // seconds come out as 100 nanoseconds. The baseline is divided by 1000 as well, which makes it
    // directly comparable.
    state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(kind == None ? "no tweens (baseline)" : "");
}
BENCHMARK(BM_TweenStep)
    ->ArgName("kind")
    ->Arg(None)
    ->Arg(Move)
    ->Arg(Scale)
    ->Arg(Rotate)
    ->Arg(Shake)
    ->Arg(Path)
    ->Arg(Fade)
    ->Arg(Mixed);

// Making a tween in a recycled slot and killing it.
void BM_TweenMakeAndKill(benchmark::State& state)
{
    zk::Log::SetStderrEnabled(false);
    zk::Engine engine;
    zk::Transform& t = zk::SceneManager::Active().CreateObject("t").transform();
    int done = 0;
    for (auto _ : state) {
        // The tween is killed before any tick can advance it, so only creation, the two settings
        // and removal are timed. The callback refers to the counter, which therefore has to live
        // outside the loop.
        zk::Tween tw = Tweens::LocalScale(t, 2.0f, 0.3f).SetEase(zk::Ease::OutBack).OnComplete([&done] { ++done; });
        tw.Kill();
    }
    benchmark::DoNotOptimize(done);
}
BENCHMARK(BM_TweenMakeAndKill);

} // namespace

BENCHMARK_MAIN();
