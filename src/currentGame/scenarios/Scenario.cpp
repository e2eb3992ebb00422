/*
 * Rebuilds a scenario's data by loading CSV tables in two phases that share one countdown.
 * `loadConfig` clears the old registries and starts six tables; the last completion leads to
 * `init2`, which loads the units table alone, and its completion dispatches the scenario's own
 * "complete". The tables are singletons, so each phase takes its listeners off them before control
 * moves on.
 */
#include "currentGame/scenarios/Scenario.h"

#include "currentGame/config/CampaignTables.h"
#include "currentGame/config/CellKinds.h"
#include "currentGame/config/IdleFactoriesConfig.h"
#include "currentGame/config/IdleInfrastructuresConfig.h"
#include "currentGame/config/IdleStrategicResourcesConfig.h"
#include "currentGame/config/IdleUnitsConfig.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/idle/resources/IdleStrategicResource.h"
#include "currentGame/provinces/ProvincesManager.h"

#include <array>

namespace currentGame::scenarios {

namespace cells = currentGame::config::cells;
using zentho::config::CSVConfig;

namespace {
// The six tables loaded first, in loading order.
std::array<CSVConfig*, 6> firstTables() {
    using namespace currentGame::config;
    return {&FactionsConfig::get_instance(),
            &FactionMembersConfig::get_instance(),
            &IdleInfrastructuresConfig::get_instance(),
            &IdleFactoriesConfig::get_instance(),
            &IdleStrategicResourcesConfig::get_instance(),
            &ProvincesConfig::get_instance()};
}
} // namespace

Scenario::Scenario(const zentho::config::RowMap& row)
    : id(cells::text(row, "ID")), name(cells::text(row, "NAME")),
      mapArmature(cells::text(row, "MAP_ARMATURE")), localPath(cells::text(row, "LOCAL_PATH")),
      mapBackground(cells::text(row, "MAP_BACKGROUND")), urlPath(cells::text(row, "URL_PATH")) {}

void Scenario::loadConfig() {
    // Whatever an earlier load left goes before the first table is read, so that no entry of
    // another scenario survives beside the new ones.
    factions::FactionsManager::get_instance().destroy();
    factions::FactionsManager::reset();
    idle::buildings::IdleFactory::reset();
    idle::buildings::IdleInfrastructure::reset();
    idle::resources::IdleStrategicResource::reset();
    idle::resources::IdleProduct::reset();
    provinces::ProvincesManager::reset();

    // Set before the first `load`, because a table can complete inside that call; set later, it
    // would overwrite completions already counted.
    _initedCount = 6;
    // File i is loaded into table i of `firstTables`, so both lists must keep the same order and
    // length, and the count above must match them.
    static const char* files[] = {
        "/Factions.csv",       "/Faction Members.csv",          "/Idle Infrastructure.csv",
        "/Idle Factories.csv", "/Idle Strategic Resources.csv", "/Provinces.csv"};
    const auto tables = firstTables();
    for (auto* table : tables) {
        if (table == &config::FactionMembersConfig::get_instance())
            config::FactionMembersConfig::scenarioId = id;
        table->addEventListener(CSVConfig::EVENT_COMPLETE, this, &Scenario::onConfigLoaded);
    }
    for (std::size_t i = 0; i < tables.size(); ++i)
        tables[i]->load(localPath + files[i]);
}

void Scenario::onConfigLoaded(platform::Event&) {
    // The first five completions leave 5 down to 1 and return; the sixth reaches 0 and goes on.
    if (--_initedCount > 0) return;
    stopListeningToFirstTables();
    init2();
}

void Scenario::stopListeningToFirstTables() {
    for (auto* table : firstTables())
        table->removeEventListener(CSVConfig::EVENT_COMPLETE, this, &Scenario::onConfigLoaded);
}

void Scenario::init2() {
    auto& units = config::IdleUnitsConfig::get_instance();
    // The counter is reused here with a single table, and again it is set before the load that can
    // complete at once.
    units.addEventListener(CSVConfig::EVENT_COMPLETE, this, &Scenario::onConfig2Loaded);
    _initedCount = 1;
    units.load(localPath + "/Idle Units.csv");
}

void Scenario::onConfig2Loaded(platform::Event&) {
    if (--_initedCount > 0) return;
    // Taken off before the announcement, so a handler that starts another load does not find this
    // listener still attached.
    config::IdleUnitsConfig::get_instance().removeEventListener(CSVConfig::EVENT_COMPLETE, this,
                                                                &Scenario::onConfig2Loaded);
    platform::Event complete(EVENT_COMPLETE);
    dispatchEvent(complete);
}

} // namespace currentGame::scenarios
