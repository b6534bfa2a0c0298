// Cost of one settings-store write: committed to settings.db (WAL, full
// sync) and in memory only.
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

#include "TempStore.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using zarvok::bench::TempStore;

void BM_SettingsSetIntFile(benchmark::State& state)
{
    TempStore store;
    // The counter goes up before each write, so the stored value is new every time, starting at 1.
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(zk::Settings::SetInt("current_level", ++i));
}
BENCHMARK(BM_SettingsSetIntFile)->Unit(benchmark::kMicrosecond);

void BM_SettingsSetStringFile(benchmark::State& state)
{
    TempStore store;
    std::string text(static_cast<size_t>(state.range(0)), 'x');
    int i = 0;
    for (auto _ : state) {
        // One changed letter makes each text differ from the last while its length stays as asked:
        // pass 1 writes 'b', pass 25 'z', pass 26 'a'. The length argument must be at least 1,
        // since text[0] is overwritten.
        text[0] = static_cast<char>('a' + (++i % 26));
        benchmark::DoNotOptimize(zk::Settings::SetString("tavConfig", text));
    }
}
BENCHMARK(BM_SettingsSetStringFile)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_SettingsSetIntMemory(benchmark::State& state)
{
    // No TempStore here: closing the store first leaves the writes with no file to commit to.
    zk::Settings::Close();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(zk::Settings::SetInt("current_level", ++i));
}
BENCHMARK(BM_SettingsSetIntMemory);

void BM_SettingsGetInt(benchmark::State& state)
{
    TempStore store;
    // Stored before timing, so every read finds the key.
    zk::Settings::SetInt("current_level", 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(zk::Settings::GetInt("current_level"));
}
BENCHMARK(BM_SettingsGetInt);

} // namespace

BENCHMARK_MAIN();
