#pragma once

#include <optional>
#include <string>

namespace currentGame::mapElements::buildings {

// A capturable building of the battle map. The campaign model reads only its objective name,
// which also names the deploy zone around it.
class Building {
public:
    virtual ~Building() = default;

    std::optional<std::string> objectiveName;
};

} // namespace currentGame::mapElements::buildings
