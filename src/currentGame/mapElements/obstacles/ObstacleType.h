#pragma once

#include "currentGame/types/Enumeration.h"

#include <cstdint>

// A road, highway, river or bridge lying on a battle cell. One byte, so that a cell keeps it beside
// what the path search reads.
TARNOVEL_ENUM_IN_AS(currentGame::mapElements::obstacles, ObstacleType, std::uint8_t, ROAD, HIGHWAY, RIVER,
                    BRIDGE)
