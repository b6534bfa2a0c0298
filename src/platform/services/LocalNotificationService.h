#pragma once
// Local notifications on a desktop: nothing pops up, but the channels and the
// schedule are kept in notifications.json in the data directory, rewritten
// whole after every change, so that a test (or a curious player) can read
// what a phone would show and when:
//   {"channels": [{"id", "name", "description", "importance"}...],
//    "scheduled": [{"title", "text", "channel", "fire_time": seconds since
//                   1970 UTC, "fire_local": "YYYY-MM-DD HH:MM"}...]}
// A notification whose time has passed counts as on display.

#include "platform/services/NotificationService.h"

#include <filesystem>
#include <vector>

namespace zk {

class LocalNotificationService : public NotificationService {
public:
    static constexpr const char* ScheduleFile = "notifications.json";

    explicit LocalNotificationService(std::filesystem::path dataDir);

    void CancelAllDisplayed() override;
    void CancelAllScheduled() override;
    void DeleteChannel(const std::string& id) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const ScheduledNotification& notification) override;

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<ScheduledNotification>& Pending() const { return _pending; }
    const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    void Save() const;
    void Cancel(bool due);

    std::filesystem::path _file;
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _pending;
};

} // namespace zk
