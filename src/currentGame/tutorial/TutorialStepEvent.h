#pragma once

#include "platform/Event.h"

#include <memory>
#include <string>

namespace currentGame::tutorial {

// A screen's report of what the player did, sent on the event bus for the tutorial.
// Who sends which step:
//   the difficulty screen: STEP_INTRO when it is built, STEP_CHOSE_DIFFICULTY once the choice is saved;
//   the campaign map screen on "MAIN": STEP_LOAD_TUTORIAL_MAP at each show while P2 is not the
//   player's, else STEP_LOAD_TUTORIAL_MAP_WITH_P2 and STEP_END 3 s later; STEP_MAIN_GATEWAY_OPENED
//   when built with a player's gateway to "MAIN"; STEP_OPEN_CASTLE on the own-castle action;
//   STEP_ATTACK_P2 when a battle for P2 starts, before the battle replaces the bus;
//   the map tooltip while the tutorial runs: STEP_OPEN_CASTLE_POPUP on P1, STEP_READY_TO_ATTACK_P2 on P2.
// The other steps have no sender.
class TutorialStepEvent : public platform::Event {
public:
    static constexpr const char* EVENT_UNLOCK = "TutorialStepEvent::EVENT_UNLOCK";

    static constexpr const char* STEP_INTRO = "TutorialStepEvent::STEP_INTRO";
    static constexpr const char* STEP_CHOSE_DIFFICULTY = "TutorialStepEvent::STEP_CHOSE_DIFFICULTY";
    static constexpr const char* STEP_LOAD_TUTORIAL_MAP = "TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP";
    static constexpr const char* STEP_OPEN_CASTLE_POPUP = "TutorialStepEvent::STEP_OPEN_CASTLE_POPUP";
    static constexpr const char* STEP_OPEN_CASTLE = "TutorialStepEvent::STEP_OPEN_CASTLE";
    static constexpr const char* STEP_BUY_GOLD_MINE = "TutorialStepEvent::STEP_BUY_GOLD_MINE";
    static constexpr const char* STEP_FACTORY_TAB = "TutorialStepEvent::STEP_FACTORY_TAB";
    static constexpr const char* STEP_UNLOCK_PEASANT = "TutorialStepEvent::STEP_UNLOCK_PEASANT";
    static constexpr const char* STEP_TRAIN_TAB = "TutorialStepEvent::STEP_TRAIN_TAB";
    static constexpr const char* STEP_TRAIN_PEASANT = "TutorialStepEvent::STEP_TRAIN_PEASANT";
    static constexpr const char* STEP_TRAINED_PEASANT = "TutorialStepEvent::STEP_TRAINED_PEASANT";
    static constexpr const char* STEP_ARMY_TAB = "TutorialStepEvent::STEP_ARMY_TAB";
    static constexpr const char* STEP_CLOSE_TABS = "TutorialStepEvent::STEP_CLOSE_TABS";
    static constexpr const char* STEP_READY_TO_ATTACK_P2 = "TutorialStepEvent::STEP_READY_TO_ATTACK_P2";
    static constexpr const char* STEP_P2_BATTLE_LOADED = "TutorialStepEvent::STEP_P2_BATTLE_LOADED";
    static constexpr const char* STEP_ATTACK_P2 = "TutorialStepEvent::STEP_ATTACK_P2";
    static constexpr const char* STEP_P2_READY_TO_BATTLE = "TutorialStepEvent::STEP_P2_READY_TO_BATTLE";
    static constexpr const char* STEP_START_P2_BATTLE = "TutorialStepEvent::STEP_START_P2_BATTLE";
    static constexpr const char* STEP_P2_BATTLE_ENDED = "TutorialStepEvent::STEP_P2_BATTLE_ENDED";
    // The trailing blank belongs to the step's name: saved analytics and the map screen use it so.
    static constexpr const char* STEP_LOAD_TUTORIAL_MAP_WITH_P2 =
        "TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP_WITH_P2 ";
    static constexpr const char* STEP_MAIN_GATEWAY_OPENED = "TutorialStepEvent::STEP_MAIN_GATEWAY_OPENED";
    static constexpr const char* STEP_INVADE_MAIN = "TutorialStepEvent::STEP_INVADE_MAIN";
    static constexpr const char* STEP_GOODBYE = "TutorialStepEvent::STEP_GOODBYE";
    static constexpr const char* STEP_END = "TutorialStepEvent::STEP_END";

    explicit TutorialStepEvent(std::string step) : Event(EVENT_UNLOCK), _step(std::move(step)) {}
    // Sends the step on the current bus.
    static void send(const std::string& step);
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<TutorialStepEvent>(*this);
    }

    const std::string& get_step() const { return _step; }

private:
    std::string _step;
};

} // namespace currentGame::tutorial
