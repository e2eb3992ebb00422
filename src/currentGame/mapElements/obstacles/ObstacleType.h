#pragma once

#include "currentGame/types/Enumeration.h"

// A road, highway, river or bridge lying on a battle cell.
TARNOVEL_ENUM_IN(currentGame::mapElements::obstacles, ObstacleType, ROAD, HIGHWAY, RIVER, BRIDGE)
