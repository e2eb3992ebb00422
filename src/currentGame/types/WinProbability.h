#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// Estimate of winning a battle for a province, from best to worst.
TARNOVEL_ENUM(WinProbability, HIGH, MEDIUM, LOW, NONE)

} // namespace currentGame::types
