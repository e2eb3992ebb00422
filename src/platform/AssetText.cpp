#include "platform/AssetText.h"

#include "platform/AssetFiles.h"

namespace platform {

// One assets folder for every reader: tables go through the same lookup as pictures and layouts.
std::string assetRoot() {
    return AssetFiles::root().string();
}

std::optional<std::string> readAssetText(const std::string& path) {
    // Table paths carry the folder name itself; other assets are addressed from inside it.
    static const std::string prefix = "assets/";
    const std::string relative = path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
    return AssetFiles::readText(relative);
}

} // namespace platform
