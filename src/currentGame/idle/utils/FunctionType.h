#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::idle::utils {

// Shape of a cost, income or timer curve.
enum class FunctionType { LINEAR, EXPONENTIAL };

} // namespace currentGame::idle::utils

namespace currentGame::types {
TARNOVEL_ENUM_NAMES(currentGame::idle::utils::FunctionType, LINEAR, EXPONENTIAL)
} // namespace currentGame::types
