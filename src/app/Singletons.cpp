/*
 * Clears the process-wide state in one fixed sequence, starting with the campaign model and ending
 * with the shared services, the interface builder and the pause state. It takes no arguments and
 * keeps nothing, so references to any of these objects must not be used after it.
 */
#include "app/Singletons.h"

#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/ScenariosConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/idle/resources/IdleStrategicResource.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/settings/StaticSettings.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "platform/RecordRegistry.h"
#include "platform/text/BitmapFont.h"
#include "platform/tween/Tweener.h"
#include "zentho/controller/LayoutController.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/media/GameAssetsManager.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/statelib/State.h"

namespace app {

void resetSingletons() {
    using namespace currentGame;
    // The factions go first because the campaign model unregisters from the event bus and the
    // tweener, which are reset further down. Moving either of those above this line would take
    // them away while the model still needs them.
    factions::FactionsManager::get_instance().destroy();
    factions::FactionsManager::reset();
    provinces::ProvincesManager::reset();
    scenarios::Scenario::reset();
    idle::buildings::IdleFactory::reset();
    idle::buildings::IdleInfrastructure::reset();
    idle::resources::IdleProduct::reset();
    idle::resources::IdleResource::reset();
    idle::resources::IdleStrategicResource::reset();
    mapElements::units::UnitFactory::reset();
    config::ScenariosConfig::reset();
    config::UnitsConfig::reset();
    config::IdleResourcesConfig::reset();
    events::MainEventDispatcher::reset();
    tutorial::TutorialManager::reset();
    settings::StaticSettings::reset();
    platform::Tweener::reset();
    platform::RecordRegistry::reset();
    platform::FontRegistry::reset();
    zentho::facades::AnalyticsFacade::reset();
    zentho::gamestate::GameStateManager::resetInstance();
    zentho::media::GameAssetsManager::reset();
    zentho::skeletal::factorys::ArmatureManager::reset();
    // The builder is a static member of the controller, not an instance of its own, so it is
    // cleared directly.
    zentho::controller::LayoutController::uiBuilder.reset();
    zentho::statelib::State::resetPause();
}

} // namespace app
