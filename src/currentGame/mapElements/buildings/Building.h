#pragma once

#include "currentGame/mapElements/MapElement.h"

namespace currentGame::mapElements::buildings {

// A capturable building of the battle map. The campaign model reads only its objective name,
// which also names the deploy zone around it.
class Building : public MapElement {};

} // namespace currentGame::mapElements::buildings
