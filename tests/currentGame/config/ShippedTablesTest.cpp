// One integrity check over every table the game ships: references between tables hold, the fixed
// facts of both scenarios are there, and the balance keeps its promises.

#include "currentGame/config/ShippedTables.h"
#include "currentGame/config/CellKinds.h"
#include "currentGame/config/FactionMembersConfig.h"
#include "currentGame/config/FactionsConfig.h"
#include "currentGame/config/ProvincesConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/idle/resources/IdleStrategicResource.h"
#include "currentGame/idle/utils/EconomyPacing.h"
#include "currentGame/provinces/Province.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/AssetFiles.h"
#include "platform/Trace.h"
#include "zentho/csvparser/csv/StringReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace currentGame;
using config::ShippedTables;
namespace cells = config::cells;
using Ids = std::vector<std::string>;

namespace {

// The tables found in each scenario's own folder; the three global ones are listed in
// FileConventions.
const char* kTables[] = {"Factions.csv",       "Faction Members.csv",          "Idle Infrastructure.csv",
                         "Idle Factories.csv", "Idle Strategic Resources.csv", "Provinces.csv",
                         "Idle Units.csv"};

// Takes a range of pointers to records with an id and keeps its order, so a comparison also checks
// the sequence.
template <class Range> Ids idsOf(const Range& records) {
    Ids ids;
    for (auto* r : records)
        ids.push_back(r->id);
    return ids;
}

// SetUp loads just the global tables. A test then calls loadCatalogue for the scenario it looks
// at, because both scenarios use the same idle registries and one catalogue takes the place of the
// other.
struct ShippedTablesTest : ::testing::Test {
    void SetUp() override {
        // Must exist before the load: a refused row or missing file shows up as a trace, so
        // without the capture it would pass unseen.
        platform::TraceCapture traces;
        scenarios = ShippedTables::loadGlobalTables();
        EXPECT_FALSE(traces.contains("skipped")) << "a global table has a bad row";
        EXPECT_FALSE(traces.contains("ERROR")) << "a global table is missing";
    }
    // Covers what the global and catalogue loads fill. The one test that builds factions and
    // provinces clears those registries itself.
    void TearDown() override {
        config::UnitsConfig::reset();
        idle::resources::IdleResource::reset();
        idle::buildings::IdleFactory::reset();
        idle::buildings::IdleInfrastructure::reset();
        idle::resources::IdleProduct::reset();
        idle::resources::IdleStrategicResource::reset();
    }
    // Loads one scenario's catalogue and checks that no row of it was refused.
    void loadCatalogue(const std::string& localPath) {
        platform::TraceCapture traces;
        ShippedTables::loadScenarioCatalogue(localPath);
        // Going line by line makes a failure print the exact trace.
        for (const auto& line : traces.lines())
            EXPECT_TRUE(line.find("skipped") == std::string::npos && line.find("ERROR") == std::string::npos)
                << line;
    }
    // An unknown id gives an empty string, so callers pass ids that GlobalTables checks for.
    std::string folderOf(const std::string& id) const {
        for (const auto& s : scenarios)
            if (s.id == id) return s.localPath;
        return "";
    }
    // The kinds that fight in a scenario: its trainable units and its members' starting armies.
    std::set<std::string> unitPool(const std::string& localPath) const {
        // Trainable units come from the product registry, so the catalogue of the same scenario
        // has to be loaded first; the starting armies are read straight from the member table.
        std::set<std::string> pool;
        for (const auto& id : idle::resources::IdleProduct::getIds())
            pool.insert(id);
        // An empty army cell parses as one pair with an empty name and count 0. The name test
        // keeps that pair out of the pool.
        for (const auto& [id, row] : ShippedTables::readRows(localPath + "/Faction Members.csv"))
            for (const auto& [unit, count] : cells::toPairList(cells::text(row, "INITIAL_ARMY")))
                if (!unit.empty()) pool.insert(unit);
        return pool;
    }
    // Filled by SetUp in table order; GlobalTables expects MAIN first and FROZEN second.
    std::vector<ShippedTables::ScenarioEntry> scenarios;
};

} // namespace

