#pragma once

#include <string>

namespace zentho::utils {

// Short texts for big amounts of money: "1.235 M".
class NumberUtil {
public:
    // The second argument is accepted for the callers that pass it; it changes nothing.
    static std::string simplifyBigNumber(double value, bool unused = true);
};

} // namespace zentho::utils
