#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// Where a candidate deployment cell lies.
TARNOVEL_ENUM(DeployZoneType, CITY, CITY_BORDER, BORDER)

} // namespace currentGame::types
