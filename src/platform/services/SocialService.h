#pragma once
// The social service: initialised once per run (asynchronously on a phone),
// then told each time the app is activated.

#include <functional>

namespace zk {

class SocialService {
public:
    virtual ~SocialService() = default;
    virtual bool IsInitialized() const = 0;
    // `done` runs once the service is ready (within the call where it is local).
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace zk
