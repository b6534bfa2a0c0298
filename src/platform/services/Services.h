#pragma once
// The outside services in use for this run. Each defaults to its local
// implementation (the cloud, attribution, social, notification and game
// ones keep nothing until Configure names the data directory, rather than
// write into a folder other programs share; the network check reading the
// routing tables); tests and the command line install their own.

#include "platform/services/AdService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/CloudService.h"
#include "platform/services/NetworkStatus.h"
#include "platform/services/SocialService.h"
#include "platform/services/GameService.h"
#include "platform/services/NotificationService.h"
#include "platform/services/SystemService.h"

#include <filesystem>
#include <memory>

namespace zk {

class Services {
public:
    static AdService& Ads();
    static CloudService& Cloud();
    static AttributionService& Attribution();
    static SocialService& Social();
    static NetworkStatus& Network();
    static NotificationService& Notifications();
    static GameService& Games();
    static SystemService& System();

    static void SetAds(std::unique_ptr<AdService> service);
    static void SetCloud(std::unique_ptr<CloudService> service);
    static void SetAttribution(std::unique_ptr<AttributionService> service);
    static void SetSocial(std::unique_ptr<SocialService> service);
    // Kept by Configure: a forced online/offline mode outlives it.
    static void SetNetwork(std::unique_ptr<NetworkStatus> status);
    static void SetNotifications(std::unique_ptr<NotificationService> service);
    static void SetGames(std::unique_ptr<GameService> service);
    static void SetSystem(std::unique_ptr<SystemService> service);

    // Local services writing into `dataDir`, an empty one keeping nothing
    // (the network check is left as set).
    static void Configure(const std::filesystem::path& dataDir, bool cloudEnabled = true);
    // Drops every service (the next call makes the defaults again).
    static void Reset();
};

} // namespace zk
