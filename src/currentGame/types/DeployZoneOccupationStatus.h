#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// How crowded a candidate deployment cell is.
TARNOVEL_ENUM(DeployZoneOccupationStatus, EMPTY, UNCROWDED, CROWDED, FULL)

} // namespace currentGame::types
