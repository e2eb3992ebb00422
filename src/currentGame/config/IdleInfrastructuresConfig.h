/*
 * Declares the table that stores the infrastructure rows and then builds one infrastructure from
 * each, tracing those whose needs are empty.
 */
#pragma once

#include "currentGame/config/GameTable.h"
#include "zentho/config/TableSingleton.h"

namespace currentGame::config {

// A scenario's infrastructures ("Idle Infrastructure.csv").
class IdleInfrastructuresConfig : public GameTable,
                                  public zentho::config::TableSingleton<IdleInfrastructuresConfig> {
protected:
    void processRows(zentho::csvparser::csv::StringReader& reader,
                     const std::string& keyColumn = "ID") override;
};

} // namespace currentGame::config
