#pragma once
// Web requests on libcurl: GET and form POST. Requests run one after another
// on a worker thread; their results wait in a queue until Poll hands them to
// their callbacks on the calling (main) thread, so game code never sees
// another thread. Every request has connect and total time-outs and a cap on
// the answer's size; only http:// and https:// are accepted. An answer
// outside 2xx, a time-out, a refused URL or an oversized body is a failure
// with a reason. Reasons and logs name the host only: a URL may carry a
// token in its query.

#include "platform/net/UrlEncoding.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zk {

struct HttpRequestOptions {
    double ConnectTimeoutSeconds = 10.0;
    double TotalTimeoutSeconds = 10.0;
    size_t MaxBytes = 64 * 1024;
};

struct HttpResponse {
    bool Ok = false;   // a 2xx answer within the limits
    long Status = 0;   // the HTTP status, 0 when no answer arrived
    std::string Body;  // empty unless Ok
    std::string Error; // why it failed
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Stops the request in flight and drops every undelivered result.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a GET. A URL that CheckUrl refuses is never sent; its failure is
    // delivered by Poll like any other.
    void Get(std::string url, const HttpRequestOptions& options, Callback done);
    // Queues a POST of `fields` as an application/x-www-form-urlencoded body
    // (an empty body for no fields); refused URLs as for Get. A redirect is
    // followed with a GET, as browsers do.
    void PostForm(std::string url, const FormFields& fields, const HttpRequestOptions& options, Callback done);

    // Calls the callbacks of the requests finished so far; returns how many.
    // Cheap when nothing is outstanding.
    int Poll();
    // Requests asked for and not yet delivered by Poll.
    int Outstanding() const { return _outstanding; }

    // Empty when the URL may be requested, else why not (without the URL itself).
    static std::string CheckUrl(std::string_view url);
    // "scheme://host[:port]" of a URL, without user, path or query: what may be logged.
    static std::string HostForLog(std::string_view url);

private:
    struct Job {
        std::string Url;
        HttpRequestOptions Options;
        Callback Done;
        bool Post = false;
        std::string FormBody; // POST only
        HttpResponse Result;
    };

    void Submit(Job job);
    void Run();
    void Perform(Job& job);

    std::thread _worker;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _queued;     // guarded by _mutex
    std::vector<Job> _finished;  // guarded by _mutex
    std::vector<Job> _delivering; // main thread only
    std::atomic<bool> _stopping{false};
    int _outstanding = 0; // main thread only
};

} // namespace zk
