#pragma once

#include "zentho/config/RowMap.h"

#include <string>
#include <vector>

namespace currentGame::mapElements::units::unit {

// The ability names of a unit ("CaptureCity", "PrepareToAttack"), in the cell's order.
class SpecialAbilities {
public:
    static constexpr const char* CAPTURE_CITY = "CaptureCity";
    static constexpr const char* PREPARE_TO_ATTACK = "PrepareToAttack";

    explicit SpecialAbilities(const zentho::config::RowMap& row);

    bool canCaptureBuildings() const;
    bool has(const std::string& name) const;
    const std::vector<std::string>& names() const { return _names; }

private:
    std::vector<std::string> _names;
};

} // namespace currentGame::mapElements::units::unit
