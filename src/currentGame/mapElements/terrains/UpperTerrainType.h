#pragma once

#include "currentGame/types/Enumeration.h"

// Which half of a forest, hill or mountain a sprite draws over its cell.
TARNOVEL_ENUM_IN(currentGame::mapElements::terrains, UpperTerrainType, FOREGROUND, BACKGROUND)
