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
} // namespace

void trace(const std::string& message) {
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

bool TraceCapture::contains(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(traceMutex);
    for (const auto& line : _lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace platform
