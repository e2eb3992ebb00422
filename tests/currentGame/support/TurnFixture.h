#pragma once

// A battle's members, provinces and turn order without a screen: the battle fixture's factions and
// units, provinces with owners and neighbours, scripted draws, goals that tests complete or fail by
// hand, and a member initializer that acts as the battle screen does for members joining by event.

#include "../../support/ScriptedRandom.h"
#include "BattleFixture.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/provinces/Province.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/tacticBattle/TacticBattleFacts.h"
#include "currentGame/tacticBattle/objectives/IObjective.h"
#include "currentGame/turns/TurnManager.h"
#include "currentGame/ui/events/GameUIEvent.h"
#include "currentGame/ui/events/GameUIMessageEvent.h"

namespace testsupport {

// An objective completed or failed by the test.
struct Goal final : currentGame::tacticBattle::objectives::IObjective {
    std::string toString() const override { return "goal"; }
    bool isFailed() const override { return failed; }
    bool isCompleted() const override { return completed; }
    bool hasIndividualTarget() const override { return false; }
    graph::Center* get_targetCenter() const override { return nullptr; }
    std::string get_id() const override { return "goal"; }
    bool completed = false;
    bool failed = false;
};

class TurnFixture : public BattleFixture {
protected:
    using FactionMember = currentGame::factions::FactionMember;
    using TurnManager = currentGame::turns::TurnManager;

    void SetUp() override {
        BattleFixture::SetUp();
        random = std::make_shared<ScriptedRandom>();
        platform::Services::setRandom(random);
        currentGame::provinces::ProvincesManager::reset();
        TurnManager::reset();
    }
    void TearDown() override {
        TurnManager::reset();
        currentGame::tacticBattle::TacticBattleFacts::install(nullptr);
        currentGame::provinces::ProvincesManager::reset();
        BattleFixture::TearDown();
    }

    FactionMember& computer(const std::string& id, const std::string& faction) {
        return addMember(id, faction);
    }
    FactionMember& human(const std::string& id, const std::string& faction) {
        auto& m = addMember(id, faction);
        m.cpuControlled = false;
        return m;
    }
    // Takes part in the battle; with room to deploy it is not destroyed even without units.
    static FactionMember& play(FactionMember& m, bool canDeploy = true) {
        m.tacticalInfo->isPlaying = true;
        if (canDeploy) giveDeployRoom(m);
        return m;
    }
    static void giveDeployRoom(FactionMember& m) {
        m.tacticalInfo->deployPoints = 1;
        m.tacticalInfo->deployableUnits["SOLDIER"] = 1;
    }
    static Goal& goal(FactionMember& m) {
        auto owned = std::make_unique<Goal>();
        Goal& g = *owned;
        m.tacticalInfo->addObjective(std::move(owned));
        return g;
    }

    void province(const std::string& id, const std::string& neighbours, FactionMember* owner) {
        zentho::config::RowMap row{{"ID", id},
                                   {"NAME", id},
                                   {"MAP", "maps/x.tmx"},
                                   {"CONNECTS_TO", neighbours},
                                   {"STRATEGIC_RESOURCES", ""},
                                   {"OWNER", ""},
                                   {"GATEWAY_TO", ""}};
        auto& provinces = currentGame::provinces::ProvincesManager::get_instance();
        provinces.addProvince(std::make_unique<currentGame::provinces::Province>(row));
        if (owner) provinces.assignProvince(owner, id, false);
    }

    // As the battle screen: a member that joins by event gets the attackers' goal and room to deploy.
    TurnManager::MemberInitializer initializer() {
        return [this](FactionMember& m, bool joined) {
            log.push_back("init " + m.id + (joined ? " joined" : ""));
            if (joined) {
                giveDeployRoom(m);
                goal(m);
            }
        };
    }

    // Records wins, losses, banners, button switches and messages in the order they are sent.
    void logTurnEvents() {
        using currentGame::factions::events::FactionMemberEvent;
        using currentGame::ui::events::GameUIEvent;
        const auto member = [](platform::Event& e) { return static_cast<FactionMemberEvent&>(e).member->id; };
        logBus(FactionMemberEvent::EVENT_FACTION_MEMBER_WON, member);
        logBus(FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE, member);
        logBus(GameUIEvent::SHOW_TURN_MESSAGE, [](platform::Event& e) {
            return std::to_string(std::get<int>(static_cast<GameUIEvent&>(e).data));
        });
        logBus(GameUIEvent::ACTIVATE_ALL_BUTTONS);
        logBus(GameUIEvent::DEACTIVATE_ALL_BUTTONS);
        logBus(currentGame::ui::events::GameUIMessageEvent::SHOW_MESSAGE, [](platform::Event& e) {
            auto& m = static_cast<currentGame::ui::events::GameUIMessageEvent&>(e);
            return m.message + "|" + std::to_string(static_cast<int>(m.time));
        });
    }

    std::shared_ptr<ScriptedRandom> random;
};

} // namespace testsupport