TEST_F(ShippedTablesTest, FileConventions) {
    // Three global tables plus seven for each scenario make 17 files with the two scenarios.
    std::vector<std::string> paths{"assets/config/Scenarios.csv", "assets/config/Units.csv",
                                   "assets/config/Idle Resources.csv"};
    for (const auto& s : scenarios)
        for (const char* table : kTables)
            paths.push_back(s.localPath + "/" + table);
    for (const auto& path : paths) {
        // Works on the raw text, since line ends and stray cells can no longer be seen once a
        // loader has parsed the file.
        auto text = platform::AssetFiles::readText(path);
        ASSERT_TRUE(text) << path;
        // Fatal, because back() on an empty string is undefined.
        ASSERT_FALSE(text->empty()) << path;
        EXPECT_NE(text->back(), '\n') << path << ": a line end after the last row";
        // Every LF must follow a CR. The test for i > 0 keeps i - 1 from wrapping round when the
        // file begins with a line end.
        for (std::size_t i = 0; i < text->size(); ++i)
            if ((*text)[i] == '\n') {
                ASSERT_TRUE(i > 0 && (*text)[i - 1] == '\r') << path << ": a bare LF";
            }
        // Every row has exactly the header's cells: an unquoted list would spill into the next columns.
        zentho::csvparser::csv::StringReader reader(*text);
        ASSERT_TRUE(reader.hasNext());
        // The header sets the width. An unquoted P2,P3 would make its row one cell wider than
        // this.
        const std::size_t columns = reader.next().size();
        // Counts from 2, as the header was row 1.
        for (int row = 2; reader.hasNext(); ++row)
            EXPECT_EQ(reader.next().size(), columns) << path << " row " << row;
    }
    // Reals use the decimal comma, never a point.
    const std::map<std::string, Ids> realColumns{
        {"Idle Infrastructure.csv", {"BASE_COST", "COST_MULT", "BASE_INCOME", "INCOME_MULT"}},
        {"Idle Factories.csv", {"BASE_COST", "COST_MULT"}},
        {"Idle Units.csv", {"COST", "MAINT_COST", "MAINT_COST_PERCENT_MIN", "MAINT_COST_PERCENT_EASING"}},
        {"Faction Members.csv", {"MONEY_BASE", "ACTION_BASE", "ACTION_MULT"}}};
    // toReal also accepts a point, so a cell like 1.15 would load without complaint; only a search
    // of the cell's text can enforce the comma.
    for (const auto& s : scenarios)
        for (const auto& [table, columns] : realColumns)
            for (const auto& [id, row] : ShippedTables::readRows(s.localPath + "/" + table))
                for (const auto& column : columns) {
                    // A column missing from the table reads as "", which toReal turns into NaN, so
                    // the second check below catches a wrong column name as well.
                    const std::string cell = cells::text(row, column);
                    EXPECT_EQ(cell.find('.'), std::string::npos) << table << " " << id << " " << column;
                    EXPECT_FALSE(std::isnan(cells::toReal(cell)))
                        << table << " " << id << " " << column << " [" << cell << "]";
                }
}

TEST_F(ShippedTablesTest, GlobalTables) {
    // Fatal, as the lines below index the first two entries.
    ASSERT_EQ(scenarios.size(), 2u);
    EXPECT_EQ(scenarios[0].id, "MAIN");
    EXPECT_EQ(scenarios[0].localPath, "assets/config/Scenarios/MAIN");
    EXPECT_EQ(scenarios[1].localPath, "assets/config/Scenarios/FROZEN");

    const auto& units = config::UnitsConfig::get_instance();
    auto* money = idle::resources::IdleResource::get("MONEY");
    ASSERT_NE(money, nullptr);
    EXPECT_FALSE(money->isUnit);
    // Every stock kind that is a unit is a battle unit kind; the expeditionary grant's kinds exist.
    for (const auto& id : idle::resources::IdleResource::getIds())
        if (idle::resources::IdleResource::get(id)->isUnit) {
            // Only unit kinds need a battle entry. MONEY is a stock kind too, but isn't a unit.
            EXPECT_NE(units.getConfigForUnitId(id), nullptr) << id;
        }
    for (const char* id : {"GENERAL", "SOLDIER"})
        EXPECT_NE(units.getConfigForUnitId(id), nullptr) << id;
    // These three are FROZEN's monster, hero and god, and their ratings must rise strictly in that
    // order.
    auto rating = [&](const char* id) { return units.getUnitRatingFor(id)->rating; };
    EXPECT_LT(rating("KRAKEN"), rating("SIEGFRIED"));
    EXPECT_LT(rating("SIEGFRIED"), rating("THOR"));
}

