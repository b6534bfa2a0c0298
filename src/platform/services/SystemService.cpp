#include "platform/services/SystemService.h"

namespace zk {

bool SystemService::IsWebUrl(std::string_view url)
{
    constexpr size_t MaxBytes = 2000;
    if (url.size() > MaxBytes)
        return false;
    size_t hostAt = 0;
    if (url.starts_with("https://"))
        hostAt = 8;
    else if (url.starts_with("http://"))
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
