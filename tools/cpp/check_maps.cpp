// Loads every battle map the province tables name (and every other map in maps/) through the
// tile-map layer and the battle map loader, and reports what would keep it from loading or playing, with each
// map's deploy zones. Usage: check_maps [assets folder]. Exit code 1 on problems.
#include "currentGame/map/BattleMapChecker.h"
#include "platform/AssetFiles.h"
#include "platform/Trace.h"
#include "platform/tilemap/TmxLoader.h"

#include <iostream>

using currentGame::map::BattleMapChecker;

int main(int argc, char** argv) {
    if (argc > 1) platform::AssetFiles::setRoot(argv[1]);
    platform::TraceCapture quiet; // every refusal is also in the report below
    std::size_t problems = 0;
    const auto maps = BattleMapChecker::shippedMaps();
    for (const auto& m : maps) {
        std::cout << m.path;
        for (const auto& p : m.provinces)
            std::cout << " " << p;
        std::cout << "\n";
        auto found = BattleMapChecker::check(m.path, m.rules);
        for (auto& p : BattleMapChecker::loadProblems(m))
            found.push_back(std::move(p));
        if (auto loaded = platform::tilemap::TmxLoader::load(m.path))
            for (const auto& line : BattleMapChecker::describeZones(*loaded.map))
                std::cout << "  zone " << line << "\n";
        for (const auto& p : found)
            std::cout << "  PROBLEM " << p << "\n";
        problems += found.size();
    }
    std::cout << maps.size() << " maps, "
              << (problems ? std::to_string(problems) + " problems.\n" : "no problems.\n");
    return problems ? 1 : 0;
}
