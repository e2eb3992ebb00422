/*
 * Runs a builder over the stored rows and turns a CellError into a trace line. Other exceptions
 * end the walk, and what a builder did before throwing is not undone.
 */
#include "currentGame/config/GameTable.h"

#include "currentGame/config/CellKinds.h"
#include "platform/Trace.h"

namespace currentGame::config {

void GameTable::buildEach(const RowBuilder& build) {
    for (const auto& [key, row] : _config) {
        try {
            build(key, row);
        } catch (const CellError& e) {
            traceRow(key, std::string(e.what()) + ", row skipped");
        }
    }
}

void GameTable::traceRow(const std::string& key, const std::string& problem) const {
    platform::trace(whereIs(key) + " (\"" + key + "\"): " + problem);
}

} // namespace currentGame::config
