#pragma once

namespace currentGame::ai::tactic::behaviours::deploy {

// The draws of a deploy candidate: each call takes one fresh number from the random source, so the
// count of draws does not depend on the outcome.
class DeployStrategies {
public:
    static bool none();   // never
    static bool low();    // 5 %
    static bool normal(); // 20 %
    static bool high();   // always
};

} // namespace currentGame::ai::tactic::behaviours::deploy
