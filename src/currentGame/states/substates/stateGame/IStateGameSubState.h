#pragma once

#include <memory>
#include <string>

namespace graph {
class Center;
}

namespace currentGame::states::substates::stateGame {

// One step of a battle turn. The battle screen hands it every tap, hover, HUD button and frame;
// it moves the battle on by asking the screen for the next sub-state.
class IStateGameSubState : public std::enable_shared_from_this<IStateGameSubState> {
public:
    virtual ~IStateGameSubState() = default;

    virtual void update() = 0;
    virtual void pushSubState(std::shared_ptr<IStateGameSubState> subState) = 0;
    virtual void processOverOnCenter(graph::Center* cell) = 0;
    virtual void processClickOnNextUnit() = 0;
    virtual void processClickOnExploreMode() = 0;
    virtual void processClickOnDeployMode() = 0;
    virtual void processClickOnCenter(graph::Center* cell) = 0;
    virtual std::shared_ptr<IStateGameSubState> popSubState() = 0;
    virtual void init() = 0;
    virtual void destroy() = 0;
    virtual bool canEndTurn() const = 0;

    // The class name ("StateGame_Idle"), for traces and recorded timelines.
    virtual const char* name() const = 0;
};

using SubStatePtr = std::shared_ptr<IStateGameSubState>;

} // namespace currentGame::states::substates::stateGame
