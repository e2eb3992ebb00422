/*
 * Names at compile time the sounds the game can play. The MediaPlayer constructor walks the array
 * once and builds an element per row, so a new sound needs a row here and no change in the player.
 */
#pragma once

#include <array>
#include <string_view>

namespace currentGame::media {

// The sound table: id, asset path under the assets folder, and whether it is music.
struct SoundEntry {
    // Has to be unique: the player's map keeps the first row of a repeated id.
    std::string_view id;
    std::string_view path;
    // Picks which of the player's two switches and volumes governs the sound.
    bool music;
};

// The size has to match the rows: an extra row does not compile, a missing one leaves an entry
// with an empty id and path. Two ids may share a path, as MUSIC_BATTLE and MUSIC_INGAME_1 do; each
// gets its own element.
inline constexpr std::array<SoundEntry, 28> SOUND_TABLE{{
    {"SND_MOV_FOOT", "sfx/MOV_TYPE/FOOT.wav", false},
    {"SND_MOV_TANK", "sfx/MOV_TYPE/TANK.wav", false},
    {"SND_ATK_SWORD1", "sfx/ATK_TYPE/SWORD1.wav", false},
    {"SND_ATK_SWORD2", "sfx/ATK_TYPE/SWORD2.wav", false},
    {"SND_ATK_SWORD3", "sfx/ATK_TYPE/SWORD3.wav", false},
    {"SND_ATK_SPELL1", "sfx/ATK_TYPE/SPELL1.wav", false},
    {"SND_ATK_ARROW1", "sfx/ATK_TYPE/ARROW1.wav", false},
    {"SND_ATK_OGRE1", "sfx/ATK_TYPE/OGRE1.wav", false},
    {"SND_ATK_CANNON1", "sfx/ATK_TYPE/CANNON1.wav", false},
    {"SND_EXPLOSION_LIGHT", "sfx/DMG_TYPE/Explosion.wav", false},
    {"SND_SHOW_TARGET", "sfx/UI/ShowTarget.wav", false},
    {"SND_POWER_UP", "sfx/UI/PowerUp.wav", false},
    {"SND_POWER_DOWN", "sfx/UI/PowerDown.wav", false},
    {"SND_NO_BONUS", "sfx/UI/NoBonus.wav", false},
    {"SND_BUTTON_CLICK", "sfx/UI/MenuSelect.wav", false},
    {"SND_BUTTON_OVER", "sfx/UI/MenuOverOption.wav", false},
    {"SND_CAN_ATTACK", "sfx/UI/CanAttack.wav", false},
    {"SND_BATTLE_WON", "sfx/UI/BattleWon.wav", false},
    {"SND_BATTLE_LOST", "sfx/UI/BattleLost.wav", false},
    {"SND_STRATEGIC_COMBAT", "sfx/UI/StrategicCombat.wav", false},
    {"SND_MARCHING", "sfx/UI/Marching.wav", false},
    {"SND_UNDER_ATTACK", "sfx/UI/UnderAttack.wav", false},
    {"SND_NOTIFICATION", "sfx/UI/Notification.wav", false},
    {"SND_UNIT_TRAINED", "sfx/UI/UnitTrained.wav", false},
    {"SND_REWARD_AVAILABLE", "sfx/UI/RewardAvailable.wav", false},
    {"MUSIC_STRATEGIC", "music/Strategic.mp3", true},
    {"MUSIC_BATTLE", "music/Battle.mp3", true},
    {"MUSIC_INGAME_1", "music/Battle.mp3", true},
}};

} // namespace currentGame::media
