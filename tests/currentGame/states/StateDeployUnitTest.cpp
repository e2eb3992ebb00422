/*
 * Drives the deploy dialog through real layouts, pictures and touch events, and checks what
 * reaches the battle. A test sets three separate numbers, the campaign stock, the units left for
 * this battle and the deploy points, then opens the dialog on a grid cell, picks a row and taps a
 * button. The dialog reports through update whether it stays or closes, and a deploy travels as an
 * event to the battle controller, which registers the unit in the model. Much of this rests on
 * process-wide singletons, so the order of set-up and tear-down matters.
 */
#include "currentGame/states/StateDeployUnit.h"

#include "../support/CampaignFixture.h"
#include "../support/HexGridFixture.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/tacticBattle/TacticBattleController.h"
#include "currentGame/tacticBattle/TacticBattleFacts.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"
#include "currentGame/turns/TurnManager.h"
#include "platform/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "zentho/controller/LayoutController.h"
#include "zentho/media/AssetMediator.h"
#include "zentho/media/GameAssetsManager.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/skeletal/utils/SkeletonSetChecker.h"

#include <functional>

using namespace currentGame;
using currentGame::mapElements::terrains::TerrainType;
using currentGame::mapElements::units::Unit;
using currentGame::mapElements::units::events::UnitEvent;
using zentho::statelib::State;

namespace {

// The first picture found in a display tree, depth first.
const platform::Image* firstImage(const platform::DisplayObject& object) {
    // The object itself is tried before its children, so an image passed in directly is returned
    // as it is. A tree without any picture gives null.
    if (auto* image = dynamic_cast<const platform::Image*>(&object)) return image;
    if (auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object))
        for (int i = 0; i < container->numChildren(); ++i)
            if (auto* found = firstImage(*container->getChildAt(i))) return found;
    return nullptr;
}

// A battle in deploy mode: the human member's turn, a small grass grid, the shipped unit table,
// layouts and pictures, and the campaign stock and battle counts each test sets.
class StateDeployUnitTest : public testsupport::CampaignFixture {
protected:
    // Skeletons and atlases are slow to load and are not changed by the tests, so they are loaded
    // once for a suite. The parameterized suite derived from this fixture inherits these functions
    // and loads its own set after the other has been reset.
    static void SetUpTestSuite() {
        zentho::skeletal::utils::SkeletonSetChecker::loadSets(
            zentho::skeletal::factorys::ArmatureManager::get_instance(), "img");
        auto& assets = zentho::media::GameAssetsManager::get_instance();
        for (const char* atlas : {"ui", "units"})
            assets.enqueueTextureAtlas(atlas, std::string("screens/textures/") + atlas + ".png",
                                       std::string("screens/textures/") + atlas + ".xml");
        assets.loadQueue(nullptr);
    }
    static void TearDownTestSuite() {
        zentho::skeletal::factorys::ArmatureManager::reset();
        zentho::media::GameAssetsManager::reset();
    }

