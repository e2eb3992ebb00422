#pragma once

#include "currentGame/sfx/SfxSprite.h"

namespace currentGame::sfx {

// The blast over an attacked unit. Shown to stay it also sounds; shown once (the HUD's way) it is silent.
class ExplosionSprite : public SfxSprite {
public:
    static constexpr const char* ARMATURE = "Sprites/SFX/Explosion";
    static constexpr const char* SOUND = "SND_EXPLOSION_LIGHT";

    ExplosionSprite() : SfxSprite(std::string(ARMATURE)) {}
    void show() override;
};

// The marker over a unit that can be attacked; it hides on "TargetSprite::HIDE_TARGETS".
class TargetSprite : public SfxSprite {
public:
    static constexpr const char* ARMATURE = "Sprites/UI/Target";
    static constexpr const char* HIDE_TARGETS = "TargetSprite::HIDE_TARGETS";

    TargetSprite() : SfxSprite(std::string(ARMATURE), true, std::nullopt, std::string(HIDE_TARGETS)) {}
};

} // namespace currentGame::sfx
