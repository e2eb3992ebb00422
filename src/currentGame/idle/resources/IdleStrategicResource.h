/*
 * Describes a good by its catalogue data and a set of icon paths, one for each display size or
 * state.
 */
#pragma once

#include "currentGame/idle/utils/SelfFactory.h"

#include <string>

namespace currentGame::idle::resources {

// A good that provinces supply and buildings need.
class IdleStrategicResource : public utils::SelfFactory<IdleStrategicResource> {
public:
    explicit IdleStrategicResource(const zentho::config::RowMap& row);

    // Must stay declared before the icon paths, which are built from it during construction.
    std::string id;
    std::string name;
    int order;
    std::string iconSmall;
    std::string iconDisabledSmall;
    std::string iconHalf;
    std::string iconNormal;
    std::string iconBig;
};

} // namespace currentGame::idle::resources
