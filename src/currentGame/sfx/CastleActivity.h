#pragma once

#include "currentGame/sfx/SfxSprite.h"

namespace currentGame::sfx {

// A province's army-organisation gauge on the campaign map: a level from 0 to 10 shown by the
// movement of that name, moved one step at a time toward the level the map asks for.
class CastleActivity : public SfxSprite {
public:
    static constexpr const char* ARMATURE = "Sprites/UI/CastleActivity";
    static constexpr int MAX_ACTIVITY = 10;

    CastleActivity();

    void update();
    // One step toward the target; an equal target plays nothing.
    void adjustActivity(int target);
    int get_currentActivity() const { return _currentActivity; }

private:
    int _currentActivity = 0;
};

} // namespace currentGame::sfx