    void SetUp() override {
        CampaignFixture::SetUp();
        // A campaign resource flagged as a unit but without an entry among the unit kinds. It can
        // be stocked and counted like a soldier, which lets a filter case show that the list
        // leaves it out.
        idle::resources::IdleResource::create(
            testsupport::row({{"ID", "GHOST"}, {"NAME", "Ghost"}, {"IS_UNIT", "YES"}}));
        config::UnitsConfig::get_instance().load(config::UnitsConfig::PATH);
        // The factory is dropped after the table has been loaded, so that units are built from
        // this table and not from the state of an earlier test.
        mapElements::units::UnitFactory::reset();
        buildMembers();
        // The colour names the texture atlas that a deployed unit is skinned from, which the OK
        // test looks up again.
        human->color = "blue";
        // Members must be marked as playing before the turn manager is started, as it draws its
        // turn order from them; the human then comes first, which is asserted below.
        for (auto* m : {human, cpuB})
            m->tacticalInfo->isPlaying = true;
        turns::TurnManager::reset();
        turns::TurnManager::get_instance().init("P3", [](factions::FactionMember&, bool) {});
        ASSERT_EQ(turns::TurnManager::get_instance().get_currentMember(), human);
        // The builder is a static member shared by all layout controllers, so it has to be in
        // place before a dialog is created and is cleared again in TearDown.
        zentho::controller::LayoutController::uiBuilder =
            std::make_shared<platform::LayoutLoader>(std::make_shared<zentho::media::AssetMediator>());
        // The battle's registry keeps the deployed unit and books it to its owner.
        model = std::make_unique<tacticBattle::TacticBattleModel>();
        controller = std::make_unique<tacticBattle::TacticBattleController>(model.get());
    }
    // Things go in the reverse order of their use: the dialog first, then the units while the
    // model still lists them, then the controller before the model it points to. The campaign's
    // own state goes last because the rest was built on it.
    void TearDown() override {
        if (dialog) dialog->destroy();
        dialog.reset();
        for (const auto& u : model->get_allUnits())
            u->destroy();
        controller.reset();
        model.reset();
        // A listener added by a test captures that test's local variables by reference, so no
        // subscription may be left for a later event.
        registry.cancelAll();
        zentho::controller::LayoutController::uiBuilder.reset();
        turns::TurnManager::reset();
        tacticBattle::TacticBattleFacts::install(nullptr);
        CampaignFixture::TearDown();
    }

    // Units are produced one at a time by the campaign engine. This fills the campaign stock
    // alone; what may be deployed in the battle is a separate count that a test sets itself.
    void stock(const char* unit, int count) {
        for (int i = 0; i < count; ++i)
            human->strategicInfo->idleEngine->forceProductCreation(unit);
    }
    // The smallest state in which a deploy can succeed: one soldier in stock, one allowed in this
    // battle and one point to pay for it.
    void oneSoldierToDeploy() {
        stock("SOLDIER", 1);
        human->tacticalInfo->deployableUnits["SOLDIER"] = 1;
        human->tacticalInfo->deployPoints = 1;
    }
    // Replaces the pointer without destroying the dialog it held, so a test that opens a second
    // one destroys the first itself.
    void open(graph::Center& cell) {
        dialog = std::make_shared<states::StateDeployUnit>(&cell);
        dialog->init(container);
        dialog->show();
    }
    std::shared_ptr<platform::List> list() const {
        return std::dynamic_pointer_cast<platform::List>(dialog->findChild("AvailableUnitsContainer"));
    }
    std::shared_ptr<platform::Button> button(const char* name) const {
        return std::dynamic_pointer_cast<platform::Button>(dialog->findChild(name));
    }
    // "id:label:icon" of every listed item.
    std::vector<std::string> listed() const {
        // Text and icon are read from the row renderers and not from the data, so the strings
        // prove what is on screen. A soldier with one left reads "SOLDIER:x1:SOLDIER".
        std::vector<std::string> out;
        auto l = list();
        for (int i = 0; i < static_cast<int>(l->dataProvider().size()); ++i) {
            auto row = std::dynamic_pointer_cast<platform::DefaultListItemRenderer>(l->rendererAt(i));
            const auto& item = l->dataProvider()[static_cast<std::size_t>(i)];
            out.push_back(item["id"].get<std::string>() + ":" + row->label().text() + ":" +
                          (row->icon() ? row->icon()->texture()->name() : "no icon"));
        }
        return out;
    }
    // A finger on the middle of a control, lifted there.
    static void tap(platform::DisplayObject& target) {
        // Both touches land on the same point inside the control, so the pair counts as a tap and
        // not as a drag.
        const auto box = target.getBounds(nullptr);
        const platform::Point p{box.x + box.width / 2, box.y + box.height / 2};
        platform::TouchEvent began(platform::TouchPhase::BEGAN, p), ended(platform::TouchPhase::ENDED, p);
        target.dispatchEvent(began);
        target.dispatchEvent(ended);
    }
    // The index is the position in the filtered list, so which unit it means depends on the types
    // that were left in it.
    void pick(int index) {
        auto row = list()->rendererAt(index);
        ASSERT_TRUE(row);
        tap(*row);
    }

