#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Where the game keeps the player's files (saved game, crash reports, logs).
// Order: an override set by the command line or the TARNOVEL_DATA_DIR environment variable;
// $XDG_DATA_HOME/tarnovel; ~/.local/share/tarnovel; the current folder as a last resort.
// The folder is created on first use.
class UserDataDir {
public:
    static std::filesystem::path get();
    static void setOverride(const std::filesystem::path& dir);
    static void clearOverride();
};

} // namespace platform
