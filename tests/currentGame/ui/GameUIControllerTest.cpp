// The battle HUD over the shipped battle layout: every part it looks up, panel slides, buttons,
// the centred message and its sound, the turn banner, target markers and the effects over units,
// and a destroy that leaves nothing running.

#include "../support/TurnFixture.h"

#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/sfx/ExplosionSprite.h"
#include "currentGame/ui/GameUIController.h"
#include "currentGame/ui/events/GameUIMultiSfxEvent.h"
#include "currentGame/ui/events/GameUIPanelVisibilityEvent.h"
#include "currentGame/ui/events/GameUISfxEvent.h"
#include "currentGame/ui/events/GameUISpriteVisibilityEvent.h"
#include "currentGame/ui/events/SfxEvent.h"
#include "platform/Trace.h"
#include "platform/display/Quad.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scale9Image.h"
#include "zentho/controller/LayoutController.h"
#include "zentho/media/AssetMediator.h"
#include "zentho/media/GameAssetsManager.h"
#include "zentho/ui/SimpleLayoutController.h"

#include <gtest/gtest.h>

using namespace currentGame;
using namespace currentGame::ui;
using namespace currentGame::ui::events;
using zentho::controller::LayoutController;
using zentho::skeletal::animation::WorldClock;

namespace {

using Log = std::vector<std::string>;

// Puts a HUD over the real layout on a small stage. Tests drive it through the event bus and the
// clock: send an event, advance the time, then read the display tree, the sounds and the tweens.
struct GameUIControllerTest : testsupport::TurnFixture {
    // Runs once for the whole suite, so the atlas and the font are shared by its tests. Both are
    // enqueued before loadQueue, which loads them together.
    static void SetUpTestSuite() {
        BattleFixture::SetUpTestSuite();
        auto& assets = zentho::media::GameAssetsManager::get_instance();
        assets.enqueueTextureAtlas("ui", "screens/textures/ui.png", "screens/textures/ui.xml");
        assets.enqueueBitmapFont("EnchantedLand", "fonts/EnchantedLand-export.xml");
        assets.loadQueue(nullptr);
    }
    // Undoes the set-up in reverse: the suite's own assets and fonts go before the base fixture's.
    static void TearDownTestSuite() {
        zentho::media::GameAssetsManager::reset();
        platform::FontRegistry::reset();
        BattleFixture::TearDownTestSuite();
    }
    void SetUp() override {
        TurnFixture::SetUp();
        // The builder is static, shared by all layout controllers, so it is set before the layout
        // is initialised and cleared again in TearDown.
        LayoutController::uiBuilder =
            std::make_shared<platform::LayoutLoader>(std::make_shared<zentho::media::AssetMediator>());
        {
            // The capture lives just for this block, so layoutTraces holds what building the
            // layout reported and nothing from the HUD or the test itself.
            platform::TraceCapture traces;
            layout = std::make_shared<LayoutController>("screens/layouts/StateGame.json",
                                                        LayoutController::Callbacks{});
            layout->init();
            layoutTraces = traces.lines();
        }
        // Both layers stay at the stage's origin, so a position on them is also a position on the
        // stage. The layout's view is added after them.
        stage = std::make_shared<platform::Sprite>();
        backLayer = std::make_shared<platform::Sprite>();
        touchLayer = std::make_shared<platform::Sprite>();
        stage->addChild(backLayer);
        stage->addChild(touchLayer);
        stage->addChild(layout->get_view());
        // Built last, when the layout is initialised and its view is on the stage.
        hud = std::make_unique<GameUIController>(touchLayer, backLayer, layout);
        // One human and one computer member: turnOf picks between them, and the message tests
        // depend on the difference.
        addMember("player1", "west").cpuControlled = false;
        addMember("cpu1", "east");
    }
    void TearDown() override {
        // The HUD goes first, while the layout it was given is still whole; the base fixture is
        // torn down after both.
        hud.reset();
        layout->destroy();
        LayoutController::uiBuilder.reset();
        TurnFixture::TearDown();
    }

