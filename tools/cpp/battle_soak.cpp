// Plays computer-against-computer battles headless on every shipped battle map, each seeded, and
// reports what a long run shows: battles per second, rounds per battle, wins per side and every
// battle that found no winner or replayed differently.
//   battle_soak [--battles N] [--seed S] [--replay K] [--only I] [--trace]
// Battles go round the maps; battle i has seed S + i. The first K battles are played twice and must
// give the same event log. --only plays battle I alone (with --trace, to see what the AI thought).
// A stalemate (armies of which no unit can hurt an enemy or take a building, ended by the watchdog)
// is listed and counted apart: the unit tables, not the code, keep it going. Exit code 1 when any
// other fault was seen.
#include "currentGame/ai/tactic/AITrace.h"
#include "currentGame/states/BattleSoak.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

using currentGame::states::BattleSoak;

int main(int argc, char** argv) {
    int battles = 0;
    unsigned seed = 1;
    int replay = 0;
    int only = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--battles" && i + 1 < argc)
            battles = std::atoi(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--replay" && i + 1 < argc)
            replay = std::atoi(argv[++i]);
        else if (arg == "--only" && i + 1 < argc)
            only = std::atoi(argv[++i]);
        else if (arg == "--trace")
            currentGame::ai::tactic::AITrace::setEnabled(true);
        else {
            std::fprintf(stderr, "usage: %s [--battles N] [--seed S] [--replay K] [--only I] [--trace]\n",
                         argv[0]);
            return 2;
        }
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto matchups = BattleSoak::matchups();
    if (matchups.empty()) {
        std::fprintf(stderr, "no province to fight over\n");
        return 1;
    }
    if (battles <= 0) battles = static_cast<int>(matchups.size());

    // The saved game of these battles lives in a folder of its own, gone at the end.
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("battle_soak_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    platform::UserDataDir::setOverride(folder);

    std::map<std::string, int> wins;
    long long rounds = 0;
    int faults = 0;
    int stalemates = 0;
    const auto start = std::chrono::steady_clock::now();
    int played = 0;
    for (int i = 0; i < battles; ++i) {
        if (only >= 0 && i != only) continue;
        ++played;
        const auto& m = matchups[static_cast<std::size_t>(i) % matchups.size()];
        const unsigned battleSeed = seed + static_cast<unsigned>(i);
        const std::string name = m.scenario + "/" + m.province + " (" + m.map + ") " + m.attacker + " vs " +
                                 m.defender + " seed " + std::to_string(battleSeed);
        std::optional<platform::TraceCapture> quiet; // the game's own traces are not the soak's report
        if (!currentGame::ai::tactic::AITrace::enabled()) quiet.emplace();
        const auto result = BattleSoak::play(m, battleSeed);
        if (result.stalemate) {
            ++stalemates;
            std::printf("STALEMATE %s: %s\n", name.c_str(), result.fault.c_str());
        } else if (!result.fault.empty()) {
            ++faults;
            std::printf("FAULT %s: %s\n", name.c_str(), result.fault.c_str());
        }
        if (i < replay) {
            const auto again = BattleSoak::play(m, battleSeed);
            if (again.hash != result.hash || again.events != result.events) {
                ++faults;
                std::printf("FAULT %s: replays differently (%zu and %zu events)\n", name.c_str(),
                            result.events, again.events);
            }
        }
        rounds += result.turns;
        ++wins[result.winner.empty()         ? "nobody"
               : result.winner == m.attacker ? "attacker"
               : result.winner == m.defender ? "defender"
                                             : "a member who joined (" + result.winner + ")"];
        if ((i + 1) % 100 == 0) {
            std::printf("%d battles\n", i + 1);
            std::fflush(stdout);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("battles: %d in %.1f s, %.2f battles/s\n", played, seconds, played / seconds);
    std::printf("turns (rounds) per battle: %.2f\n", static_cast<double>(rounds) / std::max(played, 1));
    for (const auto& [side, n] : wins)
        std::printf("wins %s: %d\n", side.c_str(), n);
    std::printf("stalemates: %d\n", stalemates);
    std::printf("faults: %d\n", faults);
    platform::UserDataDir::clearOverride();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return faults ? 1 : 0;
}
