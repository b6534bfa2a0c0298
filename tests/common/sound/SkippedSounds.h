#pragma once
// Reads back, from the captured log, the sounds and tracks the sound manager
// skipped because their switch was off (its debug log must be on).

#include "common/sound/SoundManager.h"
#include "platform/core/Log.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zarvok::test {

// Names skipped since the last call, in order, for the kinds given
// (SoundManager::SoundOffLog, SoundManager::MusicOffLog); clears the log.
inline std::vector<std::string> TakeSkipped(zk::LogCapture& log, std::initializer_list<std::string_view> kinds)
{
    std::vector<std::string> prefixes;
    for (std::string_view kind : kinds)
        prefixes.push_back(std::string(SoundManager::LogPrefix) + std::string(kind));
    std::vector<std::string> out;
    for (const std::string& line : log.Lines())
        for (const std::string& prefix : prefixes)
            if (line.rfind(prefix, 0) == 0)
                out.push_back(line.substr(prefix.size()));
    log.Clear();
    return out;
}

} // namespace zarvok::test
