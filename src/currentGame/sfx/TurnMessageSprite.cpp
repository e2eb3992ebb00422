/*
 * Turns numbers into movements of child armatures, and extends the base cycle so that the turn
 * banner hides itself after one "idle".
 */
#include "currentGame/sfx/TurnMessageSprite.h"

#include <algorithm>

namespace currentGame::sfx {

TurnMessageSprite::TurnMessageSprite(int number) : SfxSprite(std::string(ARMATURE)) {
    const auto [first, second] = digitsFor(number);
    changeBone("FirstNumber", first);
    changeBone("SecondNumber", second);
}

// A number below 10 uses the first place alone: 7 gives {"7", "none"}, 42 gives {"4", "2"}, and
// 150 is clamped to {"9", "9"}. Negative numbers show as 0.
std::pair<std::string, std::string> TurnMessageSprite::digitsFor(int number) {
    const int n = std::clamp(number, 0, 99);
    const int tens = n / 10;
    if (tens == 0) return {std::to_string(n % 10), "none"};
    return {std::to_string(tens), std::to_string(n % 10)};
}

void TurnMessageSprite::onShowComplete(platform::Event& event) {
    SfxSprite::onShowComplete(event);
    // The base handler cancels the current wait and starts "idle", so this wait must come after
    // it; set earlier, it would be cancelled.
    waitForComplete(static_cast<Handler>(&TurnMessageSprite::onIdleComplete));
}

void TurnMessageSprite::onIdleComplete(platform::Event&) {
    stopListeningToArmature();
    hide();
}

AttackPredictionSprite::AttackPredictionSprite(int attack, int defence) : SfxSprite(std::string(ARMATURE)) {
    for (const auto& [bone, value] : {std::pair{"Attacker", attack}, {"Defender", defence}})
        if (auto* b = _armature ? _armature->getBone(bone) : nullptr)
            if (auto child = b->childArmature()) child->animation().gotoAndStop(std::to_string(value));
}

} // namespace currentGame::sfx
