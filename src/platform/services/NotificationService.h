#pragma once
// The device's local notifications: channels, and notifications scheduled on
// a channel for a moment in local time. Every operation throws
// std::runtime_error when the device cannot do it (no notification support,
// an unknown channel, storage that cannot be written).

#include <chrono>
#include <string>

namespace zk {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    // The service's default importance.
    int Importance = 3;
};

struct ScheduledNotification {
    std::string Title;
    std::string Text;
    std::string ChannelId;
    std::chrono::system_clock::time_point FireTime;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    // Those whose time has come (on display).
    virtual void CancelAllDisplayed() = 0;
    // Those still waiting for their time.
    virtual void CancelAllScheduled() = 0;
    virtual void DeleteChannel(const std::string& id) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
};

} // namespace zk