    // Takes a temporary, so a test can build the event in the call. Handlers run before this
    // returns, which is why tests can check results straight after sending.
    void send(platform::Event&& event) {
        currentGame::events::MainEventDispatcher::get_instance().dispatchEvent(event);
    }
    platform::DisplayObjectPtr part(UIComponent c) { return hud->getComponentForId(c); }
    // Gives null if the part is not a text field. Callers use the result unchecked; the layout
    // test is the one that proves the type.
    std::shared_ptr<platform::TextField> messageText() {
        return std::dynamic_pointer_cast<platform::TextField>(part(UIComponent::MESSAGE_TEXT));
    }
    // Whose turn it is decides whether messages show.
    void turnOf(const std::string& id) {
        auto* m = factions::FactionsManager::get_instance().getMemberByName(id);
        // The member is marked as playing and given deploy room and a goal before init, which
        // starts the turn from that state. Starting it also puts the banner of round 1 on the back
        // layer, so tests that count effects there must include it.
        m->tacticalInfo->isPlaying = true;
        giveDeployRoom(*m);
        goal(*m);
        TurnManager::get_instance().init("P2", {});
    }
    // A skinned unit standing on a cell, its armature a little off the unit's origin.
    Unit& skinnedUnitOn(int column, int row) {
        auto r = testsupport::HexGrid::unitRow("PEASANT");
        r["ARMATURE"] = "Units/Peasant";
        Unit& u = unitOn(r, "player1", grid.at(column, row));
        u.skin("red", "", false);
        // An offset from zero on both axes lets a test tell an effect placed at the armature from
        // one placed at the unit's origin.
        u.get_armature()->display()->setPosition(3, -7);
        return u;
    }
    // The effects standing on a sprite, by armature name.
    static std::vector<std::string> effectsOn(const platform::DisplayObjectContainer& holder) {
        // Children that are not effects, such as the unit's own picture, fail the cast and are
        // skipped. An effect that is still attached but has lost its armature is listed as
        // "<gone>", so a half-removed one shows up in a comparison.
        std::vector<std::string> names;
        for (const auto& child : holder.children())
            if (auto* effect = dynamic_cast<sfx::SfxSprite*>(child.get()))
                names.push_back(effect->get_armature() ? effect->get_armature()->name : "<gone>");
        return names;
    }
    // Finds the n-th effect, counting effects and not children. With n = 1 the first effect lowers
    // n to 0 and the second is returned. Past the last one the result is null, which callers use
    // to end a loop.
    static sfx::SfxSprite* effectOn(const platform::DisplayObjectContainer& holder, std::size_t n = 0) {
        for (const auto& child : holder.children())
            if (auto* effect = dynamic_cast<sfx::SfxSprite*>(child.get()))
                if (n-- == 0) return effect;
        return nullptr;
    }

