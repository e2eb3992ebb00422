#include "app/GameRoot.h"

#include "app/DeploymentSettings.h"
#include "app/StateBoot.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/media/SoundSettings.h"
#include "currentGame/powerups/PowerUpManager.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/StateStrategicMap.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/notifications/DesktopNotifications.h"
#include "zentho/facades/AdsFacade.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/facades/LocalNotificationsFacade.h"
#include "zentho/facades/ShareFacade.h"

namespace app {

namespace {
std::weak_ptr<GameRoot>& instanceSlot() {
    static std::weak_ptr<GameRoot> instance;
    return instance;
}
} // namespace

GameRoot::GameRoot() = default;
GameRoot::~GameRoot() = default;

std::shared_ptr<GameRoot> GameRoot::get_instance() {
    return instanceSlot().lock();
}

void GameRoot::start(platform::Stage& stage, platform::FrameClock& frameClock) {
    auto self = std::static_pointer_cast<GameRoot>(shared_from_this());
    instanceSlot() = self;
    using namespace zentho::facades;
    stage.setColor(0x000000);
    ShareFacade::get_instance().init();
    // Before the saved game is read: reading its settings sets the sound player's switches.
    currentGame::media::connectSoundToGameRecord();
    // A pending battle or an invasion at start-up opens the battle screen.
    currentGame::states::StateGame::installAsBattleScreen();
    // The campaign simulation opens the campaign map above itself and fights its defences there.
    currentGame::states::StateStrategicMap::installAsMapScreen();
    _stateManager = std::make_unique<zentho::statelib::StateManager>(this);
    _stateManager->init(std::make_shared<StateBoot>(), std::make_shared<currentGame::gamestate::GameState>());
    _stateManager->addAlwaysUpdatable(currentGame::powerups::PowerUpManager::get_shared());
    currentGame::tutorial::TutorialManager::get_instance().init(self);
    // Input already arrives as touch points: the mouse is touch 0.
    const auto settings = DeploymentSettings::fromEnvironment();
    AnalyticsFacade::get_instance().init(settings.analyticsPropertyId, settings.analyticsSiteAddress);
    AdsFacade::get_instance().config(60, 2);
    // The desktop's device services: notifications kept in a file, shown while the game runs.
    LocalNotificationsFacade::setDevice(platform::DesktopNotifications::createForDesktop());
    LocalNotificationsFacade::get_instance().init();
    frameClock.add(self);
}

void GameRoot::advanceTime(double) {
    if (!_stateManager) return;
    // Sound completions and due notifications are handed to the game here, between two frames.
    platform::audio::AudioSystem::pump();
    zentho::facades::LocalNotificationsFacade::get_instance().update();
    _stateManager->update();
    _stateManager->paint();
}

} // namespace app