    testsupport::HexGrid grid{4, 3};
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    std::shared_ptr<states::StateDeployUnit> dialog;
    // The controller holds a plain pointer to the model and is declared after it, so it is also
    // destroyed first if TearDown does not get to run its resets.
    std::unique_ptr<tacticBattle::TacticBattleModel> model;
    std::unique_ptr<tacticBattle::TacticBattleController> controller;
    platform::Subscriptions registry;
    const std::vector<std::shared_ptr<Unit>>& deployed() const { return model->get_allUnits(); }
    // Collects trace output for the length of a test, so a refused deploy can be recognised by its
    // message.
    platform::TraceCapture traces;
};

// What the list shows for the campaign army and battle counts on a cell of a terrain.
struct FilterCase {
    const char* name;
    // The army in the campaign, by unit id and count. A type that is missing here is not listed,
    // whatever the battle count says.
    std::vector<std::pair<const char*, int>> stock;
    // Units still to be deployed in this battle. This is the number shown in the row, and 0
    // removes the type from the list.
    std::vector<std::pair<const char*, int>> battle;
    TerrainType terrain;
    std::vector<std::string> listed;
};

// The first case gives archers before soldiers and still expects soldiers first, so the order
// comes from the catalogue. It also owns 2 soldiers with 1 left to deploy and expects x1, the
// battle count. The sea and LIMBO cases have units to offer and still expect an empty list,
// because of the cell alone.
const FilterCase FILTERS[] = {
    {"EveryTypeLeftInCatalogueOrder",
     {{"ARCHER", 3}, {"SOLDIER", 2}},
     {{"ARCHER", 3}, {"SOLDIER", 1}},
     TerrainType::GRASSLAND,
     {"SOLDIER:x1:SOLDIER", "ARCHER:x3:ARCHER"}},
    {"AllOfATypeDeployed",
     {{"SOLDIER", 2}, {"ARCHER", 3}},
     {{"ARCHER", 3}, {"SOLDIER", 0}},
     TerrainType::GRASSLAND,
     {"ARCHER:x3:ARCHER"}},
    {"NoCampaignStock",
     {{"SOLDIER", 1}},
     {{"SOLDIER", 1}, {"ARCHER", 2}},
     TerrainType::GRASSLAND,
     {"SOLDIER:x1:SOLDIER"}},
    {"NoSuchUnitKind",
     {{"GHOST", 1}, {"ARCHER", 1}},
     {{"GHOST", 1}, {"ARCHER", 1}},
     TerrainType::GRASSLAND,
     {"ARCHER:x1:ARCHER"}},
    {"SeaCell", {{"SOLDIER", 2}}, {{"SOLDIER", 2}}, TerrainType::SEA, {}},
    {"LimboCell", {{"SOLDIER", 2}}, {{"SOLDIER", 2}}, TerrainType::LIMBO, {}},
};

class DeployFilter : public StateDeployUnitTest, public ::testing::WithParamInterface<FilterCase> {};

} // namespace

TEST_P(DeployFilter, ListsTheTypesLeftThatMayStandOnTheCell) {
    const FilterCase& c = GetParam();
    for (auto [id, n] : c.stock)
        stock(id, n);
    for (auto [id, n] : c.battle)
        human->tacticalInfo->deployableUnits[id] = n;
    // With points to spare, an empty list or a disabled OK button cannot be blamed on a lack of
    // them.
    human->tacticalInfo->deployPoints = 3;
    // The terrain is changed before the dialog opens, so the list is filled for the changed cell.
    grid.at(1, 1).terrainType = c.terrain;
    open(grid.at(1, 1));
    EXPECT_EQ(listed(), c.listed);
    // Nothing is picked yet, so OK stays off even when the list has rows.
    EXPECT_FALSE(button("OkButton")->isEnabled());
    ASSERT_TRUE(list()->background());
    // An empty list hides its background too, so no bare panel is left on the screen.
    EXPECT_EQ(list()->background()->visible(), !c.listed.empty());
}

