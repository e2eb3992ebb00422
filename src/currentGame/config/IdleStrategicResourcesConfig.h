/*
 * Declares the table that stores the strategic resource rows and then creates one resource from
 * each, skipping rows that raise a CellError.
 */
#pragma once

#include "currentGame/config/GameTable.h"
#include "zentho/config/TableSingleton.h"

namespace currentGame::config {

// A scenario's strategic resources ("Idle Strategic Resources.csv").
class IdleStrategicResourcesConfig : public GameTable,
                                     public zentho::config::TableSingleton<IdleStrategicResourcesConfig> {
protected:
    void processRows(zentho::csvparser::csv::StringReader& reader,
                     const std::string& keyColumn = "ID") override;
};

} // namespace currentGame::config
