#pragma once

#include <string>
#include <vector>

namespace app {

// Exit codes of the program besides the run's own (0 played, 1 cannot start, 3 stop state never reached).
constexpr int EXIT_BAD_OPTIONS = 2;
constexpr int EXIT_DATA_FOLDER_IN_USE = 4;

// The program from its arguments (without the program name) to its exit code: reads the options,
// claims the data folder, clears what an interrupted save left there, runs the game and finishes
// its last save before the folder is released.
int runFromCommandLine(const std::vector<std::string>& args);

} // namespace app
