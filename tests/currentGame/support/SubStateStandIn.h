#pragma once

// The battle screen's part in a computer member's turn, played without a screen: the click on a cell
// and the end of the turn, with the selection, move, target choice and attack as the sub-states pace
// them (0.3 s a path cell, the unlock 0.7 s after the target choice opens, idle one frame after a unit
// without target, 0.5 s then 1 s for an attack) and the unlock sent on the director's dispatcher. Set
// `instant` and every step happens inside the click that starts it. Logs what it did, in order.

#include "currentGame/ai/tactic/BaseAIDirector.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"
#include "platform/Numbers.h"
#include "platform/tween/Tweener.h"
#include "zentho/skeletal/animation/WorldClock.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

class SubStateStandIn {
public:
    using Unit = currentGame::mapElements::units::Unit;
    using Center = graph::Center;

    SubStateStandIn(currentGame::factions::FactionMember& member,
                    currentGame::tacticBattle::TacticBattleModel& model,
                    currentGame::mapElements::MapElementsContainer* layer = nullptr)
        : _member(&member), _model(&model), _layer(layer) {}

    currentGame::ai::tactic::BaseAIDirector& director() { return *_member->tacticalInfo->aiDirector; }

    void start() {
        director().start([this](Center* c) { click(c); }, [this] { endTurn(); }, _model, _layer);
    }
    // The turn order's start of turn and the turn start sub-state's call.
    void beginTurn() {
        for (auto* unit : _member->tacticalInfo->get_units())
            unit->startTurn();
        _phase = Phase::WAITING;
        _selected = nullptr;
        director().startTurn();
    }

    // Steps the tweens and the animation clock in exact steps, letting calls due now run first.
    void play(double seconds, double step = 1.0 / 32) {
        auto& tweens = platform::Tweener::instance();
        const double end = tweens.now() + seconds;
        while (tweens.now() < end - 1e-9) {
            for (int i = 0; i < 3; ++i)
                tweens.advanceTime(0);
            tweens.advanceTime(step);
            zentho::skeletal::animation::WorldClock::clock().advanceTime(step);
        }
    }

    std::vector<std::string> log;
    int turnsEnded = 0;
    int deepestEntry = 0; // 1 when no entry call was ever made from inside another
    bool instant = false;

private:
    enum class Phase { WAITING, MOVE_CHOICE, MOVING, TARGET_CHOICE, ATTACKING };

    struct Entry {
        explicit Entry(SubStateStandIn& s) : s(s) { s.deepestEntry = std::max(s.deepestEntry, ++s._depth); }
        ~Entry() { --s._depth; }
        SubStateStandIn& s;
    };

    static std::string at(const Center* c) {
        return c ? std::to_string(c->coordinate.column()) + "," + std::to_string(c->coordinate.row())
                 : std::string("none");
    }
    void note(const std::string& what) {
        log.push_back(platform::formatNumber(platform::Tweener::instance().now()) + " " + what);
    }
    bool ownSelectable(const Center* c) const {
        return c && c->content && c->content->get_owner() == _member->id && c->content->canBeSelected();
    }
    void later(double delay, std::function<void()> call) {
        if (instant)
            call();
        else
            platform::Tweener::instance().delayedCall(delay, std::move(call));
    }
    void unlock() {
        platform::Event e(currentGame::ai::tactic::BaseAIDirector::EVENT_UNLOCK);
        director().get_eventDispatcher().dispatchEvent(e);
    }

    void click(Center* c) {
        Entry entry(*this);
        switch (_phase) {
        case Phase::WAITING:
            if (ownSelectable(c)) select(c->content);
            return;
        case Phase::MOVE_CHOICE:
            if (c == _selected->get_positionNode())
                openTargetChoice();
            else if (_selected->canMoveTo(c))
                move(c);
            else if (ownSelectable(c))
                select(c->content);
            return;
        case Phase::TARGET_CHOICE:
            if (ownSelectable(c) && c->content != _selected)
                select(c->content);
            else if (_selected->canAttackCenter(c))
                attack(c->content);
            return;
        case Phase::MOVING:
        case Phase::ATTACKING:
            return;
        }
    }

    void select(Unit* unit) {
        note("select " + at(unit->get_positionNode()));
        _selected = unit;
        if (unit->canBeMoved()) {
            unit->startMovement(_model->get_levelMap()->getMovementRange(*unit));
            _phase = Phase::MOVE_CHOICE;
        } else if (unit->canAttack()) {
            openTargetChoice();
        }
    }

    void move(Center* to) {
        const auto path = _model->get_levelMap()->getPath(_selected->get_positionNode(), to,
                                                          _selected->get_movementHeuristic());
        note("move to " + at(to));
        _phase = Phase::MOVING;
        _selected->get_positionNode()->content = nullptr;
        Unit* unit = _selected;
        later(0.3 * static_cast<double>(path ? path->size() : 1), [this, unit, to] {
            unit->endMovement(to);
            openTargetChoice();
        });
    }

    void openTargetChoice() {
        _phase = Phase::TARGET_CHOICE;
        _selected->startAttack(_model->get_levelMap()->getAttackRange(*_selected));
        if (!_selected->canAttack()) {
            _selected->endTurn();
            later(0, [this] { idle(); }); // the next frame
            return;
        }
        later(0.7, [this] { unlock(); });
    }

    void attack(Unit* target) {
        note("attack " + at(target->get_positionNode()));
        _phase = Phase::ATTACKING;
        _selected->endAttack(target);
        // Held: a counter may kill the attacker, and the registry let it go.
        auto attacker = std::static_pointer_cast<Unit>(_selected->weak_from_this().lock());
        later(0.5, [this, attacker] {
            attacker->attackCurrentTarget();
            later(1, [this, attacker] {
                attacker->endTurn();
                idle();
            });
        });
    }

    void idle() {
        _phase = Phase::WAITING;
        _selected = nullptr;
        unlock();
    }

    void endTurn() {
        Entry entry(*this);
        note("end turn");
        ++turnsEnded;
        for (auto* unit : _member->tacticalInfo->get_units())
            unit->endTurn();
        _phase = Phase::WAITING;
    }

    currentGame::factions::FactionMember* _member;
    currentGame::tacticBattle::TacticBattleModel* _model;
    currentGame::mapElements::MapElementsContainer* _layer;
    Phase _phase = Phase::WAITING;
    Unit* _selected = nullptr;
    int _depth = 0;
};

} // namespace testsupport
