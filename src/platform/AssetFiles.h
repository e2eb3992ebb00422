#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The game's data files ("screens/layouts/StateSelectDifficulty.json", "fonts/...") by their path
// under one assets folder. The folder is the TARNOVEL_ASSETS environment variable when set, else the
// repository's assets folder the build was made from; tests may point it elsewhere.
class AssetFiles {
public:
    static std::filesystem::path root();
    static void setRoot(const std::filesystem::path& folder);
    // Back to the environment or build default.
    static void resetRoot();
    // An absolute path is kept as it is; a relative one is taken under the root, with a leading
    // "assets/" standing for the root itself.
    static std::filesystem::path resolve(const std::string& path);
    // The whole file as text, or none (no trace: callers name the file in their own message).
    static std::optional<std::string> readText(const std::string& path);
};

} // namespace platform
