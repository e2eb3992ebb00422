/*
 * Sends bodies by HTTP POST from one worker thread, so that `post` does not wait for the network.
 * `post` queues a body and wakes `run`, which takes one at a time and sends it outside the lock.
 * `_mutex` guards the queue, `_busy`, `_stopping` and `_failures`; `_wake` tells the worker of
 * work or of the end, and `_idle` tells `flush` that a request has finished. Failed bodies are
 * counted, not sent again.
 */
#include "platform/net/HttpPoster.h"

#include <curl/curl.h>

#include <chrono>
#include <utility>

namespace platform {

namespace {
void globalInit() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}
size_t discard(char*, size_t size, size_t count, void*) {
    // Claiming all the bytes tells curl they were handled; a smaller number would abort the
    // transfer.
    return size * count;
}
} // namespace

// Keeps only the scheme, host and port, dropping user name, password, path and query, which should
// not end up in a trace.
std::string HttpPoster::traceableAddress(const std::string& url) {
    const auto scheme = url.find("://");
    const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    if (hostEnd == std::string::npos) hostEnd = url.size();
    std::string authority = url.substr(hostStart, hostEnd - hostStart);
    // The last '@' ends the user part, even if a password holds another one.
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    return url.substr(0, hostStart) + authority;
}

HttpPoster::HttpPoster(std::string url, std::string contentType)
    : _url(std::move(url)), _contentType(std::move(contentType)) {
    // Done before the thread starts, so curl's global setup is not raced by the worker.
    globalInit();
    _worker = std::thread([this] { run(); });
}

HttpPoster::~HttpPoster() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        // Bodies still waiting are dropped; only a request already under way is waited for, within
        // its time limit. Call `flush` first when they matter.
        _queue.clear();
    }
    _wake.notify_all();
    _worker.join();
}

void HttpPoster::post(std::string body) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // A full queue gives up its oldest body, which counts as a failure, so `post` neither
        // blocks nor grows the queue without end.
        if (_queue.size() >= MAX_QUEUED) {
            _queue.pop_front();
            ++_failures;
        }
        _queue.push_back(std::move(body));
    }
    _wake.notify_one();
}

bool HttpPoster::flush(int timeoutMs) {
    std::unique_lock<std::mutex> lock(_mutex);
    // The queue is already empty while the last body is being sent, so `_busy` is checked too.
    // False means the time ran out.
    return _idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                          [this] { return _queue.empty() && !_busy; });
}

int HttpPoster::takeFailures() {
    std::lock_guard<std::mutex> lock(_mutex);
    return std::exchange(_failures, 0);
}

void HttpPoster::run() {
    CURL* curl = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, ("Content-Type: " + _contentType).c_str());
    for (;;) {
        std::string body;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) break;
            body = std::move(_queue.front());
            _queue.pop_front();
            // Set under the same lock as the pop, or `flush` could see an empty queue and no work
            // between the two.
            _busy = true;
        }
        bool ok = false;
        if (curl) {
            curl_easy_reset(curl);
            curl_easy_setopt(curl, CURLOPT_URL, _url.c_str());
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
            // curl keeps this pointer without copying, so `body` must live until the request ends.
            // The size is given separately because a body may contain zero bytes.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard);
            // Keeps curl from using signals for its timeouts, which does not suit a program with
            // several threads.
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 3000L);
            curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 5000L);
            curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
            long status = 0;
            if (curl_easy_perform(curl) == CURLE_OK) {
                curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
                // A reply of 404 or 500 is a failure although the transfer worked; 204 and also
                // 302 count as sent.
                ok = status < 400;
            }
        }
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // Without a curl handle `ok` stays false, so each body taken is counted as failed.
            if (!ok) ++_failures;
            _busy = false;
        }
        _idle.notify_all();
    }
    curl_slist_free_all(headers);
    if (curl) curl_easy_cleanup(curl);
    _idle.notify_all();
}

} // namespace platform
