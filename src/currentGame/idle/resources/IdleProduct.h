#pragma once

#include "currentGame/idle/utils/IdleAmortizator.h"
#include "currentGame/idle/utils/SelfFactory.h"
#include "currentGame/types/UnitRole.h"

#include <string>

namespace currentGame::idle::resources {

// A trainable unit: its price, training time and upkeep.
class IdleProduct : public utils::SelfFactory<IdleProduct> {
public:
    explicit IdleProduct(const zentho::config::RowMap& row);

    // Upkeep of one unit per time unit at a factory level.
    double getMaintenanceCost(double factoryLevel) const {
        return getAmortization(factoryLevel) * maintenanceCostBase;
    }
    double getAmortization(double factoryLevel) const { return _amortizator.getAmortization(factoryLevel); }

    std::string id;
    double cost;
    int buildTime; // time units
    double maintenanceCostBase;
    types::UnitRole role;
    int order = 0;

private:
    utils::IdleAmortizator _amortizator;
};

} // namespace currentGame::idle::resources
