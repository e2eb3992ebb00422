/*
 * Program time comes from the steady clock, which setting the system time does not move; wall time
 * comes from the system clock, which follows such changes.
 */
#include "platform/Clock.h"

#include <chrono>

namespace platform {

namespace {
double steadyMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

SystemClock::SystemClock() : _startMs(steadyMs()) {}

double SystemClock::programMs() const {
    return steadyMs() - _startMs;
}

double SystemClock::wallSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

} // namespace platform
