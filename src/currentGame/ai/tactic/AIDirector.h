#pragma once

#include "currentGame/ai/tactic/BaseAIDirector.h"

namespace currentGame::ai::tactic {

// The battle director of a member whose AI kind is "simple". It plays through the same entry
// points as the player; its turn plan comes with the battle AI.
class AIDirector : public BaseAIDirector {
public:
    using BaseAIDirector::BaseAIDirector;
};

} // namespace currentGame::ai::tactic