INSTANTIATE_TEST_SUITE_P(Deploy, DeployFilter, ::testing::ValuesIn(FILTERS),
                         [](const auto& info) { return std::string(info.param.name); });

// OK does nothing before a pick; after one it deploys a unit of the pick on the tapped cell for the
// member whose turn it is, in its colours, and one deploy point and one unit of the type are gone.
TEST_F(StateDeployUnitTest, OkDeploysThePickOnTheCellOnlyAfterAPick) {
    stock("SOLDIER", 2);
    stock("ARCHER", 3);
    human->tacticalInfo->deployableUnits["SOLDIER"] = 2;
    human->tacticalInfo->deployableUnits["ARCHER"] = 3;
    // Two points are given for one deploy, so the second tap on OK further down could be paid for
    // and has to be stopped by the dialog itself.
    human->tacticalInfo->deployPoints = 2;
    std::vector<std::string> sent;
    registry += events::MainEventDispatcher::get_instance().addEventListener(
        UnitEvent::EVENT_DEPLOY_UNIT,
        [&](platform::Event& e) { sent.push_back(static_cast<UnitEvent&>(e).unit->id); });
    graph::Center& cell = grid.at(2, 1);
    open(cell);
    EXPECT_EQ(dialog->get_factionMember(), human);

    tap(*button("OkButton"));
    // CONTINUE means that the dialog stays open, so the early tap neither deploys nor closes it.
    EXPECT_EQ(dialog->update(), State::CONTINUE);
    EXPECT_TRUE(sent.empty());

    // Soldiers come first in the catalogue, so index 1 is the archer even though both types were
    // stocked.
    pick(1);
    EXPECT_EQ(dialog->get_selectedId(), "ARCHER");
    EXPECT_TRUE(button("OkButton")->isEnabled());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(dialog->findChild("UnitName"))->text(),
              "Archer");

    tap(*button("OkButton"));
    tap(*button("OkButton")); // a second tap before the dialog closes
    // Two taps, one deploy: the single event sent is followed by one unit in the model, points
    // going from 2 to 1 and archers from 3 to 2.
    EXPECT_EQ(dialog->update(), State::PREVIOUS);
    ASSERT_EQ(sent, std::vector<std::string>{"ARCHER"});
    // The first entry is dereferenced next, so an empty registry must end the test here.
    ASSERT_EQ(deployed().size(), 1u);
    Unit& unit = *deployed()[0];
    EXPECT_EQ(unit.get_positionNode(), &cell);
    EXPECT_EQ(cell.content, &unit);
    EXPECT_EQ(unit.get_owner(), "human");
    EXPECT_TRUE(unit.deployed);
    EXPECT_EQ(human->tacticalInfo->get_units(), std::vector<Unit*>{&unit});
    EXPECT_EQ(human->tacticalInfo->deployPoints, 1);
    EXPECT_EQ(human->tacticalInfo->deployableUnits["ARCHER"], 2);
    // Skinned from the member's colour atlas.
    ASSERT_TRUE(unit.get_armature());
    const auto* picture = firstImage(*unit.get_armature()->display());
    ASSERT_TRUE(picture);
    auto* blue = zentho::skeletal::factorys::ArmatureManager::get_instance().getTextureAtlas("blue");
    ASSERT_TRUE(blue);
    // The picture's own name is looked up in the blue atlas, and both must come from the same
    // source image. Comparing names would not do, since atlases of other colours may use the same
    // ones.
    EXPECT_EQ(picture->texture()->source(), blue->getRegionTexture(picture->texture()->name())->source());
}

