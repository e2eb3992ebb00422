/*
 * Plays whole battles between computer members and reports how each one ended. `matchups` derives
 * the pairings from the scenario tables, `armyFor` draws each side's units from a seed, and `play`
 * steps a battle until someone wins or a limit is passed. The result holds the winner's id or a
 * fault text, and a hash of the event log by which two runs can be compared. Battles work on
 * global game state, so they must run one after another.
 */
#include "currentGame/states/BattleSoak.h"


#include "currentGame/config/CellKinds.h"
#include "currentGame/config/ShippedTables.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/states/HeadlessBattle.h"
#include "currentGame/turns/TurnManager.h"
#include "currentGame/ui/events/SfxEvent.h"
#include "graph/Center.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <random>

namespace currentGame::states {

namespace {

const char* const SCENARIOS[] = {"MAIN", "FROZEN"};

std::string folderOf(const std::string& scenario) {
    return "assets/config/Scenarios/" + scenario + "/";
}

// FNV-1a, 64 bits: the same log gives the same number on every run and machine.
void mix(std::uint64_t& hash, const std::string& text) {
    // Read as unsigned, so bytes above 127 give the same value whether or not the platform's plain
    // char is signed.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    // Closes each text with a byte that UTF-8 does not use. Without it "ab" followed by "c" would
    // hash like "a" followed by "bc".
    hash ^= 0xff;
    hash *= 1099511628211ULL;
}

// What each playing member has left: units, deploy points and units in stock.
std::string sidesOf(const std::vector<factions::FactionMember*>& members) {
    std::string out;
    for (const auto* m : members) {
        if (!m || !m->tacticalInfo) continue;
        int stock = 0, dead = 0;
        for (const auto& [kind, count] : m->tacticalInfo->deployableUnits)
            stock += count;
        std::string kinds;
        for (const auto* unit : m->tacticalInfo->get_units()) {
            // Dead units stay in the list and are included in the unit total printed below, so "3
            // units (1 dead" means two are left. A unit without a node shows "-" as its position.
            dead += unit->isDead() ? 1 : 0;
            kinds += " " + unit->id + "@" +
                     (unit->get_positionNode() ? unit->get_positionNode()->toString() : "-") + " " +
                     platform::formatNumber(unit->get_health());
        }
        out += " " + m->id + ": " + std::to_string(m->tacticalInfo->get_units().size()) + " units (" +
               std::to_string(dead) + " dead:" + kinds + "), " +
               std::to_string(m->tacticalInfo->deployPoints) + " points, " + std::to_string(stock) +
               " in stock";
    }
    return out;
}

// True when no living unit can ever hurt a living enemy and none can take a building: the armies'
// kinds, not the AI, keep such a battle from ending.
bool armiesCannotEnd(const std::vector<factions::FactionMember*>& members) {
    std::vector<const mapElements::units::Unit*> living;
    for (const auto* m : members)
        if (m && m->tacticalInfo)
            for (const auto* unit : m->tacticalInfo->get_units())
                if (unit && !unit->isDead()) living.push_back(unit);
    for (const auto* unit : living) {
        // One living unit that can capture is enough to keep the battle open, whatever the attack
        // values say.
        if (unit->canCaptureBuildings()) return false;
        // Each pair is tried in both directions, since one unit may hurt another that cannot hurt
        // it back.
        for (const auto* other : living)
            if (factions::FactionsManager::get_instance().areEnemies(unit->get_owner().value_or(""),
                                                                     other->get_owner().value_or("")) &&
                unit->simulateIdealAttack(*other, 0, 0) > 0)
                return false;
    }
    return true;
}

} // namespace

std::vector<BattleSoak::Matchup> BattleSoak::matchups() {
    namespace cells = config::cells;
    std::vector<Matchup> out;
    for (const char* scenario : SCENARIOS) {
        // A computer member that plays its battles, of each faction, in the table's order.
        std::vector<std::pair<std::string, std::string>> players; // member, faction
        for (const auto& [id, row] :
             config::ShippedTables::readRows(folderOf(scenario) + "Faction Members.csv"))
            if (cells::text(row, "AI") == "simple" && id != "rebels")
                players.emplace_back(id, cells::text(row, "FACTION"));
        // Gives an empty text for a member outside `players`, which is how the code below
        // recognises an owner that is not a playing computer member.
        const auto factionOf = [&](const std::string& member) {
            for (const auto& [id, faction] : players)
                if (id == member) return faction;
            return std::string();
        };
        for (const auto& [id, row] : config::ShippedTables::readRows(folderOf(scenario) + "Provinces.csv")) {
            // The defender starts as the province's owner; `from` and `attacker` start empty and
            // are filled in below.
            Matchup m{scenario, id, cells::text(row, "MAP"), "", cells::text(row, "OWNER"), ""};
            const std::string neighbours = cells::text(row, "CONNECTS_TO");
            // Only the first neighbour serves as the attacker's base: "A,B,C" gives "A". Without a
            // comma `find` returns npos and the whole text is taken; a province without neighbours
            // is skipped.
            m.from = neighbours.substr(0, neighbours.find(','));
            if (m.from.empty()) continue;
            // A province held by no playing computer member goes to the first one for the battle.
            if (factionOf(m.defender).empty()) m.defender = players.front().first;
            // The first member of another faction, in table order, attacks, so the pairing
            // involves no chance. If there is none, the attacker stays empty and the province is
            // left out.
            for (const auto& [member, faction] : players)
                if (faction != factionOf(m.defender)) {
                    m.attacker = member;
                    break;
                }
            if (!m.attacker.empty()) out.push_back(m);
        }
    }
    return out;
}

std::vector<std::pair<std::string, int>> BattleSoak::armyFor(const std::string& scenario, unsigned seed,
                                                             int side) {
    // A draw picks a kind by its place in this list, so adding or reordering rows in the units
    // table changes the armies that a given seed produces.
    std::vector<std::string> kinds;
    for (const auto& [id, row] : config::ShippedTables::readRows(folderOf(scenario) + "Idle Units.csv"))
        kinds.push_back(id);
    std::vector<std::pair<std::string, int>> army;
    if (kinds.empty()) return army;
    // Its own generator: the army does not depend on what the battle draws.
    std::mt19937 draw(seed * 2654435761U + static_cast<unsigned>(side) * 40503U + 1);
    // One to three groups of two to six units. The generator's raw output is fixed by the C++
    // standard, while the results of its distributions may differ between libraries, so the
    // remainder keeps armies equal everywhere.
    const int groups = 1 + static_cast<int>(draw() % 3);
    for (int g = 0; g < groups; ++g) {
        const std::string& kind = kinds[draw() % kinds.size()];
        const int count = 2 + static_cast<int>(draw() % 5);
        auto it = std::find_if(army.begin(), army.end(), [&](const auto& e) { return e.first == kind; });
        // A kind drawn twice is merged: groups of 3 and 5 become one entry of 8. `play` assigns
        // the counts instead of adding them, so it relies on each kind appearing once.
        if (it == army.end())
            army.emplace_back(kind, count);
        else
            it->second += count;
    }
    return army;
}

BattleSoak::Result BattleSoak::play(const Matchup& matchup, unsigned seed, const Limits& limits) {
    HeadlessBattle::resetGame();
    Result result;
    {
        // The setup and the battle live in an inner block, so the battle is destroyed before the
        // final `resetGame` clears the state it worked on.
        HeadlessBattle::Setup setup;
        setup.scenario = matchup.scenario;
        setup.province = matchup.province;
        setup.attackers = {matchup.attacker};
        setup.defenders = {matchup.defender};
        setup.seed = seed;
        // Ownership is set to fit the pairing: the defender holds the contested province and the
        // attacker the neighbour it comes from, whatever the tables say.
        setup.owners = {{matchup.province, matchup.defender}, {matchup.from, matchup.attacker}};
        // Side 0 attacks and side 1 defends. The number enters the draw, so one seed gives each
        // side its own sequence.
        for (int side = 0; side < 2; ++side) {
            auto& army = setup.armies[side == 0 ? matchup.attacker : matchup.defender];
            for (const auto& [kind, count] : armyFor(matchup.scenario, seed, side))
                army[kind] = count;
        }
        HeadlessBattle battle(setup);
        if (!battle.start()) {
            result.fault = "the battle did not start";
        } else {
            auto& order = turns::TurnManager::get_instance();
            double lastEvent = 0;
            int lastProgress = 0; // the round of the last wound, death or deployment
            // Keeps the place reached in the growing log, so each record is examined once even
            // when a step adds several or none.
            std::size_t seen = 0;
            while (!battle.won()) {
                battle.step();
                const auto& records = battle.records();
                for (; seen < records.size(); ++seen) {
                    // Any record restarts the quiet period, but only a wound, a death or a
                    // deployment counts as progress. A damage record without "|" in its payload is
                    // an event and not a wound.
                    lastEvent = battle.now();
                    const auto& r = records[seen];
                    const bool wound = r.type == ui::events::SfxEvent::EVENT_DAMAGE_TAKEN &&
                                       r.payload.find('|') != std::string::npos;
                    if (wound || r.type == mapElements::units::events::UnitEvent::EVENT_UNIT_DEAD ||
                        r.type == mapElements::units::events::UnitEvent::EVENT_DEPLOY_UNIT)
                        lastProgress = order.get_currentTurn();
                }
                const auto* current = order.get_currentMember();
                // Rounds are counted from 0 inside and reported from 1.
                const std::string where = " (round " + std::to_string(order.get_currentTurn() + 1) + ", " +
                                          (current ? current->id : std::string("nobody")) + "'s turn, " +
                                          battle.subStateName() + ")";
                // With a limit of 10 and the last progress in round index 4, the battle ends when
                // the index reaches 14. This test comes before the general limits, so its more
                // telling fault is the one reported when several apply.
                if (order.get_currentTurn() - lastProgress >= limits.deadlockRounds) {
                    // Separates armies that are unable to finish from armies that could but do
                    // not, which points to the members' decisions instead.
                    result.stalemate = armiesCannotEnd(order.get_playingMembers());
                    result.fault = std::string(result.stalemate ? "stalemate" : "deadlock") +
                                   ": no unit was hurt, died or was deployed for " +
                                   std::to_string(limits.deadlockRounds) + " rounds" + where + ";" +
                                   sidesOf(order.get_playingMembers());
                    break;
                }
                // The index starts at 0, so a limit of 30 lets rounds 0 to 29 be played in full.
                if (order.get_currentTurn() >= limits.turns) {
                    result.fault = "no winner after " + std::to_string(limits.turns) + " rounds" + where +
                                   ";" + sidesOf(order.get_playingMembers());
                    break;
                }
                // Measured from the last record of any type. A battle that keeps logging without
                // hurting anyone does not stop here but at the round limits above.
                if (battle.now() - lastEvent > limits.quietSeconds) {
                    result.fault =
                        "stalled for " + platform::formatNumber(limits.quietSeconds) + " s" + where;
                    break;
                }
                if (battle.now() > limits.battleSeconds) {
                    result.fault =
                        "no winner after " + platform::formatNumber(limits.battleSeconds) + " s" + where;
                    break;
                }
            }
            result.turns = order.get_currentTurn() + 1;
            result.seconds = battle.now();
            if (battle.winner()) result.winner = battle.winner()->id;
        }
        // Time, type and payload are mixed in log order, so a change in any of them or in their
        // sequence shows up in the number. This also runs for a battle that did not start.
        std::uint64_t hash = 1469598103934665603ULL;
        for (const auto& record : battle.records()) {
            mix(hash, platform::formatNumber(record.time));
            mix(hash, record.type);
            mix(hash, record.payload);
        }
        result.hash = hash;
        result.events = battle.records().size();
    }
    HeadlessBattle::resetGame();
    return result;
}

} // namespace currentGame::states
