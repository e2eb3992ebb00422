// Objective texts, their targets, the rules of completion and failure, and their English texts.

#include "../../support/BattleFixture.h"

#include "currentGame/tacticBattle/TacticBattleFacts.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"
#include "currentGame/tacticBattle/objectives/BuildingObjective.h"
#include "currentGame/tacticBattle/objectives/FactionMemberObjective.h"
#include "currentGame/tacticBattle/objectives/FactionObjective.h"
#include "currentGame/tacticBattle/objectives/ObjectiveFactory.h"
#include "currentGame/tacticBattle/objectives/UnitObjective.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>

using namespace currentGame;
using namespace currentGame::tacticBattle::objectives;

namespace {

// Puts the battle's clock in the test's hands. An objective reads the turn when it is asked, so
// changing the number changes the answer of objectives already built.
struct Turn : tacticBattle::TacticBattleFacts {
    int turn = 0;
    int currentTurn() const override { return turn; }
    std::vector<factions::FactionMember*> playingMembers() const override { return {}; }
    int buildingsCount() const override { return 0; }
};

// Two opposing members with a model and a settable turn. Member ids and faction names differ,
// "blue1" and "blues", so a target text can mean one or the other.
struct ObjectivesTest : testsupport::BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        // The facts are installed as a pointer to a field of this fixture, so TearDown has to take
        // them out before the fixture is gone.
        tacticBattle::TacticBattleFacts::install(&turn);
        red = &addMember("red1", "reds", "red");
        blue = &addMember("blue1", "blues", "blue");
        model = std::make_unique<tacticBattle::TacticBattleModel>();
    }
    void TearDown() override {
        model.reset();
        tacticBattle::TacticBattleFacts::install(nullptr);
        BattleFixture::TearDown();
    }
    Unit& namedUnit(const std::string& name, const std::string& owner, graph::Center& cell) {
        Unit& u = unitOn(testsupport::HexGrid::unitRow("U"), owner, cell);
        u.objectiveName = name;
        // The unit just made is the last in the fixture's list, so back() is the shared pointer to
        // u. Anything added to that list in between would register the wrong unit.
        model->addUnit(units.back());
        return u;
    }
    Building& namedBuilding(const std::string& name, const std::string& owner, graph::Center& cell) {
        Building& b = buildingOn(BuildingType::CITY, owner, cell);
        b.objectiveName = name;
        model->addBuilding(buildings.back());
        return b;
    }
    // The factory is not told the owner, so it is set afterwards. It matters for captures, which
    // ask whether the owner holds the building. Null comes back when the text cannot be read or
    // its target is not found.
    std::unique_ptr<IObjective> build(const std::string& text, const std::string& owner = "red1") {
        auto objective = ObjectiveFactory::get_instance().buildObjectiveFromString(text, 0);
        if (objective) objective->owner = owner;
        return objective;
    }

    Turn turn;
    factions::FactionMember* red = nullptr;
    factions::FactionMember* blue = nullptr;
    std::unique_ptr<tacticBattle::TacticBattleModel> model;
};

