#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// Health class of a unit on the 10-point scale.
TARNOVEL_ENUM(UnitHealthStatus, HEALTHY, WOUNDED, DYING)

} // namespace currentGame::types
