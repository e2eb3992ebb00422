#pragma once

#include "currentGame/ai/tactic/BaseAIDirector.h"

#include <functional>

namespace currentGame::ai::tactic {

// A battle director whose moves are written by its user (tests, the headless battle tools): at its
// turn start and at every unlock it runs the given step, which plays through `click` and
// `endTurn`, the same two entry points as the player.
class ScriptedDirector : public BaseAIDirector {
public:
    using Step = std::function<void(ScriptedDirector& director)>;

    ScriptedDirector(factions::FactionMember* owner, Step onStartTurn, Step onUnlock);

    bool get_playsTurns() const override { return true; }
    void startTurn() override;
    void onUnlock(platform::Event& event) override;

    void click(graph::Center* cell);
    void endTurn();
    tacticBattle::TacticBattleModel* model() const { return _tacticBattleModel; }
    mapElements::MapElementsContainer* unitOverlay() const { return _unitOverlay; }
    int unlocks() const { return _unlocks; }

private:
    Step _onStartTurn;
    Step _onUnlock;
    int _unlocks = 0;
};

} // namespace currentGame::ai::tactic
