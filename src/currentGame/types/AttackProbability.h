#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// How strongly the invasion rules push to attack a province.
TARNOVEL_ENUM(AttackProbability, NONE, LOW, NORMAL, HIGH)

} // namespace currentGame::types
