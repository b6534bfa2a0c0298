/*
 * Holds one instance of each outside service for the whole process. An accessor builds the local
 * default on first use and returns the same object until a setter, Configure or Reset replaces it.
 * Services that store data take their directory when they are built, so Configure rebuilds them
 * instead of only changing the path. References returned by the accessors are therefore valid only
 * until the next replacement.
 */
#include "platform/services/Services.h"

#include "platform/services/LocalAdService.h"
#include "platform/services/LocalAttributionService.h"
#include "platform/services/LocalCloudService.h"
#include "platform/services/LocalSocialService.h"
#include "platform/services/RouteNetworkStatus.h"
#include "platform/services/LocalGameService.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/SdlSystemService.h"

namespace zk {

namespace {
std::unique_ptr<AdService> gAds;
std::unique_ptr<CloudService> gCloud;
std::unique_ptr<AttributionService> gAttribution;
std::unique_ptr<SocialService> gSocial;
std::unique_ptr<NetworkStatus> gNetwork;
std::unique_ptr<NotificationService> gNotifications;
std::unique_ptr<GameService> gGames;
std::unique_ptr<SystemService> gSystem;
// Read by the accessors only when they build a default; changing it does not move a service that
// already exists.
std::filesystem::path gDataDir;

// Empty until Configure names the data directory: the local services then
// keep nothing rather than write into a folder other programs share.
const std::filesystem::path& DataDir()
{
    return gDataDir;
}
} // namespace

AdService& Services::Ads()
{
    if (!gAds)
        gAds = std::make_unique<LocalAdService>();
    return *gAds;
}

CloudService& Services::Cloud()
{
    // Built here, the service gets no explicit cloudEnabled value; only Configure passes one on.
    if (!gCloud)
        gCloud = std::make_unique<LocalCloudService>(DataDir());
    return *gCloud;
}

AttributionService& Services::Attribution()
{
    if (!gAttribution)
        gAttribution = std::make_unique<LocalAttributionService>(DataDir());
    return *gAttribution;
}

SocialService& Services::Social()
{
    if (!gSocial)
        gSocial = std::make_unique<LocalSocialService>(DataDir());
    return *gSocial;
}

NetworkStatus& Services::Network()
{
    // Also the path taken after Configure when no status was set, since Configure does not create
    // one.
    if (!gNetwork)
        gNetwork = std::make_unique<RouteNetworkStatus>();
    return *gNetwork;
}

NotificationService& Services::Notifications()
{
    if (!gNotifications)
        gNotifications = std::make_unique<LocalNotificationService>(DataDir());
    return *gNotifications;
}

GameService& Services::Games()
{
    if (!gGames)
        gGames = std::make_unique<LocalGameService>(DataDir());
    return *gGames;
}

SystemService& Services::System()
{
    if (!gSystem)
        gSystem = std::make_unique<SdlSystemService>();
    return *gSystem;
}

// Each setter takes ownership and destroys the service it replaces. Passing null is allowed: the
// next accessor call then builds the local default again.
void Services::SetAds(std::unique_ptr<AdService> service) { gAds = std::move(service); }
void Services::SetCloud(std::unique_ptr<CloudService> service) { gCloud = std::move(service); }
void Services::SetAttribution(std::unique_ptr<AttributionService> service) { gAttribution = std::move(service); }
void Services::SetSocial(std::unique_ptr<SocialService> service) { gSocial = std::move(service); }
void Services::SetNetwork(std::unique_ptr<NetworkStatus> status) { gNetwork = std::move(status); }
void Services::SetNotifications(std::unique_ptr<NotificationService> service) { gNotifications = std::move(service); }
void Services::SetGames(std::unique_ptr<GameService> service) { gGames = std::move(service); }
void Services::SetSystem(std::unique_ptr<SystemService> service) { gSystem = std::move(service); }

void Services::Configure(const std::filesystem::path& dataDir, bool cloudEnabled)
{
    // Kept for defaults built later, for example after a setter was given null.
    gDataDir = dataDir;
    // These assignments replace services installed earlier through the setters, so a custom one
    // has to be set after Configure. In each of them the new object is built before the old one is
    // destroyed.
    gAds = std::make_unique<LocalAdService>();
    gCloud = std::make_unique<LocalCloudService>(dataDir, cloudEnabled);
    gAttribution = std::make_unique<LocalAttributionService>(dataDir);
    gSocial = std::make_unique<LocalSocialService>(dataDir);
    gNotifications = std::make_unique<LocalNotificationService>(dataDir);
    gGames = std::make_unique<LocalGameService>(dataDir);
    gSystem = std::make_unique<SdlSystemService>();
}

void Services::Reset()
{
    gAds.reset();
    gCloud.reset();
    gAttribution.reset();
    gSocial.reset();
    // Unlike Configure, this drops a forced online or offline mode too.
    gNetwork.reset();
    gNotifications.reset();
    gGames.reset();
    gSystem.reset();
    // With the directory forgotten, defaults built from here on keep nothing until Configure is
    // called again.
    gDataDir.clear();
}

} // namespace zk
