#pragma once

#include "platform/EventDispatcher.h"
#include "platform/tween/Tweener.h"
#include "zentho/statelib/State.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace currentGame::factions {
class FactionMember;
class FactionMemberEndlessIterator;
} // namespace currentGame::factions
namespace currentGame::scenarios {
class Scenario;
}

namespace currentGame::states {

// The campaign without a screen of its own: one member's campaign advances per frame, attacks
// between computer members are settled by a simulated battle, and a suspended program leaves
// the campaign saved with its reminders scheduled. It opens the campaign map above itself and
// keeps running beneath it. When the map hands over to it (the map's switch with the previous
// state) it switches back on its next update, so the map is never left inactive.
class StateStrategicBackground : public zentho::statelib::State {
public:
    using Member = factions::FactionMember;

    static constexpr int SIMULATED_UNITS = 6;
    static constexpr double SIMULATED_BATTLE_DELAY = 3;
    static constexpr double DEFENCE_BATTLE_DELAY = 2;

    // The campaign map screen: how to build it, and how it opens a battle with the player
    // defending (called only while the map is the current state). Installed by the map screen's
    // module; without it the campaign runs alone and drops the attacks on the player.
    struct MapScreen {
        std::function<zentho::statelib::StatePtr(Member* player, scenarios::Scenario* scenario,
                                                 bool showSummary)>
            build;
        std::function<void(zentho::statelib::State& map, Member* player, Member* attacker, Member* defender,
                           const std::string& provinceId)>
            defend;
    };
    static void setMapScreen(MapScreen screen);

    // Clears the record's pending battle and invasion in memory (not saved here).
    StateStrategicBackground(Member* player, scenarios::Scenario* scenario, bool showSummary = false);
    ~StateStrategicBackground() override;

    void init(std::shared_ptr<platform::DisplayObjectContainer> container) override;
    void show() override;
    int update() override;
    void onDeactivate(platform::Event& event) override;
    void onActivate(platform::Event& event) override;
    void destroy() override;

    void onAttack(platform::Event& event);
    void processSimulatedBattle(Member* attacker, Member* defender, const std::string& provinceId);
    void startAll();
    void stopAll();
    void resumeAll();
    void onPause(platform::Event& event);
    void onResume(platform::Event& event);

    Member* get_player() const { return _player; }
    scenarios::Scenario* get_scenario() const { return _scenario; }
    bool get_showSummary() const { return _showSummary; }
    // The map screen has been opened and is the current state (this state lies beneath it).
    bool isMapCurrent() const { return _nextState && _mapCurrent; }

    // The rounded uniform pick between a and b of the simulated battle's losses (r in [0, 1)).
    static int drawBetween(int a, int b, double r);

private:
    void onIgnoredAttackEvent(platform::Event&) {}
    std::vector<Member*> computerMembers() const;
    void restartDirector(Member* member);
    void dropAttackOnPlayer(const std::string& why);
    void allowPlayerAttacks();

    Member* _player = nullptr;
    scenarios::Scenario* _scenario = nullptr;
    bool _showSummary = false;
    std::unique_ptr<factions::FactionMemberEndlessIterator> _membersIterator;
    bool _firstUpdate = true;
    bool _finished = false;
    bool _mapCurrent = false;
    bool _returnToMap = false;
    platform::Subscriptions _bus;
    std::vector<platform::TweenHandle> _delayedCalls;
};

} // namespace currentGame::states
