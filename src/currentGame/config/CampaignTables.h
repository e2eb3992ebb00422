#pragma once

#include "currentGame/config/GameTable.h"
#include "zentho/config/TableSingleton.h"

#include <string>

namespace currentGame::config {

// The global scenarios table ("assets/config/Scenarios.csv"): one Scenario per row.
class ScenariosConfig : public GameTable, public zentho::config::TableSingleton<ScenariosConfig> {
public:
    static constexpr const char* PATH = "assets/config/Scenarios.csv";

protected:
    void processRows(zentho::csvparser::csv::StringReader& reader,
                     const std::string& keyColumn = "ID") override;
};

// A scenario's factions ("Factions.csv").
class FactionsConfig : public GameTable, public zentho::config::TableSingleton<FactionsConfig> {
protected:
    void processRows(zentho::csvparser::csv::StringReader& reader,
                     const std::string& keyColumn = "ID") override;
};

// A scenario's members ("Faction Members.csv"), each added to the faction its row names.
class FactionMembersConfig : public GameTable, public zentho::config::TableSingleton<FactionMembersConfig> {
public:
    // The scenario being loaded; every member built from the table belongs to it.
    static inline std::string scenarioId;

protected:
    void processRows(zentho::csvparser::csv::StringReader& reader,
                     const std::string& keyColumn = "ID") override;
};

// A scenario's provinces ("Provinces.csv"), in row order.
class ProvincesConfig : public GameTable, public zentho::config::TableSingleton<ProvincesConfig> {
protected:
    void processRows(zentho::csvparser::csv::StringReader& reader,
                     const std::string& keyColumn = "ID") override;
};

} // namespace currentGame::config