TEST_F(ShippedTablesTest, EveryScenarioKeepsItsReferences) {
    const auto& units = config::UnitsConfig::get_instance();
    // Collected before the main loop because a gateway may lead to a scenario that comes later, as
    // MAIN's leads to FROZEN.
    std::set<std::string> scenarioIds;
    for (const auto& s : scenarios)
        scenarioIds.insert(s.id);
    const std::set<std::string> colours{"neutral", "red",     "blue",  "yellow",
                                        "cyan",    "magenta", "black", "green"};
    int trainable = 0;
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.id);
        // Replaces the previous scenario's records, so every registry lookup below sees this
        // scenario alone.
        loadCatalogue(s.localPath);
        // Returns the record's pointer, which the checks use as a yes or no.
        auto isStrategic = [](const std::string& id) {
            return idle::resources::IdleStrategicResource::get(id);
        };
        // A unit id has to be known on both sides: as a stock kind marked as a unit, and in the
        // battle unit table.
        auto isUnitKind = [&](const std::string& id) {
            auto* r = idle::resources::IdleResource::get(id);
            return r && r->isUnit && units.getConfigForUnitId(id);
        };
        using idle::utils::FunctionType;
        for (auto* b : idle::buildings::IdleInfrastructure::getOrderedList()) {
            for (const auto& need : b->needs)
                EXPECT_TRUE(isStrategic(need)) << b->id << " needs " << need;
            EXPECT_EQ(b->get_upgrator().costFunction, FunctionType::EXPONENTIAL) << b->id;
            EXPECT_EQ(b->get_generator().incomeFunction, FunctionType::LINEAR) << b->id;
            EXPECT_EQ(b->get_generates(), "MONEY") << b->id;
            EXPECT_EQ(b->maxLevel, -1) << b->id;
        }
        for (const auto& id : idle::resources::IdleProduct::getIds()) {
            auto* p = idle::resources::IdleProduct::get(id);
            // Both results fit floor + (1 - floor) * easing / (easing + n): 0.25 + 0.75 * 50 / 100
            // = 0.625 here, and 0.25 + 0.75 * 50 / 150 = 0.5 for n = 100.
            EXPECT_DOUBLE_EQ(p->getAmortization(50), 0.625) << id; // floor 0.25, easing 50
            EXPECT_DOUBLE_EQ(p->getAmortization(100), 0.5) << id;
        }
        for (auto* f : idle::buildings::IdleFactory::getOrderedList()) {
            EXPECT_GE(f->needs.size(), 1u);
            EXPECT_LE(f->needs.size(), 3u);
            for (const auto& need : f->needs)
                EXPECT_TRUE(isStrategic(need)) << f->id << " needs " << need;
            EXPECT_FALSE(f->get_products().empty()) << f->id << " trains nothing";
            EXPECT_EQ(f->get_upgrator().costFunction, FunctionType::EXPONENTIAL) << f->id;
        }
        for (const auto& id : idle::resources::IdleProduct::getIds())
            EXPECT_TRUE(isUnitKind(id)) << id;
        // Added up per scenario, before the next catalogue replaces these products.
        trainable += static_cast<int>(idle::resources::IdleProduct::count());

        // Both sets come from the raw tables, so a member with a wrong faction is still seen here
        // instead of being dropped by the loader.
        std::set<std::string> factions, members;
        for (const auto& [id, row] : ShippedTables::readRows(s.localPath + "/Factions.csv"))
            factions.insert(id);
        for (const auto& [id, row] : ShippedTables::readRows(s.localPath + "/Faction Members.csv")) {
            members.insert(id);
            EXPECT_TRUE(factions.contains(cells::text(row, "FACTION"))) << id;
            EXPECT_TRUE(colours.contains(cells::text(row, "COLOR"))) << id;
            // An empty army is allowed and parses as a nameless pair with count 0. A nameless pair
            // with any other count still goes through the check.
            for (const auto& [unit, count] : cells::toPairList(cells::text(row, "INITIAL_ARMY")))
                if (!unit.empty() || count != 0) {
                    EXPECT_TRUE(isUnitKind(unit) && count > 0) << id << " " << unit;
                }
        }
        ASSERT_TRUE(members.contains("player1"));

        const auto provinces = ShippedTables::readRows(s.localPath + "/Provinces.csv");
        int gateways = 0;
        for (const auto& [id, row] : provinces) {
            EXPECT_TRUE(members.contains(cells::text(row, "OWNER"))) << id;
            for (const auto& n : cells::toList(cells::text(row, "CONNECTS_TO"))) {
                // Fatal because provinces.at(n) just below would throw for an unknown neighbour.
                ASSERT_TRUE(provinces.contains(n)) << id << " links to " << n;
                EXPECT_NE(n, id);
                // Links must run both ways: if P1 lists P2, then P2's own cell has to list P1.
                const auto back = cells::toList(cells::text(provinces.at(n), "CONNECTS_TO"));
                EXPECT_NE(std::find(back.begin(), back.end(), id), back.end())
                    << n << " does not link back to " << id;
            }
            const auto supplies = cells::toPairList(cells::text(row, "STRATEGIC_RESOURCES"));
            EXPECT_GE(supplies.size(), 1u);
            EXPECT_LE(supplies.size(), 3u);
            // Each resource is listed with a count of exactly 1; a pair without a count would
            // parse as 0 and fail.
            for (const auto& [res, count] : supplies)
                EXPECT_TRUE(isStrategic(res) && count == 1) << id << " " << res;
            const std::string gateway = cells::text(row, "GATEWAY_TO");
            if (!gateway.empty()) {
                ++gateways;
                // A gateway names a scenario, not a province, and may not lead back to its own.
                EXPECT_TRUE(scenarioIds.contains(gateway) && gateway != s.id) << id;
            }
        }
        // One way out per scenario: neither none nor two will do.
        EXPECT_EQ(gateways, 1);
    }
    // 18 units in MAIN and 11 in FROZEN, the same lists the two FixedFacts tests spell out. Adding
    // a unit means changing this sum and the matching list.
    EXPECT_EQ(trainable, 29);
}