// Cancel leaves everything as it was; so does OK without deploy points, however it is reached.
TEST_F(StateDeployUnitTest, CancelAndAnOkWithoutDeployPointsDeployNothing) {
    oneSoldierToDeploy();
    open(grid.at(1, 1));
    pick(0);
    tap(*button("CancelButton"));
    EXPECT_EQ(dialog->update(), State::PREVIOUS);
    // The next open overwrites the pointer, so the cancelled dialog is taken down here while it
    // can still be reached.
    dialog->destroy();

    // The soldier is still stocked and allowed, as the cancel cost nothing, so the missing points
    // are the sole obstacle in this second half.
    human->tacticalInfo->deployPoints = 0;
    open(grid.at(1, 1));
    pick(0);
    EXPECT_EQ(dialog->get_selectedId(), "SOLDIER");
    EXPECT_FALSE(button("OkButton")->isEnabled()); // nothing to deploy with
    // A disabled button ignores taps, so the trigger event is sent directly to reach the handler
    // behind it.
    platform::Event ok(platform::Button::TRIGGERED, true);
    button("OkButton")->dispatchEvent(ok); // the handler itself refuses too
    // The refused OK closes the dialog all the same; what counts is that the cell, the points and
    // the soldier count are unchanged.
    EXPECT_EQ(dialog->update(), State::PREVIOUS);
    EXPECT_TRUE(deployed().empty());
    EXPECT_EQ(grid.at(1, 1).content, nullptr);
    EXPECT_EQ(human->tacticalInfo->deployPoints, 0);
    EXPECT_EQ(human->tacticalInfo->deployableUnits["SOLDIER"], 1);
}

// After destroy neither the list nor the buttons reach the dialog, and its view fades away.
TEST_F(StateDeployUnitTest, DestroyStopsTheListAndTheButtons) {
    oneSoldierToDeploy();
    open(grid.at(1, 1));
    // The controls and the view are fetched beforehand and kept alive by these pointers, so they
    // can still be poked once the dialog has let go of them.
    auto l = list();
    auto ok = button("OkButton");
    auto view = dialog->get__uiView();
    dialog->destroy();
    // Selecting a row would normally set the picked id and enable OK. Neither happens now, as the
    // list no longer reports to the dialog.
    l->setSelectedIndex(0);
    EXPECT_TRUE(dialog->get_selectedId().empty());
    EXPECT_FALSE(ok->isEnabled());
    platform::Event triggered(platform::Button::TRIGGERED, true);
    ok->dispatchEvent(triggered);
    EXPECT_EQ(dialog->get_exitForm(), State::CONTINUE);
    // The view is faded out by a tween and leaves its parent when that ends, so the clock is moved
    // on by hand before the check.
    platform::Tweener::instance().advanceTime(1);
    EXPECT_FALSE(view->parent());
    // Clearing the pointer lets the dialog go for good and keeps TearDown from destroying it a
    // second time.
    dialog.reset();
    EXPECT_TRUE(deployed().empty());
}

// A deploy that no battle takes leaves no unit behind on the cell.
TEST_F(StateDeployUnitTest, AUnitNoBattleTakesLeavesTheCellAgain) {
    // The controller is what takes deploy events, so without it the event is sent and nobody
    // claims the unit. The model stays, since TearDown still walks through its units.
    controller.reset();
    oneSoldierToDeploy();
    open(grid.at(1, 1));
    pick(0);
    tap(*button("OkButton"));
    // The dialog closes as after a normal deploy, but the unit is taken off the cell again and the
    // point is not spent, so the player loses nothing.
    EXPECT_EQ(dialog->update(), State::PREVIOUS);
    EXPECT_EQ(grid.at(1, 1).content, nullptr);
    EXPECT_EQ(human->tacticalInfo->deployPoints, 1);
    EXPECT_TRUE(traces.contains("no battle took"));
}
