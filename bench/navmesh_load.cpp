// Baking a 200 m x 200 m city with 100 buildings against loading the baked file.

#include "NavBenchLevel.h"

#include "platform/nav/NavMesh.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Bake(benchmark::State& state)
{
    // Built once, outside the loop, so only the bake is timed. A side of 200 m gives 10 blocks
    // each way, hence the 100 buildings.
    const zk::NavBakeInput in = zkbench::CityLevel(200.0f, 0.3f);
    std::vector<uint8_t> file;
    std::string error;
    for (auto _ : state) {
        if (!zk::BakeNavMesh(in, file, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_Bake)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state)
{
    std::vector<uint8_t> file;
    std::string error;
    // Baked once, untimed, with the same side and 0.3 m cells as BM_Bake, so both benchmarks deal
    // with the same city.
    if (!zk::BakeNavMesh(zkbench::CityLevel(200.0f, 0.3f), file, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        // The mesh is released at the end of each pass, so the time covers freeing it as well as
        // loading it.
        auto mesh = zk::NavMesh::FromBytes(file, error);
        benchmark::DoNotOptimize(mesh.get());
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
