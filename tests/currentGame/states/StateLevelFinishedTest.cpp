#include "currentGame/states/StateLevelLose.h"
#include "currentGame/states/StateLevelWon.h"

#include "../support/CampaignFixture.h"
#include "app/StateInitScenario.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/StateStrategicBackground.h"
#include "platform/Trace.h"
#include "platform/ui/Button.h"
#include "zentho/controller/LayoutController.h"

#include <algorithm>
#include <optional>

using namespace currentGame;
using currentGame::states::StateLevelFinished;
using zentho::statelib::State;

namespace {

// Who fought over which province, who won, and what the campaign looks like afterwards.
struct Outcome {
    const char* name;
    const char* attacker;
    const char* defender;
    const char* winner;
    const char* province;
    const char* invadingFrom; // null: not an invasion
    const char* ownerAfter;
    bool paysLoot;
    const char* leadsTo; // the scenario of a StateInitScenario, or "campaign"
    const char* campaignPlayer;
};

const Outcome OUTCOMES[] = {
    {"PlayerAttacksAndWins", "human", "cpuB", "human", "P3", nullptr, "human", true, "campaign", "human"},
    {"PlayerAttacksAndLoses", "human", "cpuB", "cpuB", "P3", nullptr, "cpuB", false, "campaign", "human"},
    {"PlayerInvadesAndLoses", "human", "cpuB", "cpuB", "P3", "FROZEN", "cpuB", false, "FROZEN", nullptr},
    {"PlayerInvadesAndWins", "human", "cpuB", "human", "P3", "FROZEN", "human", true, "campaign", "human"},
    {"ComputerAttacksAndPlayerHolds", "cpuB", "human", "human", "P1", nullptr, "human", false, "campaign",
     "human"},
    {"ComputerAttacksAndWins", "cpuB", "human", "cpuB", "P1", nullptr, "cpuB", false, "campaign", "human"},
    {"ComputerInvadedPlayerAndWins", "cpuB", "human", "cpuB", "P1", "FROZEN", "cpuB", false, "FROZEN",
     nullptr},
    // A member that joined through a battle event and won takes nothing.
    {"JoinedMemberWins", "human", "cpuB", "cpuA", "P3", nullptr, "cpuB", false, "campaign", "human"},
};

class StateLevelFinishedTest : public testsupport::CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        buildMembers();
        factions::FactionsManager::get_instance().preAssignProvinces();
        for (const char* id : {"MAIN", "FROZEN"})
            scenarios::Scenario::create(testsupport::row({{"ID", id}, {"NAME", id}}));
        zentho::controller::LayoutController::uiBuilder = std::make_shared<platform::LayoutLoader>(nullptr);
        record()->set_currentScenario("MAIN");
    }
    void TearDown() override {
        if (dialog) dialog->destroy();
        dialog.reset();
        zentho::controller::LayoutController::uiBuilder.reset();
        scenarios::Scenario::reset();
        CampaignFixture::TearDown();
    }

    static factions::FactionMember* member(const char* id) {
        return id ? factions::FactionsManager::get_instance().getMemberByName(id) : nullptr;
    }
    static std::string owner(const char* province) {
        auto* m = provinces::ProvincesManager::get_instance().getOwner(province);
        return m ? m->id : "none";
    }

    // The dialog the battle opens for this winner, initialised over the battle's container.
    void open(factions::FactionMember* attacker, factions::FactionMember* defender,
              factions::FactionMember* winner, const std::string& province) {
        if (winner && winner->cpuControlled)
            dialog = std::make_shared<states::StateLevelLose>(attacker, defender, winner, province);
        else
            dialog = std::make_shared<states::StateLevelWon>(attacker, defender, winner, province);
        dialog->init(std::make_shared<platform::Sprite>());
        dialog->show();
    }
    // Taps "OkButton" as a finger would: the button sends "triggered" from itself.
    void pressOk() {
        auto button = std::dynamic_pointer_cast<platform::Button>(dialog->findChild("OkButton"));
        ASSERT_TRUE(button);
        platform::Event triggered(platform::Button::TRIGGERED, true);
        button->dispatchEvent(triggered);
    }
    // The unlocked scenarios as the saved game holds them.
    std::vector<std::string> storedUnlocked() const {
        std::vector<std::string> ids;
        const platform::Value* stored = zentho::gamestate::GameStateManager::get_instance().store().load();
        if (!stored) return ids;
        const platform::Fields* fields = nullptr;
        if (const auto* r = stored->asRecord()) fields = &r->fields;
        if (const auto* i = stored->asInstance()) fields = &i->fields;
        const platform::Value* list = fields ? fields->find("unlockedScenarios") : nullptr;
        if (const auto* array = list ? list->asArray() : nullptr)
            for (const auto& v : *array)
                if (const auto* text = v.asText()) ids.push_back(*text);
        return ids;
    }
    bool tracked(const std::string& page) const {
        return std::find(pages.begin(), pages.end(), "/player/" + page) != pages.end();
    }

    platform::TraceCapture traces; // the layouts' pictures are not loaded here
    std::shared_ptr<StateLevelFinished> dialog;
};

class OutcomeTable : public StateLevelFinishedTest, public ::testing::WithParamInterface<Outcome> {};

} // namespace

