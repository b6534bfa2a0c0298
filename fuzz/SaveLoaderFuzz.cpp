// libFuzzer harness for the save loader. Build with the fuzz preset, then run
//   build/fuzz/fuzz/fuzz_save_loader fuzz/corpus/save_loader
#include "SaveLoaderCheck.h"
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zk::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string problem = zkfuzz::CheckSaveLoader({reinterpret_cast<const char*>(data), size});
    if (!problem.empty()) {
        std::fprintf(stderr, "save loader: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
