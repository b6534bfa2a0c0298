/*
 * Sends the game's GET and POST requests through one engine client, made on first use and polled
 * from Update. Both kinds share the current options and pass their callback through Deliver, which
 * wraps the engine's answer in the game's own type. Answers arrive only while Update keeps
 * polling.
 */
#include "app/HTTPClientMain.h"

#include "platform/core/Log.h"

namespace zarvok {

zk::HttpClient& HTTPClientMain::Client()
{
    if (!_client)
        _client = std::make_unique<zk::HttpClient>();
    return *_client;
}

zk::HttpClient::Callback HTTPClientMain::Deliver(Callback callback)
{
    // The caller's callback is moved into the closure and lives as long as it does. An empty one
    // is allowed: the answer is then dropped.
    return [callback = std::move(callback)](const zk::HttpResponse& answer) {
        if (callback)
            callback(HTTPResponseCallback{answer});
    };
}

void HTTPClientMain::GETFullUrl(const std::string& url, Callback callback)
{
    Client().Get(url, _options, Deliver(std::move(callback)));
}

void HTTPClientMain::GETFullUrl(const std::string& url, const HTTPDataMap& data, Callback callback)
{
    GETFullUrl(url + HTTPData::GenerateURL(data), std::move(callback));
}

void HTTPClientMain::POSTFullUrl(const std::string& url, const HTTPDataMap& data, Callback callback)
{
    std::string fields;
    for (const auto& [key, value] : data)
        fields += (fields.empty() ? "" : ", ") + key;
    zk::Log::Info("POST " + zk::HttpClient::HostForLog(url) + " fields: " + (fields.empty() ? "(none)" : fields));
    Client().PostForm(url, data, _options, Deliver(std::move(callback)));
}

void HTTPClientMain::Update()
{
    // Cheap when nothing is outstanding.
    if (_client)
        _client->Poll();
}

} // namespace zarvok
