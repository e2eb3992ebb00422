#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

// Replaces one file durably (AtomicFile) on a thread of its own, so that a save costs the frame only
// the hand-over. Only the latest record matters: a request made while another waits replaces it, and
// one made while a write is in flight runs after it. The destructor finishes the last request.
class BackgroundWriter {
public:
    // Builds the file's bytes; runs on the writer thread, so it must own everything it reads.
    using Render = std::function<std::string()>;
    // Told why a write failed (the file keeps its previous content); runs on the writer thread.
    using FailureHandler = std::function<void(const std::string& error)>;

    BackgroundWriter(std::filesystem::path path, FailureHandler onFailure);
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    ~BackgroundWriter();

    void request(Render render);
    // Blocks until every request made so far has been written or has failed; false when the last
    // write failed.
    bool wait();

private:
    void run();

    const std::filesystem::path _path;
    const FailureHandler _onFailure;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _settled;
    std::optional<Render> _pending;
    std::uint64_t _requested = 0; // requests made
    std::uint64_t _finished = 0;  // requests written, or replaced by one written after them
    bool _lastOk = true;
    bool _stopping = false;
    std::thread _thread; // started by the first request
};

} // namespace platform
