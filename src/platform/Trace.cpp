#include "platform/Trace.h"

#include <cstdio>

namespace platform {

namespace {
// Each thread has its own captures: a worker's traces never land in the game thread's capture.
TraceCapture*& activeCapture() {
    thread_local TraceCapture* capture = nullptr;
    return capture;
}
} // namespace

void trace(const std::string& message) {
    if (auto* capture = activeCapture()) {
        capture->_lines.push_back(message);
        return;
    }
    std::fprintf(stderr, "%s\n", message.c_str());
}

TraceCapture::TraceCapture() : _previous(activeCapture()) {
    activeCapture() = this;
}

TraceCapture::~TraceCapture() {
    activeCapture() = _previous;
}

bool TraceCapture::contains(const std::string& fragment) const {
    for (const auto& line : _lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace platform
