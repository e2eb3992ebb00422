#include "currentGame/provinces/Province.h"

#include "currentGame/config/CellKinds.h"

namespace currentGame::provinces {

namespace cells = currentGame::config::cells;

Province::Province(const zentho::config::RowMap& row)
    : id(cells::text(row, "ID")), name(cells::text(row, "NAME")), map(cells::text(row, "MAP")),
      initialOwner(cells::text(row, "OWNER")), gatewayTo(cells::text(row, "GATEWAY_TO")),
      _connectsTo(cells::list(row, "CONNECTS_TO")) {
    for (const auto& [resource, count] : cells::pairList(row, "STRATEGIC_RESOURCES"))
        _strategicResources[resource] = count;
}

} // namespace currentGame::provinces