    std::shared_ptr<LayoutController> layout;
    std::vector<std::string> layoutTraces;
    std::shared_ptr<platform::Sprite> stage, backLayer, touchLayer;
    // Declared after the layout and the layers, so it would also be destroyed before them without
    // the explicit reset.
    std::unique_ptr<GameUIController> hud;
};

TEST_F(GameUIControllerTest, TheShippedLayoutHoldsEveryPartWithTheControlsNamed) {
    // The text after << is evaluated just on failure, so front() is not called on an empty list.
    EXPECT_TRUE(layoutTraces.empty()) << layoutTraces.front();
    // Walks the enumeration itself, so a UIComponent added without a matching part in the layout
    // fails here.
    for (auto c : types::enumValues<UIComponent>())
        EXPECT_TRUE(part(c)) << layoutChildName(c);
    for (auto c : {UIComponent::BUTTON_PAUSE, UIComponent::BUTTON_NEXT_UNIT, UIComponent::BUTTON_EXPLORE_MODE,
                   UIComponent::BUTTON_DEPLOY_MODE, UIComponent::BUTTON_END_TURN, UIComponent::BUTTON_CONFIG,
                   UIComponent::BUTTON_SHOW_OBJECTIVES}) {
        auto button = std::dynamic_pointer_cast<platform::ContainerButton>(part(c));
        // Must stop the test on failure, because the next line dereferences the button.
        ASSERT_TRUE(button) << layoutChildName(c);
        EXPECT_GE(button->numChildren(), 2) << layoutChildName(c); // a round button and an icon
    }
    for (auto c : {UIComponent::TUTORIAL_TEXT, UIComponent::TEXT_DEPLOY_POINTS, UIComponent::MESSAGE_TEXT})
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(part(c))) << layoutChildName(c);
    // The first groups: the message at the top centre, the explore button at the bottom left.
    const auto& root = *layout->get_view();
    // Guards the getChildAt(0) and getChildAt(1) calls below.
    ASSERT_GE(root.numChildren(), 2);
    EXPECT_EQ(root.getChildAt(0)->name(), "top");
    EXPECT_EQ(part(UIComponent::MESSAGE)->parent()->name(), "top");
    EXPECT_TRUE(dynamic_cast<platform::Scale9Image*>(layout->findChild("MessageBackground").get()));
    // The text is a direct child of the message group, so fading the group's alpha fades the text
    // with it.
    EXPECT_EQ(messageText()->parent(), part(UIComponent::MESSAGE).get());
    EXPECT_EQ(root.getChildAt(1)->name(), "bottomLeft");
    EXPECT_EQ(part(UIComponent::BUTTON_EXPLORE_MODE)->parent()->name(), "bottomLeft");
    const auto explore = part(UIComponent::BUTTON_EXPLORE_MODE)->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(explore.x, 15);
    // The bottom edge is 15 above the screen's 480, the same margin as on the left: 480 - 15 =
    // 465.
    EXPECT_DOUBLE_EQ(explore.y + explore.height, 465);
    const auto message = part(UIComponent::MESSAGE)->getBounds(nullptr);
    // The middle of a screen 800 wide, to within half a pixel.
    EXPECT_NEAR(message.x + message.width / 2, 400, 0.5);
    EXPECT_EQ(part(UIComponent::MESSAGE)->alpha(), 0); // made transparent by the HUD

    // The explore panel's own layout: six round buttons.
    zentho::ui::SimpleLayoutController explorer("screens/layouts/StateGame_ExploreModeController.json");
    for (const char* name : {"ExploreModeButton", "NextUnitButton", "ObjectivesButton", "EndTurnButton",
                             "PauseButton", "DeployModeButton"})
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::ContainerButton>(explorer.findChild(name))) << name;
}

