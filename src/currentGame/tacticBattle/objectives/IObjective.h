#pragma once

#include "currentGame/tacticBattle/objectives/ObjectiveType.h"

#include <string>

namespace graph {
class Center;
}

namespace currentGame::tacticBattle::objectives {

// A battle objective of one member or one computer unit; both tests follow the battle's turn counter.
class IObjective {
public:
    virtual ~IObjective() = default;
    virtual std::string toString() const = 0;
    virtual bool isFailed() const = 0;
    virtual bool isCompleted() const = 0;
    // True when the target stands on a cell (a unit or a building).
    virtual bool hasIndividualTarget() const = 0;
    // The target's cell now, or none.
    virtual graph::Center* get_targetCenter() const = 0;
    virtual std::string get_id() const = 0;

    ObjectiveType type = ObjectiveType::DESTROY;
    std::string owner; // the member that pursues it
};

} // namespace currentGame::tacticBattle::objectives
