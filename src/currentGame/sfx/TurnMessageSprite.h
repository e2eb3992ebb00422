#pragma once

#include "currentGame/sfx/SfxSprite.h"

#include <string>
#include <utility>

namespace currentGame::sfx {

// The turn banner: shows, idles once, hides. Two digit places; past 99 it shows 99.
class TurnMessageSprite : public SfxSprite {
public:
    static constexpr const char* ARMATURE = "Sprites/UI/TurnMessage";

    explicit TurnMessageSprite(int number = 0);

    // The movements of the bones "FirstNumber" and "SecondNumber" for a turn number.
    static std::pair<std::string, std::string> digitsFor(int number);

protected:
    void onShowComplete(platform::Event& event) override;

private:
    void onIdleComplete(platform::Event& event);
};

// Attack against defence, as two numbers. Nothing in the battle shows it.
class AttackPredictionSprite : public SfxSprite {
public:
    static constexpr const char* ARMATURE = "Sprites/UI/AttackPrediction";

    explicit AttackPredictionSprite(int attack = 0, int defence = 0);
};

} // namespace currentGame::sfx
