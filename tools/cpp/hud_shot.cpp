// Plays the battle HUD headless over a battle-map picture and writes a picture at each moment a
// player meets: the first turn's banner, a centred message, target markers and a damage number with
// the explore panel out, a computer member's turn, and the tutorial's text panel:
//   map_shot build/map_shots maps/mapP2.tmx
//   hud_shot build/hud_shots build/map_shots/mapP2.png
// The HUD receives the same bus requests the battle sends; time moves in frames of 1/60 s.
#include "HeadlessTool.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/ui/GameUIController.h"
#include "currentGame/ui/events/GameUIEvent.h"
#include "currentGame/ui/events/GameUIMessageEvent.h"
#include "currentGame/ui/events/GameUIMultiSfxEvent.h"
#include "currentGame/ui/events/GameUIPanelVisibilityEvent.h"
#include "platform/Application.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureLoader.h"
#include "platform/text/TextField.h"
#include "zentho/controller/LayoutController.h"
#include "zentho/media/AssetMediator.h"
#include "zentho/media/GameAssetsManager.h"
#include "zentho/skeletal/animation/WorldClock.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/skeletal/utils/SkeletonSetChecker.h"
#include "zentho/utils/DisplayUtils.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using namespace currentGame::ui;
using namespace currentGame::ui::events;
using currentGame::mapElements::units::Unit;

