#pragma once
// The social service on a desktop: app activations are appended to
// social.jsonl in the data directory. Initialisation completes at once.

#include "platform/services/EventLog.h"
#include "platform/services/SocialService.h"

#include <filesystem>

namespace zk {

class LocalSocialService : public SocialService {
public:
    static constexpr const char* LogFile = "social.jsonl";

    explicit LocalSocialService(const std::filesystem::path& dataDir)
        : _log(dataDir.empty() ? dataDir : dataDir / LogFile)
    {
    }

    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> done) override;
    // Logged and ignored before Init: a phone's service refuses it too.
    void ActivateApp() override;

    int Activations() const { return _activations; }

private:
    EventLog _log;
    bool _initialized = false;
    int _activations = 0;
};

} // namespace zk
