#pragma once

#include "currentGame/config/GameTable.h"
#include "zentho/config/TableSingleton.h"

namespace currentGame::config {

// The global scenarios table ("assets/config/Scenarios.csv"): one scenario per row.
class ScenariosConfig : public GameTable, public zentho::config::TableSingleton<ScenariosConfig> {
public:
    static constexpr const char* PATH = "assets/config/Scenarios.csv";

protected:
    void processRows(zentho::csvparser::csv::StringReader& reader,
                     const std::string& keyColumn = "ID") override;
};

} // namespace currentGame::config
