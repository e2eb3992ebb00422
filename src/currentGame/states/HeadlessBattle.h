#pragma once

#include "currentGame/ai/tactic/ScriptedDirector.h"
#include "platform/Clock.h"
#include "platform/EventDispatcher.h"
#include "platform/TouchProcessor.h"
#include "platform/display/Stage.h"

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace graph {
class Center;
}
namespace currentGame::factions {
class FactionMember;
}
namespace currentGame::mapElements::units {
class Unit;
}
namespace zentho::statelib {
class StateManager;
}

namespace currentGame::states {

class StateGame;

// A battle on a shipped map without a window, for tests and tools: the scenario's tables and the
// members' armies as given, the battle screen built as the start-up builds it, time on a hand-driven
// clock that jumps to the next due delayed call or tween end (never less than one frame), taps and
// button presses by control name through real hit tests, and a record of what the battle sends.
// Sounds go to a recording mixer. One battle per process at a time.
class HeadlessBattle {
public:
    using Member = factions::FactionMember;
    using Unit = mapElements::units::Unit;
    using Army = tsl::ordered_map<std::string, int>;
    static constexpr double FRAME = 1.0 / 60;
    static constexpr const char* SUB_STATE = "subState";
    static constexpr const char* SOUND = "sound";
    static constexpr const char* STATE = "state";

    struct Setup {
        std::string scenario = "MAIN";
        std::string province;
        std::vector<std::string> attackers;
        std::vector<std::string> defenders;
        std::string player = "player1";
        // The campaign army of a member: its stock of each unit type becomes exactly this.
        tsl::ordered_map<std::string, Army> armies;
        // Provinces given to another member before the battle, in order.
        std::vector<std::pair<std::string, std::string>> owners;
        unsigned seed = 7;
    };

    // (time in seconds since the start, event type, payload)
    struct Record {
        double time;
        std::string type;
        std::string payload;
    };

    // Plays a computer member: its step runs at each turn start and unlock.
    using Script = std::pair<ai::tactic::ScriptedDirector::Step, ai::tactic::ScriptedDirector::Step>;

    // `stage` is the stage to build on (a window's, for pictures); null makes one of 800 x 480.
    explicit HeadlessBattle(Setup setup, platform::Stage* stage = nullptr);
    // Plays, by hand, the battle that a whole game's state manager shows on `stage`, on the game's
    // own clock: builds and resets nothing, and leaves the game as it finds it.
    HeadlessBattle(zentho::statelib::StateManager& manager, platform::Stage& stage,
                   std::shared_ptr<platform::ManualClock> clock);
    ~HeadlessBattle();
    HeadlessBattle(const HeadlessBattle&) = delete;
    HeadlessBattle& operator=(const HeadlessBattle&) = delete;

    // Forgets the game every battle loads (tables, scenario, members, assets, timers), so that the
    // next battle starts as a new run would.
    static void resetGame();

    // Hands the member to a script instead of its own director (before `start`).
    void script(const std::string& memberId, Script steps);
    // A script that deploys on free cells of its zones up to `units` units, then lets each unit
    // strike an enemy within reach without moving, and ends its turn.
    static Script holdAndStrike(int units);

    // Loads the tables, the scenario and the armies and opens the battle. False when it cannot
    // start (traced).
    bool start();
    // The attached form: takes the battle screen that is current and listens to it; false when none is.
    bool follow();

    // Time.
    double now() const { return _time; }
    void frame(double seconds = FRAME);
    // To the next due delayed call or tween end; false when nothing is pending (one frame passes).
    bool step();
    // Steps until the test holds or `seconds` more have passed; true if it held.
    bool runUntil(const std::function<bool()>& done, double seconds = 120);
    void runFor(double seconds);
    // Every step one frame, as a window runs: animations then look as a player sees them.
    void set_frameByFrame(bool value) { _frameByFrame = value; }

    // Input, as a player gives it.
    void tap(const platform::Point& stagePoint);
    // Centres the camera on the cell when it is off screen or under the HUD; false when the touch
    // layer is still not under it.
    bool showCell(graph::Center* cell);
    // Taps the cell, shown first.
    bool tapCell(graph::Center* cell);
    // The mouse over a point, no button down.
    void hover(const platform::Point& stagePoint);
    // A touch that begins on one point and drags to another in steps.
    void drag(const platform::Point& from, const platform::Point& to, int steps = 4);
    // Taps the control of that name in the current screen; false when the tap does not reach it.
    bool trigger(const std::string& controlName);
    // Taps the row of a list control.
    bool chooseListItem(const std::string& listName, int index);
    // The stage point where the cell's centre is drawn now.
    platform::Point screenPoint(const graph::Center& cell) const;

