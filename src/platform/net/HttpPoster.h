#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// Posts texts to one address with libcurl from a background thread, so no frame waits on the network.
// At most MAX_QUEUED posts wait; beyond that the oldest is dropped.
class HttpPoster {
public:
    static constexpr std::size_t MAX_QUEUED = 256;

    HttpPoster(std::string url, std::string contentType);

    // The scheme, host and port of `url` alone, for traces: a key in the user part, the path or the
    // query of an endpoint never reaches a log.
    static std::string traceableAddress(const std::string& url);
    // Drops what still waits and lets the request under way finish (bounded by its timeout).
    ~HttpPoster();
    HttpPoster(const HttpPoster&) = delete;
    HttpPoster& operator=(const HttpPoster&) = delete;

    void post(std::string body);
    // Waits until every queued post has been tried, at most `timeoutMs`; true when they all were.
    bool flush(int timeoutMs);
    // Posts that failed (no answer, or an HTTP status of 400 or more) since the last call.
    int takeFailures();

private:
    void run();

    std::string _url;
    std::string _contentType;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::string> _queue;
    bool _busy = false;
    bool _stopping = false;
    int _failures = 0;
    std::thread _worker;
};

} // namespace platform
