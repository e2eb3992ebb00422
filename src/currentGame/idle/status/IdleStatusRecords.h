#pragma once

namespace currentGame::idle::status {

// Registers the four economy status classes with the saved game's record registry under their
// qualified names; safe to call any number of times.
void registerIdleStatusRecords();

} // namespace currentGame::idle::status