// A text reads type->target*turns. Type words are matched with their case, and parts after a
// second arrow or star are ignored, so "7*9" gives 7 turns. A missing or unreadable number becomes
// -1, while a written 0 stays 0. Without an arrow nothing is parsed.
TEST_F(ObjectivesTest, ObjectiveTextsAreReadApart) {
    struct Case {
        const char* text;
        bool parsed;
        ObjectiveType type;
        const char* target;
        int turns;
    };
    const Case cases[] = {
        {"destroy->defender*20", true, ObjectiveType::DESTROY, "defender", 20},
        {"capture->Castle", true, ObjectiveType::CAPTURE, "Castle", -1},
        {"defend->P3*0", true, ObjectiveType::DEFEND, "P3", 0},
        {"conquer->cpu1*5", true, ObjectiveType::DESTROY, "cpu1", 5}, // any other type word destroys
        {"Capture->Castle", true, ObjectiveType::DESTROY, "Castle", -1},
        {"destroy->cpu1*many", true, ObjectiveType::DESTROY, "cpu1", -1},
        {"destroy->cpu1*7*9", true, ObjectiveType::DESTROY, "cpu1", 7},
        {"defend->a->b", true, ObjectiveType::DEFEND, "a", -1},
        {"destroy", false, ObjectiveType::DESTROY, "", -1},
        {"", false, ObjectiveType::DESTROY, "", -1},
    };
    for (const auto& c : cases) {
        const auto parsed = ObjectiveFactory::parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.parsed) << c.text;
        // A text that was not parsed has no fields, so the type, target and turns in the last two
        // rows are never compared.
        if (!parsed) continue;
        EXPECT_EQ(parsed->type, c.type) << c.text;
        EXPECT_EQ(parsed->target, c.target) << c.text;
        EXPECT_EQ(parsed->turns, c.turns) << c.text;
    }
}

// Commas separate the sides, a colon ends the side word and semicolons separate the texts of one
// side. In the last row "cpu2" follows the attacker, so its capture of the Mill becomes the
// attacker's second text.
TEST_F(ObjectivesTest, TheMapPropertyGivesEachSideItsTexts) {
    struct Case {
        const char* property;
        std::vector<std::string> attacker, defender;
    };
    const Case cases[] = {
        {"attacker:destroy->defender*20,defender:destroy->attacker*20",
         {"destroy->defender*20"},
         {"destroy->attacker*20"}},
        {"defender:defend->Castle*10;destroy->attacker,attacker:capture->Castle",
         {"capture->Castle"},
         {"defend->Castle*10", "destroy->attacker"}},
        // Another side word adds to the side chosen before it; before any side, texts are dropped.
        {"player1:destroy->cpu1,attacker:destroy->cpu1,cpu2:capture->Mill",
         {"destroy->cpu1", "capture->Mill"},
         {}},
    };
    platform::TraceCapture traces;
    for (const auto& c : cases) {
        const auto sides = ObjectiveFactory::parseSides(c.property);
        EXPECT_EQ(sides.attacker, c.attacker) << c.property;
        EXPECT_EQ(sides.defender, c.defender) << c.property;
    }
    // The text dropped for lack of a side is not lost silently: it appears in the trace.
    EXPECT_TRUE(traces.contains("player1:destroy->cpu1"));
}

// With a limit of 5, destroying and capturing complete while the turn is below 5 and the condition
// holds, and fail from turn 5 on if it does not. Defending is the reverse: the condition fails it
// before turn 5, and its absence completes it from turn 5 on.
TEST_F(ObjectivesTest, CompletionAndFailureFollowTheTurnAndTheCondition) {
    // Replaces the condition with a flag, so the turn rule is tested apart from any real target.
    struct Probe : Objective {
        using Objective::Objective;
        bool c = false;
        bool checkCondition() const override { return c; }
    };
    struct Case {
        ObjectiveType type;
        int turn;
        bool c, completed, failed;
    };
    const Case cases[] = {
        {ObjectiveType::DESTROY, 4, true, true, false},  {ObjectiveType::DESTROY, 4, false, false, false},
        {ObjectiveType::DESTROY, 5, true, false, false}, {ObjectiveType::DESTROY, 5, false, false, true},
        {ObjectiveType::CAPTURE, 0, true, true, false},  {ObjectiveType::CAPTURE, 9, false, false, true},
        {ObjectiveType::DEFEND, 4, true, false, true},   {ObjectiveType::DEFEND, 4, false, false, false},
        {ObjectiveType::DEFEND, 5, false, true, false},  {ObjectiveType::DEFEND, 5, true, false, false},
    };
    for (const auto& c : cases) {
        Probe probe(0, c.type, 5);
        probe.c = c.c;
        turn.turn = c.turn;
        EXPECT_EQ(probe.isCompleted(), c.completed) << types::enumName(c.type) << " " << c.turn << " " << c.c;
        EXPECT_EQ(probe.isFailed(), c.failed) << types::enumName(c.type) << " " << c.turn << " " << c.c;
    }
    // A limit of 0 or less turns into 1000. The -1 that parsing gives for a missing number and a
    // written 0 therefore end up the same.
    for (int turns : {-1, 0})
        EXPECT_EQ(Probe(3, ObjectiveType::DESTROY, turns).get_maxTurns(), 1000);
    EXPECT_EQ(Probe(3, ObjectiveType::DESTROY, 1).get_id(), "obj3");
}

