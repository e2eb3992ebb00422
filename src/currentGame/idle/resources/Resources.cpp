/*
 * Builds both kinds of resource record from configuration rows and derives their icon paths from
 * the id, so a new resource needs image files named after its id in lower case.
 */
#include "currentGame/config/CellKinds.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/idle/resources/IdleStrategicResource.h"

#include <cctype>

namespace currentGame::idle::resources {

namespace cells = currentGame::config::cells;

namespace {
std::string lowerCase(std::string text) {
    // The cast to unsigned char matters: `std::tolower` is undefined for negative values, which a
    // plain char can hold.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

// Only the path is lowered, the id keeps its case: "MONEY" gives
// "ui/img/strategicResources/money.png".
IdleResource::IdleResource(const zentho::config::RowMap& row)
    : id(cells::text(row, "ID")), name(cells::text(row, "NAME")), isUnit(cells::flag(row, "IS_UNIT", "YES")),
      icon("ui/img/strategicResources/" + lowerCase(id) + ".png") {}

IdleStrategicResource::IdleStrategicResource(const zentho::config::RowMap& row)
    : id(cells::text(row, "ID")), name(cells::text(row, "NAME")), order(cells::number(row, "ORDER")),
      iconSmall("strategicResources/small/" + lowerCase(id)),
      iconDisabledSmall("strategicResources/small_disabled/" + lowerCase(id)),
      iconHalf("strategicResources/half/" + lowerCase(id)),
      iconNormal("strategicResources/normal/" + lowerCase(id)),
      iconBig("strategicResources/big/" + lowerCase(id)) {}

} // namespace currentGame::idle::resources
