#pragma once
// The outside services in use for this run. Each defaults to its local
// implementation (the cloud and attribution ones writing into the system temp
// folder until Configure names the data directory); tests install their own.

#include "platform/services/AdService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/CloudService.h"

#include <filesystem>
#include <memory>

namespace zk {

class Services {
public:
    static AdService& Ads();
    static CloudService& Cloud();
    static AttributionService& Attribution();

    static void SetAds(std::unique_ptr<AdService> service);
    static void SetCloud(std::unique_ptr<CloudService> service);
    static void SetAttribution(std::unique_ptr<AttributionService> service);

    // Local services writing into `dataDir`.
    static void Configure(const std::filesystem::path& dataDir, bool cloudEnabled = true);
    // Drops every service (the next call makes the defaults again).
    static void Reset();
};

} // namespace zk
