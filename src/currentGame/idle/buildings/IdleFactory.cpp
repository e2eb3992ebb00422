/*
 * Builds a factory from a configuration row; its products are not read there but added afterwards,
 * one by one, through `addProduct`.
 */
#include "currentGame/idle/buildings/IdleFactory.h"

#include "currentGame/config/CellKinds.h"

namespace currentGame::idle::buildings {

IdleFactory::IdleFactory(const zentho::config::RowMap& row)
    : IdleUpgradableBuilding(row), order(config::cells::integer(row, "ORDER")) {}

void IdleFactory::addProduct(const std::string& productId, int level) {
    _products[productId] = level;
    // The maximum only rises: products added at levels 3, 8 and 5 leave it at 8.
    if (level > maxProductNeededLevel) maxProductNeededLevel = level;
}

} // namespace currentGame::idle::buildings