TEST_F(ShippedTablesTest, FixedFactsOfMain) {
    const std::string folder = folderOf("MAIN");
    loadCatalogue(folder);
    // The ordered list follows the ORDER column. In MAIN that is also the row order; FROZEN shows
    // the two apart.
    EXPECT_EQ(idsOf(idle::buildings::IdleFactory::getOrderedList()),
              (Ids{"TOWN", "BARRACKS", "SIEGE", "TOWER", "DOJO", "CEMETERY", "CAVE", "COLISEUM", "ROYAL"}));
    EXPECT_EQ(idsOf(idle::buildings::IdleInfrastructure::getOrderedList()),
              (Ids{"ROCK_MINE", "BLACKSMITH", "LUMBERMILL", "TEMPLE", "MARKET", "CRYPT", "GEM_MINE", "PALACE",
                   "LIBRARY"}));
    // 10 is also the level at which each factory's second unit unlocks, so that unit comes with
    // the last upgrade.
    for (auto* f : idle::buildings::IdleFactory::getOrderedList())
        EXPECT_EQ(f->maxLevel, 10) << f->id;
    // Two units per factory, in factory order, basic one first. The loop below depends on this
    // layout.
    const Ids pairs{"PEASANT",   "BARBARIAN",   "SOLDIER",   "GENERAL",    "ARCHER",   "BALISTA",
                    "APRENTICE", "ENCHANTRESS", "ASSASSIN",  "NINJA",      "SKELETON", "LICHKING",
                    "OGRE",      "WAROGRE",     "GLADIATOR", "DARKKNIGHT", "PALADIN",  "FALLENPALADIN"};
    EXPECT_EQ(idle::resources::IdleProduct::getIds(), pairs);
    const auto factories = idle::buildings::IdleFactory::getOrderedList();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Index i belongs to factory i / 2, with even entries at level 1 and odd ones at level 10.
        // For i = 7, ENCHANTRESS, that is factory 3, TOWER, at level 10.
        EXPECT_EQ(factories[i / 2]->get_products().at(pairs[i]), i % 2 == 0 ? 1 : 10) << pairs[i];
        EXPECT_EQ(idle::resources::IdleProduct::get(pairs[i])->role, types::UnitRole::INFANTRY);
    }

    const auto provinces = ShippedTables::readRows(folder + "/Provinces.csv");
    EXPECT_GE(provinces.size(), 8u);
    EXPECT_LE(provinces.size(), 12u);
    for (const char* id : {"P1", "P2", "P5"})
        EXPECT_TRUE(provinces.contains(id)) << id;
    // A new game starts at home: a P1 held by anyone else would open an invasion battle at once.
    EXPECT_EQ(cells::text(provinces.at("P1"), "OWNER"), "player1");
    EXPECT_EQ(cells::text(provinces.at("P2"), "OWNER"), "tutorialPlayer"); // the tutorial's first conquest
    // The maps a MAIN province may use. Nothing here asks for all of them to be used or for each
    // to be used once.
    const std::set<std::string> maps{
        "maps/mapTutorial.tmx", "maps/mapP2.tmx",      "maps/mapP3.tmx",
        "maps/mapP4.tmx",       "maps/mapP5.tmx",      "maps/mapP6.tmx",
        "maps/mapP7.tmx",       "maps/mapVardoms.tmx", "maps/mapVardomsOriginal.tmx"};
    for (const auto& [id, row] : provinces) {
        EXPECT_TRUE(maps.contains(cells::text(row, "MAP"))) << id;
        // Checks only where a gateway leads; that there is exactly one is checked in
        // EveryScenarioKeepsItsReferences.
        if (!cells::text(row, "GATEWAY_TO").empty()) {
            EXPECT_EQ(cells::text(row, "GATEWAY_TO"), "FROZEN");
        }
    }

    const auto members = ShippedTables::readRows(folder + "/Faction Members.csv");
    // Fatal, because at("tutorialPlayer") further down would throw without this row.
    ASSERT_TRUE(members.contains("tutorialPlayer"));
    EXPECT_EQ(cells::text(members.at("player1"), "COLOR"), "blue");
    EXPECT_FALSE(cells::flag(members.at("player1"), "CPU", "TRUE"));
    // A member counts only when it is both computer-run and uses the "simple" AI.
    int simpleComputers = 0;
    for (const auto& [id, row] : members)
        if (cells::flag(row, "CPU", "TRUE") && cells::text(row, "AI") == "simple") ++simpleComputers;
    // The bandit chief fights back too: a passive defender that never deploys its army cannot be
    // destroyed, so the tutorial's first battle could never be won.
    EXPECT_GE(simpleComputers, 2);
    EXPECT_LE(simpleComputers, 4);
    EXPECT_EQ(cells::text(members.at("tutorialPlayer"), "AI"), "simple");
}