    // A human turn as a new player plays it: where the member's objectives name buildings to
    // capture, every unit that can capture walks towards the nearest one still to capture and stands
    // on it, striking an enemy within reach on the way; the others walk towards the nearest enemy
    // and strike when one is within reach; then End Turn.
    void playTurn();
    // Plays on (each human turn through `playTurn`, `atHumanTurn` told the turn number first) until a
    // member has won; false, with a "watchdog" record, once `turns` rounds or `seconds` have passed.
    static constexpr const char* WATCHDOG = "watchdog";
    bool playUntilWon(int turns = 40, double seconds = 600,
                      const std::function<void(int turn)>& atHumanTurn = nullptr);
    // A unit of the kind on the cell for the member, announced as a map's own unit: it joins the
    // member's units, and acts from the member's next turn start.
    Unit* placeUnit(const std::string& memberId, const std::string& kind, graph::Center* cell);
    graph::Center* cellAt(int column, int row) const;
    // In deploy mode: taps the cell, picks the first unit type the dialog lists and confirms.
    bool deployOn(graph::Center* cell);
    // A script that ends each of its member's turns at once.
    static Script passive();
    // Deploy mode: taps free cells of the member's zones nearest the enemy until `units` are
    // deployed or nothing more can be, then leaves deploy mode.
    int deployUnits(int units);

    // The battle and its surroundings.
    StateGame* battle() const;
    zentho::statelib::StateManager& manager() const { return *_manager; }
    std::string currentStateName() const;
    std::string subStateName() const;
    Member* member(const std::string& id) const;
    Member* winner() const { return _winner; }
    bool won() const { return _winner != nullptr; }
    const std::vector<Record>& records() const { return _records; }
    std::vector<Record> recordsOf(const std::string& type) const;
    // Whether any record of that type (and payload, when given) exists.
    bool saw(const std::string& type, const std::optional<std::string>& payload = std::nullopt) const;
    void clearRecords() { _records.clear(); }
    // Told of the moments a picture shows best: "deploy" (zones shown), "range" (a unit's movement
    // range with its path) and "attack" (a strike after its flank reveals).
    void set_onMoment(std::function<void(const std::string&)> onMoment) { _onMoment = std::move(onMoment); }
    // Told of every tap before it is given, and of every camera move `showCell` makes (a script
    // that replays the taps in a window needs both).
    void set_tapObserver(std::function<void(const platform::Point&)> onTap) { _onTap = std::move(onTap); }
    void set_panObserver(std::function<void(const platform::Point&)> onPan) { _onPan = std::move(onPan); }
    void record(const std::string& type, const std::string& payload);

private:
    void prepareCampaign();
    void setArmy(Member& member, const Army& army);
    void listenToBattle();
    void noteState();
    Unit* nearestEnemy(const Unit& unit) const;
    // The cell of the nearest building the unit's member still has to capture, or none.
    graph::Center* nearestToCapture(const Unit& unit) const;
    void actWithUnit(Unit& unit);
    bool waitForSubState(const std::vector<std::string>& names, double seconds = 10);

    Setup _setup;
    std::shared_ptr<platform::Stage> _ownStage;
    platform::Stage* _stage;
    std::shared_ptr<platform::Sprite> _root;
    std::unique_ptr<platform::TouchProcessor> _touches;
    std::unique_ptr<zentho::statelib::StateManager> _ownManager;
    zentho::statelib::StateManager* _manager = nullptr;
    bool _attached = false;
    std::shared_ptr<platform::ManualClock> _clock;
    std::weak_ptr<StateGame> _battle;
    tsl::ordered_map<std::string, Script> _scripts;
    std::vector<Record> _records;
    platform::Subscriptions _listeners;
    Member* _winner = nullptr;
    double _time = 0;
    bool _frameByFrame = false;
    std::string _lastState;
    std::function<void(const std::string&)> _onMoment;
    std::function<void(const platform::Point&)> _onTap;
    std::function<void(const platform::Point&)> _onPan;
};

} // namespace currentGame::states
