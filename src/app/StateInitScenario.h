#pragma once

#include "platform/Event.h"
#include "zentho/statelib/State.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace currentGame::factions {
class FactionMember;
}
namespace currentGame::scenarios {
class Scenario;
}

namespace app {

// Loads one scenario's tables, gives every province an owner, restores the members' campaign
// states from the saved game and decides where play begins: the difficulty dialog of a new
// game, a battle, or the campaign.
class StateInitScenario : public zentho::statelib::State {
public:
    using Member = currentGame::factions::FactionMember;
    // Builds the battle screen for a province; installed by the battle screen's module.
    using BattleBuilder = std::function<zentho::statelib::StatePtr(
        Member* player, std::vector<Member*> attackers, std::vector<Member*> defenders,
        const std::string& provinceId)>;
    static void setBattleBuilder(BattleBuilder builder);

    // The army handed to the player when an invasion starts, in this order.
    static const std::vector<std::string>& EXPEDITIONARY_UNITS();

    // An id that names no scenario of the table falls back to "MAIN". Saves the record.
    explicit StateInitScenario(std::string scenarioId, bool showSelectDifficulty = false);
    ~StateInitScenario() override;

    void init(std::shared_ptr<platform::DisplayObjectContainer> container) override;
    int update() override;
    void destroy() override;

    const std::string& get_scenarioId() const { return _scenarioId; }
    bool get_showSelectDifficulty() const { return _showSelectDifficulty; }
    const std::string& get_comingFromScenario() const { return _comingFromScenario; }

    // Every province of the loaded scenario gets its owner (saved campaign states first, then the
    // initial owners), and the saved game is read again.
    static void assignProvinces(const std::string& scenarioId);

private:
    void onScenarioLoaded(platform::Event& event);
    void stopListening();
    zentho::statelib::StatePtr chooseNextState();
    zentho::statelib::StatePtr battle(Member* player, Member* attacker, Member* defender,
                                      const std::string& provinceId);

    std::string _scenarioId;
    bool _showSelectDifficulty = false;
    currentGame::scenarios::Scenario* _scenario = nullptr;
    bool _inited = false;
    bool _listening = false;
    std::string _comingFromScenario;
};

} // namespace app
