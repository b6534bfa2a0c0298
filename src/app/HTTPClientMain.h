#pragma once
// The game's web client, a scene singleton (created on demand). Each request
// runs on the engine's web client (10 s connect and total time-outs, a 64 KiB
// answer cap); its callback is called once, on the main thread, during this
// component's Update, whether the request succeeded or not. A request still
// running when the component goes away calls nothing.
//
// An answer counts only when it is a 2xx status within the limits: any other
// status, a time-out or an oversized body is a failure, and `text` is empty.

#include "app/HTTPData.h"
#include "framework/SingletonGame.h"
#include "platform/net/HttpClient.h"

#include <functional>
#include <memory>
#include <string>

namespace zarvok {

// One finished request.
struct HTTPResponseCallback {
    zk::HttpResponse data;
    bool ok() const { return data.Ok; }
    // The body as text; empty when the request failed.
    const std::string& text() const { return data.Body; }
    // Why it failed (names the host, never the query).
    const std::string& error() const { return data.Error; }
};

class HTTPClientMain : public SingletonGame<HTTPClientMain> {
public:
    using Callback = std::function<void(const HTTPResponseCallback&)>;

    void GETFullUrl(const std::string& url, Callback callback);
    void GETFullUrl(const std::string& url, const HTTPDataMap& data, Callback callback);
    void GET(const std::string& url, const HTTPDataMap& data, Callback callback) { GETFullUrl(url, data, std::move(callback)); }
    // The field names (never the values, which may be private) go to the debug log.
    void POSTFullUrl(const std::string& url, const HTTPDataMap& data, Callback callback);
    void POST(const std::string& url, const HTTPDataMap& data, Callback callback) { POSTFullUrl(url, data, std::move(callback)); }

    // For requests asked for from now on.
    void SetRequestOptions(const zk::HttpRequestOptions& options) { _options = options; }
    // Requests asked for and not yet answered.
    int Pending() const { return _client ? _client->Outstanding() : 0; }

protected:
    void Update() override;

private:
    zk::HttpClient& Client();
    static zk::HttpClient::Callback Deliver(Callback callback);

    zk::HttpRequestOptions _options;
    std::unique_ptr<zk::HttpClient> _client; // made on the first request; its worker ends with us
};

} // namespace zarvok
