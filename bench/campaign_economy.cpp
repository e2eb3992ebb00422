// Cost of a member's economy catching up on time away (1 hour, 1 day, 30 days: one step each, so
// the three should cost the same) and of one full round robin over every member of a scenario.
#include "currentGame/config/CampaignTables.h"
#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/scenarios/Scenario.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"
#include "zentho/gamestate/GameStateManager.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using namespace currentGame;

namespace {

// Gives the mean, not the median. The clock is read once before and once after the whole loop, so
// its cost is spread over the repetitions; with a single repetition it falls entirely on that
// step. Zero repetitions would divide by zero.
double nanosecondsPer(int repetitions, const auto& step) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i)
        step();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::nano>(elapsed).count() / repetitions;
}

// Makes a scenario current and rebuilds the members' strategic infos for it, so main can run one
// scenario after another. The id must be one that Scenario::get finds, since the result is used
// directly. Provinces are assigned and the state saved before the infos are initialised.
void startScenario(const std::string& id) {
    auto* scenario = scenarios::Scenario::get(id);
    zentho::gamestate::GameStateManager::get_instance()
        .get_gameStateAs<gamestate::GameState>()
        ->set_currentScenario(id);
    scenario->loadConfig();
    auto& factions = factions::FactionsManager::get_instance();
    factions.resetAllStrategicInfos();
    factions.preAssignProvinces();
    zentho::gamestate::GameStateManager::get_instance().save();
    factions.initAllStrategicInfos();
}

} // namespace

int main() {
    platform::TraceCapture quiet; // the economy's diagnostic traces would drown the figures
    // Game time moves only when advanceMs is called, so the time away is exactly the span set
    // below. The measurements read steady_clock and are unaffected.
    auto clock = std::make_shared<platform::ManualClock>(1'700'000'000.0, 0.0);
    platform::Services::setClock(clock);
    const auto dir = std::filesystem::temp_directory_path() / "tarnovel-bench-economy";
    // The folder name is fixed, so a run that stopped early may have left saves here; they are
    // removed before the game state is set up.
    std::filesystem::remove_all(dir);
    platform::UserDataDir::setOverride(dir);
    zentho::gamestate::GameStateManager::get_instance().init(std::make_shared<gamestate::GameState>());
    config::UnitsConfig::get_instance().load(config::UnitsConfig::PATH);
    config::IdleResourcesConfig::get_instance().load(config::IdleResourcesConfig::PATH);
    config::ScenariosConfig::get_instance().load(config::ScenariosConfig::PATH);

    for (const char* scenario : {"MAIN", "FROZEN"}) {
        startScenario(scenario);
        auto members = factions::FactionsManager::get_instance().getAllMembers();
        // The member with the most provinces: its economy does the most work.
        factions::FactionMember* member = members.front();
        // On a tie the earlier member stays, since only a strictly larger province count replaces
        // it.
        for (auto* m : members)
            if (m->strategicInfo->get_provinces().size() > member->strategicInfo->get_provinces().size())
                member = m;
        auto& info = *member->strategicInfo;
        auto& engine = *info.idleEngine;
        // Five of each infrastructure give the engine something to work through; ids without a
        // status in this engine are skipped.
        for (const auto& id : idle::buildings::IdleInfrastructure::getIds())
            if (auto* status = engine.getInfrastructureStatus(id)) status->owned = 5;
        std::printf("%s, member %s (%zu provinces)\n", scenario, member->id.c_str(),
                    info.get_provinces().size());
        const std::string unit = idle::resources::IdleProduct::getIds().front();

        // Spans are in milliseconds and kept as doubles: 30 days is 2,592,000,000, more than a
        // 32-bit int holds.
        const struct {
            const char* label;
            double ms;
        } spans[] = {{"1 hour", 3600e3}, {"1 day", 86400e3}, {"30 days", 30 * 86400e3}};
        for (const auto& span : spans) {
            // Only the update is timed; before each, the queue is filled again and the date set back.
            const int repetitions = 20000;
            double total = 0;
            for (int i = 0; i < repetitions; ++i) {
                // Money is topped up every time, so what earlier repetitions spent cannot leave
                // the queue shorter.
                engine.set_money(1e9);
                // The work is in the condition: it queues the same product until no spot is free
                // or produce returns a negative number.
                while (engine.hasAvailableProductionSpots() && engine.produce(unit) >= 0) {
                }
                // The clock gives seconds and the date is in milliseconds. For one hour at
                // 1,700,000,000 s this gives 1,700,000,000,000 - 3,600,000 = 1,699,996,400,000.
                info.set_lastDate(clock->wallSeconds() * 1000 - span.ms);
                engine.init();
                // One repetition per call keeps the refill and init above out of the sum.
                total += nanosecondsPer(1, [&] { engine.update(); });
                // Captured traces are dropped each time, outside the timed call, so they do not
                // pile up over 20,000 repetitions.
                quiet.clear();
            }
            std::printf("  catch-up after %-8s %9.0f ns, queue of %zu spots emptied\n", span.label,
                        total / repetitions, info.get_productionSpots().size());
        }

        // The figure is for a whole round, including the clock steps and the trace clearing. The
        // clock moves 16 ms before each member, so with 10 members each one sees 160 ms between
        // its own updates.
        const double roundNs = nanosecondsPer(2000, [&] {
            for (auto* m : members) {
                clock->advanceMs(16);
                m->strategicInfo->update();
            }
            quiet.clear();
        });
        std::printf("  one round robin of %zu members %9.0f ns\n", members.size(), roundNs);
    }
    // The singletons go while the override still points at the temporary folder, so anything
    // written during teardown would land there and be removed with it.
    factions::FactionsManager::reset();
    zentho::gamestate::GameStateManager::resetInstance();
    platform::UserDataDir::clearOverride();
    std::filesystem::remove_all(dir);
    return 0;
}
