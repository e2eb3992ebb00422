/*
 * Reads a unit's armour type and its single defence value from the configuration row; the value
 * lands at index 0, where valueAgainst() finds it.
 */
#include "currentGame/mapElements/units/unit/Defense.h"

#include "currentGame/config/CellKinds.h"

namespace currentGame::mapElements::units::unit {

namespace cells = currentGame::config::cells;

Defense::Defense(const zentho::config::RowMap& row)
    : armorType(cells::enumeration<types::TargetType>(row, "ARMOR_TYPE")), values{cells::integer(
                                                                               row, "DEF_GROUND")} {}

} // namespace currentGame::mapElements::units::unit
