#pragma once

#include "platform/ui/LayoutComponents.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

namespace platform::layoutfile {

// Readings of layout-file values shared by the component and helper builders.

// Colours are numbers (0xRRGGBB as an integer) or texts "0xRRGGBB" / "#RRGGBB".
std::optional<std::uint32_t> colorOf(const Value& v);
std::optional<bool> boolOf(const Value& v);
// [x, y, w, h], {"x": .., "y": .., "width": .., "height": ..} or a Rectangle helper.
std::optional<Rectangle> rectOf(const Value& v);

template <class E>
std::optional<E> enumOf(const Value& v, std::initializer_list<std::pair<const char*, E>> names) {
    const std::string s = v.text();
    for (const auto& [n, e] : names)
        if (s == n) return e;
    return std::nullopt;
}

} // namespace platform::layoutfile
