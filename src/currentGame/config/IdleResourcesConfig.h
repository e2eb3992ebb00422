#pragma once

#include "currentGame/config/GameTable.h"
#include "zentho/config/TableSingleton.h"

namespace currentGame::config {

// The global stock kinds: the money and every unit kind ("assets/config/Idle Resources.csv").
class IdleResourcesConfig : public GameTable, public zentho::config::TableSingleton<IdleResourcesConfig> {
public:
    static constexpr const char* PATH = "assets/config/Idle Resources.csv";

protected:
    void processRows(zentho::csvparser::csv::StringReader& reader,
                     const std::string& keyColumn = "ID") override;
};

} // namespace currentGame::config
