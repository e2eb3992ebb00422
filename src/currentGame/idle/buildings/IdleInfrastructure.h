/*
 * Joins the purchase side of a building, inherited from the base class, with an income side that
 * is handed entirely to a generator.
 */
#pragma once

#include "currentGame/idle/buildings/IdleUpgradableBuilding.h"
#include "currentGame/idle/utils/IdleGenerator.h"
#include "currentGame/idle/utils/SelfFactory.h"

namespace currentGame::idle::buildings {

// A building that earns money by its level.
class IdleInfrastructure : public IdleUpgradableBuilding, public utils::SelfFactory<IdleInfrastructure> {
public:
    explicit IdleInfrastructure(const zentho::config::RowMap& row);

    double getIncomeRate(double level) const { return _generator.getIncomeRate(level); }
    const utils::IdleGenerator& get_generator() const { return _generator; }
    // Refers to a string inside this object's generator, so the reference must not outlive the
    // infrastructure.
    const std::string& get_generates() const { return _generator.generates; }

    int order;

private:
    utils::IdleGenerator _generator;
};

} // namespace currentGame::idle::buildings
