#pragma once
// Account keys of the outside services. They are read from the environment
// first, then from the settings store; they are never compiled in and never
// written to the log.

#include <string>

namespace zk {

struct ServiceKey {
    const char* EnvironmentVariable;
    const char* SettingKey;
};

class ServiceKeys {
public:
    static constexpr ServiceKey AdService{"ZARVOK_AD_SERVICE_KEY", "services.ad_key"};
    static constexpr ServiceKey Attribution{"ZARVOK_ATTRIBUTION_KEY", "services.attribution_key"};
    // Where the remote configuration is fetched from; it may carry an access
    // token in its query, so it is treated as a secret too.
    static constexpr ServiceKey RemoteConfigUrl{"ZARVOK_REMOTE_CONFIG_URL", "remote_config_url"};
    // The base URL of the IP-geolocation service ("http://host[:port]"); none
    // is built in, so without it no lookup is made.
    static constexpr ServiceKey GeoIpUrl{"ZARVOK_GEOIP_URL", "geoip_url"};

    // Empty when neither source holds the key.
    static std::string Read(const ServiceKey& key);

    // The ad service's keys are 86 URL-safe characters.
    static bool IsWellFormedAdKey(const std::string& key);
};

} // namespace zk
