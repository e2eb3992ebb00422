/*
 * Adds a sound to the base `show`; it is requested even when the sprite has no armature.
 */
#include "currentGame/sfx/ExplosionSprite.h"

#include "currentGame/media/MediaPlayer.h"

namespace currentGame::sfx {

void ExplosionSprite::show() {
    SfxSprite::show();
    media::MediaPlayer::get_instance().play(SOUND);
}

} // namespace currentGame::sfx
