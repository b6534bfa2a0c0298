#pragma once
// The desktop's internet check: the kernel's routing tables hold a default
// route (IPv4 or IPv6) through an interface other than loopback, and that
// interface is not down. A default route is what every outside address
// leaves by, so without one nothing outside this machine can be reached.
// Files that cannot be read count as "no route".

#include "platform/services/NetworkStatus.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

class RouteNetworkStatus : public NetworkStatus {
public:
    struct Paths {
        std::filesystem::path Ipv4Routes = "/proc/net/route";
        std::filesystem::path Ipv6Routes = "/proc/net/ipv6_route";
        std::filesystem::path Interfaces = "/sys/class/net"; // <name>/operstate
    };

    RouteNetworkStatus() = default;
    explicit RouteNetworkStatus(Paths paths) : _paths(std::move(paths)) {}

    bool IsInternetReachable() override;

    // The interfaces of the default routes in a table in the kernel's text
    // format, in table order. Loopback and rejecting routes do not count;
    // neither do routes that are not up.
    static std::vector<std::string> DefaultRouteInterfacesV4(std::string_view table);
    static std::vector<std::string> DefaultRouteInterfacesV6(std::string_view table);
    // False for the kernel's "down", "lowerlayerdown", "notpresent" and
    // "dormant"; "up" and "unknown" (tunnels, many virtual links) pass.
    static bool OperStateAllowsTraffic(std::string_view operState);

private:
    bool InterfaceUsable(const std::string& name) const;

    Paths _paths;
};

} // namespace zk
