#pragma once

#include <string>

namespace currentGame::ai::idle {

// The human member's purchase planner: the player buys nothing through it.
class BaseIdleAIDirector {
public:
    BaseIdleAIDirector() = default;
    virtual ~BaseIdleAIDirector() = default;
    BaseIdleAIDirector(const BaseIdleAIDirector&) = delete;
    BaseIdleAIDirector& operator=(const BaseIdleAIDirector&) = delete;

    virtual void update() {}
    virtual std::string toString() const { return ""; }
    virtual void destroy() {}
};

} // namespace currentGame::ai::idle