TEST_F(ObjectivesTest, TargetsResolveMemberFirstThenFactionUnitAndBuilding) {
    namedUnit("blue1", "blue1", grid.at(1, 1)); // bears a member's id
    Unit& hero = namedUnit("Hero", "blue1", grid.at(2, 1));
    namedUnit("Hero", "red1", grid.at(3, 1)); // the second of that name
    Building& castle = namedBuilding("Castle", "blue1", grid.at(4, 1));
    // Bears the faction's name, so "destroy->blues" must choose the faction over a building.
    namedBuilding("blues", "blue1", grid.at(4, 2));

    auto member = build("destroy->blue1");
    ASSERT_TRUE(dynamic_cast<FactionMemberObjective*>(member.get()));
    EXPECT_FALSE(member->hasIndividualTarget());
    EXPECT_EQ(member->get_targetCenter(), nullptr);
    auto faction = build("destroy->blues");
    // Casting to a reference throws if the factory built another class, so the cast itself checks
    // the kind of target.
    EXPECT_EQ(dynamic_cast<FactionObjective&>(*faction).get_targetFaction()->name, "blues");
    auto unit = build("destroy->Hero");
    // Two units are called Hero; the one registered first is the target.
    EXPECT_EQ(dynamic_cast<UnitObjective&>(*unit).get_targetUnit(), &hero);
    EXPECT_TRUE(unit->hasIndividualTarget());
    EXPECT_EQ(unit->get_targetCenter(), &grid.at(2, 1));
    auto building = build("capture->Castle");
    EXPECT_EQ(dynamic_cast<BuildingObjective&>(*building).get_targetBuilding(), &castle);
    EXPECT_EQ(building->get_targetCenter(), &grid.at(4, 1));
    EXPECT_EQ(build("destroy->Nobody"), nullptr);
    // Started after the "Nobody" text, so the trace found below comes from the text without an
    // arrow.
    platform::TraceCapture traces;
    EXPECT_EQ(build("destroy"), nullptr);
    EXPECT_TRUE(traces.contains("\"destroy\""));

    // The battle screen's mapper names the sides.
    auto mapped = ObjectiveFactory::get_instance().buildObjectiveFromString(
        "destroy->defender*20", 1,
        [](const std::string& word) { return word == "defender" ? "blue1" : word; });
    // The mapper turned "defender" into "blue1" before the target was looked up; a word it does
    // not know passes through unchanged.
    EXPECT_EQ(dynamic_cast<FactionMemberObjective&>(*mapped).get_targetMember(), blue);
    EXPECT_EQ(mapped->get_id(), "obj1");

    // Without a battle model only members and factions resolve.
    model.reset();
    EXPECT_EQ(build("destroy->Hero"), nullptr);
    EXPECT_NE(build("destroy->blues"), nullptr);
}

