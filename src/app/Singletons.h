#pragma once

namespace app {

// Drops every singleton of the game and its tables, as a new process starts without them; tests
// and headless tools begin a fresh run of the program with it.
void resetSingletons();

} // namespace app