TEST_F(ShippedTablesTest, FixedFactsOfFrozen) {
    const std::string folder = folderOf("FROZEN");
    loadCatalogue(folder);
    EXPECT_EQ(idsOf(idle::buildings::IdleFactory::getOrderedList()),
              (Ids{"LONGHOUSE", "SIEGEHOUSE", "GLACIER", "RIFT", "HEROICTALE", "VALHALLA"}));
    // Row order, unlike the ordered list above: RIFT stands third in the file with ORDER 4, and
    // GLACIER fourth with ORDER 3, so the two swap places.
    const Ids rows{"LONGHOUSE", "SIEGEHOUSE", "RIFT", "GLACIER", "HEROICTALE", "VALHALLA"};
    EXPECT_EQ(idle::buildings::IdleFactory::getIds(), rows);
    // Parallel to rows, not to the ordered list: 50 belongs to RIFT, 25 to HEROICTALE and 100 to
    // VALHALLA. Each cap equals the level of the factory's last unit in the table below.
    const std::vector<int> caps{10, 10, 50, 10, 25, 100};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(idle::buildings::IdleFactory::get(rows[i])->maxLevel, caps[i]);
    EXPECT_EQ(idsOf(idle::buildings::IdleInfrastructure::getOrderedList()),
              (Ids{"ROCK_MINE", "BLACKSMITH", "LUMBERMILL", "TEMPLE", "TRELLEBORG", "DEEP WATER",
                   "ICE GEM MINE", "RUNE CIRCLE", "BIFROST BRIDGE"}));
    struct Trainable {
        const char *id, *factory;
        int level;
        types::UnitRole role;
    };
    using R = types::UnitRole;
    // Kept in the order of the unit table, since the ids are compared as a sequence at the end.
    // That order differs from the factory rows: the GLACIER units come before RIFT's KRAKEN.
    const Trainable expected[] = {{"VIKING", "LONGHOUSE", 1, R::INFANTRY},
                                  {"KING VIKING", "LONGHOUSE", 10, R::INFANTRY},
                                  {"ELF ARCHER", "SIEGEHOUSE", 1, R::INFANTRY},
                                  {"SIEGE DWARF", "SIEGEHOUSE", 10, R::INFANTRY},
                                  {"ICE TROLL", "GLACIER", 1, R::INFANTRY},
                                  {"ICE GIANT", "GLACIER", 10, R::INFANTRY},
                                  {"KRAKEN", "RIFT", 50, R::MONSTER},
                                  {"BERSERKER", "HEROICTALE", 1, R::INFANTRY},
                                  {"SIEGFRIED", "HEROICTALE", 25, R::HERO},
                                  {"VALKYRIE", "VALHALLA", 1, R::INFANTRY},
                                  {"THOR", "VALHALLA", 100, R::GOD}};
    Ids ids;
    for (const auto& t : expected) {
        ids.push_back(t.id);
        // at() throws when the unit isn't attached to this factory, so a wrong factory fails as
        // well as a wrong level.
        EXPECT_EQ(idle::buildings::IdleFactory::get(t.factory)->get_products().at(t.id), t.level) << t.id;
        EXPECT_EQ(idle::resources::IdleProduct::get(t.id)->role, t.role) << t.id;
        // The role is stored in both the idle product and the battle unit table, and the two have
        // to agree.
        EXPECT_EQ(config::UnitsConfig::get_instance().getUnitRatingFor(t.id)->role, t.role) << t.id;
    }
    EXPECT_EQ(idle::resources::IdleProduct::getIds(), ids);

    const auto provinces = ShippedTables::readRows(folder + "/Provinces.csv");
    ASSERT_EQ(provinces.size(), 12u);
    int n = 0;
    // Relies on readRows giving rows in file order: P1, P2 and so on up to P12. Sorting the ids as
    // text would put P10 right after P1.
    for (const auto& [id, row] : provinces) {
        ++n;
        EXPECT_EQ(id, "P" + std::to_string(n));
        // P1 uses the tutorial map and every other province the map with its own number, so P7
        // must have maps/mapP7.tmx.
        EXPECT_EQ(cells::text(row, "MAP"),
                  n == 1 ? "maps/mapTutorial.tmx" : "maps/mapP" + std::to_string(n) + ".tmx");
        const std::string owner = cells::text(row, "OWNER");
        // All land starts in computer hands; player1 holds no province when this scenario opens.
        EXPECT_TRUE(owner == "cpu2" || owner == "cpu3" || owner == "cpu4") << id;
        // The way back to MAIN is on P1, and the other gateway cells must be empty.
        EXPECT_EQ(cells::text(row, "GATEWAY_TO"), n == 1 ? "MAIN" : "") << id;
    }
}

