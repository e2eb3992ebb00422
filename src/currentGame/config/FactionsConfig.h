#pragma once

#include "currentGame/config/GameTable.h"
#include "zentho/config/TableSingleton.h"

namespace currentGame::config {

// A scenario's factions ("Factions.csv"): one faction per row, registered with the factions registry.
class FactionsConfig : public GameTable, public zentho::config::TableSingleton<FactionsConfig> {
protected:
    void processRows(zentho::csvparser::csv::StringReader& reader,
                     const std::string& keyColumn = "ID") override;
};

} // namespace currentGame::config
