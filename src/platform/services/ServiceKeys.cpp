/*
 * Looks a key up in the environment and then in the settings, and checks the form of ad keys by
 * length and alphabet alone.
 */
#include "platform/services/ServiceKeys.h"

#include "platform/store/Settings.h"

#include <cstdlib>

namespace zk {

std::string ServiceKeys::Read(const ServiceKey& key)
{
    // A variable that is set but empty counts as unset, so the settings value still applies.
    if (const char* fromEnv = std::getenv(key.EnvironmentVariable); fromEnv && *fromEnv)
        return fromEnv;
    return Settings::GetString(key.SettingKey);
}

bool ServiceKeys::IsWellFormedAdKey(const std::string& key)
{
    if (key.size() != 86)
        return false;
    for (char c : key) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace zk
