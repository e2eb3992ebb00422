/*
 * Fills the global and per-scenario registries from CSV files and hands other tables back as plain
 * rows. Loading goes through the same config singletons the registries depend on, while `readRows`
 * uses a throwaway table and leaves those singletons alone. Call `loadGlobalTables` first to get
 * the scenario folders, then pass one `localPath` at a time to the other methods.
 */
#include "currentGame/config/ShippedTables.h"

#include "currentGame/config/CellKinds.h"
#include "currentGame/config/IdleFactoriesConfig.h"
#include "currentGame/config/IdleInfrastructuresConfig.h"
#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/IdleStrategicResourcesConfig.h"
#include "currentGame/config/IdleUnitsConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/idle/resources/IdleStrategicResource.h"

namespace currentGame::config {

std::vector<ShippedTables::ScenarioEntry> ShippedTables::loadGlobalTables() {
    UnitsConfig::get_instance().load(UnitsConfig::PATH);
    IdleResourcesConfig::get_instance().load(IdleResourcesConfig::PATH);
    std::vector<ScenarioEntry> scenarios;
    // Scenarios are read as generic rows, so `ScenariosConfig` and its own row processing stay out
    // of this path.
    for (const auto& [id, row] : readRows("assets/config/Scenarios.csv"))
        scenarios.push_back({id, cells::text(row, "NAME"), cells::text(row, "LOCAL_PATH")});
    return scenarios;
}

// All four registries are emptied before the first load, so entries of the previous scenario
// cannot mix with the new ones.
void ShippedTables::loadScenarioCatalogue(const std::string& localPath) {
    idle::buildings::IdleFactory::reset();
    idle::buildings::IdleInfrastructure::reset();
    idle::resources::IdleStrategicResource::reset();
    idle::resources::IdleProduct::reset();
    IdleInfrastructuresConfig::get_instance().load(localPath + "/Idle Infrastructure.csv");
    IdleFactoriesConfig::get_instance().load(localPath + "/Idle Factories.csv");
    IdleStrategicResourcesConfig::get_instance().load(localPath + "/Idle Strategic Resources.csv");
    // Units come after factories because each unit is attached to its factory.
    IdleUnitsConfig::get_instance().load(localPath + "/Idle Units.csv");
}

// Two owned provinces supplying 2 and 3 of the same resource give 5. A member that owns no row
// gets an empty map.
idle::buildings::StrategicResourceCounts ShippedTables::startingResources(const std::string& localPath,
                                                                          const std::string& memberId) {
    idle::buildings::StrategicResourceCounts held;
    for (const auto& [id, row] : readRows(localPath + "/Provinces.csv"))
        if (cells::text(row, "OWNER") == memberId)
            for (const auto& [resource, count] : cells::toPairList(cells::text(row, "STRATEGIC_RESOURCES")))
                held[resource] += count;
    return held;
}

zentho::config::CSVConfig::Rows ShippedTables::readRows(const std::string& path) {
    zentho::config::CSVConfig table;
    table.load(path);
    return table.get_config();
}

} // namespace currentGame::config
