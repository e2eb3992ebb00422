#include "platform/AssetText.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

std::string assetRoot() {
    if (const char* env = std::getenv("TARNOVEL_ASSETS"); env && *env) return env;
#ifdef TARNOVEL_SOURCE_ASSETS
    return TARNOVEL_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

std::optional<std::string> readAssetText(const std::string& path) {
    // Table paths carry the folder name itself; other assets are addressed from inside it.
    static const std::string prefix = "assets/";
    const std::string relative = path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
    std::ifstream in(assetRoot() + "/" + relative, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

} // namespace platform
