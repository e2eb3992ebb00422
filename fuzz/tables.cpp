// The CSV reader in its dialects, then table loading: the input takes the place of the shipped
// table whose header it shares most columns with, and every table loads in the game's order
// around it, so its rows meet the real references of the others.
// Seeds: assets/config/*.csv assets/config/Scenarios/*/*.csv
// Dictionary: fuzz/dict/tables.dict

#include "support/Fuzzing.h"

#include "currentGame/config/CampaignTables.h"
#include "currentGame/config/IdleFactoriesConfig.h"
#include "currentGame/config/IdleInfrastructuresConfig.h"
#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/IdleStrategicResourcesConfig.h"
#include "currentGame/config/IdleUnitsConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/idle/resources/IdleStrategicResource.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "platform/AssetFiles.h"
#include "platform/Trace.h"
#include "zentho/csvparser/csv/StringReader.h"

#include <functional>
#include <set>
#include <vector>

using namespace currentGame;
using zentho::config::CSVConfig;

namespace {

// Ties one shipped CSV file to the config object that loads it. The constructor takes only the
// path and the accessor; tables() fills in the text and the header columns afterwards.
struct Table {
    Table(const char* path, std::function<CSVConfig&()> instance)
        : path(path), instance(std::move(instance)) {}
    const char* path;
    // Called anew for each load, after the resets, so no reference to a config object is kept
    // across a reset.
    std::function<CSVConfig&()> instance;
    std::string shipped;
    std::set<std::string> columns;
};

// Wraps get_instance() in a lambda without captures, so listing a config type here does not yet
// fetch its object.
template <class T> std::function<CSVConfig&()> table() {
    return []() -> CSVConfig& { return T::get_instance(); };
}

// Built once, on the first call, and then shared by all inputs; the asset files are not read
// again.
std::vector<Table>& tables() {
    static std::vector<Table> all = [] {
        // The position in this list is the table's identity and its load order. The first
        // kGlobalTables entries must be the global tables, so adding or moving one of them means
        // changing that constant and resetGlobalTables() too.
        std::vector<Table> t = {
            {"config/Units.csv", table<config::UnitsConfig>()},
            {"config/Idle Resources.csv", table<config::IdleResourcesConfig>()},
            {"config/Scenarios.csv", table<config::ScenariosConfig>()},
            {"config/Scenarios/MAIN/Factions.csv", table<config::FactionsConfig>()},
            {"config/Scenarios/MAIN/Faction Members.csv", table<config::FactionMembersConfig>()},
            {"config/Scenarios/MAIN/Idle Infrastructure.csv", table<config::IdleInfrastructuresConfig>()},
            {"config/Scenarios/MAIN/Idle Factories.csv", table<config::IdleFactoriesConfig>()},
            {"config/Scenarios/MAIN/Idle Strategic Resources.csv",
             table<config::IdleStrategicResourcesConfig>()},
            {"config/Scenarios/MAIN/Provinces.csv", table<config::ProvincesConfig>()},
            {"config/Scenarios/MAIN/Idle Units.csv", table<config::IdleUnitsConfig>()},
        };
        for (auto& entry : t) {
            // A file that cannot be read counts as empty text. It then has no columns and can
            // never win in likeliestTable().
            entry.shipped = platform::AssetFiles::readText(entry.path).value_or("");
            zentho::csvparser::csv::StringReader reader(entry.shipped);
            if (reader.hasNext())
                for (const auto& column : reader.next())
                    entry.columns.insert(column);
        }
        return t;
    }();
    return all;
}

// The table whose shipped header shares most columns with the text's first row.
std::size_t likeliestTable(const std::string& text) {
    zentho::csvparser::csv::StringReader reader(text);
    // A set, so a column name repeated in the input's header counts once.
    std::set<std::string> header;
    if (reader.hasNext())
        for (const auto& column : reader.next())
            header.insert(column);
    std::size_t best = 0, bestShared = 0;
    for (std::size_t i = 0; i < tables().size(); ++i) {
        std::size_t shared = 0;
        for (const auto& column : header)
            shared += tables()[i].columns.count(column);
        // Strictly greater, so the earliest table wins a tie: with 2, 5 and 5 shared columns at
        // indexes 0, 3 and 7 the result is 3. When nothing is shared, as with empty text, the
        // result stays 0 and the input replaces the units table.
        if (shared > bestShared) best = i, bestShared = shared;
    }
    return best;
}

// The global tables come first; a scenario's follow, reset as the game resets them for each load.
constexpr std::size_t kGlobalTables = 3;

// Drops the three global configs together with the resource and scenario objects; the caller must
// load the global tables again before the scenario's.
void resetGlobalTables() {
    idle::resources::IdleResource::reset();
    scenarios::Scenario::reset();
    config::UnitsConfig::reset();
    config::IdleResourcesConfig::reset();
    config::ScenariosConfig::reset();
}

// Runs for every input, before the scenario tables load, so no faction, province or building of
// the previous input remains. The factions manager is told to destroy its contents before its
// instance is dropped.
void resetScenarioTables() {
    factions::FactionsManager::get_instance().destroy();
    factions::FactionsManager::reset();
    provinces::ProvincesManager::reset();
    idle::buildings::IdleFactory::reset();
    idle::buildings::IdleInfrastructure::reset();
    idle::resources::IdleProduct::reset();
    idle::resources::IdleStrategicResource::reset();
    config::FactionsConfig::reset();
    config::FactionMembersConfig::reset();
    config::IdleInfrastructuresConfig::reset();
    config::IdleFactoriesConfig::reset();
    config::IdleStrategicResourcesConfig::reset();
    config::ProvincesConfig::reset();
    config::IdleUnitsConfig::reset();
}

// Reads the same text once per format and discards the rows; the reading itself is what is
// exercised.
void readDialects(const std::string& text) {
    using zentho::csvparser::csv::FormatOptions;
    const FormatOptions dialects[] = {{}, {";", "'", "\\", "\r"}, {"\t", "\"", "\"", {}}};
    for (const auto& format : dialects) {
        zentho::csvparser::csv::StringReader reader(text, format, false);
        // The cap holds for each dialect separately, so one input costs at most 300000 rows here.
        for (int rows = 0; reader.hasNext() && rows < 100000; ++rows)
            reader.next();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::TraceCapture quiet;
    const std::string text = fuzzing::text(data, size);
    readDialects(text);

    const std::size_t replaced = likeliestTable(text);
    // The shipped global tables stay loaded from one input to the next while no input replaces one.
    static bool shippedGlobals = false;
    // An input that replaced a global table leaves the flag false, so the next one reloads the
    // globals even if it replaces a scenario table. For replaced = 1, 5, 6 in turn, the first two
    // inputs load the globals and the third skips them.
    if (replaced < kGlobalTables || !shippedGlobals) {
        resetGlobalTables();
        for (std::size_t i = 0; i < kGlobalTables; ++i)
            tables()[i].instance().loadData(i == replaced ? text : tables()[i].shipped);
        shippedGlobals = replaced >= kGlobalTables;
    }
    resetScenarioTables();
    // Set before the loop below, which loads the faction members table.
    config::FactionMembersConfig::scenarioId = "MAIN";
    for (std::size_t i = kGlobalTables; i < tables().size(); ++i)
        tables()[i].instance().loadData(i == replaced ? text : tables()[i].shipped);

    // Looks up each id the manager lists, so that provinces built from the input's rows are also
    // fetched, not just loaded.
    auto& provinces = provinces::ProvincesManager::get_instance();
    for (const auto& id : provinces.allProvincesIds())
        provinces.getProvinceById(id);
    return 0;
}
