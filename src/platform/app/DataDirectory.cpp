/*
 * Builds the path from environment variables, skipping an XDG_DATA_HOME that is not absolute, and
 * ends with a relative path.
 */
#include "platform/app/DataDirectory.h"

#include <cstdlib>

namespace zk {

std::string DefaultDataDirectory()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/zarvok";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/zarvok";
    return "zarvok-data";
}

} // namespace zk
