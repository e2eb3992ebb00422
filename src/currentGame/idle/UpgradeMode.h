#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::idle {

// Quantity of a building purchase: one level, ten levels, or as many as the money allows.
enum class UpgradeMode { UPGRADE_1X, UPGRADE_10X, UPGRADE_MAX };

// The price of raising a building by `quantity` levels.
struct Quote {
    double cost = 0;
    int quantity = 0;
    bool operator==(const Quote&) const = default;
};

} // namespace currentGame::idle

namespace currentGame::types {
TARNOVEL_ENUM_NAMES(currentGame::idle::UpgradeMode, UPGRADE_1X, UPGRADE_10X, UPGRADE_MAX)
} // namespace currentGame::types
