/*
 * Seeds a fresh folder with a known document, fetches and activates it, then puts the input in the
 * same file and fetches again through the same service object. The returned text names the broken
 * promise.
 */
#pragma once
// Arbitrary bytes as the remote configuration file: read or refused without
// harm, and a refused document keeps the values fetched before.

#include "FuzzScratch.h"
#include "platform/services/LocalCloudService.h"

#include <fstream>
#include <string>
#include <string_view>

namespace zkfuzz {

inline std::string CheckRemoteConfig(std::string_view bytes)
{
    namespace fs = std::filesystem;
    const fs::path& dir = FuzzScratch::Fresh();
    zk::LocalCloudService cloud(dir);
    const fs::path file = dir / zk::LocalCloudService::RemoteConfigFile;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "{\"time_show_inter\":\"45\"}";
    cloud.FetchRemoteConfig(0.0, nullptr);
    cloud.ActivateFetched();
    if (cloud.GetRemoteString("time_show_inter") != "45")
        return "a plain document was not read";
    {
        // The block closes the stream, so the bytes are in the file before the next fetch reads
        // it.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    cloud.FetchRemoteConfig(0.0, nullptr);
    const bool fetched = cloud.LastFetch().Status == zk::LastFetchStatus::Success;
    cloud.ActivateFetched();
    const std::string value = cloud.GetRemoteString("time_show_inter");
    // An accepted document may change or drop the value, so 45 is demanded only after a refusal.
    if (!fetched && value != "45")
        return "a refused document lost the values fetched before";
    (void)cloud.GetRemoteString(std::string_view(bytes.data(), bytes.size() < 64 ? bytes.size() : 64));
    return {};
}

} // namespace zkfuzz
