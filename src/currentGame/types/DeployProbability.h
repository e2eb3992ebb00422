#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// How much the deployment rules want a cell.
TARNOVEL_ENUM(DeployProbability, NONE, LOW, NORMAL, HIGH)

} // namespace currentGame::types
