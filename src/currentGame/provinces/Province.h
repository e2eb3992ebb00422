#pragma once

#include "zentho/config/RowMap.h"

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

namespace currentGame::provinces {

// One province of a scenario's campaign map, fixed from its table row. Who holds it is asked of
// the members (ProvincesManager::getOwner).
class Province {
public:
    explicit Province(const zentho::config::RowMap& row);

    const std::vector<std::string>& getNeighbours() const { return _connectsTo; }
    const tsl::ordered_map<std::string, int>& get_strategicResources() const { return _strategicResources; }

    std::string id;
    std::string name;
    std::string map;
    std::string initialOwner;
    std::string gatewayTo;

private:
    std::vector<std::string> _connectsTo;
    tsl::ordered_map<std::string, int> _strategicResources;
};

} // namespace currentGame::provinces
