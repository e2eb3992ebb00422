/*
 * Declares the table that stores the factory rows and then builds one factory from each, tracing
 * those whose needs are empty.
 */
#pragma once

#include "currentGame/config/GameTable.h"
#include "zentho/config/TableSingleton.h"

namespace currentGame::config {

// A scenario's factories ("Idle Factories.csv").
class IdleFactoriesConfig : public GameTable, public zentho::config::TableSingleton<IdleFactoriesConfig> {
protected:
    void processRows(zentho::csvparser::csv::StringReader& reader,
                     const std::string& keyColumn = "ID") override;
};

} // namespace currentGame::config
