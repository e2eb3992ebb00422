#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// Class of a unit for the movement rules of the computer opponent.
TARNOVEL_ENUM(UnitCategory, INFANTRY)

} // namespace currentGame::types
