#pragma once

#include "currentGame/gamestate/GameState.h"
#include "platform/Clock.h"
#include "platform/FrameClock.h"
#include "platform/TouchProcessor.h"
#include "platform/display/Stage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace currentGame::states {
class HeadlessBattle;
class StateStrategicMap;
} // namespace currentGame::states
namespace zentho::statelib {
class StateManager;
}

namespace app {

class GameRoot;

// The whole game as a player meets it, without a window: runs of the program over the saved game
// of the data folder (the game's own root, start-up, campaign map and battle screens), time on a
// hand-driven clock, and input only as taps on the stage. The end-to-end test and the screenshot
// tool walk the same path through it. One per process at a time.
class WholeGamePlay {
public:
    static constexpr double FRAME = 1.0 / 60;

    // `stage` is a window's stage (for pictures); null makes one of 800 x 480.
    explicit WholeGamePlay(platform::Stage* stage = nullptr);
    ~WholeGamePlay();
    WholeGamePlay(const WholeGamePlay&) = delete;
    WholeGamePlay& operator=(const WholeGamePlay&) = delete;

    // A new run of the program: every singleton dropped, then the game's root on the stage.
    void start();
    // The window closes: the game is suspended, which saves it, and the run ends.
    void close();

    // Time, one frame at a time as a window runs.
    void frame();
    void runFor(double seconds);
    // Frames until the named state is current (and, with `shown`, drawn fully faded in).
    bool runUntil(const std::string& state, double seconds = 30, bool shown = false);

    // Input. Each tap is told to the observer first (the window script replays them).
    void tap(const platform::Point& stagePoint);
    // Taps the centre of the current screen's control of that name; false when the tap misses it.
    bool trigger(const std::string& controlName);
    // Taps the castle of the province on the campaign map.
    bool tapProvince(const std::string& provinceId);
    // Taps the castle of the map's first gateway.
    bool tapGateway();
    // Plays the current battle screen by hand until it is won: deploys up to `units` units, then
    // each turn every unit walks towards the nearest building still to capture, or else the nearest
    // enemy, and strikes an enemy in reach; true on the player's win.
    // `onMoment` hears the moments a picture shows best ("deploy", "range", "attack").
    bool fightBattle(int units, int turns = 40, std::function<void(const std::string&)> onMoment = {});
    // As if the player had conquered them: the provinces become the player's (each taken from its
    // holder as a conquest takes it) and each unit kind in the army is added to the player's stock.
    void giveConquests(const std::vector<std::string>& provinces,
                       const std::vector<std::pair<std::string, int>>& army);
    void set_tapObserver(std::function<void(const platform::Point&)> observer) {
        _onTap = std::move(observer);
    }
    // Told of every camera move a battle needs before a tap, with the map point it centres.
    void set_panObserver(std::function<void(const platform::Point&)> observer) {
        _onPan = std::move(observer);
    }

    // Looking at the game.
    std::string currentStateName() const;
    zentho::statelib::StateManager* manager() const;
    std::shared_ptr<currentGame::states::StateStrategicMap> map() const;
    std::shared_ptr<currentGame::gamestate::GameState> record() const;
    // The record as the store holds it now.
    currentGame::gamestate::GameState stored() const;
    // The analytics page views of the current run, in order.
    const std::vector<std::string>& pages() const { return _pages; }
    // The tutorial steps reported in this run, from its page views.
    std::vector<std::string> tutorialSteps() const;
    platform::ManualClock& clock() const { return *_clock; }
    platform::Stage& stage() const { return *_stage; }
    // Seconds of game time since this object was made.
    double now() const;

private:
    void stop();

    std::shared_ptr<platform::Stage> _ownStage;
    platform::Stage* _stage;
    std::unique_ptr<platform::TouchProcessor> _touches;
    std::shared_ptr<platform::ManualClock> _clock;
    platform::FrameClock _frameClock;
    std::shared_ptr<GameRoot> _root;
    std::unique_ptr<currentGame::states::HeadlessBattle> _battle;
    std::vector<std::string> _pages;
    std::function<void(const platform::Point&)> _onTap;
    std::function<void(const platform::Point&)> _onPan;
    double _time = 0;
};

} // namespace app
