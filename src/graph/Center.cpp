/*
 * Builds a cell's text; without a terrain it ends in the space after the bracket, as in "[3, 4] ".
 */
#include "graph/Center.h"

#include "platform/Numbers.h"

namespace graph {

std::string Center::toString() const {
    return "[" + platform::formatNumber(point.x) + ", " + platform::formatNumber(point.y) + "] " +
           (terrainType ? currentGame::types::enumName(*terrainType) : std::string());
}

} // namespace graph
