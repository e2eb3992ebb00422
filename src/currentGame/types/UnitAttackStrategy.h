#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// Attack plan of a computer unit.
TARNOVEL_ENUM(UnitAttackStrategy, NORMAL, SAFE)

} // namespace currentGame::types
