#pragma once

#include "currentGame/config/GameTable.h"
#include "zentho/config/TableSingleton.h"

namespace currentGame::config {

// A scenario's trainable units, each attached to its factory ("Idle Units.csv").
class IdleUnitsConfig : public GameTable, public zentho::config::TableSingleton<IdleUnitsConfig> {
protected:
    void processRows(zentho::csvparser::csv::StringReader& reader,
                     const std::string& keyColumn = "ID") override;
};

} // namespace currentGame::config
