// Plays a scripted battle headless on shipped maps, from deploy to the victory dialog, and writes
// pictures at the moments a player meets: deploy mode, a unit's movement range with its path, a
// strike after its flank reveals, a turn's banner and the result:
//   battle_shot build/battle_shots [P2 P5 P3 P7:cpu2]
// The player attacks each province's holder, which a script plays: it deploys two units and
// strikes what comes close. The saved game goes to a temporary folder; time moves in frames of 1/60 s. Prints
// each picture's path, the winner and the number of recorded events per battle.
#include "HeadlessTool.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/states/HeadlessBattle.h"
#include "currentGame/states/StateGame.h"
#include "platform/Application.h"
#include "platform/UserDataDir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

using currentGame::states::HeadlessBattle;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [province ...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // The holders of the shipped scenario "MAIN"; another as "P7:cpu2".
    std::map<std::string, std::string> holders = {{"P2", "tutorialPlayer"}, {"P3", "cpu1"}, {"P5", "cpu2"}};
    std::vector<std::string> provinces;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (const auto colon = arg.find(':'); colon != std::string::npos) {
            holders[arg.substr(0, colon)] = arg.substr(colon + 1);
            arg = arg.substr(0, colon);
        }
        provinces.push_back(arg);
    }
    if (provinces.empty()) provinces = {"P2", "P5", "P3"};

    char folder[] = "/tmp/battle_shot_XXXXXX";
    if (!mkdtemp(folder)) return 1;
    platform::UserDataDir::setOverride(folder);
    auto window = tools::startHeadless();
    if (!window) return 1;
    auto& app = *window;
    int failures = 0;
    for (const auto& province : provinces) {
        HeadlessBattle::Setup setup;
        setup.province = province;
        setup.attackers = {"player1"};
        setup.armies["player1"] = {{"SOLDIER", 3}, {"ARCHER", 1}};
        const auto holder = holders.count(province) ? holders.at(province) : std::string();
        if (holder.empty()) {
            std::fprintf(stderr, "%s: no holder known; give it as %s:member\n", province.c_str(),
                         province.c_str());
            ++failures;
            continue;
        }
        HeadlessBattle::resetGame();
        setup.defenders = {holder};
        // The player attacks from a province whose zone the map has.
        if (province == "P5") setup.owners = {{"P2", "player1"}};
        setup.armies[holder] = {{"PEASANT", 2}};
        HeadlessBattle battle(setup, &app.stage());
        battle.set_frameByFrame(true);
        battle.script(holder, HeadlessBattle::holdAndStrike(2));
        std::set<std::string> taken;
        const auto shot = [&](const std::string& moment) {
            if (!taken.insert(moment).second) return;
            const auto file =
                (out / (province + "_" + std::to_string(taken.size()) + "_" + moment + ".png")).string();
            if (app.saveScreenshot(file)) std::printf("%s\n", file.c_str());
        };
        battle.set_onMoment([&](const std::string& moment) {
            if (moment == "attack" && !battle.saw("UnitEvent::EVENT_ATTACK_BONUS_LOW") &&
                !battle.saw("UnitEvent::EVENT_ATTACK_BONUS_MEDIUM") &&
                !battle.saw("UnitEvent::EVENT_ATTACK_BONUS_HIGH"))
                return; // wait for a strike with flank support
            shot(moment);
        });
        if (!battle.start()) {
            ++failures;
            continue;
        }
        battle.deployUnits(4);
        battle.playUntilWon(40, 600, [&](int turn) {
            if (turn == 0 || taken.count("banner")) return;
            battle.runFor(0.4); // the banner of the player's second round, fully shown
            shot("banner");
            // A player waits for the banner to pass and the buttons to slide in before moving.
            battle.runFor(3);
        });
        battle.runUntil(
            [&] {
                return battle.currentStateName() == "StateLevelWon" ||
                       battle.currentStateName() == "StateLevelLose";
            },
            3);
        battle.runFor(1);
        shot("result");
        std::printf("%s: winner %s after %zu records, %.1f s of play\n", province.c_str(),
                    battle.winner() ? battle.winner()->id.c_str() : "none", battle.records().size(),
                    battle.now());
        if (!battle.won()) ++failures;
    }
    std::filesystem::remove_all(folder);
    return failures == 0 ? 0 : 1;
}
