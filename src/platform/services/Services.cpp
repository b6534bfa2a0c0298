#include "platform/services/Services.h"

#include "platform/services/LocalAdService.h"
#include "platform/services/LocalAttributionService.h"
#include "platform/services/LocalCloudService.h"

namespace zk {

namespace {
std::unique_ptr<AdService> gAds;
std::unique_ptr<CloudService> gCloud;
std::unique_ptr<AttributionService> gAttribution;
std::filesystem::path gDataDir;

std::filesystem::path DataDir()
{
    return gDataDir.empty() ? std::filesystem::temp_directory_path() : gDataDir;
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

void Services::SetAds(std::unique_ptr<AdService> service) { gAds = std::move(service); }
void Services::SetCloud(std::unique_ptr<CloudService> service) { gCloud = std::move(service); }
void Services::SetAttribution(std::unique_ptr<AttributionService> service) { gAttribution = std::move(service); }

void Services::Configure(const std::filesystem::path& dataDir, bool cloudEnabled)
{
    gDataDir = dataDir;
    gAds = std::make_unique<LocalAdService>();
    gCloud = std::make_unique<LocalCloudService>(dataDir, cloudEnabled);
    gAttribution = std::make_unique<LocalAttributionService>(dataDir);
}

void Services::Reset()
{
    gAds.reset();
    gCloud.reset();
    gAttribution.reset();
    gDataDir.clear();
}

} // namespace zk
