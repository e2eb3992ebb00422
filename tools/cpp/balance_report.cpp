// Prints, from the shipped tables, each scenario's unit ratings with their strong and weak lists and
// its economy pacing per difficulty, so a designer can see the balance at a glance.
//   balance_report [scenario id]        (TARNOVEL_ASSETS picks another asset folder)

#include "currentGame/config/CellKinds.h"
#include "currentGame/config/ShippedTables.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/idle/utils/EconomyPacing.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "platform/Trace.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

using namespace currentGame;
using config::ShippedTables;
using idle::utils::EconomyPacing;

namespace {

// Each unit is kept up to twice the size of the next, so short spans keep their detail: 119 prints
// as "119s", 120 as "2.0m", 7200 as "2.0h" and 172800 as "2.0d". A negative time stands for no
// result and prints as "-".
std::string duration(double seconds) {
    char text[32];
    if (seconds < 0) return "-";
    if (seconds < 120)
        std::snprintf(text, sizeof text, "%.0fs", seconds);
    else if (seconds < 2 * 3600)
        std::snprintf(text, sizeof text, "%.1fm", seconds / 60);
    else if (seconds < 2 * 86400)
        std::snprintf(text, sizeof text, "%.1fh", seconds / 3600);
    else
        std::snprintf(text, sizeof text, "%.1fd", seconds / 86400);
    return text;
}

// Keeps the order of ids and drops those outside the pool, so a scenario's lists don't mention
// units that can't appear in it.
std::string joined(const std::vector<std::string>& ids, const std::set<std::string>& pool) {
    std::string out;
    for (const auto& id : ids)
        if (pool.contains(id)) out += (out.empty() ? "" : ", ") + id;
    return out.empty() ? "(none)" : out;
}

// The unit kinds that fight in a scenario: its trainable units and every army its members start with.
std::set<std::string> unitPool(const std::string& localPath) {
    // The product ids come from the shared catalogue, so the scenario's own catalogue must be
    // loaded before this runs. The set merges a unit that is both trainable and part of a starting
    // army.
    std::set<std::string> pool;
    for (const auto& id : idle::resources::IdleProduct::getIds())
        pool.insert(id);
    for (const auto& [id, row] : ShippedTables::readRows(localPath + "/Faction Members.csv"))
        for (const auto& [unit, count] : config::cells::toPairList(config::cells::text(row, "INITIAL_ARMY")))
            if (!unit.empty()) pool.insert(unit);
    return pool;
}

void printUnits(const std::set<std::string>& pool) {
    const auto& units = config::UnitsConfig::get_instance();
    std::printf(
        "\nUnit ratings, and what each kind beats (strong) or fears (weak: takes 3+, very weak: 6+)\n");
    // The walk follows the ratings, not the pool: a pool unit without a rating gets no entry here,
    // though it still has a row in the damage matrix.
    for (const auto& [id, rating] : units.get_unitRatings()) {
        if (!pool.contains(id)) continue;
        const auto* r = units.getRelationsFor(id);
        std::printf("  %-14s %-8s %6.1f\n", id.c_str(), types::enumName(rating.role).c_str(), rating.rating);
        std::printf("      strong:    %s\n", joined(r->strongAgainst, pool).c_str());
        std::printf("      weak:      %s\n", joined(r->weakAgainst, pool).c_str());
        std::printf("      very weak: %s\n", joined(r->veryWeakAgainst, pool).c_str());
    }
}

// Damage each kind (row) deals to each kind (column) in an ideal attack, on the 10-point health scale.
void printDamageMatrix(const std::set<std::string>& pool) {
    auto& factory = mapElements::units::UnitFactory::get_instance();
    // One list copied from the sorted set serves both rows and columns, which keeps the header in
    // step with the numbers.
    std::vector<std::string> ids(pool.begin(), pool.end());
    // Column heads are cut to four characters to match the width of the numbers, so ids with the
    // same first four letters look alike there; the row labels are printed in full.
    std::printf("\nIdeal-attack damage, attacker by row, target by column\n  %-14s", "");
    for (const auto& id : ids)
        std::printf(" %4.4s", id.c_str());
    std::printf("\n");
    for (const auto& a : ids) {
        std::printf("  %-14s", a.c_str());
        for (const auto& b : ids) {
            const auto* attacker = factory.getPrototypeFor(a);
            const auto* target = factory.getPrototypeFor(b);
            // -1 marks a pair for which one of the prototypes doesn't exist, so it can't be
            // mistaken for an attack that deals 0.
            std::printf(" %4.0f", attacker && target ? attacker->simulateIdealAttack(*target, 1, 1) : -1.0);
        }
        std::printf("\n");
    }
}

// Takes the starting money of the first member on the wanted side as the figure for that whole
// side. The tutorial player and the rebels are passed over, and 0 comes back when no row fits.
double baseMoneyOf(const std::string& localPath, bool computer) {
    for (const auto& [id, row] : ShippedTables::readRows(localPath + "/Faction Members.csv"))
        if (config::cells::flag(row, "CPU", "TRUE") == computer && id != "tutorialPlayer" && id != "rebels")
            return config::cells::real(row, "MONEY_BASE");
    return 0;
}

void printPacing(const std::string& localPath) {
    // The simulation covers 60 days, or 5184000 seconds.
    constexpr double kHorizon = 60.0 * 86400;
    std::printf(
        "\nEconomy pacing: buying the cheapest next level whenever affordable, every building unlocked\n");
    // The human side is printed first, then the computer side, each with its own base money and
    // its own list of profiles.
    for (bool computer : {false, true}) {
        const double base = baseMoneyOf(localPath, computer);
        const auto& profiles = computer ? EconomyPacing::computerProfiles() : EconomyPacing::humanProfiles();
        for (const auto& profile : profiles) {
            const auto result = EconomyPacing::simulate(base, profile, kHorizon);
            // The start column shows the base after the profile's multiplier, while simulate
            // receives the plain base together with the profile. The strings made by duration live
            // until the whole printf call ends, so passing their c_str is valid.
            std::printf("  %-8s %-8s start %-8.0f first buy %-6s second %-6s first level-10 unit %s\n",
                        computer ? "computer" : "player", profile.difficulty.c_str(),
                        base * profile.moneyMultiplier, duration(result.firstPurchaseSeconds).c_str(),
                        duration(result.secondPurchaseSeconds).c_str(),
                        duration(result.secondsToFirstProductOfLevel(10)).c_str());
            for (auto* factory : idle::buildings::IdleFactory::getOrderedList()) {
                // Fixed milestones plus each level at which this factory unlocks a product. The
                // set sorts them and removes doubles: an unlock at 15 appears between L10 and L25,
                // one at 25 adds nothing.
                std::set<int> levels{1, 5, 10, 25, 50, 100};
                for (const auto& [product, level] : factory->get_products())
                    levels.insert(level);
                std::string line;
                for (int level : levels) {
                    // A maxLevel of 0 or less means no cap. With a cap of 30, L50 and L100 are
                    // left out.
                    if (factory->maxLevel > 0 && level > factory->maxLevel) continue;
                    line += "  L" + std::to_string(level) + " " +
                            duration(result.secondsToLevel(factory->id, level));
                }
                std::printf("      %-12s%s\n", factory->id.c_str(), line.c_str());
            }
            // The unit costs below are printed for one difficulty per side, which keeps the report
            // short.
            if (profile.difficulty != "Normal") continue;
            // What each unit costs when it first becomes trainable, in time of income.
            for (auto* factory : idle::buildings::IdleFactory::getOrderedList())
                for (const auto& [id, level] : factory->get_products()) {
                    // Dividing the cost by this income gives the seconds needed to earn it: 600 at
                    // 5 per second is 120, printed as "2.0m". Without income there is no such
                    // time, so "-" is printed and the division is skipped.
                    const double income = result.incomeAtLevel(factory->id, level);
                    // buildTime counts in units of timeUnitMs milliseconds, hence the division by
                    // 1000: 30 units of 500 ms are 15 s.
                    const auto* product = idle::resources::IdleProduct::get(id);
                    std::printf("        %-14s trainable after %-6s costs %-10.0f (%s of income then), "
                                "trains in %s\n",
                                id.c_str(), duration(result.secondsToLevel(factory->id, level)).c_str(),
                                product->cost, income > 0 ? duration(product->cost / income).c_str() : "-",
                                duration(product->buildTime * profile.timeUnitMs / 1000).c_str());
                }
        }
    }
}

// Each member's own start: only the buildings its starting provinces unlock, on Normal.
void printMemberStarts(const std::string& localPath) {
    std::printf("\nEach member's start on Normal, with only what its starting provinces unlock\n");
    for (const auto& [id, row] : ShippedTables::readRows(localPath + "/Faction Members.csv")) {
        const bool computer = config::cells::flag(row, "CPU", "TRUE");
        // Picks the second profile of the matching side by position, so that entry has to be
        // Normal for the heading to hold; printPacing compares the name instead.
        const auto& profile =
            (computer ? EconomyPacing::computerProfiles() : EconomyPacing::humanProfiles())[1];
        // These resources go to simulate as its last argument. printPacing leaves that argument
        // out, and its heading says every building is unlocked.
        const auto held = ShippedTables::startingResources(localPath, id);
        // Lists the resource names alone; the counts reach the simulation but are not printed.
        std::string supplies;
        for (const auto& [resource, count] : held)
            supplies += (supplies.empty() ? "" : ",") + resource;
        const auto result =
            EconomyPacing::simulate(config::cells::real(row, "MONEY_BASE"), profile, 60.0 * 86400, &held);
        std::printf("  %-15s %-22s first buy %-6s first level-10 unit %s\n", id.c_str(),
                    supplies.empty() ? "(no province)" : supplies.c_str(),
                    duration(result.firstPurchaseSeconds).c_str(),
                    duration(result.secondsToFirstProductOfLevel(10)).c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<ShippedTables::ScenarioEntry> scenarios;
    {
        platform::TraceCapture quiet; // the tables' own load traces are not part of the report
        scenarios = ShippedTables::loadGlobalTables();
    }
    // The id must match exactly; with no argument every scenario is reported.
    const std::string only = argc > 1 ? argv[1] : "";
    for (const auto& scenario : scenarios) {
        if (!only.empty() && scenario.id != only) continue;
        {
            // The capture sits in its own block, so it ends before the report starts printing.
            platform::TraceCapture quiet;
            // Has to come before the calls below, because they read the shared product and factory
            // lists for this scenario.
            ShippedTables::loadScenarioCatalogue(scenario.localPath);
        }
        std::printf("==== %s (%s) ====\n", scenario.id.c_str(), scenario.name.c_str());
        // Built once and passed to both unit tables, so the two cover the same set of kinds.
        const auto pool = unitPool(scenario.localPath);
        printUnits(pool);
        printDamageMatrix(pool);
        printPacing(scenario.localPath);
        printMemberStarts(scenario.localPath);
        std::printf("\n");
    }
    return 0;
}
