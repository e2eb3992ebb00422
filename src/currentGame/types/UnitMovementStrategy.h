#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// Movement plan of a computer unit.
TARNOVEL_ENUM(UnitMovementStrategy, CAPTURE, RETREAT)

} // namespace currentGame::types
