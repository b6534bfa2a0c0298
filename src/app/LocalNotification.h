#pragma once
// Keeps exactly one daily reminder scheduled: at each start of the app every
// notification of the app is cancelled, the channel is registered afresh and,
// while the login-reward ladder still has days to give, a reminder is
// scheduled one day after now. Failures of the service go to the debug log
// ("Notification: ...") and the app carries on.

#include "framework/SingletonGame.h"

namespace zarvok {

class LocalNotification : public SingletonGame<LocalNotification> {
public:
    static constexpr const char* ChannelId = "channel_id";
    static constexpr const char* ChannelName = "Default Channel";
    static constexpr const char* ChannelDescription = "Generic notifications";
    static constexpr int ChannelImportance = 3;
    static constexpr const char* Title = "Zarvok - Tolva Tolvar";
    static constexpr const char* TextKey = "notification.daily"; // "每天玩游戏获得1个免费怪物"

    // Called once by the splash when the app starts.
    void Init();
    // Schedules the reminder for one day after now (none once the ladder is done).
    void SendLoginClaimZarvok();
};

} // namespace zarvok
