/*
 * Builds an infrastructure from one configuration row: the base class reads the shared building
 * columns first, then the income columns go into the generator that later answers income queries.
 */
#include "currentGame/idle/buildings/IdleInfrastructure.h"

#include "currentGame/config/CellKinds.h"

namespace currentGame::idle::buildings {

namespace cells = currentGame::config::cells;

IdleInfrastructure::IdleInfrastructure(const zentho::config::RowMap& row)
    : IdleUpgradableBuilding(row), order(cells::integer(row, "ORDER")),
      _generator(cells::finiteReal(row, "BASE_INCOME"), cells::finiteReal(row, "INCOME_MULT"),
                 cells::curveKind(row, "INCOME_FUNC"), cells::text(row, "GENERATES")) {}

} // namespace currentGame::idle::buildings