TEST_P(OutcomeTable, AppliesTheBattleToTheCampaignAndLeadsOn) {
    const Outcome& c = GetParam();
    record()->invadingFromScenario =
        c.invadingFrom ? std::optional<std::string>(c.invadingFrom) : std::nullopt;
    auto* winner = member(c.winner);
    winner->strategicInfo->idleEngine->globalNetIncomeRate = 4;
    const double moneyBefore = winner->strategicInfo->idleEngine->get_money();
    platform::Services::setRandom(std::make_shared<platform::SeededRandom>(42));
    const double r = platform::SeededRandom(42).next();

    open(member(c.attacker), member(c.defender), winner, c.province);

    EXPECT_EQ(owner(c.province), c.ownerAfter);
    const double loot = c.paysLoot ? 4 * (90 + 270 * r) : 0;
    EXPECT_NEAR(winner->strategicInfo->idleEngine->get_money(), moneyBefore + loot, 1e-6);
    if (auto* won = dynamic_cast<states::StateLevelWon*>(dialog.get())) {
        EXPECT_NEAR(won->get_loot(), loot, 1e-6);
    }
    EXPECT_TRUE(tracked(std::string("wonBattle/") + c.province + "(" + c.province + ")")); // also on a defeat

    pressOk();
    EXPECT_EQ(dialog->update(), State::NEXT_AND_DESTROY);
    if (std::string(c.leadsTo) == "campaign") {
        auto campaign = std::dynamic_pointer_cast<states::StateStrategicBackground>(dialog->get_nextState());
        ASSERT_TRUE(campaign);
        EXPECT_EQ(campaign->get_player(), member(c.campaignPlayer));
        ASSERT_TRUE(campaign->get_scenario());
        EXPECT_EQ(campaign->get_scenario()->id, "MAIN");
    } else {
        auto back = std::dynamic_pointer_cast<app::StateInitScenario>(dialog->get_nextState());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->get_scenarioId(), c.leadsTo);
    }
}

INSTANTIATE_TEST_SUITE_P(Battles, OutcomeTable, ::testing::ValuesIn(OUTCOMES),
                         [](const auto& info) { return std::string(info.param.name); });

// The victory of an attacker with no income pays nothing and still takes the province; the new
// resources are those of the province the winner had none of.
TEST_F(StateLevelFinishedTest, AVictoryWithoutIncomePaysNoLootAndListsTheNewResources) {
    human->strategicInfo->idleEngine->globalNetIncomeRate = 0;
    const double moneyBefore = human->strategicInfo->idleEngine->get_money();
    open(human, cpuA, human, "P2"); // P2 holds ROCK, which P1 gives already, and WOOD
    auto& won = dynamic_cast<states::StateLevelWon&>(*dialog);
    EXPECT_EQ(won.get_loot(), 0);
    EXPECT_EQ(human->strategicInfo->idleEngine->get_money(), moneyBefore);
    EXPECT_EQ(owner("P2"), "human");
    EXPECT_EQ(won.get_newResources(), std::vector<std::string>{"WOOD"});
}

// OK unlocks the scenario being played once; the saved game is written only when it is new.
TEST_F(StateLevelFinishedTest, OkUnlocksTheScenarioOnceAndTheOutcomeIsSavedAsTheDialogOpens) {
    record()->set_currentScenario("FROZEN");
    zentho::gamestate::GameStateManager::get_instance().save();
    ASSERT_EQ(storedUnlocked(), std::vector<std::string>{"MAIN"});

    // What the battle decided reaches the store before any tap: a game killed under the dialog
    // keeps it.
    record()->unlockedScenarios.push_back("IN_MEMORY");
    open(human, cpuB, human, "P3");
    EXPECT_EQ(storedUnlocked(), (std::vector<std::string>{"MAIN", "IN_MEMORY"}));
    record()->unlockedScenarios.pop_back();
    pressOk();
    pressOk(); // a second tap before the switch changes nothing
    EXPECT_EQ(record()->unlockedScenarios, (std::vector<std::string>{"MAIN", "FROZEN"}));
    EXPECT_EQ(storedUnlocked(), (std::vector<std::string>{"MAIN", "FROZEN"}));
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "/player/unlockedScenario/FROZEN"), 1);
    dialog->destroy();

    // Already unlocked: nothing tracked again.
    open(cpuB, human, human, "P1");
    pressOk();
    EXPECT_EQ(record()->unlockedScenarios, (std::vector<std::string>{"MAIN", "FROZEN"}));
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "/player/unlockedScenario/FROZEN"), 1);
}

// After destroy the dialog hears no button: a late tap on the fading view leads nowhere.
TEST_F(StateLevelFinishedTest, DestroyStopsTheOkButton) {
    open(human, cpuB, human, "P3");
    auto button = dialog->findChild("OkButton");
    auto view = dialog->get__uiView();
    dialog->destroy();
    platform::Event triggered(platform::Button::TRIGGERED, true);
    button->dispatchEvent(triggered);
    EXPECT_EQ(dialog->get_exitForm(), State::CONTINUE);
    EXPECT_FALSE(dialog->get_nextState());
    platform::Tweener::instance().advanceTime(1);
    EXPECT_FALSE(view->parent()); // faded out and removed
    dialog.reset();
}
