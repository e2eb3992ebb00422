#pragma once

#include <array>
#include <string_view>

namespace zentho::facades {

// The ad networks, by index.
enum class AdType {
    BANNER_NETWORK, // every ad operation does nothing for it
    VIDEO_NETWORK,  // interstitial and rewarded ads through the ad network's extension
};

inline constexpr std::array<std::string_view, 2> AD_TYPE_NAMES{"BANNER_NETWORK", "VIDEO_NETWORK"};

inline std::string_view adTypeName(AdType type) {
    return AD_TYPE_NAMES[static_cast<std::size_t>(type)];
}

} // namespace zentho::facades
