#pragma once

#include <optional>
#include <string>

namespace platform {

// The text of a file shipped with the game, by its asset path ("assets/config/Units.csv" or
// "maps/mapP2.tmx"). The folder is TARNOVEL_ASSETS when set, else the source tree's assets folder.
// None when the file does not exist or cannot be read.
std::optional<std::string> readAssetText(const std::string& path);

// The folder that asset paths are resolved against.
std::string assetRoot();

} // namespace platform
