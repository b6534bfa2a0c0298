// libFuzzer harness: arbitrary text as the level and kinds tables. Build with the fuzz preset, then run
//   build/fuzz/fuzz/fuzz_level_table fuzz/corpus/level_table
// (fuzz/run_all.sh runs every harness). The tests replay the corpus.
#include "LevelTableCheck.h"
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
    const std::string problem = zkfuzz::CheckLevelTable({reinterpret_cast<const char*>(data), size});
    if (!problem.empty()) {
        std::fprintf(stderr, "level_table: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
