/*
 * Keeps one borrowed pointer to the running battle's answers; installing replaces it without
 * deleting the previous object, and null uninstalls.
 */
#include "currentGame/tacticBattle/TacticBattleFacts.h"

namespace currentGame::tacticBattle {

namespace {
const TacticBattleFacts* installed = nullptr;
}

const TacticBattleFacts* TacticBattleFacts::current() {
    return installed;
}
void TacticBattleFacts::install(const TacticBattleFacts* facts) {
    installed = facts;
}

} // namespace currentGame::tacticBattle
