/*
 * Accepts connections on a background thread, reads one request, records it and sends back the
 * reply registered for its path. The constructor binds the socket and starts the thread; the
 * destructor stops and joins it. A test thread registers replies and reads the record while the
 * server runs, so both are shared under one mutex, and a reply has to be registered before the
 * request that expects it. Each connection carries a single request and is then closed.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 (a free port) for tests of web
// requests: one thread, one connection at a time, canned replies by path,
// every request (method, target, body) recorded. Nothing here reaches beyond
// this machine.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace zktest {

class LocalHttpServer {
public:
    struct Reply {
        // The defaults also make Reply default-constructible, which the map's operator[] in Serve
        // needs for a new path.
        Reply(int status = 200, std::string body = {}, double delaySeconds = 0.0, bool noContentLength = false,
              std::string location = {})
            : Status(status), Body(std::move(body)), DelaySeconds(delaySeconds), NoContentLength(noContentLength),
              Location(std::move(location))
        {
        }
        int Status;
        std::string Body;
        double DelaySeconds;  // before answering (time-out tests)
        bool NoContentLength; // body until the connection closes
        std::string Location; // for redirects
    };

    struct Request {
        std::string Method;
        std::string Target; // with its query
        std::string ContentType;
        std::string Body;
    };

    // When bind or listen fails, the constructor returns early: the port stays 0, no thread starts
    // and Ok() is false, so a test should check Ok() first.
    LocalHttpServer()
    {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one it
        // chose.
        addr.sin_port = 0;
        if (::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listen, 8) != 0)
            return;
        socklen_t len = sizeof addr;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        // Started last, so the port is already set and needs no lock when it is read later.
        _thread = std::thread([this] { Run(); });
    }

    ~LocalHttpServer()
    {
        // The flag must be set before the join, because Run loops until it sees it. The socket is
        // closed only after the join, so the thread never polls a closed descriptor. A reply still
        // in its delay is dropped.
        _stop = true;
        if (_thread.joinable())
            _thread.join();
        if (_listen >= 0)
            ::close(_listen);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool Ok() const { return _port != 0; }
    int Port() const { return _port; }
    std::string Url(std::string_view target) const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + std::string(target);
    }

    // Replies to a path (the target without its query). Other paths get 404.
    void Serve(const std::string& path, Reply reply)
    {
        // A second call for the same path replaces the earlier reply, and the match is exact.
        std::lock_guard lock(_mutex);
        _replies[path] = std::move(reply);
    }

    // Request targets seen so far, queries included.
    std::vector<std::string> Targets() const
    {
        std::lock_guard lock(_mutex);
        std::vector<std::string> out;
        for (const Request& r : _requests)
            out.push_back(r.Target);
        return out;
    }

    std::vector<Request> Requests() const
    {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    void Run()
    {
        while (!_stop) {
            pollfd p{_listen, POLLIN, 0};
            // The 20 ms limit bounds how long an idle server takes to notice _stop.
            if (::poll(&p, 1, 20) <= 0)
                continue;
            int client = ::accept(_listen, nullptr, nullptr);
            if (client < 0)
                continue;
            Handle(client);
            ::close(client);
        }
    }

    void Handle(int client)
    {
        std::string request;
        if (!Receive(client, request, [](const std::string& r) { return r.find("\r\n\r\n") != std::string::npos; }))
            return;
        // The request line is split at its first two spaces: "GET /a HTTP/1.1" has them at 3 and
        // 6, so the target is the 2 characters from 4, "/a".
        size_t start = request.find(' ');
        size_t end = request.find(' ', start + 1);
        if (start == std::string::npos || end == std::string::npos)
            return;
        Request seen;
        seen.Method = request.substr(0, start);
        seen.Target = request.substr(start + 1, end - start - 1);
        const size_t headEnd = request.find("\r\n\r\n") + 4;
        const std::string lowerHead = Lower(request.substr(0, headEnd));
        seen.ContentType = HeaderValue(request, lowerHead, "content-type");
        size_t length = 0;
        if (std::string declared = HeaderValue(request, lowerHead, "content-length"); !declared.empty())
            length = std::stoul(declared);
        // The first read may already have brought part or all of the body; Receive tests the
        // condition before it waits, so a complete request passes straight through. Without a
        // declared length the body is empty.
        if (!Receive(client, request, [&](const std::string& r) { return r.size() >= headEnd + length; }))
            return;
        seen.Body = request.substr(headEnd, length);
        std::string path = seen.Target.substr(0, seen.Target.find('?'));
        Reply reply{404, "not found"};
        {
            // The request is recorded before any delay, so a client that times out still shows up,
            // as does one that gets the 404. The reply is copied, so the lock is free during the
            // delay and the sending.
            std::lock_guard lock(_mutex);
            _requests.push_back(seen);
            if (auto it = _replies.find(path); it != _replies.end())
                reply = it->second;
        }
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(reply.DelaySeconds);
        // Sleeps in 5 ms steps so that the destructor need not wait out a long delay.
        while (!_stop && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (_stop)
            return;
        std::string head = "HTTP/1.1 " + std::to_string(reply.Status) + " Canned\r\nConnection: close\r\n";
        if (!reply.NoContentLength)
            head += "Content-Length: " + std::to_string(reply.Body.size()) + "\r\n";
        if (!reply.Location.empty())
            head += "Location: " + reply.Location + "\r\n";
        Send(client, head + "\r\n" + reply.Body);
    }

    // Reads into `request` until `complete` holds; false when the client
    // stops sending or the request grows past 64 KiB.
    template <class Complete>
    static bool Receive(int client, std::string& request, Complete complete)
    {
        char buffer[4096];
        while (!complete(request)) {
            if (request.size() >= 65536)
                return false;
            // Two seconds without data end the request, which is then neither recorded nor
            // answered.
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0)
                return false;
            ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            request.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

    static std::string Lower(std::string text)
    {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return text;
    }

    // The value of a header (`name` in lower case), read from `request` at
    // the place found in its lower-cased copy `head`.
    static std::string HeaderValue(const std::string& request, const std::string& head, const std::string& name)
    {
        // Searching from the preceding line break keeps a name from matching inside another
        // header. Lower-casing keeps the length, so positions in the copy hold in the original;
        // the 3 added below skips the line break and the colon.
        size_t at = head.find("\r\n" + name + ":");
        if (at == std::string::npos)
            return {};
        size_t from = request.find_first_not_of(' ', at + name.size() + 3);
        size_t to = request.find("\r\n", from);
        return request.substr(from, to - from);
    }

    static void Send(int client, const std::string& bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size()) {
            // MSG_NOSIGNAL makes a closed connection an error return instead of a SIGPIPE that
            // would end the test program. A send may take only part of the bytes, hence the loop.
            ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return; // the client gave up (size cap, time-out)
            sent += static_cast<size_t>(n);
        }
    }

    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
    // Guards _replies and _requests; mutable so that the const readers can lock it.
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::vector<Request> _requests;
};

} // namespace zktest
