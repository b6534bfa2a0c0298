#pragma once
// A settings store opened in a fresh scratch folder for one benchmark, closed
// and removed afterwards.

#include "platform/store/Settings.h"
#include "support/ScratchDir.h"

namespace zarvok::bench {

struct TempStore {
    zktest::ScratchDir Dir;
    TempStore() { zk::Settings::Open(Dir.Path()); }
    ~TempStore() { zk::Settings::Close(); }
};

} // namespace zarvok::bench
