#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The game's diagnostic log. Every trace goes to standard error unless a capture is active. Any thread
// may trace; read a capture's `lines` once the threads that trace into it are done.
void trace(const std::string& message);

// Collects traces while it lives (tests read `lines`); nested captures stack.
class TraceCapture {
public:
    TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    ~TraceCapture();
    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(const std::string& fragment) const;
    void clear() { _lines.clear(); }

private:
    friend void trace(const std::string& message);
    std::vector<std::string> _lines;
    TraceCapture* _previous;
};

// Holds back what its own thread traces while it lives, for that thread to hand on later: work done
// on a worker thread traces when the game takes its result, in the game's order.
class TraceHold {
public:
    TraceHold();
    TraceHold(const TraceHold&) = delete;
    TraceHold& operator=(const TraceHold&) = delete;
    ~TraceHold();
    std::vector<std::string> take() { return std::move(_lines); }

private:
    friend void trace(const std::string& message);
    std::vector<std::string> _lines;
    TraceHold* _previous;
};

} // namespace platform