TEST_F(GameUIControllerTest, PanelsSlideToTheirTargetsAndHiddenLeaveTheScreen) {
    const platform::Rectangle screen{0, 0, 800, 480};
    // hidePercent is the share of the panel's own size that it moves by, not a share of the
    // screen. disableMouse tells whether hiding also turns touch off.
    struct Case {
        UIComponent panel;
        UIHideDirection side;
        double hidePercent;
        bool disableMouse;
    };
    // The top and bottom panels lose touch when hidden; the two side panels keep it.
    const Case cases[] = {{UIComponent::LOWER_BUTTON_PANEL, UIHideDirection::BOTTOM, 0.8, true},
                          {UIComponent::TEXT_PANEL, UIHideDirection::TOP, 0.8, true},
                          {UIComponent::EXPLORE_PANEL, UIHideDirection::LEFT, 0.7, false},
                          {UIComponent::DEPLOY_PANEL, UIHideDirection::RIGHT, 0.7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(layoutChildName(c.panel));
        auto panel = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(part(c.panel));
        ASSERT_TRUE(panel);
        // Since rest is at zero on both axes, the offset read below is the slide itself.
        EXPECT_EQ(std::pair(panel->x(), panel->y()), std::pair(0.0, 0.0)); // at rest when shown
        const bool vertical = c.side == UIHideDirection::TOP || c.side == UIHideDirection::BOTTOM;
        // Measured along the axis of the slide. A panel 100 high with a share of 0.8 ends at y =
        // 80 when hidden to the BOTTOM and at y = -80 when hidden to the TOP.
        const double size = vertical ? panel->height() : panel->width();
        const double sign = c.side == UIHideDirection::TOP || c.side == UIHideDirection::LEFT ? -1 : 1;
        const auto axis = [&] { return vertical ? panel->y() : panel->x(); };
        // Set beforehand, so that the check after hiding reads what the event did and not a state
        // left from the layout.
        panel->setTouchable(true);

        // A duration of 0 moves the panel during the dispatch, so no advance is needed before the
        // check.
        send(GameUIPanelVisibilityEvent(false, c.panel, c.side, 0, c.hidePercent, c.disableMouse));
        EXPECT_DOUBLE_EQ(axis(), sign * size * c.hidePercent); // at once
        EXPECT_EQ(panel->touchable(), !c.disableMouse);
        // Nothing of the panel's pictures stays on screen.
        for (const auto& child : panel->children()) {
            if (dynamic_cast<platform::Quad*>(child.get())) continue; // the untouchable room it slides in
            // The overlap test below is strict: a picture whose right edge is exactly at 0 counts
            // as off the screen.
            const auto b = child->getBounds(nullptr);
            EXPECT_FALSE(b.x < screen.width && b.x + b.width > 0 && b.y < screen.height && b.y + b.height > 0)
                << child->name();
        }

        send(GameUIPanelVisibilityEvent(true, c.panel, c.side, 1.5, c.hidePercent, c.disableMouse));
        EXPECT_TRUE(panel->touchable());
        // A third of the 1.5 s slide, so the panel must be strictly between hidden and shown,
        // whatever the easing.
        advance(0.5);
        EXPECT_GT(std::abs(axis()), 0);
        EXPECT_LT(std::abs(axis()), size * c.hidePercent);
        // A new slide takes over the one under way.
        send(GameUIPanelVisibilityEvent(false, c.panel, c.side, 0.5, c.hidePercent, c.disableMouse));
        // Long enough for the new 0.5 s slide but not for the old one, which would be at 1.1 s of
        // its 1.5 s. If both were running, the old slide would still be pulling the panel back
        // towards rest.
        advance(0.6);
        EXPECT_DOUBLE_EQ(axis(), sign * size * c.hidePercent);
        send(GameUIPanelVisibilityEvent(true, c.panel, c.side, 1.5, c.hidePercent, c.disableMouse));
        advance(1.6);
        EXPECT_DOUBLE_EQ(axis(), 0);
    }
    auto banner = std::make_shared<platform::Quad>(100, 40, 0);
    send(GameUISpriteVisibilityEvent(false, banner, UIHideDirection::LEFT, 0, 0.5));
    // Any sprite can be slid, not just a layout part: 100 wide times 0.5 to the LEFT gives -50.
    // The event leaves the mouse flag out, and touch goes off.
    EXPECT_DOUBLE_EQ(banner->x(), -50);
    EXPECT_FALSE(banner->touchable());
    send(GameUIPanelVisibilityEvent(false, std::nullopt, UIHideDirection::LEFT, 0)); // no part: nothing
}

TEST_F(GameUIControllerTest, AllButtonsSwitchTogetherButThePauseButtonOnlyWhenAsked) {
    // Each reading also checks that enabled and touchable agree, so a button that looks off but
    // still takes touches fails whichever test step asks.
    const auto on = [&](UIComponent c) {
        auto b = std::dynamic_pointer_cast<platform::Button>(part(c));
        EXPECT_EQ(b->isEnabled(), b->touchable()) << layoutChildName(c);
        return b->isEnabled();
    };
    // The pause button is left out on purpose of this list, since it follows its own rule and is
    // checked by itself.
    const UIComponent group[] = {UIComponent::BUTTON_END_TURN,    UIComponent::BUTTON_EXPLORE_MODE,
                                 UIComponent::BUTTON_DEPLOY_MODE, UIComponent::BUTTON_CONFIG,
                                 UIComponent::BUTTON_NEXT_UNIT,   UIComponent::BUTTON_SHOW_OBJECTIVES};
    send(GameUIEvent(GameUIEvent::DEACTIVATE_ALL_BUTTONS));
    for (auto c : group)
        EXPECT_FALSE(on(c));
    EXPECT_TRUE(on(UIComponent::BUTTON_PAUSE));
    // The last argument brings the pause button in. Its meaning depends on the event type: here it
    // is a flag, while for SHOW_TURN_MESSAGE it is the round number.
    send(GameUIEvent(GameUIEvent::DEACTIVATE_ALL_BUTTONS, std::nullopt, false, true));
    EXPECT_FALSE(on(UIComponent::BUTTON_PAUSE));
    send(GameUIEvent(GameUIEvent::ACTIVATE_BUTTON, UIComponent::BUTTON_DEPLOY_MODE));
    EXPECT_TRUE(on(UIComponent::BUTTON_DEPLOY_MODE));
    // Switching one button on must leave the rest of the group off.
    EXPECT_FALSE(on(UIComponent::BUTTON_END_TURN));
    send(GameUIEvent(GameUIEvent::ACTIVATE_ALL_BUTTONS));
    for (auto c : group)
        EXPECT_TRUE(on(c));
    // Still off from the request above: switching the group on without the flag does not touch the
    // pause button.
    EXPECT_FALSE(on(UIComponent::BUTTON_PAUSE));
    send(GameUIEvent(GameUIEvent::DEACTIVATE_BUTTON, UIComponent::BUTTON_NEXT_UNIT));
    EXPECT_FALSE(on(UIComponent::BUTTON_NEXT_UNIT));
    send(GameUIEvent(GameUIEvent::DEACTIVATE_OVERLAY));
    send(GameUIEvent(GameUIEvent::ACTIVATE_BUTTON)); // no part named: nothing
}

TEST_F(GameUIControllerTest, ASecondMessageCutsTheFirstAndOnlyItSounds) {
    // Messages are shown on a human's turn, so the turn has to be set up first.
    turnOf("player1");
    auto group = part(UIComponent::MESSAGE);
    send(GameUIMessageEvent("No more moves", 1));
    // Shorter than the 0.3 s fade-in, so the first message is cut before it is fully shown and
    // before its sound.
    advance(0.2);
    send(GameUIMessageEvent("Building captured, Deploy Points available!", 2));
    EXPECT_EQ(messageText()->text(), "Building captured, Deploy Points available!");
    // The fade starts again from nothing instead of going on from where the first message had got
    // to.
    EXPECT_EQ(group->alpha(), 0);
    // Now 0.45 s after the first message. Had its fade survived, it would have ended at 0.3 s and
    // its sound would be in the list.
    advance(0.25);
    EXPECT_TRUE(soundsPlayed().empty());
    advance(0.1); // fully shown 0.3 s after the second
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_EQ(soundsPlayed(), Log{"SND_NO_BONUS"});
    // Now 2.25 s after the second message, just short of its end at 0.3 + 2 = 2.3 s. The 1 s of
    // the first message would have run out well before.
    advance(1.9);
    EXPECT_EQ(group->alpha(), 1); // stays its own 2 s
    // At 2.75 s both the stay and the fade-out are over, and the fade-out has added no sound.
    advance(0.5);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(soundsPlayed(), Log{"SND_NO_BONUS"});
}

TEST_F(GameUIControllerTest, NoMessageOnAComputerTurn) {
    turnOf("cpu1");
    send(GameUIMessageEvent("No more moves", 1));
    // Longer than the 0.3 s fade-in and the 1 s stay, so a message that was merely late would have
    // appeared and sounded by now.
    advance(2);
    // Not even the text is set: the event is dropped before it reaches the field.
    EXPECT_EQ(messageText()->text(), "");
    EXPECT_EQ(part(UIComponent::MESSAGE)->alpha(), 0);
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(GameUIControllerTest, TheBannerStandsAtTheCentreOfTheBackLayer) {
    // turnOf is not called here, so there is no round 1 banner and the first effect on the layer
    // is this one.
    send(GameUIEvent(GameUIEvent::SHOW_TURN_MESSAGE, std::nullopt, false, 7));
    auto* banner = effectOn(*backLayer);
    ASSERT_TRUE(banner);
    // Half of the 800 by 480 screen.
    EXPECT_EQ(std::pair(banner->x(), banner->y()), std::pair(400.0, 240.0));
    // The number is drawn by a child armature on the bone, whose movements are named after the
    // digits: round 7 plays "7".
    EXPECT_EQ(banner->get_armature()->getBone("FirstNumber")->childArmature()->animation().movementID(), "7");
    EXPECT_EQ(movementOf(banner->get_armature()), "show");
    // The banner takes itself off the layer once its animation has ended; no event asks for it.
    advance(8);
    EXPECT_EQ(backLayer->numChildren(), 0);
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(GameUIControllerTest, EffectsLandOnTheUnitOfTheCellWithTheirSounds) {
    // Damage is cut towards zero, not rounded: -2.6 gives "-2" and 2.9 gives "2". A small loss
    // such as -0.4 gives "0", not "-0", which would be a different movement name.
    for (auto [amount, movement] : {std::pair{-2.6, "-2"}, {-3.0, "-3"}, {0.0, "0"}, {-0.4, "0"}, {2.9, "2"}})
        EXPECT_EQ(GameUIController::damageMovement(amount), movement) << amount;

    Unit& unit = skinnedUnitOn(1, 1);
    graph::Center& empty = grid.at(3, 3);
    send(SfxEvent(SfxEvent::EVENT_DAMAGE_TAKEN, &grid.at(1, 1), -2.6));
    auto* damage = effectOn(unit);
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->get_armature()->name, "Sprites/UI/DamageTaken");
    EXPECT_EQ(damage->get_armature()->getBone("Numbers")->childArmature()->animation().movementID(), "-2");
    // The place of the armature set in skinnedUnitOn, not the unit's origin.
    EXPECT_EQ(std::pair(damage->x(), damage->y()), std::pair(3.0, -7.0));
    EXPECT_EQ(movementOf(damage->get_armature()), "show");

    // The order of sending matters, because the lists below compare the effects and the sounds in
    // order. An attack without a bonus adds a sound but no sprite.
    send(SfxEvent(SfxEvent::EVENT_ATTACK_BONUS_HIGH, &grid.at(1, 1)));
    send(SfxEvent(SfxEvent::EVENT_ATTACK_BONUS_LOW, &grid.at(1, 1)));
    send(SfxEvent(SfxEvent::EVENT_DEFENSE_BONUS, &grid.at(1, 1)));
    send(SfxEvent(SfxEvent::EVENT_HEAL_UNIT, &grid.at(1, 1)));
    send(GameUISfxEvent(GameUISfxEvent::EXPLOSION, &unit));
    send(SfxEvent(SfxEvent::EVENT_ATTACK_NO_BONUS, &grid.at(1, 1)));
    EXPECT_EQ(effectsOn(unit),
              (Log{"Sprites/UI/DamageTaken", "Sprites/UI/AttackBonus/High", "Sprites/UI/AttackBonus/Low",
                   "Sprites/UI/DefenseBonus/Normal", "Sprites/UI/BuildingHeal", "Sprites/SFX/Explosion"}));
    EXPECT_EQ(soundsPlayed(),
              (Log{"SND_POWER_UP", "SND_POWER_UP", "SND_POWER_DOWN", "SND_POWER_UP", "SND_NO_BONUS"}));

    // An empty cell, or one emptied before the effect comes: nothing but the no-bonus sound.
    for (const char* type :
         {SfxEvent::EVENT_ATTACK_BONUS_MEDIUM, SfxEvent::EVENT_DEFENSE_BONUS, SfxEvent::EVENT_HEAL_UNIT,
          SfxEvent::EVENT_DAMAGE_TAKEN, SfxEvent::EVENT_ATTACK_NO_BONUS})
        send(SfxEvent(type, &empty, -1));
    // Neither a missing cell nor a missing unit may add an effect or a sound, or fail.
    send(SfxEvent(SfxEvent::EVENT_HEAL_UNIT, nullptr));
    send(GameUISfxEvent(GameUISfxEvent::EXPLOSION, nullptr));
    // Five from the occupied cell plus the one no-bonus sound from the empty cell.
    EXPECT_EQ(soundsPlayed().size(), 6u);
    EXPECT_EQ(soundsPlayed().back(), "SND_NO_BONUS");
    // The six effects on the unit and none from the empty cell. The HUD counts the live ones
    // itself, so this also shows that the ignored events left nothing registered.
    EXPECT_EQ(hud->liveEffectCount(), 6u);

    advance(5); // each goes when its "show" ends
    EXPECT_TRUE(effectsOn(unit).empty());
    EXPECT_EQ(hud->liveEffectCount(), 0u);

    hud->showAttackPrediction(4, 2, unit); // on the back layer, where the unit's armature is
    auto* prediction = effectOn(*backLayer);
    ASSERT_TRUE(prediction);
    // The back layer lies at the stage's origin, so the armature's global position can be compared
    // directly with the prediction's own x and y.
    const auto at = unit.get_armature()->display()->localToGlobal({0, 0});
    EXPECT_NEAR(prediction->x(), at.x, 1e-9);
    EXPECT_NEAR(prediction->y(), at.y, 1e-9);
}

TEST_F(GameUIControllerTest, TargetMarkersAppearATenthApartAndAHideTakesEvenTheUnshown) {
    std::vector<Unit*> three{&skinnedUnitOn(1, 1), &skinnedUnitOn(2, 1), &skinnedUnitOn(3, 1)};
    // Counts markers that are both attached and visible; a marker that is there but waiting for
    // its turn does not count.
    const auto shown = [&] {
        int n = 0;
        for (auto* u : three)
            if (auto* m = effectOn(*u); m && m->get_armature() && m->get_armature()->display()->visible())
                ++n;
        return n;
    };
    send(GameUIMultiSfxEvent(GameUIMultiSfxEvent::SHOW_TARGETS, three));
    // The first marker shows during the dispatch, the others after 0.1 s and 0.2 s, with one sound
    // each.
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(soundsPlayed().size(), 1u);
    advance(0.1);
    EXPECT_EQ(shown(), 2);
    advance(0.1);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(soundsPlayed(), (Log{"SND_SHOW_TARGET", "SND_SHOW_TARGET", "SND_SHOW_TARGET"}));
    EXPECT_EQ(effectsOn(*three[2]), Log{"Sprites/UI/Target"});
    // Logging starts here, so the log holds just what follows. The HUD's hide request must reach
    // the markers as one TargetSprite::HIDE_TARGETS on the bus.
    logBus(sfx::TargetSprite::HIDE_TARGETS);
    send(GameUIMultiSfxEvent(GameUIMultiSfxEvent::HIDE_TARGETS));
    EXPECT_EQ(log, Log{"TargetSprite::HIDE_TARGETS"});
    // Leaves time for the hiding to finish, after which the HUD must have let go of all three
    // markers.
    advance(1);
    EXPECT_EQ(hud->liveEffectCount(), 0u);

    // Hidden before the later markers show: they never come.
    send(GameUIMultiSfxEvent(GameUIMultiSfxEvent::SHOW_TARGETS, three));
    // Before the second marker is due at 0.1 s, so two of the three are still waiting when the
    // hide comes.
    advance(0.05);
    send(GameUIMultiSfxEvent(GameUIMultiSfxEvent::HIDE_TARGETS));
    advance(1);
    for (auto* u : three)
        EXPECT_TRUE(effectsOn(*u).empty());
    // Three sounds from the first round and one here; the two cancelled markers stay silent.
    EXPECT_EQ(soundsPlayed().size(), 4u);
}

TEST_F(GameUIControllerTest, DestroyLeavesNoListenerTweenCallOrEffectBehind) {
    // Needed for the message below to start its fade, and it also leaves the round 1 banner on the
    // back layer.
    turnOf("player1");
    Unit& unit = skinnedUnitOn(1, 1);
    send(GameUIEvent(GameUIEvent::SHOW_TURN_MESSAGE, std::nullopt, false, 3));
    // The same unit named twice gets two markers, the second still waiting for its delay when the
    // HUD is destroyed.
    send(GameUIMultiSfxEvent(GameUIMultiSfxEvent::SHOW_TARGETS, {&unit, &unit}));
    send(GameUIMessageEvent("No more moves", 1));
    send(GameUIPanelVisibilityEvent(false, UIComponent::EXPLORE_PANEL, UIHideDirection::LEFT, 1, 0.7, false));
    std::vector<const zentho::skeletal::Armature*> armatures;
    // The casts give both holders one pointer type, which a braced list in a range-for needs.
    for (auto* holder : {static_cast<platform::DisplayObjectContainer*>(backLayer.get()),
                         static_cast<platform::DisplayObjectContainer*>(&unit)})
        for (std::size_t i = 0; auto* e = effectOn(*holder, i); ++i)
            armatures.push_back(e->get_armature().get());
    // Plain addresses, so the test does not itself keep the armatures alive after the HUD drops
    // them.
    ASSERT_EQ(armatures.size(), 4u); // the banners of round 1 and 3, two markers
    // Taken after the first marker has already sounded, so the final check compares with this
    // count and not with zero.
    const auto sounds = soundsPlayed().size();
    const double explorerX = part(UIComponent::EXPLORE_PANEL)->x();

    // Nothing has been advanced, so the banners, the markers, the message and the slide are all
    // under way. TearDown still resets the HUD later, so its destructor must cope with a HUD
    // already destroyed.
    hud->destroy();
    EXPECT_EQ(platform::Tweener::instance().activeCount(), 0u); // fades, slides, a marker's delayed show
    EXPECT_EQ(hud->liveEffectCount(), 0u);
    EXPECT_EQ(backLayer->numChildren(), 0);
    EXPECT_TRUE(effectsOn(unit).empty());
    // Being off the display tree is not enough: an armature still on the world clock would go on
    // being animated.
    for (const auto* a : armatures)
        EXPECT_FALSE(WorldClock::clock().contains(a));
    auto& bus = currentGame::events::MainEventDispatcher::get_instance();
    // The list is written by hand, so an event type the HUD newly listens to must be added here,
    // or a listener left behind would go unnoticed.
    for (const char* type : {GameUIEvent::ACTIVATE_ALL_BUTTONS,
                             GameUIEvent::DEACTIVATE_ALL_BUTTONS,
                             GameUIEvent::ACTIVATE_BUTTON,
                             GameUIEvent::DEACTIVATE_BUTTON,
                             GameUIEvent::ACTIVATE_OVERLAY,
                             GameUIEvent::DEACTIVATE_OVERLAY,
                             GameUIEvent::SHOW_TURN_MESSAGE,
                             GameUIMessageEvent::SHOW_MESSAGE,
                             GameUIMultiSfxEvent::SHOW_TARGETS,
                             GameUIMultiSfxEvent::HIDE_TARGETS,
                             GameUIPanelVisibilityEvent::CHANGE_PANEL_VISIBILITY,
                             GameUISpriteVisibilityEvent::CHANGE_SPRITE_VISIBILITY,
                             GameUISfxEvent::EXPLOSION,
                             SfxEvent::EVENT_ATTACK_BONUS_HIGH,
                             SfxEvent::EVENT_ATTACK_BONUS_MEDIUM,
                             SfxEvent::EVENT_ATTACK_BONUS_LOW,
                             SfxEvent::EVENT_ATTACK_NO_BONUS,
                             SfxEvent::EVENT_DEFENSE_BONUS,
                             SfxEvent::EVENT_HEAL_UNIT,
                             SfxEvent::EVENT_DAMAGE_TAKEN,
                             sfx::TargetSprite::HIDE_TARGETS})
        EXPECT_FALSE(bus.hasEventListener(type)) << type;
    // Longer than the 1 s slide, the message's fade and stay of 1.3 s and the marker's 0.1 s
    // delay, so any leftover would have acted by now.
    advance(3);
    EXPECT_EQ(soundsPlayed().size(), sounds); // neither the message's sound nor a marker's
    // The panel stays where the slide was cut, neither finishing nor jumping back. Parts can still
    // be looked up after destroy.
    EXPECT_EQ(part(UIComponent::EXPLORE_PANEL)->x(), explorerX);
}

} // namespace
