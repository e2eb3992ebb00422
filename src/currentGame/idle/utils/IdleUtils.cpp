#include "currentGame/idle/utils/IdleUtils.h"

#include "platform/Numbers.h"

#include <cmath>
#include <limits>
#include <string>

namespace currentGame::idle::utils {

FunctionType IdleUtils::parseFunctionType(std::string_view text) {
    return text == "LINEAL" ? FunctionType::LINEAR : FunctionType::EXPONENTIAL;
}

double IdleUtils::parseLeadingReal(std::string_view text) {
    return platform::parseLeadingDouble(text);
}

double IdleUtils::parseFloatValue(std::string_view text) {
    std::string pointed(text);
    for (char& c : pointed)
        if (c == ',') c = '.';
    return parseLeadingReal(pointed);
}

} // namespace currentGame::idle::utils
