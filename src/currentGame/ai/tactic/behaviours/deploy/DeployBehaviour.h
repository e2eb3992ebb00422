#pragma once

namespace graph {
class Center;
}

namespace currentGame::ai::tactic::behaviours::deploy {

// One candidate cell of a deployment and the draw that decides whether a unit goes there.
class DeployBehaviour {
public:
    using Strategy = bool (*)();

    explicit DeployBehaviour(graph::Center* cell) : _cell(cell) {}
    void setStrategy(Strategy strategy) { _strategy = strategy; }
    // A new draw on every call; false without a draw.
    bool shouldDeployHere() const { return _strategy && _strategy(); }
    graph::Center* get_cell() const { return _cell; }
    Strategy get_strategy() const { return _strategy; }

private:
    graph::Center* _cell;
    Strategy _strategy = nullptr;
};

} // namespace currentGame::ai::tactic::behaviours::deploy
