#pragma once

#include "currentGame/types/Enumeration.h"

// The ground of a battle cell. LIMBO is the unplayable border of a map.
TARNOVEL_ENUM_IN(currentGame::mapElements::terrains, TerrainType, LIMBO, SNOW, TUNDRA, DESERT, FOREST,
                 GRASSLAND, MOUNTAIN, HILL, BEACH, SEA)
