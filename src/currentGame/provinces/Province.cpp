#include "currentGame/provinces/Province.h"

#include "currentGame/config/CellKinds.h"

namespace currentGame::provinces {

namespace cells = currentGame::config::cells;

Province::Province(const zentho::config::RowMap& row)
    : id(cells::text(row, "ID")), name(cells::text(row, "NAME")), map(cells::text(row, "MAP")),
      initialOwner(cells::text(row, "OWNER")), gatewayTo(cells::text(row, "GATEWAY_TO")),
      _connectsTo(cells::list(row, "CONNECTS_TO")) {
    // Members add up the supplies of all their provinces: each count stays far from overflowing.
    for (const auto& [resource, count] : cells::countList(row, "STRATEGIC_RESOURCES", -1000, 1000))
        _strategicResources[resource] = count;
}

} // namespace currentGame::provinces
