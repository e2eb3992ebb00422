#pragma once

#include "currentGame/idle/utils/FunctionType.h"

#include <string_view>

namespace currentGame::idle::utils {

// Readers of the curve settings written in the tables.
class IdleUtils {
public:
    // "EXP" is exponential, "LINEAL" linear; any other text (exact match) is exponential.
    static FunctionType parseFunctionType(std::string_view text);
    // A real written with a decimal comma ("1,20E+03" is 1200): commas become points, then the leading
    // number is read and the rest ignored; not-a-number when the text does not begin with a number.
    static double parseFloatValue(std::string_view text);
    // The leading real of a text read with "." as decimal point only; not-a-number without one.
    static double parseLeadingReal(std::string_view text);
};

} // namespace currentGame::idle::utils
