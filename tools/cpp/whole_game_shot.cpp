// Plays a new game headless from the first start into the frozen north, by taps on the stage, and
// writes a picture at each step a player meets:
//   whole_game_shot build/whole_game_shots
// The path is the end-to-end test's: the difficulty dialog, the campaign map, the tutorial's battle
// fought by hand, the result dialog, the campaign running on, a close and a restart, a few conquests
// on, the battle for the gateway province fought by hand, the gateway crossed. The saved game goes to a
// temporary folder; time moves in frames of 1/60 s. Prints each picture's path and each tap.
#include "HeadlessTool.h"
#include "app/WholeGamePlay.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/map/PanController.h"
#include "currentGame/states/StateGame.h"
#include "platform/Application.h"
#include "platform/Numbers.h"
#include "platform/UserDataDir.h"
#include "platform/tween/Tweener.h"
#include "zentho/statelib/StateManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The printed log. A battle tap made while the camera still glides is held, with what follows it,
// until the camera rests: it is then printed where its cell has come to rest, so the window script,
// which waits for the camera, clicks the same cell.
class Log {
public:
    void line(const std::string& text) {
        if (_held.empty())
            std::printf("%s\n", text.c_str());
        else
            _held.push_back(text);
    }
    // A tap on a battle screen; `container` is the map's camera, `map` the map drawn in it.
    void battleTap(const std::string& text, const platform::Point& p, const platform::DisplayObject& map,
                   const void* container, const std::function<std::string(const platform::Point&)>& form) {
        if (_held.empty() && platform::Tweener::instance().isTweening(container)) {
            _held.push_back(text);
            _cell = map.globalToLocal(p);
            _form = form;
            return;
        }
        line(text);
    }
    // Called at each event: once the camera rests, the held tap is printed at its cell's rest.
    // Anything still held at a restart or the end is printed as it was.
    void settle(const platform::DisplayObject* map, const void* container) {
        // Over a dialog on the battle (deploying a unit) the camera is not looked at: it waits.
        if (_held.empty() || !map || platform::Tweener::instance().isTweening(container)) return;
        _held.front() = _form(map->localToGlobal(_cell)) + " once the camera rests";
        flush();
    }
    void flush() {
        for (const auto& text : _held)
            std::printf("%s\n", text.c_str());
        _held.clear();
    }

private:
    std::vector<std::string> _held;
    platform::Point _cell;
    std::function<std::string(const platform::Point&)> _form;
};

class Shots {
public:
    Shots(platform::Application& app, std::filesystem::path out, Log& log)
        : _app(app), _out(std::move(out)), _log(log) {}
    void take(const std::string& name) {
        const auto file = _out / (pad(++_count) + "-" + name + ".png");
        if (_app.saveScreenshot(file))
            _log.line(file.string());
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
    Log& _log;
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
    Log log;
    Shots shots(app, out, log);
    int code = 0;
    {
        app::WholeGamePlay play(&app.stage());
        const auto battle = [&]() -> currentGame::states::StateGame* {
            auto* m = play.manager();
            auto* shown =
                dynamic_cast<currentGame::states::StateGame*>(m ? m->currentState().get() : nullptr);
            return shown && shown->get_levelMap() ? shown : nullptr;
        };
        const auto point = [](const platform::Point& p) {
            return platform::formatDouble(p.x) + "," + platform::formatDouble(p.y);
        };
        const auto camera = [&](currentGame::states::StateGame* b) -> const void* {
            return b ? b->get_levelMap()->parent() : nullptr;
        };
        play.set_tapObserver([&](const platform::Point& p) {
            auto* b = battle();
            log.settle(b ? b->get_levelMap() : nullptr, camera(b));
            const std::string rest =
                " at " + platform::formatDouble(play.now()) + " s on " + play.currentStateName();
            const auto form = [point, rest](const platform::Point& at) { return "tap " + point(at) + rest; };
            if (b)
                log.battleTap(form(p), p, *b->get_levelMap(), camera(b), form);
            else
                log.line(form(p));
        });
        // A pan centres a map point: the window script drags it from where it is shown now to the
        // stage's centre, where the camera's glide puts it.
        play.set_panObserver([&](const platform::Point& p) {
            auto* b = battle();
            log.settle(b ? b->get_levelMap() : nullptr, camera(b));
            const auto from = b ? b->get_levelMap()->localToGlobal(p) : p;
            const platform::Point to{currentGame::map::PanController::CENTER_X,
                                     currentGame::map::PanController::CENTER_Y};
            log.line("pan " + point(p) + " from " + point(from) + " to " + point(to) + " at " +
                     platform::formatDouble(play.now()) + " s");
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
            log.flush();
            std::printf("restart\n");
            play.start();
            if (!play.runUntil("StateStrategicMap", 30, true)) return fail(play, "no map after the restart");
            play.runFor(3);
            shots.take("map-restarted");
            play.runFor(240);
            shots.take("map-attacks");
            play.giveConquests({"P5", "P8"}, {{"SOLDIER", 6}, {"ARCHER", 3}});
            play.close();
            log.flush();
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
    log.flush();
    std::filesystem::remove_all(folder);
    return code;
}
