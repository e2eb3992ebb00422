/*
 * Works out the flank bonus of a close attack and shows it cell by cell before
 * StateGame_UnitAttacking takes over. classify() rates one neighbour of the target; init() adds
 * the ratings up at once and delays only the painting and effects. The sum is stored on the
 * attacker before the strike's sub-state is queued.
 */
#include "currentGame/states/substates/stateGame/StateGame_UnitPreparingToAttack.h"

#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/map/HexagonalGridGroup.h"
#include "currentGame/map/MapUtils.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/settings/Settings.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/substates/stateGame/StateGame_Idle.h"
#include "currentGame/states/substates/stateGame/StateGame_UnitAttacking.h"
#include "currentGame/ui/events/SfxEvent.h"
#include "graph/Center.h"

#include <algorithm>

namespace currentGame::states::substates::stateGame {

using map::StylePreset;
using ui::events::SfxEvent;

StateGame_UnitPreparingToAttack::FlankCell
StateGame_UnitPreparingToAttack::classify(const Unit& attacker, const Unit& target,
                                          const graph::Center& cell) {
    constexpr FlankCell none{0, StylePreset::STYLE_NO_BONUS, SfxEvent::EVENT_ATTACK_NO_BONUS};
    const Unit* standing = cell.content;
    // An empty cell and the attacker's own cell count for nothing.
    if (!standing || standing == &attacker) return none;
    const auto& factions = factions::FactionsManager::get_instance();
    const std::string attackerSide = attacker.get_owner().value_or("");
    const std::string targetSide = target.get_owner().value_or("");
    const std::string side = standing->get_owner().value_or("");
    // A unit on the target's side costs the attacker 0.1 wherever it stands around the target;
    // only the attacker's own helpers are rated by position.
    if (factions.areEnemies(attackerSide, side) && factions.areAllies(targetSide, side))
        return {-0.1, StylePreset::STYLE_DEFENSE_BONUS, SfxEvent::EVENT_DEFENSE_BONUS};
    // A unit must be allied to one side and hostile to the other to count, so one that is neutral
    // or allied to both changes nothing.
    if (!(factions.areAllies(attackerSide, side) && factions.areEnemies(targetSide, side))) return none;
    const graph::Center* from = attacker.get_positionNode();
    const graph::Center* at = target.get_positionNode();
    if (!from || !at) return none;
    // A helper's worth depends on its place relative to the line from attacker to target: 0.25 on
    // the opposite cell, 0.15 on a far adjacent one, 0.1 on a near adjacent one.
    const auto& coordinate = cell.coordinate.cubic;
    if (coordinate == map::MapUtils::getOppositeCoord(*from, *at))
        return {0.25, StylePreset::STYLE_ATTACK_BONUS, SfxEvent::EVENT_ATTACK_BONUS_HIGH};
    for (const auto& far : map::MapUtils::getFarAdjacentCoords(*from, *at))
        if (coordinate == far)
            return {0.15, StylePreset::STYLE_ATTACK_BONUS, SfxEvent::EVENT_ATTACK_BONUS_MEDIUM};
    for (const auto& near : map::MapUtils::getAdjacentCoords(*from, *at))
        if (coordinate == near)
            return {0.1, StylePreset::STYLE_ATTACK_BONUS, SfxEvent::EVENT_ATTACK_BONUS_LOW};
    return none;
}

void StateGame_UnitPreparingToAttack::init() {
    StateGame* state = _state;
    Unit* attacker = get__selectedUnit();
    Unit* target = attacker ? attacker->get_currentTarget() : nullptr;
    graph::Center* from = attacker ? attacker->get_positionNode() : nullptr;
    graph::Center* at = target ? target->get_positionNode() : nullptr;
    // Both nodes are needed for the adjacency test and the clockwise order below, so a missing
    // unit, target or node ends in idle.
    if (!from || !at) {
        state->setSubState(std::make_shared<StateGame_Idle>(state));
        return;
    }
    auto* painter = _mapOverlayGroup;
    if (painter) {
        painter->clear();
        painter->paintHexagon(from, StylePreset::STYLE_ATTACK);
        painter->paintHexagon(at, StylePreset::STYLE_ATTACK);
    }
    const auto& settings = StateGame::battleSettings();
    const bool computer = currentIsComputer();
    double t = settings.getAttackStartBonusCellTime(computer);
    double bonus = 0;
    // Only an attacker on a neighbouring cell gets flank ratings. From farther away the bonus
    // stays 0 and the strike follows after the start time alone.
    if (std::find(at->neighbors.begin(), at->neighbors.end(), from) != at->neighbors.end()) {
        for (graph::Center* cell : map::MapUtils::orderNeighboursCW(*from, *at)) {
            const FlankCell flank = classify(*attacker, *target, *cell);
            // A helper opposite (0.25), one near the attacker (0.1) and one unit of the target's
            // side (-0.1) add up to 0.25.
            bonus += flank.bonus;
            // The rating is copied into the call, so what is shown later matches what was summed
            // now.
            state->delayedCall(t, [state, cell, flank] {
                if (auto* group = state->get_mapOverlayGroup()) group->paintHexagon(cell, flank.style);
                SfxEvent effect(flank.effect, cell);
                events::MainEventDispatcher::get_instance().dispatchEvent(effect);
            });
            t += settings.getAttackBonusCellTime(computer);
        }
    }
    // Written even when it is 0, so a bonus from an earlier attack does not carry over.
    attacker->set_closeAttackBonus(bonus);
    // By now t lies one cell time after the last reveal, so that cell stays visible before the
    // strike.
    state->delayedCall(t, [state] { state->setSubState(std::make_shared<StateGame_UnitAttacking>(state)); });
}

} // namespace currentGame::states::substates::stateGame