// Objectives are built once and asked again as the battle changes, which shows that they look at
// the present state and not at the one they were built in.
TEST_F(ObjectivesTest, WhatCountsAsDestroyedOrCaptured) {
    Unit& blueUnit = namedUnit("Scout", "blue1", grid.at(1, 1));
    Building& castle = namedBuilding("Castle", "red1", grid.at(3, 3));
    auto member = build("destroy->blue1*20");
    auto faction = build("destroy->blues*20");
    auto unit = build("destroy->Scout*20");
    auto capture = build("capture->Castle*20");
    auto defendCastle = build("defend->Castle*20");
    // The same building and text with the other owner, so at turn 5 the two captures give opposite
    // answers.
    auto capturedByBlue = build("capture->Castle*20", "blue1");

    // Well below the limit of 20, so an aim that is reached counts as completed.
    turn.turn = 5;
    EXPECT_FALSE(member->isCompleted());
    EXPECT_TRUE(capture->isCompleted());
    EXPECT_TRUE(defendCastle->isFailed()); // the event to prevent is its holding it: failed from the start
    EXPECT_FALSE(capturedByBlue->isCompleted());

    blueUnit.damage(blueUnit, 99);
    // The damage alone does not take the unit off its member's lists; this fixture sets up a model
    // without a controller, so the test does it by hand.
    blue->tacticalInfo->destroyUnit(&blueUnit, true);
    EXPECT_TRUE(unit->isCompleted());
    // No unit left: the faction is destroyed, the member not while it may still deploy.
    blue->tacticalInfo->deployPoints = 2;
    EXPECT_TRUE(faction->isCompleted());
    EXPECT_FALSE(member->isCompleted());
    // Nothing but the points changes here: with 2 the member objective stays open, with 0 it is
    // completed.
    blue->tacticalInfo->deployPoints = 0;
    EXPECT_TRUE(member->isCompleted());

    // A change of owner swaps the two captures at once: red1 no longer holds the castle and blue1
    // now does.
    castle.set_owner("blue1");
    EXPECT_FALSE(capture->isCompleted());
    EXPECT_TRUE(capturedByBlue->isCompleted());
    turn.turn = 20; // the limit: reached aims are neither completed nor failed any more
    EXPECT_FALSE(member->isCompleted());
    EXPECT_FALSE(member->isFailed());
    // The castle belongs to blue1 when red1's time runs out, so the aim is missed, unlike the
    // member's, which was reached.
    EXPECT_TRUE(capture->isFailed());
    EXPECT_TRUE(defendCastle->isCompleted()); // its owner no longer holds it: the rule as it stands
}

// A limit left out or given as 0 is written as 1000, a faction gets the word "faction" after its
// name, and "turns" stays plural even for 1. A type that does not suit its target, such as
// capturing a unit, still gives an objective, but with an empty text.
TEST_F(ObjectivesTest, Texts) {
    // Hero and Castle must be registered before the loop, since a name that finds nothing gives no
    // objective.
    namedUnit("Hero", "blue1", grid.at(1, 1));
    namedBuilding("Castle", "blue1", grid.at(2, 2));
    const std::pair<const char*, const char*> cases[] = {
        {"destroy->blue1*20", "Destroy blue1 in less than 20 turns."},
        {"defend->blue1*5", "Defend blue1 and prevent it from being destroyed for 5 turns."},
        {"destroy->blues*1", "Destroy blues faction in less than 1 turns."},
        {"defend->blues*3", "Defend blues faction and prevent it from being destroyed for 3 turns."},
        {"destroy->Hero", "Destroy Hero in less than 1000 turns."},
        {"defend->Hero*0", "Defend Hero and prevent it from being destroyed for 1000 turns."},
        {"capture->Castle*7", "Capture Castle in less than 7 turns."},
        {"defend->Castle*7", "Defend Castle and prevent it from being captured for 7 turns."},
        {"capture->blue1", ""},
        {"capture->Hero", ""},
        {"destroy->Castle", ""},
    };
    for (auto [text, expected] : cases) {
        auto objective = build(text);
        // Ends the test at a missing objective, because the next line calls through the pointer.
        ASSERT_TRUE(objective) << text;
        EXPECT_EQ(objective->toString(), expected) << text;
    }
}

} // namespace
