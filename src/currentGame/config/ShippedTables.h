#pragma once

#include "currentGame/idle/buildings/IdleUpgradableBuilding.h"
#include "zentho/config/CSVConfig.h"

#include <string>
#include <vector>

namespace currentGame::config {

// Loads the shipped tables for checks and balance reports, without building the campaign model:
// the global tables into their registries, and one scenario's economy catalogue at a time.
class ShippedTables {
public:
    struct ScenarioEntry {
        std::string id;
        std::string name;
        std::string localPath;
    };

    // Units and idle resources into their tables and registries; the scenarios as rows.
    static std::vector<ScenarioEntry> loadGlobalTables();
    // Empties the scenario-bound catalogue and loads a folder's infrastructure, factories,
    // strategic resources and trainable units, in the order the game loads them.
    static void loadScenarioCatalogue(const std::string& localPath);
    // The strategic resources a member's starting provinces supply, summed.
    static idle::buildings::StrategicResourceCounts startingResources(const std::string& localPath,
                                                                      const std::string& memberId);
    // The rows of one table of a scenario folder ("Faction Members.csv", …).
    static zentho::config::CSVConfig::Rows readRows(const std::string& path);
};

} // namespace currentGame::config
