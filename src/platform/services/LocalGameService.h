#pragma once
// Game services on a desktop: the local player is always signed in; each
// sign-in is appended to game_services.jsonl in the data directory.

#include "platform/services/EventLog.h"
#include "platform/services/GameService.h"

#include <filesystem>

namespace zk {

class LocalGameService : public GameService {
public:
    static constexpr const char* LogFile = "game_services.jsonl";

    explicit LocalGameService(const std::filesystem::path& dataDir)
        : _log(dataDir.empty() ? dataDir : dataDir / LogFile)
    {
    }

    void Authenticate(std::function<void(bool)> done) override;
    bool IsAuthenticated() const override { return _signedIn; }

private:
    EventLog _log;
    bool _signedIn = false;
};

} // namespace zk
