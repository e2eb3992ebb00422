/*
 * Turns a level into a countdown length by one of two curves and writes the base timer's started
 * flag, length and due time.
 */
#include "zentho/utils/ActionTimerComponent.h"

#include "platform/Numbers.h"
#include "platform/Services.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace zentho::utils {

double ActionTimerComponent::lengthFor(double level) const {
    // With base 10 and multiplier 2, level 3 gives 60 on the linear curve and 80 on the
    // exponential one.
    if (_curve == Curve::LINEAR) return _base * level * _multiplier;
    return _base * std::pow(_multiplier, level);
}

void ActionTimerComponent::start(double level) {
    SimpleTimerComponent::start(lengthFor(level));
}

void ActionTimerComponent::resume(bool fastRearm, bool checkDue) {
    // Must come before the check below, because isDue is false while the timer is not started.
    _started = true;
    if (!checkDue || !isDue()) return;
    _actionTime = now() + (fastRearm ? 3.0 : 20.0 + 40.0 * platform::Services::random().next());
}

void ActionTimerComponent::restartFrom(double level, double savedActionTime) {
    if (savedActionTime == -1 || !std::isfinite(savedActionTime)) return;
    _totalSeconds = lengthFor(level);
    _started = true;
    _actionTime = savedActionTime;
}

double ActionTimerComponent::parseTableReal(std::string_view text) {
    std::string pointed(text);
    for (auto& c : pointed)
        if (c == ',') c = '.';
    return platform::parseLeadingDouble(pointed);
}

} // namespace zentho::utils