TEST_F(ShippedTablesTest, FixedCellsOfEveryRow) {
    // The economy's curves and caps rely on these cells as written, row by row, in both scenarios.
    struct Scenario {
        const char* id;
        std::vector<int> factoryOrders;
    };
    // The orders are given in row order, which is why FROZEN has 4 before 3.
    for (const Scenario& sc :
         {Scenario{"MAIN", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, Scenario{"FROZEN", {1, 2, 4, 3, 5, 6}}}) {
        const std::string folder = folderOf(sc.id);
        auto needsCount = [](const zentho::config::RowMap& row) {
            return cells::toList(cells::text(row, "NEEDS")).size();
        };
        std::vector<int> orders;
        for (const auto& [id, row] : ShippedTables::readRows(folder + "/Idle Factories.csv")) {
            orders.push_back(cells::integer(row, "ORDER"));
            // Compared as text on purpose: toCurveKind turns any word other than LINEAL into the
            // exponential curve, so a misspelt cell couldn't be told from EXP after loading.
            EXPECT_EQ(cells::text(row, "COST_FUNC"), "EXP") << sc.id << " " << id;
            EXPECT_GE(needsCount(row), 1u) << sc.id << " " << id;
            EXPECT_LE(needsCount(row), 3u) << sc.id << " " << id;
        }
        EXPECT_EQ(orders, sc.factoryOrders) << sc.id;
        // The vector is used again for the infrastructure table, so the factory orders must go
        // first.
        orders.clear();
        for (const auto& [id, row] : ShippedTables::readRows(folder + "/Idle Infrastructure.csv")) {
            orders.push_back(cells::integer(row, "ORDER"));
            EXPECT_EQ(cells::text(row, "COST_FUNC"), "EXP") << sc.id << " " << id;
            // LINEAL is the exact word the cell reader knows; LINEAR would load as an exponential
            // income.
            EXPECT_EQ(cells::text(row, "INCOME_FUNC"), "LINEAL") << sc.id << " " << id;
            EXPECT_EQ(cells::text(row, "GENERATES"), "MONEY") << sc.id << " " << id;
            EXPECT_EQ(cells::text(row, "MAX_LEVEL"), "-1") << sc.id << " " << id;
        }
        EXPECT_EQ(orders, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << sc.id;
        for (const auto& [id, row] : ShippedTables::readRows(folder + "/Idle Units.csv")) {
            // These two cells are the floor 0.25 and easing 50 behind the amortization values
            // expected in EveryScenarioKeepsItsReferences.
            EXPECT_EQ(cells::text(row, "MAINT_COST_PERCENT_MIN"), "0,25") << sc.id << " " << id;
            EXPECT_EQ(cells::text(row, "MAINT_COST_PERCENT_EASING"), "50") << sc.id << " " << id;
        }
        // The id is a const char*, so it is wrapped in a string to compare the text and not the
        // pointers.
        if (std::string(sc.id) == "FROZEN")
            for (const auto& [id, row] : ShippedTables::readRows(folder + "/Provinces.csv")) {
                const auto supplies = cells::toPairList(cells::text(row, "STRATEGIC_RESOURCES"));
                EXPECT_GE(supplies.size(), 1u) << id;
                EXPECT_LE(supplies.size(), 3u) << id;
                for (const auto& [resource, count] : supplies)
                    EXPECT_EQ(count, 1) << id << " " << resource;
            }
    }
}

TEST_F(ShippedTablesTest, EveryUnitHasStrengthsAndWeaknesses) {
    const auto& units = config::UnitsConfig::get_instance();
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.id);
        loadCatalogue(s.localPath);
        // Needs the catalogue loaded just above, as the pool takes its trainable units from the
        // registry.
        const auto pool = unitPool(s.localPath);
        for (const auto& id : pool) {
            const auto* r = units.getRelationsFor(id);
            // Fatal, because the lists behind this pointer are read next.
            ASSERT_NE(r, nullptr) << id;
            // Counts the listed units that can really be met in this scenario. The unit itself and
            // kinds found only in the other scenario don't count.
            auto others = [&](const Ids& list) {
                return std::count_if(list.begin(), list.end(),
                                     [&](const std::string& b) { return b != id && pool.contains(b); });
            };
            EXPECT_GT(others(r->strongAgainst), 0) << id << " beats nobody";
            // Weak and very weak are added together, so one opponent in either list is enough.
            EXPECT_GT(others(r->weakAgainst) + others(r->veryWeakAgainst), 0) << id << " fears nobody";
        }
        // A factory's higher-level unit is the stronger one.
        for (auto* f : idle::buildings::IdleFactory::getOrderedList()) {
            // Level comes first in the pair, so the sort goes by level and the ratings can then be
            // compared along it.
            std::vector<std::pair<int, double>> byLevel;
            for (const auto& [product, level] : f->get_products())
                byLevel.emplace_back(level, units.getUnitRatingFor(product)->rating);
            std::sort(byLevel.begin(), byLevel.end());
            // Starts at 1 to compare neighbours: TOWN's BARBARIAN at level 10 must be rated above
            // PEASANT at level 1. A factory with a single unit, like RIFT, has nothing to compare.
            for (std::size_t i = 1; i < byLevel.size(); ++i)
                EXPECT_LT(byLevel[i - 1].second, byLevel[i].second) << f->id;
        }
    }
}

