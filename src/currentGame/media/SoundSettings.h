#pragma once

namespace currentGame::media {

// Connects the sound player to the live game record: its volumes are read from the record's settings,
// and every read of stored settings copies their enable flags to the player. Called once at start-up,
// before the saved game is first read.
void connectSoundToGameRecord();

} // namespace currentGame::media
