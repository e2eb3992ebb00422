#pragma once

#include "currentGame/types/Enumeration.h"

// The kind of a capturable building.
TARNOVEL_ENUM_IN(currentGame::mapElements::buildings::attributes, BuildingType, CITY, FACTORY, AIRPORT,
                 NAVALBASE)
