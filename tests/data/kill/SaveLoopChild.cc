// Saves a new record in a loop until it is killed, and after each save that
// returned writes its serial number to stdout. Started by SaveKillTest.

#include "KillRecords.h"
#include "data/TavSave.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

#include <unistd.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    zk::Log::SetStderrEnabled(true);
    if (!zk::Settings::Open(argv[1]))
        return 3;
    zarvok::TavSave::LoadTavConfig();
    int32_t serial = zarvok::TavSave::TavConfig.GameData->IoTotalPlay;
    for (;;) {
        ++serial;
        zarvok::TavSave::TavConfig = zktest::KillRecord(serial);
        if (!zarvok::TavSave::SaveTavConfig())
            return 4;
        std::string line = std::to_string(serial) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return 5;
    }
}
