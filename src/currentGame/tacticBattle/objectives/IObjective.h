#pragma once

#include <string>

namespace currentGame::tacticBattle::objectives {

// A battle objective of one member; both tests follow the battle's turn counter.
class IObjective {
public:
    virtual ~IObjective() = default;
    virtual bool isFailed() const = 0;
    virtual bool isCompleted() const = 0;

    std::string owner;
};

} // namespace currentGame::tacticBattle::objectives
