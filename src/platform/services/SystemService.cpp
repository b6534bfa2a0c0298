/*
 * Filters addresses by length, scheme, the first character of the host and forbidden bytes,
 * without parsing the rest.
 */
#include "platform/services/SystemService.h"

#include <cctype>

namespace zk {

bool SystemService::IsWebUrl(std::string_view url)
{
    constexpr size_t MaxBytes = 2000;
    if (url.size() > MaxBytes)
        return false;
    // The scheme is case-blind; nothing else than http and https gets through.
    auto startsWith = [url](std::string_view scheme) {
        if (url.size() < scheme.size())
            return false;
        // The cast matters because std::tolower is undefined for negative char values.
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i])
                return false;
        return true;
    };
    size_t hostAt = 0;
    if (startsWith("https://"))
        hostAt = 8;
    else if (startsWith("http://"))
        hostAt = 7;
    else
        return false;
    if (hostAt >= url.size() || url[hostAt] == '/')
        return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f)
            return false;
    return true;
}

} // namespace zk
