#pragma once

#include "currentGame/tacticBattle/objectives/IObjective.h"

namespace currentGame::tacticBattle::objectives {

// The rules every objective shares: a turn limit (1000 when none is given) and a condition c that
// means the aim reached for DESTROY and CAPTURE and the event to prevent for DEFEND.
class Objective : public IObjective {
public:
    static constexpr int NO_LIMIT = 1000;

    Objective(int order, ObjectiveType type, int turns);

    std::string toString() const override { return {}; }
    bool isFailed() const override;
    bool isCompleted() const override;
    bool hasIndividualTarget() const override { return true; }
    graph::Center* get_targetCenter() const override { return nullptr; }
    std::string get_id() const override { return "obj" + std::to_string(_order); }
    int get_maxTurns() const { return _maxTurns; }

    virtual bool checkCondition() const { return true; }

protected:
    // " in less than n turns." or " for n turns." after the text's head.
    std::string withinLimit(const std::string& head) const;
    std::string forLimit(const std::string& head) const;

    int _order;
    int _maxTurns;
};

} // namespace currentGame::tacticBattle::objectives
