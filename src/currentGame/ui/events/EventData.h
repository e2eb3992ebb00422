#pragma once

#include <string>
#include <variant>

namespace currentGame::ui::events {

// The optional extra value of a HUD event: the turn number of the banner, a flag such as
// "include pause", or nothing.
using EventData = std::variant<std::monostate, bool, int, double, std::string>;

} // namespace currentGame::ui::events
