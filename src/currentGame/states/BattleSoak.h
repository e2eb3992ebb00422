#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace currentGame::states {

// Computer-against-computer battles on the shipped maps, played headless to their end: one
// matchup per province of every scenario, the province's holder defending against a computer
// member of another faction from a neighbouring province, both with an army drawn from the battle's
// seed. A battle that finds
// no winner within the watchdog's limits is a fault; the same seed replays the same event log.
class BattleSoak {
public:
    struct Matchup {
        std::string scenario;
        std::string province;
        std::string map;
        std::string attacker;
        std::string defender;
        std::string from; // the neighbouring province the attacker holds and deploys from
    };
    struct Limits {
        int turns = 150;              // rounds of the turn order
        int deadlockRounds = 40;      // rounds in which no unit is hurt, dies or is deployed
        double quietSeconds = 120;    // battle time without any event
        double battleSeconds = 20000; // battle time in all
    };
    struct Result {
        std::string winner; // empty when the battle found none
        std::string fault;  // empty for a battle that ended
        // A deadlock between armies of which no unit can hurt an enemy or take a building: the
        // watchdog ended it, and the unit tables, not the AI, are to blame.
        bool stalemate = false;
        int turns = 0;      // rounds begun
        double seconds = 0; // battle time
        std::size_t events = 0;
        std::uint64_t hash = 0; // of the event log: time, type and payload of every record
    };

    // Every province of the shipped scenarios, in their tables' order.
    static std::vector<Matchup> matchups();
    // One battle; the process's game singletons are reset before and after it.
    static Result play(const Matchup& matchup, unsigned seed, const Limits& limits);
    static Result play(const Matchup& matchup, unsigned seed) { return play(matchup, seed, Limits()); }
    // The unit kinds and counts each side brings for a seed.
    static std::vector<std::pair<std::string, int>> armyFor(const std::string& scenario, unsigned seed,
                                                            int side);

};

} // namespace currentGame::states
