#include "zentho/utils/ActionTimerComponent.h"

#include "platform/Numbers.h"
#include "platform/Services.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace zentho::utils {

double ActionTimerComponent::lengthFor(double level) const {
    if (_curve == Curve::LINEAR) return _base * level * _multiplier;
    return _base * std::pow(_multiplier, level);
}

void ActionTimerComponent::start(double level) {
    SimpleTimerComponent::start(lengthFor(level));
}

void ActionTimerComponent::resume(bool fastRearm, bool checkDue) {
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
    std::string s(text);
    for (auto& c : s)
        if (c == ',') c = '.';
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    const std::size_t begin = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i, ++digits;
    }
    if (digits == 0) return std::numeric_limits<double>::quiet_NaN();
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
                ++j;
            i = j;
        }
    }
    auto v = platform::parseDouble(std::string_view(s.data() + begin, i - begin));
    return v ? *v : std::numeric_limits<double>::quiet_NaN();
}

} // namespace zentho::utils
