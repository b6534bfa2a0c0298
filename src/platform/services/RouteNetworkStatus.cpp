/*
 * Decides whether the machine is online by reading kernel text files afresh on each call. A
 * routing table is read whole, cut into lines and then into fields, and a per-format lambda picks
 * out the default routes and their flags. The shared filter then drops loopback, rejecting and
 * inactive routes. Each interface left is checked against its operstate file, and the first usable
 * one ends the search, with IPv4 tried before IPv6.
 */
#include "platform/services/RouteNetworkStatus.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace zk {

namespace {

constexpr unsigned long RouteUp = 0x0001;     // RTF_UP
constexpr unsigned long RouteReject = 0x0200; // RTF_REJECT: an "unreachable" route

// A file that cannot be opened gives an empty text, which the parsers turn into an empty list of
// routes.
std::string ReadSmallFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs of spaces and tabs count as one separator. The views point into the table's text, so they
// must not outlive it.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole field must be hexadecimal: "0003" gives 3, while "00g3" is refused because parsing
// stops before its end.
bool Hex(std::string_view text, unsigned long& value)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return ec == std::errc() && end == text.data() + text.size();
}

// An empty field does not count as zero, so a missing value cannot pass for a default route.
bool AllZero(std::string_view hex)
{
    return !hex.empty() && hex.find_first_not_of('0') == std::string_view::npos;
}

template <class RouteOf>
std::vector<std::string> Defaults(std::string_view table, RouteOf routeOf)
{
    std::vector<std::string> out;
    while (!table.empty()) {
        size_t end = table.find('\n');
        std::string_view line = table.substr(0, end);
        // A last line without a newline is still handled; the table then becomes empty and ends
        // the loop.
        table = end == std::string_view::npos ? std::string_view{} : table.substr(end + 1);
        std::string iface;
        unsigned long flags = 0;
        if (!routeOf(Fields(line), iface, flags))
            continue;
        // Flags 0003 pass (up, not rejecting); 0201 is up but rejecting, so it is dropped.
        if (iface != "lo" && (flags & RouteUp) && !(flags & RouteReject))
            out.push_back(std::move(iface));
    }
    return out;
}

} // namespace

std::vector<std::string> RouteNetworkStatus::DefaultRouteInterfacesV4(std::string_view table)
{
    // Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT
    return Defaults(table, [](const std::vector<std::string_view>& f, std::string& iface, unsigned long& flags) {
        if (f.size() < 8 || !AllZero(f[1]) || !AllZero(f[7]) || !Hex(f[3], flags))
            return false; // the header, a short line, or not a default route
        iface = std::string(f[0]);
        return true;
    });
}

std::vector<std::string> RouteNetworkStatus::DefaultRouteInterfacesV6(std::string_view table)
{
    // destination prefix-length source prefix-length next-hop metric refcount use flags iface
    return Defaults(table, [](const std::vector<std::string_view>& f, std::string& iface, unsigned long& flags) {
        // The prefix length in the second field must be zero too, for the same reason as the IPv4
        // mask.
        if (f.size() < 10 || f[0].size() != 32 || !AllZero(f[0]) || !AllZero(f[1]) || !Hex(f[8], flags))
            return false;
        iface = std::string(f[9]);
        return true;
    });
}

bool RouteNetworkStatus::OperStateAllowsTraffic(std::string_view operState)
{
    // The kernel ends the state with a newline, which would make each comparison below fail to
    // match.
    while (!operState.empty() && (operState.back() == '\n' || operState.back() == ' '))
        operState.remove_suffix(1);
    return operState != "down" && operState != "lowerlayerdown" && operState != "notpresent" &&
           operState != "dormant";
}

bool RouteNetworkStatus::InterfaceUsable(const std::string& name) const
{
    // An interface name never holds "/" on Linux; refuse one that would leave the folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return false;
    std::ifstream in(_paths.Interfaces / name / "operstate");
    if (!in)
        return true; // no state to read (older kernels, tests): the route decides
    std::string state;
    std::getline(in, state);
    return OperStateAllowsTraffic(state);
}

bool RouteNetworkStatus::IsInternetReachable()
{
    for (const std::string& iface : DefaultRouteInterfacesV4(ReadSmallFile(_paths.Ipv4Routes)))
        if (InterfaceUsable(iface))
            return true;
    for (const std::string& iface : DefaultRouteInterfacesV6(ReadSmallFile(_paths.Ipv6Routes)))
        if (InterfaceUsable(iface))
            return true;
    return false;
}

} // namespace zk