namespace {

// Takes a non-const reference, so callers need a named event; the same one can be sent again, as
// buttonsOn is below.
void send(platform::Event& event) {
    currentGame::events::MainEventDispatcher::get_instance().dispatchEvent(event);
}
// The part comes first here but second in the event, after the visible flag. The defaults suit the
// text and lower button panels; the calls for the explore and deploy panels pass 0.7 and false
// instead.
void panel(UIComponent part, bool visible, UIHideDirection side, double time, double hidePercent = 0.8,
           bool disableMouse = true) {
    GameUIPanelVisibilityEvent event(visible, part, side, time, hidePercent, disableMouse);
    send(event);
}

// Needs UnitsConfig to be loaded. An unknown kind gives null, and the caller leaves that unit out.
std::shared_ptr<Unit> unitAt(const std::string& kind, const std::string& colour, bool faceLeft, double x,
                             double y) {
    const auto* row = currentGame::config::UnitsConfig::get_instance().getConfigForUnitId(kind);
    if (!row) return nullptr;
    auto unit = std::make_shared<Unit>(*row);
    unit->skin(colour, "", faceLeft);
    unit->setPosition(x, y);
    return unit;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <battle map picture.png>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    auto app = tools::startHeadless();
    if (!app) return 1;
    tools::loadInterfaceAssets();
    // Skeleton sets and the units table are both loaded before the first unitAt() call, since
    // units are built from them.
    zentho::skeletal::utils::SkeletonSetChecker::loadSets(
        zentho::skeletal::factorys::ArmatureManager::get_instance(), "img");
    currentGame::config::UnitsConfig::get_instance().load(currentGame::config::UnitsConfig::PATH);
    // Set before the layout controller below is made and initialised. The pointer is static, so it
    // is reset by hand at the end.
    zentho::controller::LayoutController::uiBuilder =
        std::make_shared<platform::LayoutLoader>(std::make_shared<zentho::media::AssetMediator>());

    auto picture = platform::TextureLoader::load(argv[2]);
    if (!picture) {
        std::fprintf(stderr, "cannot read the picture %s\n", argv[2]);
        return 1;
    }
    // The battle's layers: map, units on it, back layer, touch layer, then the HUD view on top.
    auto root = std::make_shared<platform::Sprite>();
    auto map = std::make_shared<platform::Sprite>();
    // The picture is the map sprite's first child, so units added to the same sprite later stand
    // on top of it.
    map->addChild(std::make_shared<platform::Image>(platform::Texture::fromSource(picture)));
    auto backLayer = std::make_shared<platform::Sprite>();
    auto touchLayer = zentho::utils::DisplayUtils::createFullscreenTouchable();
    auto layout = std::make_shared<zentho::controller::LayoutController>(
        "screens/layouts/StateGame.json", zentho::controller::LayoutController::Callbacks{});
    // The layout is initialised before its view is added to the root and before the HUD looks for
    // components in it.
    layout->init();
    root->addChild(map);
    root->addChild(backLayer);
    root->addChild(touchLayer);
    root->addChild(layout->get_view());
    app->setRoot(root);
    // Made before the first request is sent, since the bus can only deliver to a HUD that already
    // exists.
    GameUIController hud(touchLayer, backLayer, layout);

    std::vector<std::shared_ptr<Unit>> units;
    // The order matters: the first unit takes the damage number further down and the others become
    // the targets.
    for (auto [kind, colour, left, x, y] : {std::tuple{"SOLDIER", "blue", false, 300.0, 300.0},
                                            std::tuple{"BARBARIAN", "red", true, 430.0, 250.0},
                                            std::tuple{"PEASANT", "red", true, 470.0, 330.0}})
        if (auto u = unitAt(kind, colour, left, x, y)) {
            map->addChild(u);
            // The map draws the units, while this list supplies the pointers for the target
            // markers and is used to destroy them at the end.
            units.push_back(u);
        }

    double clock = 0;
    int written = 0;
    // Takes a moment counted from the start, not a duration: going from 0.9 to 2.5 runs about 96
    // frames. A moment already passed runs none.
    auto runUntil = [&](double t) {
        for (; clock < t; clock += 1.0 / 60) {
            // The armatures' clock does not move by itself, so it is stepped by the same 1/60 s as
            // each frame to keep the units' animation in pace with the HUD.
            zentho::skeletal::animation::WorldClock::clock().advanceTime(1.0 / 60);
            app->runFrame();
        }
    };
    // Only pictures that were really saved are counted, and the exit code depends on that count.
    auto shot = [&](const char* name) {
        const auto file = (out / name).string();
        if (app->saveScreenshot(file)) {
            std::printf("%s\n", file.c_str());
            ++written;
        }
    };

    // The battle's set-up, then its first turn with the player's buttons on.
    GameUIEvent overlay(GameUIEvent::ACTIVATE_OVERLAY);
    send(overlay);
    // A time of 0 puts the panels away at once, so none of them is seen sliding out in the first
    // picture.
    panel(UIComponent::LOWER_BUTTON_PANEL, false, UIHideDirection::BOTTOM, 0);
    panel(UIComponent::TEXT_PANEL, false, UIHideDirection::TOP, 0);
    panel(UIComponent::EXPLORE_PANEL, false, UIHideDirection::LEFT, 0, 0.7, false);
    panel(UIComponent::DEPLOY_PANEL, false, UIHideDirection::RIGHT, 0, 0.7, false);
    GameUIEvent banner(GameUIEvent::SHOW_TURN_MESSAGE, std::nullopt, false, 1);
    send(banner);
    GameUIEvent buttonsOn(GameUIEvent::ACTIVATE_ALL_BUTTONS);
    send(buttonsOn);
    // The slide is given 1.5 s from moment 0, so the picture at 0.9 catches the panel still on its
    // way in.
    panel(UIComponent::LOWER_BUTTON_PANEL, true, UIHideDirection::BOTTOM, 1.5);
    // Written straight into the text field, since no battle is running to supply the points. A
    // missing field is passed over.
    if (auto points = std::dynamic_pointer_cast<platform::TextField>(
            hud.getComponentForId(UIComponent::TEXT_DEPLOY_POINTS)))
        points->setText("5");
    runUntil(0.9);
    shot("hud_turn_start.png");

    runUntil(2.5);
    GameUIMessageEvent message("Building captured, Deploy Points available!", 2);
    send(message);
    runUntil(3.0);
    shot("hud_message.png");

    // Leaves 2.5 s after the message picture, so that the message does not run into the next one.
    runUntil(5.5);
    std::vector<Unit*> targets;
    // Starts at 1 to leave out the first unit. The raw pointers stay valid because the units list
    // holds the units until main ends.
    for (std::size_t i = 1; i < units.size(); ++i)
        targets.push_back(units[i].get());
    GameUIMultiSfxEvent showTargets(GameUIMultiSfxEvent::SHOW_TARGETS, targets);
    send(showTargets);
    // The damage number is asked of the HUD directly, not through the bus. The check covers a
    // table that gave no units at all.
    if (!units.empty()) hud.showDamage(*units.front(), -3);
    // The panel gets 1 s from 5.5, so the picture at 6.3 comes 0.2 s before the end of its slide.
    panel(UIComponent::EXPLORE_PANEL, true, UIHideDirection::LEFT, 1, 0.7, false);
    runUntil(6.3);
    shot("hud_targets.png");

    // The markers and the explore panel are taken back before the computer's turn, or they would
    // still be in its picture.
    GameUIMultiSfxEvent hideTargets(GameUIMultiSfxEvent::HIDE_TARGETS);
    send(hideTargets);
    panel(UIComponent::EXPLORE_PANEL, false, UIHideDirection::LEFT, 1, 0.7, false);
    GameUIEvent buttonsOff(GameUIEvent::DEACTIVATE_ALL_BUTTONS);
    send(buttonsOff);
    panel(UIComponent::LOWER_BUTTON_PANEL, false, UIHideDirection::BOTTOM, 1.5);
    GameUIEvent round(GameUIEvent::SHOW_TURN_MESSAGE, std::nullopt, false, 12);
    send(round);
    runUntil(7.2);
    shot("hud_computer_turn.png");

    // Leaves 2.8 s after the last picture for the turn message to go before the tutorial panel
    // comes in.
    runUntil(10);
    panel(UIComponent::TEXT_PANEL, true, UIHideDirection::TOP, 1.5);
    panel(UIComponent::LOWER_BUTTON_PANEL, true, UIHideDirection::BOTTOM, 1.5);
    send(buttonsOn);
    if (auto text =
            std::dynamic_pointer_cast<platform::TextField>(hud.getComponentForId(UIComponent::TUTORIAL_TEXT)))
        text->setText("Tap one of your units to see how far it can march this turn.");
    // Both panels are given 1.5 s from 10, so they have been at rest for 0.5 s when this picture
    // is taken.
    runUntil(12);
    shot("hud_tutorial.png");

    // The HUD was handed raw pointers to the units, so it is destroyed before they are.
    hud.destroy();
    for (auto& u : units)
        u->destroy();
    zentho::controller::LayoutController::uiBuilder.reset();
    // The 5 is the number of shot() calls above, so adding or removing a picture means changing it
    // here too.
    return written == 5 ? 0 : 1;
}
