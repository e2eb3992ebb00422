#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// Type of a unit, against which defences are given.
TARNOVEL_ENUM(UnitType, GROUND)

} // namespace currentGame::types
