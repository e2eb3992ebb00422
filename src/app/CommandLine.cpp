/*
 * Carries the program from its arguments to its exit code, leaving early for help, bad options or
 * a data folder in use. The data folder is settled and locked before anything in it is touched,
 * and the lock is a local of the whole function, so it outlasts both the game and the final save.
 */
#include "app/CommandLine.h"

#include "app/Main.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolderLock.h"
#include "platform/LaunchOptions.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"
#include "zentho/gamestate/GameStateManager.h"

#include <cstdio>

namespace app {

int runFromCommandLine(const std::vector<std::string>& args) {
    auto options = platform::LaunchOptions::parse(args);
    if (options.help) {
        std::fputs(platform::LaunchOptions::usage(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "tarnovel: %s\n%s", options.error.c_str(), platform::LaunchOptions::usage());
        return EXIT_BAD_OPTIONS;
    }
    // The override must come before get(), whose result is the folder that is locked and swept.
    if (!options.dataDir.empty()) platform::UserDataDir::setOverride(options.dataDir);
    const auto folder = platform::UserDataDir::get();
    std::string busy;
    const auto lock = platform::DataFolderLock::acquire(folder, busy);
    if (!lock) {
        std::fprintf(stderr, "tarnovel: %s\n", busy.c_str());
        return EXIT_DATA_FOLDER_IN_USE;
    }
    // With the folder ours, every temporary file in it is left from a write that was cut short.
    if (lock->held())
        if (int removed = platform::AtomicFile::removeTemporaries(folder); removed > 0)
            platform::trace("Removed " + std::to_string(removed) +
                            " temporary file(s) of an interrupted save in " + folder.string());
    int code;
    {
        // The options are moved away here and must not be read afterwards. The enclosing block
        // destroys Main before finishSaves() runs.
        Main game(std::move(options));
        code = game.run();
    }
    zentho::gamestate::GameStateManager::finishSaves();
    return code;
}

} // namespace app
