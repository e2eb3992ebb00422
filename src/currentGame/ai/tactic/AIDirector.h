#pragma once

#include "currentGame/ai/tactic/BaseAIDirector.h"
#include "currentGame/ai/tactic/InternalState.h"

#include <memory>
#include <vector>

namespace currentGame::ai::tactic::behaviours {
class TacticBehaviour;
class UnitBehaviour;
} // namespace currentGame::ai::tactic::behaviours

namespace currentGame::ai::tactic {

// The battle director of a member whose AI kind is "simple". Each turn it deploys what it can, then
// takes its units from the last listed to the first: objective, destination, target. It acts only
// through the battle's click and end-turn entries and moves on when the battle unlocks it.
//
// An unlock that arrives while the director is busy with a step (its own unlock after a unit found
// no target, or one the battle sends inside a click) is handled right after that step returns, in
// the order it came: the director never runs inside itself, so a long turn never deepens the stack.
class AIDirector : public BaseAIDirector {
public:
    explicit AIDirector(factions::FactionMember* owner);
    ~AIDirector() override;

    void stop() override;
    void startTurn() override;
    void start(ClickCommand clickCommand, EndTurn endTurn, tacticBattle::TacticBattleModel* model,
               mapElements::MapElementsContainer* unitOverlay) override;
    void onUnlock(platform::Event& event) override;
    void destroy() override;
    bool get_playsTurns() const override { return true; }

    InternalState get_state() const { return _state; }
    std::size_t get_queuedUnits() const { return _unitBehaviours.size(); }
    behaviours::UnitBehaviour* get_currentBehaviour() const { return _currentBehaviour.get(); }

protected:
    void postStartTurn();
    void selectNextUnit();
    void processBehaviour();

private:
    // Runs a step; unlocks that come during it wait until it has returned.
    template <class Step> void runStep(Step&& step);
    void unlocked();
    void click(graph::Center* cell);
    bool stillListed(const behaviours::UnitBehaviour& behaviour) const;

    std::unique_ptr<behaviours::TacticBehaviour> _tacticBehaviour;
    std::vector<std::unique_ptr<behaviours::UnitBehaviour>> _unitBehaviours;
    std::unique_ptr<behaviours::UnitBehaviour> _currentBehaviour;
    InternalState _state = InternalState::STATE_IDLE;
    bool _inStep = false;
    int _pendingUnlocks = 0;
};

} // namespace currentGame::ai::tactic
