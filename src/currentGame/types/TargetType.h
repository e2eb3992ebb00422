#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// Armour of a unit, and the kinds of target an attack value is given for.
TARNOVEL_ENUM(TargetType, SOFT, HARD, MAGIC)

} // namespace currentGame::types
