// Plays a new game headless from the first start into the frozen north, by taps on the stage, and
// writes a picture at each step a player meets:
//   whole_game_shot build/whole_game_shots
// The path is the end-to-end test's: the difficulty dialog, the campaign map, the tutorial's battle
// fought by hand, the result dialog, the campaign running on, a close and a restart, a few conquests
// on, the battle for the gateway province fought by hand, the gateway crossed. The saved game goes to a
// temporary folder; time moves in frames of 1/60 s. Prints each picture's path and each tap.
#include "HeadlessTool.h"
#include "app/WholeGamePlay.h"
#include "platform/Application.h"
#include "platform/Numbers.h"
#include "platform/UserDataDir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

class Shots {
public:
    Shots(platform::Application& app, std::filesystem::path out) : _app(app), _out(std::move(out)) {}
    void take(const std::string& name) {
        const auto file = _out / (pad(++_count) + "-" + name + ".png");
        if (_app.saveScreenshot(file))
            std::printf("%s\n", file.c_str());
        else
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
    }
    // The first picture of each battle moment.
    void moment(const std::string& battle, const std::string& name) {
        if (_moments.insert(battle + name).second) take(battle + "-" + name);
    }

private:
    static std::string pad(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }
    platform::Application& _app;
    std::filesystem::path _out;
    int _count = 0;
    std::set<std::string> _moments;
};

int fail(app::WholeGamePlay& play, const char* what) {
    std::fprintf(stderr, "whole_game_shot: %s (current state %s at %s s)\n", what,
                 play.currentStateName().c_str(), platform::formatDouble(play.now()).c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    char folder[] = "/tmp/whole_game_shot_XXXXXX";
    if (!mkdtemp(folder)) return 1;
    platform::UserDataDir::setOverride(folder);
    auto window = tools::startHeadless();
    if (!window) return 1;
    auto& app = *window;
    app.setRoot(nullptr);
    Shots shots(app, out);
    int code = 0;
    {
        app::WholeGamePlay play(&app.stage());
        play.set_tapObserver([&](const platform::Point& p) {
            std::printf("tap %s,%s at %s s on %s\n", platform::formatDouble(p.x).c_str(),
                        platform::formatDouble(p.y).c_str(), platform::formatDouble(play.now()).c_str(),
                        play.currentStateName().c_str());
        });
        play.set_panObserver([&](const platform::Point& p) {
            std::printf("pan %s,%s at %s s\n", platform::formatDouble(p.x).c_str(),
                        platform::formatDouble(p.y).c_str(), platform::formatDouble(play.now()).c_str());
        });
        // Two taps on the castle, the battle fought by hand, the result dialog, the map again.
        const auto conquer = [&](const std::string& province, int units, int turns) {
            play.tapProvince(province);
            play.runFor(0.5);
            shots.take("tooltip-" + province);
            play.tapProvince(province);
            if (!play.runUntil("StateGame", 10, true))
                return fail(play, ("no battle for " + province).c_str());
            shots.take("battle-" + province);
            if (!play.fightBattle(units, turns, [&](const std::string& m) { shots.moment(province, m); })) {
                shots.take(province + "-not-won");
                return fail(play, ("the battle for " + province + " is not won").c_str());
            }
            if (!play.runUntil("StateLevelWon", 10, true)) return fail(play, "no result dialog");
            shots.take("won-" + province);
            play.trigger("OkButton");
            if (!play.runUntil("StateStrategicMap", 30, true)) return fail(play, "no map after the battle");
            return 0;
        };
        code = [&] {
            play.start();
            if (!play.runUntil("StateSelectDifficulty", 30, true)) return fail(play, "no difficulty dialog");
            shots.take("difficulty");
            if (!play.trigger("EasyButton")) return fail(play, "no Easy button");
            if (!play.runUntil("StateStrategicMap", 30, true)) return fail(play, "no campaign map");
            play.runFor(3);
            shots.take("map");
            play.tapProvince("P1");
            play.runFor(0.5);
            shots.take("tooltip-P1");
            // The tooltip covers the bandits' castle: a tap on the sea closes it.
            play.tap({60, 440});
            play.runFor(0.5);
            if (const int failed = conquer("P2", 5, 40)) return failed;
            play.runFor(4);
            shots.take("map-with-P2");
            play.runFor(120);
            shots.take("map-two-minutes-on");
            play.close();
            std::printf("restart\n");
            play.start();
            if (!play.runUntil("StateStrategicMap", 30, true)) return fail(play, "no map after the restart");
            play.runFor(3);
            shots.take("map-restarted");
            play.runFor(240);
            shots.take("map-attacks");
            play.giveConquests({"P5", "P8"}, {{"SOLDIER", 6}, {"ARCHER", 3}});
            play.close();
            std::printf("restart\n");
            play.start();
            if (!play.runUntil("StateStrategicMap", 30, true))
                return fail(play, "no map after the conquests");
            play.runFor(3);
            shots.take("map-before-P9");
            if (const int failed = conquer("P9", 9, 25)) return failed;
            play.runFor(3);
            shots.take("map-gateway");
            play.tapGateway();
            if (!play.runUntil("StateGame", 30, true)) return fail(play, "no battle in the frozen north");
            shots.take("frozen-invasion");
            return 0;
        }();
    }
    std::filesystem::remove_all(folder);
    return code;
}
