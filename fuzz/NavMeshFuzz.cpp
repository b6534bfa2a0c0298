// libFuzzer harness: arbitrary bytes as a navmesh file and as its tile. Build with the fuzz preset, then run
//   build/fuzz/fuzz/fuzz_navmesh fuzz/corpus/navmesh
// (fuzz/run_all.sh runs every harness). The tests replay the corpus.
#include "NavMeshCheck.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zk::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string problem = zkfuzz::CheckNavMesh(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "navmesh: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
