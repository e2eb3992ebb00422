#include "zentho/utils/SimpleTimerComponent.h"

#include "platform/Services.h"

#include <cmath>

namespace zentho::utils {

double SimpleTimerComponent::now() {
    return platform::Services::clock().wallSeconds();
}

void SimpleTimerComponent::start(double seconds) {
    if (_started) return;
    _started = true;
    _totalSeconds = seconds;
    _actionTime = now() + seconds;
}

void SimpleTimerComponent::reset() {
    _started = false;
    _actionTime = -1;
}

bool SimpleTimerComponent::isDue() const {
    return _started && _actionTime <= now();
}

double SimpleTimerComponent::get_secondsLeft() const {
    const double left = _actionTime - now();
    return left > 0 ? left : 0; // NaN counts as nothing left
}

double SimpleTimerComponent::get_progress() const {
    if (isDue()) return 1;
    // A length of 0 (or none) would divide by zero: such a countdown has nothing left to run.
    if (!(_totalSeconds > 0) || !std::isfinite(_totalSeconds)) return 1;
    return 1 - get_secondsLeft() / _totalSeconds;
}

} // namespace zentho::utils
