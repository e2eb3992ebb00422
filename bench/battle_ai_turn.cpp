// Time of one computer member's whole battle turn on the largest shipped battle map with two
// computer members of 20 units each: its deployment, then every unit's objective, destination and
// target, compute only. Goal: at most 7 ms a turn. Beside it, the same turn played through the
// battle screen (moves, strikes and their animations on the hand-driven clock, the director's pauses
// jumped), which is more than the AI's own work.
#include "MedianTime.h"
#include "currentGame/ai/tactic/behaviours/TacticBehaviour.h"
#include "currentGame/ai/tactic/behaviours/UnitBehaviour.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/factions/info/utils/TacticalInfoUtils.h"
#include "currentGame/map/BattleMapChecker.h"
#include "currentGame/map/BattleMapTrial.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/states/BattleSoak.h"
#include "currentGame/states/HeadlessBattle.h"
#include "currentGame/states/StateGame.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using currentGame::states::BattleSoak;
using currentGame::states::HeadlessBattle;

namespace {

constexpr int ARMY = 20;
constexpr int TIMED_TURNS = 20;

std::size_t cellsOf(const std::string& mapPath) {
    currentGame::map::BattleMapTrial trial;
    for (const auto& m : currentGame::map::BattleMapChecker::shippedMaps())
        if (m.path == mapPath) {
            const auto& battle = m.battles.front();
            currentGame::map::BattleMapTrial::loadMembers(battle.scenarioId, battle.scenarioPath);
            if (trial.load(m.path, battle.ownerId)) return trial.levelMap().get_map()->centers.size();
        }
    return 0;
}

// One member's decisions for a turn, as its director takes them: the deployment (nothing is left to
// deploy, so only its zones and choice are worked out), then for each unit its objective, its
// destination and its target from there.
void decideTurn(currentGame::factions::FactionMember& member, currentGame::states::StateGame& battle) {
    using namespace currentGame::ai::tactic::behaviours;
    auto& model = *battle.get_tacticBattleModel();
    TacticBehaviour tactics(member, model);
    if (tactics.canDeployUnits()) tactics.deployUnits();
    tactics.refreshCityDeployZones();
    const auto status = currentGame::factions::TacticalInfoUtils::getMissionStatus(member.id, std::nullopt);
    for (auto* unit : member.tacticalInfo->get_units()) {
        if (!unit || unit->isDead()) continue;
        UnitBehaviour behaviour(*unit, model, status);
        behaviour.recalculateObjective();
        auto* destination = behaviour.chooseMovementPosition();
        unit->startAttack(battle.get_levelMap()->getAttackRange(*unit, destination));
        (void)behaviour.chooseTarget();
    }
}

int livingUnits(const currentGame::factions::FactionMember* member) {
    int n = 0;
    if (member && member->tacticalInfo)
        for (const auto* unit : member->tacticalInfo->get_units())
            n += unit && !unit->isDead() ? 1 : 0;
    return n;
}

} // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::TraceCapture quiet; // the game's own traces
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("bench_battle_ai_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    platform::UserDataDir::setOverride(folder);

    // The largest map of the provinces' battles (the first in table order of equal ones).
    const auto matchups = BattleSoak::matchups();
    const BattleSoak::Matchup* largest = nullptr;
    std::size_t largestCells = 0;
    for (const auto& m : matchups) {
        const std::size_t cells = cellsOf(m.map);
        if (cells > largestCells) largestCells = cells, largest = &m;
        HeadlessBattle::resetGame();
    }
    if (!largest) {
        std::fprintf(stderr, "no battle map\n");
        return 1;
    }

    std::vector<double> times;
    double decisions[2] = {0, 0};
    int armies[2] = {0, 0};
    int unitsAtStart = 0, unitsAtEnd = 0;
    {
        HeadlessBattle::Setup setup;
        setup.scenario = largest->scenario;
        setup.province = largest->province;
        setup.attackers = {largest->attacker};
        setup.defenders = {largest->defender};
        setup.owners = {{largest->province, largest->defender}, {largest->from, largest->attacker}};
        setup.seed = 11;
        for (int side = 0; side < 2; ++side)
            for (const auto& kind : BattleSoak::armyFor(largest->scenario, 1, side))
                setup.armies[side == 0 ? largest->attacker : largest->defender][kind.first] = ARMY;
        HeadlessBattle battle(setup);
        if (!battle.start()) {
            std::fprintf(stderr, "the battle did not start\n");
            return 1;
        }
        auto* attacker = battle.member(largest->attacker);
        auto* defender = battle.member(largest->defender);
        const auto currentId = [&] {
            const auto* m = battle.battle() ? battle.battle()->currentMember() : nullptr;
            return m ? m->id : std::string();
        };
        // Stock and points for twenty units a side, then rounds until both have them on the map.
        for (auto* m : {attacker, defender}) {
            if (!m || !m->tacticalInfo || m->tacticalInfo->deployableUnits.empty()) continue;
            const std::string kind = m->tacticalInfo->deployableUnits.begin()->first;
            m->tacticalInfo->deployableUnits.clear();
            m->tacticalInfo->deployableUnits[kind] = std::max(0, ARMY - livingUnits(m));
            m->tacticalInfo->deployPoints = 1000;
        }
        const auto inStock = [](const currentGame::factions::FactionMember* m) {
            int n = 0;
            if (m && m->tacticalInfo)
                for (const auto& entry : m->tacticalInfo->deployableUnits)
                    n += entry.second;
            return n;
        };
        for (int turn = 0; turn < 12 && !battle.won(); ++turn) {
            if (inStock(attacker) + inStock(defender) == 0) break;
            const std::string now = currentId();
            battle.runUntil([&] { return battle.won() || currentId() != now; }, 600);
        }
        // From here each side keeps what it has: nothing more is deployed.
        for (auto* m : {attacker, defender})
            if (m && m->tacticalInfo) m->tacticalInfo->deployPoints = 0;
        armies[0] = livingUnits(attacker);
        armies[1] = livingUnits(defender);
        if (attacker && defender && battle.battle()) {
            decisions[0] = medianMs(50, [&] { decideTurn(*attacker, *battle.battle()); });
            decisions[1] = medianMs(50, [&] { decideTurn(*defender, *battle.battle()); });
        }
        unitsAtStart = livingUnits(attacker) + livingUnits(defender);
        for (int turn = 0; turn < TIMED_TURNS && !battle.won(); ++turn) {
            const std::string now = currentId();
            const auto start = std::chrono::steady_clock::now();
            battle.runUntil([&] { return battle.won() || currentId() != now; }, 600);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        unitsAtEnd = livingUnits(attacker) + livingUnits(defender);
    }
    HeadlessBattle::resetGame();
    platform::UserDataDir::clearOverride();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    if (times.empty()) times.push_back(0); // the battle ended before any timed turn
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("battle AI turn on %s (%s, %zu cells), %d and %d units a side; goal: at most 7 ms\n",
                largest->map.c_str(), largest->scenario.c_str(), largestCells, armies[0], armies[1]);
    std::printf("  decisions of a whole turn (median of 50): %s %.3f ms, %s %.3f ms\n",
                largest->attacker.c_str(), decisions[0], largest->defender.c_str(), decisions[1]);
    std::printf(
        "  through the battle screen, %zu turns (%d units at the first, %d at the last): median %.3f ms, "
        "slowest %.3f ms\n",
        sorted.size(), unitsAtStart, unitsAtEnd, sorted[sorted.size() / 2], sorted.back());
    return 0;
}
