#pragma once

#include "currentGame/config/GameTable.h"
#include "zentho/config/TableSingleton.h"

namespace currentGame::config {

// A scenario's provinces ("Provinces.csv"), registered in row order.
class ProvincesConfig : public GameTable, public zentho::config::TableSingleton<ProvincesConfig> {
protected:
    void processRows(zentho::csvparser::csv::StringReader& reader,
                     const std::string& keyColumn = "ID") override;
};

} // namespace currentGame::config
