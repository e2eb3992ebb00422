// Time to read the shipped tables: the unit table with its ratings and strong and weak lists
// (n + n² units, 2 n² simulated attacks), and one scenario's economy catalogue.
#include "currentGame/config/ShippedTables.h"
#include "currentGame/config/UnitsConfig.h"
#include "platform/Trace.h"

#include <chrono>
#include <cstdio>

int main() {
    using Clock = std::chrono::steady_clock;
    constexpr int kRounds = 200;
    platform::TraceCapture quiet;
    auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i)
        currentGame::config::UnitsConfig::get_instance().load(currentGame::config::UnitsConfig::PATH);
    const double unitsMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kRounds;
    start = Clock::now();
    for (int i = 0; i < kRounds; ++i)
        currentGame::config::ShippedTables::loadScenarioCatalogue("assets/config/Scenarios/MAIN");
    const double catalogueMs =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kRounds;
    std::printf("unit table with ratings and lists: %.3f ms per load\n", unitsMs);
    std::printf("MAIN economy catalogue: %.3f ms per load\n", catalogueMs);
    return 0;
}
