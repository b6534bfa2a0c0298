/*
 * Clears the app's old notifications, rebuilds its channel and schedules the next reminder, in
 * that order, so that the new reminder is not cancelled with the old ones. An exception at any
 * step skips the remaining ones.
 */
#include "app/LocalNotification.h"

#include "platform/text/Strings.h"

#include "data/LoginRewardModels.h"
#include "platform/core/Log.h"
#include "platform/datetime/Clock.h"
#include "platform/services/Services.h"

#include <exception>

namespace zarvok {

void LocalNotification::Init()
{
    try {
        zk::NotificationService& service = zk::Services::Notifications();
        service.CancelAllDisplayed();
        service.CancelAllScheduled();
        service.DeleteChannel(ChannelId);
        service.RegisterChannel({ChannelId, ChannelName, ChannelDescription, ChannelImportance});
        SendLoginClaimZarvok();
    } catch (const std::exception& e) {
        zk::Log::Warning(std::string("Notification: ") + e.what());
    }
}

void LocalNotification::SendLoginClaimZarvok()
{
    // This method catches nothing itself: Init handles a throwing service, and a direct caller
    // must do the same.
    if (LoginRewardModels::IsMaxDay())
        return;
    zk::Services::Notifications().Schedule(
        {Title, zk::Tr(TextKey), ChannelId, zk::Clock::Now() + std::chrono::hours(24)});
}

} // namespace zarvok
