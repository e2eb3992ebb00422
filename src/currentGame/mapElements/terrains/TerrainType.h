#pragma once

#include "currentGame/types/Enumeration.h"

#include <cstdint>

// The ground of a battle cell. LIMBO is the unplayable border of a map. One byte, so that a cell
// keeps it beside what the path search reads.
TARNOVEL_ENUM_IN_AS(currentGame::mapElements::terrains, TerrainType, std::uint8_t, LIMBO, SNOW, TUNDRA,
                    DESERT, FOREST, GRASSLAND, MOUNTAIN, HILL, BEACH, SEA)
