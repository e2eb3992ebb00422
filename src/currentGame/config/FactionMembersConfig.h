#pragma once

#include "currentGame/config/GameTable.h"
#include "zentho/config/TableSingleton.h"

#include <string>

namespace currentGame::config {

// A scenario's members ("Faction Members.csv"): one member per row, added to the faction its
// "FACTION" cell names.
class FactionMembersConfig : public GameTable, public zentho::config::TableSingleton<FactionMembersConfig> {
public:
    // The scenario whose members are being read; set by the scenario before it loads this table.
    static std::string scenarioId;

protected:
    void processRows(zentho::csvparser::csv::StringReader& reader,
                     const std::string& keyColumn = "ID") override;
};

} // namespace currentGame::config
