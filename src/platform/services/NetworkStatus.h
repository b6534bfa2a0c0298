#pragma once
// Whether the device has a path to the internet: a cheap local check, asked
// again and again while a screen waits for a connection. It sends nothing.

namespace zk {

class NetworkStatus {
public:
    virtual ~NetworkStatus() = default;
    virtual bool IsInternetReachable() = 0;
};

// Always the same answer: the command line's forced online or offline mode,
// and tests.
class FixedNetworkStatus : public NetworkStatus {
public:
    explicit FixedNetworkStatus(bool online) : _online(online) {}
    bool IsInternetReachable() override { return _online; }
    void SetOnline(bool online) { _online = online; }

private:
    bool _online;
};

} // namespace zk
