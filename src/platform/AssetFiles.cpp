/*
 * Finds the game's data files: a path is resolved against one root folder, then the file is read
 * whole. The root is looked up afresh on each call, so a changed override or environment counts
 * from the next lookup.
 */
#include "platform/AssetFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef TARNOVEL_SOURCE_ASSETS
#define TARNOVEL_SOURCE_ASSETS "assets"
#endif

namespace platform {

namespace {
std::optional<std::filesystem::path>& overrideRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}
} // namespace

std::filesystem::path AssetFiles::root() {
    if (overrideRoot()) return *overrideRoot();
    // A variable set to the empty string counts as unset.
    if (const char* env = std::getenv("TARNOVEL_ASSETS"); env && *env) return env;
    return TARNOVEL_SOURCE_ASSETS;
}

void AssetFiles::setRoot(const std::filesystem::path& folder) {
    overrideRoot() = folder;
}

void AssetFiles::resetRoot() {
    overrideRoot().reset();
}

std::filesystem::path AssetFiles::resolve(const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return p;
    // Table paths carry the folder's own name ("assets/config/Units.csv"); others start inside it.
    static const std::string prefix = "assets/";
    // Only a prefix at position 0 counts: "assets/config/Units.csv" becomes config/Units.csv under
    // the root.
    if (path.rfind(prefix, 0) == 0) return root() / path.substr(prefix.size());
    return root() / p;
}

// An empty file gives an empty string, not none.
std::optional<std::string> AssetFiles::readText(const std::string& path) {
    std::ifstream in(resolve(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

} // namespace platform
