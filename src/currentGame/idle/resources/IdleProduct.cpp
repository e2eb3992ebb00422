/*
 * Builds a trainable unit from one configuration row; the two percentage columns go to the
 * amortizator, which scales the base upkeep by factory level.
 */
#include "currentGame/idle/resources/IdleProduct.h"

#include "currentGame/config/CellKinds.h"

namespace currentGame::idle::resources {

namespace cells = currentGame::config::cells;

// `order` is not read from the row and keeps its default of 0 here.
IdleProduct::IdleProduct(const zentho::config::RowMap& row)
    : id(cells::text(row, "ID")), cost(cells::finiteReal(row, "COST")),
      buildTime(cells::integer(row, "BUILD_TIME")), maintenanceCostBase(cells::finiteReal(row, "MAINT_COST")),
      role(cells::enumeration<types::UnitRole>(row, "ROLE")),
      _amortizator(cells::finiteReal(row, "MAINT_COST_PERCENT_MIN"),
                   cells::finiteReal(row, "MAINT_COST_PERCENT_EASING")) {}

} // namespace currentGame::idle::resources
