/*
 * Hands the newest record to one writer thread, which sleeps until a request or the stop flag
 * wakes it. The mutex guards the pending slot and the counters, while the bytes are built and
 * written outside it.
 */
#include "platform/BackgroundWriter.h"

#include "platform/AtomicFile.h"

#include <exception>

namespace platform {

BackgroundWriter::BackgroundWriter(std::filesystem::path path, FailureHandler onFailure)
    : _path(std::move(path)), _onFailure(std::move(onFailure)) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    if (_thread.joinable()) _thread.join();
}

void BackgroundWriter::request(Render render) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _pending = std::move(render);
        ++_requested;
        if (!_thread.joinable()) _thread = std::thread(&BackgroundWriter::run, this);
    }
    _wake.notify_one();
}

// True when nothing was ever requested.
bool BackgroundWriter::wait() {
    std::unique_lock<std::mutex> lock(_mutex);
    _settled.wait(lock, [this] { return _finished == _requested; });
    return _lastOk;
}

void BackgroundWriter::run() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _pending || _stopping; });
        if (!_pending) return; // stopping with nothing left to write
        Render render = std::move(*_pending);
        _pending.reset();
        // Taken before unlocking, as requests may arrive during the write: if 2 and 3 come while 1
        // is written, finishing 1 sets _finished to 1, and the next pass covers 3 at once.
        const std::uint64_t covers = _requested;
        lock.unlock();
        std::string error;
        bool ok = false;
        try {
            ok = AtomicFile::write(_path, render(), &error);
        } catch (const std::exception& e) {
            error = e.what(); // the record could not be built (out of memory): the old file stays
        }
        // Runs unlocked and before _finished moves, so wait() returns only after the handler has.
        if (!ok && _onFailure) _onFailure(error);
        lock.lock();
        _lastOk = ok;
        _finished = covers;
        _settled.notify_all();
    }
}

} // namespace platform