TEST_F(ShippedTablesTest, IdlePacing) {
    using idle::utils::EconomyPacing;
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.id);
        loadCatalogue(s.localPath);
        const auto members = ShippedTables::readRows(s.localPath + "/Faction Members.csv");
        // cells::real throws CellError when the cell is absent, which stops the test instead of
        // simulating a made-up sum.
        const double playerMoney = cells::real(members.at("player1"), "MONEY_BASE");
        // Filled in profile order, so an index here is an index into humanProfiles().
        std::vector<double> firstLevelTen;
        for (const auto& profile : EconomyPacing::humanProfiles()) {
            // Simulates 30 days for the player, without passing a set of held resources.
            const auto result = EconomyPacing::simulate(playerMoney, profile, 30 * 86400.0);
            EXPECT_GE(result.firstPurchaseSeconds, 0)
                << profile.difficulty << ": the first level is never affordable";
            firstLevelTen.push_back(result.secondsToFirstProductOfLevel(10));
            // Only Normal has fixed time limits; the other difficulties are judged by comparison
            // after the loop.
            if (profile.difficulty == "Normal") {
                EXPECT_LE(result.secondPurchaseSeconds, 60) << "no second upgrade within the first minute";
                EXPECT_GE(firstLevelTen.back(), 3600.0) << "a level-10 unit within the first hour";
                EXPECT_LE(firstLevelTen.back(), 12 * 3600.0) << "no level-10 unit in the first twelve hours";
            }
        }
        // Positions 0, 1 and 3 are taken as Easy, Normal and Iron Man. Reordering humanProfiles()
        // would make these two lines compare the wrong difficulties.
        EXPECT_LT(firstLevelTen[0], firstLevelTen[1]) << "Easy is not faster than Normal";
        EXPECT_LT(firstLevelTen[1], firstLevelTen[3]) << "Iron Man is not slower than Normal";
        // Every member that starts with provinces can buy at once with what they unlock, and a computer
        // member trains a level-10 unit within a day on Normal.
        for (const auto& [id, row] : members) {
            // The strategic resources of the provinces this member owns at the start. Members
            // without any are left out, and so is tutorialPlayer.
            const auto held = ShippedTables::startingResources(s.localPath, id);
            if (held.empty() || id == "tutorialPlayer") continue;
            const bool computer = cells::flag(row, "CPU", "TRUE");
            // The CPU cell decides which set of profiles applies, so a member is simulated only
            // under the kind of control it has.
            const auto& profiles =
                computer ? EconomyPacing::computerProfiles() : EconomyPacing::humanProfiles();
            for (const auto& profile : profiles) {
                // This time the held resources are passed in and the run lasts one day, the same
                // span as the upper limit for computer members below.
                const auto result =
                    EconomyPacing::simulate(cells::real(row, "MONEY_BASE"), profile, 86400, &held);
                // Exactly 0 is expected: the starting money must cover some purchase at once, not
                // after a wait.
                EXPECT_EQ(result.firstPurchaseSeconds, 0)
                    << id << " cannot buy at the start on " << profile.difficulty;
                // On Normal the first level-10 unit must come between 3600 and 86400 seconds.
                if (computer && profile.difficulty == "Normal") {
                    const double t = result.secondsToFirstProductOfLevel(10);
                    EXPECT_TRUE(t >= 3600 && t <= 24 * 3600)
                        << id << ": first level-10 unit after " << t << " s";
                }
            }
        }
    }
}

