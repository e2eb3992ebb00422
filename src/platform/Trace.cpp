/*
 * Routes each message to the first taker: the calling thread's hold, then the process-wide
 * capture, then standard error. Holds and captures each form a stack linked through _previous, so
 * they must be destroyed in reverse order of creation.
 */
#include "platform/Trace.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {
// Saves are written on their own thread and trace their failures from there.
std::mutex traceMutex;

TraceCapture*& activeCapture() {
    static TraceCapture* capture = nullptr;
    return capture;
}

TraceHold*& activeHold() {
    // One slot per thread, so holding needs no lock and leaves other threads' traces alone. A hold
    // must be destroyed on the thread that created it.
    thread_local TraceHold* hold = nullptr;
    return hold;
}
} // namespace

void trace(const std::string& message) {
    if (auto* hold = activeHold()) {
        hold->_lines.push_back(message);
        return;
    }
    // Covers both the capture's list and the write to standard error.
    std::lock_guard<std::mutex> lock(traceMutex);
    if (auto* capture = activeCapture()) {
        capture->_lines.push_back(message);
        return;
    }
    std::fprintf(stderr, "%s\n", message.c_str());
}

TraceCapture::TraceCapture() {
    std::lock_guard<std::mutex> lock(traceMutex);
    _previous = activeCapture();
    activeCapture() = this;
}

TraceCapture::~TraceCapture() {
    std::lock_guard<std::mutex> lock(traceMutex);
    activeCapture() = _previous;
}

TraceHold::TraceHold() : _previous(activeHold()) {
    activeHold() = this;
}

TraceHold::~TraceHold() {
    activeHold() = _previous;
}

bool TraceCapture::contains(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(traceMutex);
    for (const auto& line : _lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace platform
