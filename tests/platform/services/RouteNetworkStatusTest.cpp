// The desktop's internet check reads the kernel's routing tables.
#include "platform/services/RouteNetworkStatus.h"
#include "platform/services/Services.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using zk::RouteNetworkStatus;
using Names = std::vector<std::string>;

// The column titles the kernel prints above its IPv4 routes. The rows below are separated by tabs
// in the same order, so a test row needs all eleven fields to count as whole.
constexpr const char* V4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// One routing table as text and the interfaces expected from it, in the order they should be
// returned.
struct V4Case {
    const char* Name;
    std::string Table;
    Names Expected;
};

TEST(RouteNetworkStatus, FindsOnlyUsableIpv4DefaultRoutes)
{
    // Addresses and masks are hexadecimal with their bytes reversed, so 00FFFFFF is a 24-bit mask.
    // Flags are hexadecimal bits: 1 is up, 2 is via a gateway, 200 is reject. A row counts when
    // destination and mask are both zero, the route is up and not rejecting, and the interface is
    // not loopback. So 0003 passes, 0002 fails because it is not up, and 0201 fails although it
    // is. With two defaults the result keeps the table order, even where the second has the lower
    // metric.
    const V4Case cases[] = {
        {"default via a gateway", std::string(V4Header) +
                                      "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
                                      "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
         {"eth0"}},
        {"only a local network", std::string(V4Header) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
         {}},
        {"default on a point-to-point link, no gateway", std::string(V4Header) +
                                                             "ppp0\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n",
         {"ppp0"}},
        {"route not up", std::string(V4Header) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", {}},
        {"unreachable default", std::string(V4Header) + "eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n",
         {}},
        {"loopback default", std::string(V4Header) + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", {}},
        {"zero destination but a mask", std::string(V4Header) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t000000FF\t0\t0\t0\n",
         {}},
        {"two defaults, table order", std::string(V4Header) +
                                          "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
                                          "eth0\t00000000\t010200C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n",
         {"wlan0", "eth0"}},
        {"garbage and short lines", "not a table\n\n\teth0 00000000\nx y z w v u t s\n"
                                    "eth0\t00000000\t010200C0\tZZ\t0\t0\t0\t00000000\t0\t0\t0\n",
         {}},
        {"no final line feed", std::string(V4Header) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0",
         {"eth0"}},
        {"empty", "", {}},
    };
    for (const V4Case& c : cases)
        EXPECT_EQ(RouteNetworkStatus::DefaultRouteInterfacesV4(c.Table), c.Expected) << c.Name;
}

TEST(RouteNetworkStatus, FindsOnlyUsableIpv6DefaultRoutes)
{
    // The IPv6 table writes an address as 32 hexadecimal digits with no colons, so this is the
    // complete all-zero address.
    const std::string zero(32, '0');
    // destination len source len next-hop metric refcount use flags iface
    auto line = [&](const std::string& dest, const char* len, const char* flags, const char* iface) {
        // Next hop, metric and counters stay the same in every row, so the result can depend only
        // on the four arguments.
        return dest + " " + len + " " + zero + " 00 fd000000000000000000000000000001 00000400 00000002 00000000 " + flags +
               "     " + iface + "\n";
    };
    // The prefix length is hexadecimal too: 40 is 64 bits, an ordinary network route, and 00 is
    // the default. Both rows name eth0, so a result of one name shows that the first row was
    // passed over.
    EXPECT_EQ(RouteNetworkStatus::DefaultRouteInterfacesV6(line("fd000000000000000000000000000000", "40", "00000001", "eth0") +
                                                           line(zero, "00", "00000003", "eth0")),
              Names{"eth0"});
    // 00200200 contains the reject bit 200 and lacks the up bit 1, and the interface is loopback,
    // so several rules exclude this row.
    EXPECT_EQ(RouteNetworkStatus::DefaultRouteInterfacesV6(line(zero, "00", "00200200", "lo")), Names{})
        << "the kernel's own unreachable default on loopback";
    // 201 is up and reject together: being up is not enough.
    EXPECT_EQ(RouteNetworkStatus::DefaultRouteInterfacesV6(line(zero, "00", "00000201", "eth0")), Names{}) << "rejecting";
    EXPECT_EQ(RouteNetworkStatus::DefaultRouteInterfacesV6(line(zero, "30", "00000001", "eth0")), Names{})
        << "a zero prefix of length 48 is not the default";
    EXPECT_EQ(RouteNetworkStatus::DefaultRouteInterfacesV6(line("0000", "00", "00000001", "eth0")), Names{})
        << "a short destination";
}

TEST(RouteNetworkStatus, OperationalStatesThatCarryTraffic)
{
    // The kernel ends the state with a line feed, so the text must match with and without it.
    // "unknown" has to pass because some drivers never report a state, tunnels and loopback among
    // them.
    for (const char* state : {"up", "up\n", "unknown\n", "testing"})
        EXPECT_TRUE(RouteNetworkStatus::OperStateAllowsTraffic(state)) << state;
    for (const char* state : {"down", "down\n", "lowerlayerdown\n", "notpresent", "dormant\n"})
        EXPECT_FALSE(RouteNetworkStatus::OperStateAllowsTraffic(state)) << state;
}

// Builds a small copy of the kernel's files in a scratch directory: the two routing tables and a
// folder for each interface with its state. No test depends on the network of the machine it runs
// on.
class RouteFiles : public ::testing::Test {
protected:
    // Makes the parent folders first, so net/eth0/operstate can be written in one call. Opening
    // truncates the file, so a second write replaces the first.
    void Write(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void SetIpv4(const std::string& rows) { Write(Dir / "route", std::string(V4Header) + rows); }
    void SetState(const std::string& iface, const std::string& state) { Write(Dir / "net" / iface / "operstate", state + "\n"); }
    bool Reachable()
    {
        // A new checker is built for each call, so an answer always comes from the files as they
        // are now.
        RouteNetworkStatus status({Dir / "route", Dir / "ipv6_route", Dir / "net"});
        return status.IsInternetReachable();
    }

    zktest::ScratchDir Dir;
};

TEST_F(RouteFiles, ADefaultRouteOnAnInterfaceThatIsUpMeansOnline)
{
    SetIpv4("eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n");
    SetState("eth0", "up");
    EXPECT_TRUE(Reachable());

    SetState("eth0", "down");
    EXPECT_FALSE(Reachable()) << "the cable is out but the route stayed";

    // A second default on a working interface is enough.
    SetIpv4("eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
            "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n");
    // eth0 is still down from the step above, so only wlan0 can make this true. The check must go
    // on past the first default route when its interface is dead.
    SetState("wlan0", "up");
    EXPECT_TRUE(Reachable());
}

TEST_F(RouteFiles, AnIpv6DefaultAloneIsEnough)
{
    // This IPv4 table holds just a local network route and no default, so the answer has to come
    // from the IPv6 table.
    SetIpv4("eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n");
    Write(Dir / "ipv6_route", std::string(32, '0') + " 00 " + std::string(32, '0') +
                                  " 00 fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n");
    SetState("eth0", "unknown");
    EXPECT_TRUE(Reachable());
}

TEST_F(RouteFiles, UnreadableTablesMeanOffline)
{
    EXPECT_FALSE(Reachable()) << "no files at all";
    // The IPv6 table is still missing here, so a readable IPv4 table without rows must not count
    // as online.
    SetIpv4("");
    EXPECT_FALSE(Reachable()) << "a header only";
}

TEST(NetworkServices, AForcedModeOutlivesConfigure)
{
    zktest::ScratchDir dir;
    // The forced status is set before Configure, which must not put the routing check back in its
    // place.
    zk::Services::SetNetwork(std::make_unique<zk::FixedNetworkStatus>(false));
    zk::Services::Configure(dir.Path());
    EXPECT_FALSE(zk::Services::Network().IsInternetReachable());
    zk::Services::SetNetwork(std::make_unique<zk::FixedNetworkStatus>(true));
    EXPECT_TRUE(zk::Services::Network().IsInternetReachable());
    // Reset drops the forced status, and the cast then shows which class is used when nobody has
    // chosen one.
    zk::Services::Reset();
    EXPECT_NE(dynamic_cast<RouteNetworkStatus*>(&zk::Services::Network()), nullptr) << "the real check by default";
    // Services is shared by the whole program, so the test leaves it reset for whichever test runs
    // next.
    zk::Services::Reset();
}

} // namespace
