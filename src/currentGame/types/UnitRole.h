#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// Role of a unit kind; read from the unit tables' "ROLE" column.
TARNOVEL_ENUM(UnitRole, INFANTRY, HERO, GOD, MONSTER)

} // namespace currentGame::types