TEST_F(ShippedTablesTest, CampaignModelTablesBuildEveryRow) {
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.id);
        // Both scenarios have a player1 and a P1, so what the previous one left has to go before
        // this one is built. destroy() again comes before reset().
        factions::FactionsManager::get_instance().destroy();
        factions::FactionsManager::reset();
        provinces::ProvincesManager::reset();
        platform::TraceCapture traces;
        // The loads follow the references: members look up their faction, and provinces name
        // members as owners. scenarioId is set before the member table is read.
        config::FactionsConfig::get_instance().load(s.localPath + "/Factions.csv");
        config::FactionMembersConfig::scenarioId = s.id;
        config::FactionMembersConfig::get_instance().load(s.localPath + "/Faction Members.csv");
        config::ProvincesConfig::get_instance().load(s.localPath + "/Provinces.csv");
        // Three ways a row can go wrong: refused, pointing to something unknown, or there twice.
        for (const auto& line : traces.lines()) {
            EXPECT_EQ(line.find("skipped"), std::string::npos) << line;
            EXPECT_EQ(line.find("not found"), std::string::npos) << line;
            EXPECT_EQ(line.find("already"), std::string::npos) << line;
        }
        auto& registry = factions::FactionsManager::get_instance();
        // Comparing with the raw row count also catches a member that vanished without a trace.
        EXPECT_EQ(registry.getAllMembers().size(),
                  ShippedTables::readRows(s.localPath + "/Faction Members.csv").size());
        auto* player = registry.get_primaryPlayer();
        // Fatal, since the player is dereferenced from here on.
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->color, "blue");
        EXPECT_FALSE(player->cpuControlled);
        for (const auto& id : provinces::ProvincesManager::get_instance().allProvincesIds()) {
            auto* province = provinces::ProvincesManager::get_instance().getProvinceById(id);
            // Goes from the built province back to the member registry, so the owner's name must
            // lead to a real member.
            EXPECT_NE(registry.getMemberByName(province->initialOwner), nullptr) << id;
            for (const auto& other : registry.getAllMembers())
                if (other != player) {
                    // Everyone else has to be hostile to the player, so the tables may not give
                    // the player an ally.
                    EXPECT_TRUE(registry.areEnemies(player->id, other->id)) << other->id;
                }
        }
    }
    // The fixture's TearDown doesn't touch these five singletons, so the test clears them for
    // whichever test comes next.
    factions::FactionsManager::get_instance().destroy();
    factions::FactionsManager::reset();
    provinces::ProvincesManager::reset();
    config::FactionsConfig::reset();
    config::FactionMembersConfig::reset();
    config::ProvincesConfig::reset();
}
