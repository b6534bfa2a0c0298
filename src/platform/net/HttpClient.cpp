/*
 * Moves web requests as jobs between the main thread and one worker. Submit checks the URL and
 * puts the job into _queued, or straight into _finished when it is refused. Run takes jobs out in
 * order, lets Perform do the blocking libcurl transfer without holding _mutex, and puts them into
 * _finished, from where Poll swaps them out and calls back. Both lists are guarded by _mutex,
 * while _outstanding and _delivering need no lock because they belong to the main thread.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace zk {

namespace {

std::once_flag g_curlInit;

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

struct UrlParts {
    std::string Scheme;    // lower case, empty when there is no "scheme://"
    std::string_view Host; // with the port, without user info
};

// Host is a view into `url`, so the result must not outlive that text. The user part is cut at the
// last "@" of the authority: "u@x@host:80" gives "host:80".
UrlParts Split(std::string_view url)
{
    UrlParts parts;
    size_t sep = url.find("://");
    if (sep == std::string_view::npos || sep == 0)
        return parts;
    parts.Scheme = Lower(url.substr(0, sep));
    std::string_view rest = url.substr(sep + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    parts.Host = authority;
    return parts;
}

long Milliseconds(double seconds)
{
    // libcurl reads 0 as its default for the connect limit and as no limit for the total, so the
    // result is at least 1: 0 seconds become 1 ms, 2.5 become 2500.
    return static_cast<long>(std::max(1.0, seconds * 1000.0));
}

struct Transfer {
    std::string* Body;
    size_t MaxBytes;
    bool TooLarge = false;
    const std::atomic<bool>* Stopping;
};

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // A body of exactly MaxBytes still passes. Returning less than n makes libcurl fail with a
    // write error, so TooLarge keeps the real reason for Perform.
    if (t->Body->size() + n > t->MaxBytes) {
        t->TooLarge = true;
        return 0; // aborts the transfer
    }
    t->Body->append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // libcurl calls this repeatedly, also while no data flows. A non-zero result aborts the
    // transfer, which keeps the join in the destructor short.
    return static_cast<Transfer*>(user)->Stopping->load() ? 1 : 0;
}

} // namespace

HttpClient::HttpClient()
{
    // Not thread-safe in libcurl: done once, before any worker exists.
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpClient::~HttpClient()
{
    {
        // _stopping is atomic, yet it is set under the mutex: otherwise the worker could test its
        // wait condition, miss the notification and go to sleep, and join would never return.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_worker.joinable())
        _worker.join();
}

std::string HttpClient::CheckUrl(std::string_view url)
{
    UrlParts parts = Split(url);
    if (parts.Scheme.empty())
        return "not a URL (expected http:// or https://)";
    if (parts.Scheme != "http" && parts.Scheme != "https")
        return "\"" + parts.Scheme.substr(0, 16) + "\" URLs are not supported (only http:// and https://)";
    if (parts.Host.empty())
        return "the URL names no host";
    // The cast matters: where char is signed, bytes above 0x7f would be negative and be refused as
    // control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f)
            return "the URL contains spaces or control characters";
    return {};
}

std::string HttpClient::HostForLog(std::string_view url)
{
    UrlParts parts = Split(url);
    if (parts.Scheme.empty())
        return "(not a URL)";
    return parts.Scheme + "://" + std::string(parts.Host);
}

void HttpClient::Get(std::string url, const HttpRequestOptions& options, Callback done)
{
    Submit(Job{std::move(url), options, std::move(done), false, {}, {}});
}

void HttpClient::PostForm(std::string url, const FormFields& fields, const HttpRequestOptions& options, Callback done)
{
    Submit(Job{std::move(url), options, std::move(done), true, EncodeFields(fields), {}});
}

void HttpClient::Submit(Job job)
{
    // A refused job counts too, since Poll delivers it and takes it off the count like any other.
    ++_outstanding;
    std::string refused = CheckUrl(job.Url);
    std::lock_guard lock(_mutex);
    if (!refused.empty()) {
        job.Result.Error = std::move(refused);
        _finished.push_back(std::move(job));
        return;
    }
    _queued.push_back(std::move(job));
    // The thread starts with the first accepted job and stays joinable until the destructor, so
    // there is one at most. It cannot miss this job, because its wait condition looks at _queued
    // before sleeping.
    if (!_worker.joinable())
        _worker = std::thread([this] { Run(); });
    _wake.notify_one();
}

int HttpClient::Poll()
{
    if (_outstanding == 0)
        return 0;
    {
        std::lock_guard lock(_mutex);
        if (_finished.empty())
            return 0;
        // Swapping lets the callbacks run without the lock. Submit takes the same mutex, so a
        // callback that starts a request would otherwise deadlock. A callback must not call Poll,
        // which would swap the list being walked here.
        _delivering.swap(_finished);
    }
    // A callback may ask for more: those join _finished, not this batch.
    int delivered = 0;
    for (Job& job : _delivering) {
        --_outstanding;
        ++delivered;
        if (job.Done)
            job.Done(job.Result);
    }
    _delivering.clear();
    return delivered;
}

void HttpClient::Run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queued.empty(); });
            // Tested before the queue is read, so jobs still waiting at shutdown are dropped, not
            // sent.
            if (_stopping)
                return;
            job = std::move(_queued.front());
            _queued.pop_front();
        }
        Perform(job);
        // Handed back even when stopping: callbacks are destroyed on the main thread.
        std::lock_guard lock(_mutex);
        _finished.push_back(std::move(job));
        if (_stopping)
            return;
    }
}

void HttpClient::Perform(Job& job)
{
    HttpResponse& out = job.Result;
    const std::string host = HostForLog(job.Url);
    CURL* curl = curl_easy_init();
    if (!curl) {
        out.Error = "cannot start a request to " + host;
        return;
    }
    std::string body;
    Transfer transfer{&body, job.Options.MaxBytes, false, &_stopping};
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, job.Url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // CheckUrl saw only the first URL; this holds redirects to the same two schemes.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // time-outs without SIGALRM: we are not the main thread
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(job.Options.ConnectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Milliseconds(job.Options.TotalTimeoutSeconds));
    // Stops an answer whose announced length is too large; OnBody catches one that announces none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.Options.MaxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_slist* headers = nullptr;
    if (job.Post) {
        // The body stays in the job for the whole transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.FormBody.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.FormBody.c_str());
        // No "Expect: 100-continue": a server that does not answer it would
        // cost every larger form a second of waiting.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    }

    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);

    out.Status = status;
    const std::string limit = std::to_string(job.Options.MaxBytes);
    // Tested first, because an abort by OnBody shows up in `code` only as a write error. Status is
    // already set, so a failed request can still carry an HTTP status.
    if (transfer.TooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        out.Error = "the answer from " + host + " is larger than " + limit + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        out.Error = "no answer from " + host + " in time (" + (errorText[0] ? errorText : curl_easy_strerror(code)) + ")";
    } else if (code != CURLE_OK) {
        out.Error = "request to " + host + " failed: " + (errorText[0] ? errorText : curl_easy_strerror(code));
    } else if (status < 200 || status >= 300) {
        out.Error = host + " answered HTTP " + std::to_string(status);
    } else {
        out.Ok = true;
        out.Body = std::move(body);
    }
}

} // namespace zk
