// A recorded run against its replay: level 3 played headless by the built-in
// player for 60 simulated seconds with --record, then the recording played
// with --replay. A replay runs no bots, so it should cost no more wall time
// than the run that recorded it. The same from the command line:
//   /usr/bin/time -v build/release/zarvok --headless --autoplay --level 3 --max-seconds 60
//     --data-dir /tmp/zarvok-bench --record /tmp/level3.zkin
//   /usr/bin/time -v build/release/zarvok --headless --replay /tmp/level3.zkin

#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "run/GameRun.h"
#include "support/ScratchDir.h"

#include <benchmark/benchmark.h>

namespace zarvok::bench {
namespace {

const zktest::ScratchDir& Folder()
{
    static zktest::ScratchDir dir;
    return dir;
}

std::string Recording() { return (Folder().Path() / "level3.zkin").string(); }

int Play(const std::vector<std::string>& args)
{
    zk::Log::SetStderrEnabled(false);
    ParseResult parsed = ParseCommandLine(args);
    int rc = parsed.Ok() ? RunGame(parsed.Options) : 2;
    zk::Settings::Close();
    return rc;
}

int Record()
{
    zktest::ScratchDir player;
    return Play({"--headless", "--autoplay", "--level", "3", "--max-seconds", "60", "--seed", "7", "--data-dir",
                 player.Path().string(), "--record", Recording()});
}

void BM_RecordedRun(benchmark::State& state)
{
    for (auto _ : state)
        if (Record() != 0)
            state.SkipWithError("the recorded run failed");
}
BENCHMARK(BM_RecordedRun)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Replay(benchmark::State& state)
{
    if (Record() != 0) {
        state.SkipWithError("the recorded run failed");
        return;
    }
    for (auto _ : state)
        if (Play({"--headless", "--replay", Recording()}) != 0)
            state.SkipWithError("the replay did not reach the recorded state");
}
BENCHMARK(BM_Replay)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace zarvok::bench

BENCHMARK_MAIN();
