/*
 * Shows the campaign map and turns taps and campaign events into arrows, battles and changes of
 * screen. init builds the layers and the map armature, then the parts of each province, and keeps
 * their controllers in maps keyed by province id, or by a pair of ids for the arrows. Bus events
 * then repaint owners, switch arrows and mark the province under attack, while a tap first selects
 * a province and a second one acts on it. The attackable provinces, the marked province and the
 * selection in the tooltip together decide what a tap may do. destroy cancels the timed calls
 * before it takes the controllers apart, because those calls use them.
 */
#include "currentGame/states/StateStrategicMap.h"

#include "app/DEF.h"
#include "app/StateInitScenario.h"
#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/ai/strategic/ProvinceConqueredEvent.h"
#include "currentGame/ai/strategic/StrategicAttackEndedEvent.h"
#include "currentGame/ai/strategic/StrategicAttackEvent.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/factions/info/utils/StrategicInfoUtils.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/media/MediaPlayer.h"
#include "currentGame/provinces/Gateway.h"
#include "currentGame/provinces/Province.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/settings/StaticSettings.h"
#include "currentGame/sfx/CastleActivity.h"
#include "currentGame/sfx/SfxSprite.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/StateStrategicBackground.h"
#include "currentGame/states/controllers/stateStrategicMap/MapArrowArmatureController.h"
#include "currentGame/states/controllers/stateStrategicMap/ProvinceArmatureController.h"
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_MemberDetailTooltipController.h"
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_ProvinceName.h"
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_ProvinceResources.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "currentGame/tutorial/TutorialStepEvent.h"
#include "currentGame/ui/events/UIFlowEvent.h"
#include "platform/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/media/GameAssetsManager.h"
#include "zentho/skeletal/Bone.h"
#include "zentho/skeletal/animation/WorldClock.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/utils/ActionTimerComponent.h"
#include "zentho/utils/DisplayUtils.h"

#include <algorithm>
#include <cmath>

namespace currentGame::states {

using controllers::stateStrategicMap::MapArrowArmatureController;
using controllers::stateStrategicMap::ProvinceArmatureController;
using controllers::stateStrategicMap::StateStrategicMap_MemberDetailTooltipController;
using controllers::stateStrategicMap::StateStrategicMap_ProvinceName;
using controllers::stateStrategicMap::StateStrategicMap_ProvinceResources;
using factions::events::FactionMemberEvent;
using tutorial::TutorialStepEvent;
using zentho::skeletal::animation::WorldClock;
using zentho::utils::DisplayUtils;

namespace {

events::MainEventDispatcher& bus() {
    return events::MainEventDispatcher::get_instance();
}

provinces::ProvincesManager& provinceRegistry() {
    return provinces::ProvincesManager::get_instance();
}

// The key has a direction: "P1-P2" is the arrow from P1 to P2, and "P2-P1" is a different one.
std::string arrowKey(const std::string& from, const std::string& to) {
    return from + "-" + to;
}

void sendText(factions::FactionMember* from, const std::string& text) {
    events::TextMessageEvent message(from, text);
    bus().dispatchEvent(message);
}

} // namespace

StateStrategicMap::StateStrategicMap(Member* player, scenarios::Scenario* scenario, bool showSummary)
    : LayoutState(LAYOUT, {{"SettingsButton", [](platform::Event&) {}},
                           {"ShareButton",
                            [](platform::Event&) {
                                zentho::facades::AnalyticsFacade::get_instance().trackPageView("ShareButton");
                            }},
                           {"FastTimerButton", [](platform::Event&) {}}}),
      _player(player), _scenario(scenario), _showSummary(showSummary) {
    // The campaign music decodes on a worker while the map is built.
    media::MediaPlayer::get_instance().prepare(MUSIC);
}

StateStrategicMap::~StateStrategicMap() {
    // Nothing this screen started may run after it, even without a destroy.
    _loadingFade.cancel();
    _tutorialEnd.cancel();
    for (auto& call : _arrowHides)
        call.cancel();
    _touches.cancel();
}

// Has to run before the campaign state's first update, since that state asks for a map screen once
// and then goes on without one.
void StateStrategicMap::installAsMapScreen() {
    StateStrategicBackground::setMapScreen(
        {[](Member* player, scenarios::Scenario* scenario, bool showSummary) -> zentho::statelib::StatePtr {
             return std::make_shared<StateStrategicMap>(player, scenario, showSummary);
         },
         [](zentho::statelib::State& map, Member* player, Member* attacker, Member* defender,
            const std::string& provinceId) {
             // The hook receives a plain state; one that is not this map is ignored.
             if (auto* screen = dynamic_cast<StateStrategicMap*>(&map))
                 screen->gotoTacticaBattle(player, {attacker}, {defender}, provinceId);
         }});
}

// Leaves out members without strategic info or a director, so the callers follow both pointers
// untested.
std::vector<factions::FactionMember*> StateStrategicMap::computerMembers() const {
    std::vector<Member*> members;
    for (auto* member : factions::FactionsManager::get_instance().getAllMembers())
        if (member->cpuControlled && member->strategicInfo && member->strategicInfo->aiDirector)
            members.push_back(member);
    return members;
}

// The test of _player matters: without a player, a province nobody holds would compare null with
// null and count as owned.
bool StateStrategicMap::playerOwns(const std::string& provinceId) const {
    return _player && provinceRegistry().getOwner(provinceId) == _player;
}

// Building the map.

void StateStrategicMap::init(std::shared_ptr<platform::DisplayObjectContainer> container) {
    LayoutState::init(std::move(container));
    _bus += bus().addEventListener(FactionMemberEvent::EVENT_FACTION_MEMBER_WON_ALL_PROVINCES, this,
                                   &StateStrategicMap::onGameWon);
    _continueUpdatingWhileInStack = true;
    // The layers come before the map and the provinces, since both add their displays to them.
    buildLayers();
    buildMap();
    // Added after the layers, the touch surface lies above them and takes the taps for the whole
    // map; which province was meant is worked out from the coordinates.
    _touchOverlay = DisplayUtils::createFullscreenTouchable();
    _touches = _touchOverlay->addEventListener(platform::TouchEvent::TOUCH, this,
                                               &StateStrategicMap::onClickOverProvinces);
    _container->addChild(_touchOverlay);
    // toggleArrows and the tap handler read this list, so it is filled before the listeners are
    // added; updateProvinces renews it later.
    if (_player) _attackableProvinces = factions::StrategicInfoUtils::getAttackableProvinces(*_player);
    for (auto* province : provinceRegistry().allProvincesIterator())
        buildProvince(*province);

    const auto view = get__uiView();
    if (_parent) {
        // Beneath the layout's view: the buttons lie above the map.
        const int at = view ? _parent->getChildIndex(view.get()) : -1;
        // Inserting at the view's own index moves the view up by one: with the view at 2, the map
        // takes 2 and the view goes to 3. Without a view among the children the map is added on
        // top.
        _parent->addChildAt(_container, at >= 0 ? at : _parent->numChildren());
    }
    // Without this texture _blackCanvas stays null, and show then enables the buttons at once and
    // skips the fade.
    if (auto loading = zentho::media::GameAssetsManager::get_instance().getTexture("loadingScreen")) {
        _blackCanvas = std::make_shared<platform::Image>(std::move(loading));
        _blackCanvas->setTouchable(false);
        if (view) view->addChild(_blackCanvas);
    }
    // onClickOverProvinces uses the tooltip without testing it, so it has to exist before the
    // first tap.
    _memberDetailTooltipController = std::make_unique<StateStrategicMap_MemberDetailTooltipController>();
    _memberDetailTooltipController->init();
    _memberDetailTooltipController->get_view()->setVisible(false);
    if (view) view->addChild(_memberDetailTooltipController->get_view());

    // Comes after the building, because the handlers look up the controllers and arrows created
    // above.
    listen();
    for (auto* member : computerMembers())
        member->strategicInfo->aiDirector->resume();
    media::MediaPlayer::get_instance().play(MUSIC, true);
    // The arrows and their sound come with the attack allowed again, 3 s from now.
    if (_player && _player->strategicInfo) _player->strategicInfo->postponeAttack(ARROWS_DELAY);
}

// Creates the four layers in drawing order, the map at the bottom and the effects on top, so that
// battle icons cover names and resources.
void StateStrategicMap::buildLayers() {
    _container = std::make_shared<platform::Sprite>();
    _mapContainer = std::make_shared<platform::Sprite>();
    _mapInfoContainer = std::make_shared<platform::Sprite>();
    _mapTextsContainer = std::make_shared<platform::Sprite>();
    _mapFXContainer = std::make_shared<platform::Sprite>();
    for (const auto& layer : {_mapContainer, _mapInfoContainer, _mapTextsContainer, _mapFXContainer})
        _container->addChild(layer);
    // The touch catcher alone takes taps; nothing on the layers answers them.
    _mapContainer->setTouchable(false);
    _mapInfoContainer->setTouchable(false);
    _mapTextsContainer->setTouchable(false);
    _mapFXContainer->setTouchable(false);
}

// Any failure here leaves _provincesArmature null. provincePart then returns null for each
// province, so no castle is built, while the rest of the screen still works.
void StateStrategicMap::buildMap() {
    const std::string name = _scenario ? _scenario->mapArmature : std::string();
    _mapArmature = zentho::skeletal::factorys::ArmatureManager::get_instance().buildArmature(name);
    if (!_mapArmature) {
        platform::trace("StateStrategicMap: no map armature \"" + name +
                        "\" in the skeleton sets; the campaign map shows no provinces");
        return;
    }
    _mapArmature->animation().stop();
    const auto& display = _mapArmature->display();
    display->setPosition(app::DEF::SCREEN_WIDTH / 2.0, app::DEF::SCREEN_HEIGHT / 2.0);
    display->setTouchable(false);
    _mapContainer->addChild(display);
    auto* provinces = _mapArmature->getBone("Provinces");
    _provincesArmature = provinces ? provinces->childArmature() : nullptr;
    if (!_provincesArmature)
        platform::trace("StateStrategicMap: the map armature \"" + name +
                        "\" has no bone \"Provinces\" showing an armature; the map shows no provinces");
}

// Stays silent when there is no provinces armature at all, since buildMap has already traced that;
// otherwise each province would repeat the message.
zentho::skeletal::ArmaturePtr StateStrategicMap::provincePart(const std::string& provinceId,
                                                              const std::string& bone) const {
    auto* found = _provincesArmature ? _provincesArmature->getBone(bone) : nullptr;
    auto part = found ? found->childArmature() : nullptr;
    if (!part && _provincesArmature)
        platform::trace("StateStrategicMap: province " + provinceId + " has no bone \"" + bone +
                        "\" showing an armature in " + _mapArmature->name + "; that part is left out");
    return part;
}

// Unlike provincePart, this asks for the bone's display and needs no armature on it: the result
// marks a place for something else.
platform::DisplayObjectPtr StateStrategicMap::provinceAnchor(const std::string& provinceId,
                                                             const std::string& bone) const {
    auto* found = _provincesArmature ? _provincesArmature->getBone(bone) : nullptr;
    auto anchor = found ? found->display() : nullptr;
    if (!anchor && _provincesArmature)
        platform::trace("StateStrategicMap: province " + provinceId + " has no bone \"" + bone + "\" in " +
                        _mapArmature->name + "; what it places is left out");
    return anchor;
}

// Collects the parts of one province by bone name. For "P1" these are "P1", "P1Activity",
// "P1Info", "P1Arrows" and "P1Gateway". The castle alone is required; any other missing part is
// left out and the rest is still built.
void StateStrategicMap::buildProvince(const provinces::Province& province) {
    const std::string& id = province.id;
    auto castle = provincePart(id, id);
    if (!castle) return; // traced: a province without a castle is neither drawn nor tapped

    if (auto anchor = provinceAnchor(id, id + "Activity")) {
        auto activity = std::make_shared<sfx::CastleActivity>();
        // The anchor lives in the armature's coordinates and the gauge in those of the effects
        // layer, so its placement is converted between the two.
        DisplayUtils::assignLocalToLocal(*anchor, *_mapFXContainer, *activity);
        _mapFXContainer->addChild(activity);
        _castleActivity[id] = std::move(activity);
    }
    if (auto anchor = provinceAnchor(id, id + "Info")) {
        auto resources = std::make_unique<StateStrategicMap_ProvinceResources>();
        // The same anchor places both the resources and the name, but it is converted separately
        // for each, because they lie on different layers.
        resources->update(province, DisplayUtils::localToLocal(*anchor, *_mapInfoContainer));
        _mapInfoContainer->addChild(resources->get_view());
        _provinceResources.push_back(std::move(resources));
        auto label = std::make_unique<StateStrategicMap_ProvinceName>();
        label->update(province, DisplayUtils::localToLocal(*anchor, *_mapTextsContainer));
        _mapTextsContainer->addChild(label->get_view());
        _provinceNames.push_back(std::move(label));
    }
    if (auto arrows = provincePart(id, id + "Arrows")) {
        arrows->display()->setTouchable(false);
        for (const auto& neighbour : province.getNeighbours()) {
            auto* bone = neighbour.empty() ? nullptr : arrows->getBone(neighbour);
            auto arrow = bone ? bone->childArmature() : nullptr;
            if (!arrow) {
                platform::trace("StateStrategicMap: province " + id + " has no arrow toward \"" + neighbour +
                                "\" in " + _mapArmature->name + "; that way is shown without one");
                // No controller is stored for this direction, and the later lookups treat a
                // missing key as an arrow that is not there.
                continue;
            }
            _mapArrowControllers[arrowKey(id, neighbour)] =
                std::make_unique<MapArrowArmatureController>(arrow);
        }
    }
    // From here on castleOf finds the province, which is what makes it answer taps.
    _provinceControllers[id] = std::make_unique<ProvinceArmatureController>(castle);
    if ((id == "P1" || id == "P2") && _scenario && _scenario->id == scenarios::Scenario::TUTORIAL) {
        auto& tutorial = tutorial::TutorialManager::get_instance();
        // The tutorial gets the screen position of a point 20 units along y in the castle's own
        // space, so the castle has to be in place already.
        if (tutorial.get_started())
            tutorial.registerCoordinate(id == "P1" ? tutorial::TutorialCoordinate::FIRST_CASTLE
                                                   : tutorial::TutorialCoordinate::SECOND_CASTLE,
                                        castle->display()->localToGlobal({0, 20}));
    }
    buildGateway(province);
}

// Shows a gateway if the province names a target, the player owns it and the target can be
// reached; otherwise it is hidden or, when the armature is missing, traced. _provincesArmature
// must not be null, which buildProvince ensures by returning early without a castle.
void StateStrategicMap::buildGateway(const provinces::Province& province) {
    const std::string bone = province.id + "Gateway";
    auto* found = _provincesArmature->getBone(bone);
    auto gateway = found ? found->childArmature() : nullptr;
    if (province.gatewayTo.empty()) {
        if (gateway) gateway->display()->setVisible(false);
        return;
    }
    if (!gateway) {
        platform::trace("StateStrategicMap: province " + province.id + " leads to " + province.gatewayTo +
                        " but " + _mapArmature->name + " has no bone \"" + bone +
                        "\" showing an armature; the gateway is left out");
        return;
    }
    // Ownership is read while the map is being built, so this reflects the owner at that moment.
    if (!playerOwns(province.id)) {
        gateway->display()->setVisible(false);
        return;
    }
    gateway->display()->setVisible(true);
    auto shown = std::make_unique<provinces::Gateway>(gateway, province.gatewayTo);
    if (!shown->leadsSomewhere()) {
        gateway->display()->setVisible(false);
        // The new object is dropped with this return and does not reach _gateways, so taps there
        // do not lead anywhere.
        return;
    }
    _gateways.push_back(std::move(shown));
    if (province.gatewayTo == scenarios::Scenario::TUTORIAL && _scenario &&
        _scenario->id == scenarios::Scenario::TUTORIAL)
        TutorialStepEvent::send(TutorialStepEvent::STEP_MAIN_GATEWAY_OPENED);
}

// The subscriptions are gathered in _bus, so that the one cancelAll in destroy ends them together.
void StateStrategicMap::listen() {
    using ai::strategic::AIDirector;
    _bus += bus().addEventListener(AIDirector::EVENT_STRATEGIC_ATTACK, this,
                                   &StateStrategicMap::onProvinceAttacked);
    _bus += bus().addEventListener(AIDirector::EVENT_PROVINCE_CONQUERED, this,
                                   &StateStrategicMap::onProvinceConquered);
    _bus += bus().addEventListener(AIDirector::EVENT_STRATEGIC_ATTACK_ENDED, this,
                                   &StateStrategicMap::onProvinceAttackEnded);
    _bus += bus().addEventListener(FactionMemberEvent::EVENT_FACTION_MEMBER_CAN_ATTACK, this,
                                   &StateStrategicMap::onCanAttack);
    _bus += bus().addEventListener(FactionMemberEvent::EVENT_FACTION_MEMBER_CANNOT_ATTACK, this,
                                   &StateStrategicMap::onCannotAttack);
    _bus += bus().addEventListener(ui::events::UIFlowEvent::EVENT_SHOW_IDLE_TECH_TREE, this,
                                   &StateStrategicMap::onIdleButton);
}

// Showing and hiding.

void StateStrategicMap::show() {
    State::show();
    for (auto* member : computerMembers())
        member->strategicInfo->aiDirector->resume();
    if (_scenario && _scenario->id == scenarios::Scenario::TUTORIAL) {
        // A static flag that outlasts this screen; show sets it once P5 is held and does not clear
        // it.
        if (playerOwns("P5")) settings::StaticSettings::AI_CAN_ATTACK = true;
        if (playerOwns("P2")) {
            TutorialStepEvent::send(TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP_WITH_P2);
            // Showing the map again restarts the wait, so STEP_END is sent once, counted from the
            // latest show, and not once per show.
            _tutorialEnd.cancel();
            _tutorialEnd = platform::Tweener::instance().delayedCall(
                TUTORIAL_END_DELAY, [] { TutorialStepEvent::send(TutorialStepEvent::STEP_END); });
        } else {
            TutorialStepEvent::send(TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP);
        }
    }
    _active = true;
    // The test for an active fade keeps a second show from starting another fade over the one
    // still running.
    if (_blackCanvas && !_loadingFade.active())
        _loadingFade =
            platform::Tweener::instance().to(_blackCanvas, LOADING_FADE_SECONDS, {{"alpha", 0}},
                                             platform::TweenOptions().then([this] { onLoadingFaded(); }));
    _exitForm = CONTINUE;
    // The exit form and next state of an earlier leave are cleared, or the map could leave again
    // as soon as it is shown.
    _nextState.reset();
    // Provinces may have changed hands while the map was hidden, so colours and attackable
    // provinces are worked out afresh.
    updateProvinces();
    if (!_blackCanvas) changeUIVisibility(true);
}

// Ends the loading phase. With _blackCanvas null, later calls of show skip the fade and turn the
// buttons on directly.
void StateStrategicMap::onLoadingFaded() {
    if (_blackCanvas) _blackCanvas->removeFromParent();
    _blackCanvas.reset();
    changeUIVisibility(true);
    _showSummary = false;
}

void StateStrategicMap::hide() {
    State::hide();
    _active = false;
    _exitForm = CONTINUE;
    _nextState.reset();
    changeUIVisibility(false);
}

// The touch surface is a child of _container, so switching the container's touch off also stops
// taps on provinces. A button the layout lacks is skipped.
void StateStrategicMap::changeUIVisibility(bool visible) {
    if (_container) _container->setTouchable(visible);
    for (const char* name : {"SettingsButton", "ShareButton"})
        if (auto button = findChild(name)) button->setVisible(visible);
}

// The frame.

int StateStrategicMap::update() {
    if (_inPause || gameController::GameController::get_instance().get_paused()) return CONTINUE;
    if (_player && _player->strategicInfo) {
        auto& timer = _player->strategicInfo->get_actionTimer();
        // A due timer reads complete until the campaign starts a new period.
        if (timer.isDue()) timer.stop();
    }
    // The gauges scan the neighbours of the provinces, so they are refreshed once in
    // ACTIVITY_PERIOD updates and not in each frame.
    if (_tick % ACTIVITY_PERIOD == 0) updateCastleActivity();
    ++_tick;
    return LayoutState::update();
}

// Brings the attackable list and the castle colours in line with the current owners; both depend
// on ownership and have to be renewed together.
void StateStrategicMap::updateProvinces() {
    if (_player) _attackableProvinces = factions::StrategicInfoUtils::getAttackableProvinces(*_player);
    auto& registry = provinceRegistry();
    for (auto& [id, castle] : _provinceControllers) {
        auto* owner = registry.getOwner(id);
        // A province nobody holds stands in grey.
        castle->setColor(owner ? owner->color : std::string("neutral"), owner && owner == _player);
    }
}

// Gives a gauge a value above zero only where the province borders on another owner, so provinces
// deep inside a realm stay quiet. The value follows the owner's action timer, and the same owner's
// border provinces therefore show the same level.
void StateStrategicMap::updateCastleActivity() {
    auto& registry = provinceRegistry();
    for (auto& [id, gauge] : _castleActivity) {
        auto* owner = registry.getOwner(id);
        int target = 0;
        const auto* province = registry.getProvinceById(id);
        if (owner && owner->strategicInfo && province) {
            const auto& neighbours = province->getNeighbours();
            // A neighbour that nobody holds counts as foreign, while an id unknown to the registry
            // is passed over.
            const bool border = std::any_of(neighbours.begin(), neighbours.end(), [&](const std::string& n) {
                return registry.getProvinceById(n) && registry.getOwner(n) != owner;
            });
            if (border) {
                const double progress = owner->strategicInfo->get_actionTimer().get_progress();
                // Rounding up makes the slightest progress visible: if the maximum were 5, a
                // progress of 0.01 would give 1 and 0.41 would give 3. The clamp holds a progress
                // beyond the range within the gauge's limits.
                target = std::clamp(static_cast<int>(std::ceil(progress * sfx::CastleActivity::MAX_ACTIVITY)),
                                    0, sfx::CastleActivity::MAX_ACTIVITY);
            }
        }
        gauge->adjustActivity(target);
    }
}

// Attacks.

void StateStrategicMap::toggleArrows(bool on) {
    auto& registry = provinceRegistry();
    for (auto* province : registry.allProvincesIterator()) {
        if (!playerOwns(province->id)) continue;
        // Hiding goes through all neighbours and not the attackable list, because that list may
        // have changed since the arrows were shown and an old arrow would then stay.
        const auto& targets = on ? _attackableProvinces : province->getNeighbours();
        for (const auto& target : targets) {
            auto arrow = _mapArrowControllers.find(arrowKey(province->id, target));
            // The attackable list is for the player's whole realm, so many of its targets do not
            // border on this province. Those pairs have no arrow and are skipped.
            if (arrow == _mapArrowControllers.end()) continue;
            auto castle = _provinceControllers.find(target);
            if (on) {
                arrow->second->show();
                if (castle != _provinceControllers.end()) castle->second->showBorder();
            } else {
                arrow->second->hide();
                if (castle != _provinceControllers.end()) castle->second->hideBorder();
            }
        }
    }
}

void StateStrategicMap::activateAttack() {
    toggleArrows(true);
    media::MediaPlayer::get_instance().play("SND_CAN_ATTACK");
}

void StateStrategicMap::deactivateAttack() {
    // No sound here: the counterpart above plays one because it tells the player that an attack is
    // possible again.
    toggleArrows(false);
}

void StateStrategicMap::onCanAttack(platform::Event&) {
    // An attack on the player that the campaign dropped ends with no word but this one: its
    // province would otherwise stay marked, its taps ignored, for as long as the map lives.
    if (_provinceUnderAttack && playerOwns(*_provinceUnderAttack)) clearProvinceUnderAttack();
    activateAttack();
}

void StateStrategicMap::onCannotAttack(platform::Event&) {
    deactivateAttack();
}

// Provinces without a button armature are passed over silently, so callers need not know which
// ones have it.
void StateStrategicMap::playButton(const std::string& provinceId, const std::string& movement) const {
    auto* bone = _provincesArmature ? _provincesArmature->getBone(provinceId + "Button") : nullptr;
    if (auto button = bone ? bone->childArmature() : nullptr) button->animation().gotoAndPlay(movement);
}

// Marks the target in three ways: its button plays "over", the attacker's arrows toward it show
// for a while, and a battle icon stands on it. The stored id makes taps on the province go
// unanswered until the attack ends.
void StateStrategicMap::onProvinceAttacked(ai::strategic::StrategicAttackEvent& event) {
    // Comes first, so that it cannot hide an arrow shown further down.
    deactivateAttack();
    const std::string target = event.provinceId;
    playButton(target, "over");
    _provinceUnderAttack = target;
    // Raw pointers into _mapArrowControllers. They hold until the delayed hide runs, because that
    // map is emptied in destroy, which cancels the pending calls beforehand.
    std::vector<MapArrowArmatureController*> shown;
    if (event.attacker && event.attacker->strategicInfo)
        for (const auto& from : event.attacker->strategicInfo->get_provinces()) {
            auto arrow = _mapArrowControllers.find(arrowKey(from, target));
            if (arrow == _mapArrowControllers.end()) continue;
            arrow->second->show();
            shown.push_back(arrow->second.get());
        }
    // Handles of calls that have run are removed, so the list holds just those that still need
    // cancelling.
    std::erase_if(_arrowHides, [](const platform::TweenHandle& call) { return !call.active(); });
    if (!shown.empty())
        _arrowHides.push_back(platform::Tweener::instance().delayedCall(ATTACK_ARROWS_SECONDS, [shown] {
            for (auto* arrow : shown)
                arrow->hide();
        }));
    // A single icon is tracked at a time, so the previous one is hidden before its handle is
    // overwritten.
    if (auto previous = _battleSfx.lock()) previous->hide();
    auto icon = std::make_shared<sfx::SfxSprite>(std::string("Sprites/UI/BattleIcon"));
    // The icon goes to the button's place, or to the castle's when there is no button. With
    // neither, it keeps its default place on the layer.
    auto* bone = _provincesArmature ? _provincesArmature->getBone(target + "Button") : nullptr;
    if (auto anchor = bone ? bone->display() : nullptr)
        DisplayUtils::assignLocalToLocal(*anchor, *_mapFXContainer, *icon);
    else if (auto castle = castleOf(target))
        DisplayUtils::assignLocalToLocal(*castle->display(), *_mapFXContainer, *icon);
    _mapFXContainer->addChild(icon);
    icon->show();
    // Held weakly: the effects layer keeps the icon alive, and lock() yields null once it is gone.
    _battleSfx = icon;
}

// Removes the mark, the button's highlight and the icon together. It may be called with nothing
// marked.
void StateStrategicMap::clearProvinceUnderAttack() {
    if (_provinceUnderAttack) playButton(*_provinceUnderAttack, "idle");
    _provinceUnderAttack.reset();
    if (auto icon = _battleSfx.lock()) icon->hide();
    _battleSfx.reset();
}

void StateStrategicMap::onProvinceAttackEnded(ai::strategic::StrategicAttackEndedEvent& event) {
    playButton(event.provinceId, "idle");
    // The mark is dropped only if it belongs to this province; with no mark set the comparison is
    // false.
    if (_provinceUnderAttack == event.provinceId) _provinceUnderAttack.reset();
    if (auto icon = _battleSfx.lock()) icon->hide();
    _battleSfx.reset();
}

void StateStrategicMap::onProvinceConquered(platform::Event&) {
    updateProvinces();
}

void StateStrategicMap::onGameWon(platform::Event&) {
    sendText(_player, "Has crushed all his opponents!");
    sendText(_player, "Conquered " + (_scenario ? _scenario->name : std::string()) + "!");
    sendText(_player, "New vardoms are waiting!");
}

// Taps.

std::optional<std::string> StateStrategicMap::determineGatewayId(double x, double y) const {
    for (const auto& gateway : _gateways) {
        auto* castle = gateway->armature ? gateway->armature->getBone("Castle") : nullptr;
        auto display = castle ? castle->display() : nullptr;
        // The bounds are compared with the tap's global coordinates. The first gateway that
        // contains the point wins.
        if (display && display->getBounds(nullptr).contains(x, y)) return gateway->gotoScenario;
    }
    return std::nullopt;
}

// Tests the castles' bounding boxes, not their outlines. Where two boxes overlap, the order of the
// registry's ids decides, and provinces without a castle are skipped.
std::optional<std::string> StateStrategicMap::determineProvinceId(double x, double y) const {
    for (const auto& id : provinceRegistry().allProvincesIds()) {
        auto castle = castleOf(id);
        if (castle && castle->display()->getBounds(nullptr).contains(x, y)) return id;
    }
    return std::nullopt;
}

// Acts when the touch begins. A tap on a new province opens its tooltip; a second tap on that same
// province opens the castle if it is the player's, or attacks it if that is allowed. Tapping P3
// twice thus first shows P3 and then starts the battle for it.
void StateStrategicMap::onClickOverProvinces(platform::TouchEvent& event) {
    if (event.phase() != platform::TouchPhase::BEGAN) return;
    const auto at = event.global();
    // Gateways are tested first, so where a gateway and a castle overlap, the gateway gets the
    // tap.
    if (auto scenario = determineGatewayId(at.x, at.y)) {
        gotoScenario(*scenario);
        return;
    }
    auto& tooltip = *_memberDetailTooltipController;
    const auto province = determineProvinceId(at.x, at.y);
    if (!province) {
        // A tap beside the provinces clears the selection, so the next tap on a province selects
        // again and does not act.
        tooltip.refresh(std::nullopt, &event);
        return;
    }
    if (province == _provinceUnderAttack) return;
    if (tooltip.get_currentProvinceId() != province) {
        tooltip.refresh(province, &event);
        return;
    }
    playButton(*province, "click");
    if (playerOwns(*province)) {
        onIdleButton(event);
        return;
    }
    // The campaign withdraws this permission while an attack is being settled, so the player
    // cannot open a second battle in that time.
    if (!_player || !_player->strategicInfo || !_player->strategicInfo->get_canAttack()) return;
    if (std::find(_attackableProvinces.begin(), _attackableProvinces.end(), *province) ==
        _attackableProvinces.end())
        return;
    // Checked last, so the message appears only for a province the player could otherwise attack
    // now.
    if (_player->strategicInfo->get_deployableUnits().empty()) {
        sendText(_player, NO_ARMY_MESSAGE);
        return;
    }
    gotoTacticaBattle(_player, {_player}, {provinceRegistry().getOwner(*province)}, *province);
}

void StateStrategicMap::onIdleButton(platform::Event&) {
    TutorialStepEvent::send(TutorialStepEvent::STEP_OPEN_CASTLE);
    // Trades places with the previous state and keeps the map, unlike the exits to a battle or
    // another scenario, which destroy it.
    set_exitForm(SWITCH_WITH_PREVIOUS);
}

// Serves both the player's own attack from a tap and the defence opened by the campaign, hence the
// separate lists for the two sides.
void StateStrategicMap::gotoTacticaBattle(Member* player, std::vector<Member*> attackers,
                                          std::vector<Member*> defenders, const std::string& provinceId) {
    if (_scenario && _scenario->id == scenarios::Scenario::TUTORIAL && provinceId == "P2")
        TutorialStepEvent::send(TutorialStepEvent::STEP_ATTACK_P2);
    // The next state is set before the exit form, so that the exit finds it in place.
    set_nextState(
        std::make_shared<StateGame>(player, std::move(attackers), std::move(defenders), provinceId));
    set_exitForm(NEXT_AND_DESTROY);
}

void StateStrategicMap::gotoScenario(const std::string& scenarioId) {
    // The store holds this campaign before the next scenario reads it back.
    factions::FactionsManager::get_instance().saveAllStrategicInfos();
    zentho::gamestate::GameStateManager::get_instance().save();
    set_nextState(std::make_shared<app::StateInitScenario>(scenarioId));
    set_exitForm(NEXT_AND_DESTROY);
}

// Lookups.

zentho::skeletal::ArmaturePtr StateStrategicMap::castleOf(const std::string& provinceId) const {
    // Null means that the province was not drawn; the tap search relies on this to skip it.
    auto found = _provinceControllers.find(provinceId);
    return found == _provinceControllers.end() ? nullptr : found->second->get_armature();
}

zentho::skeletal::ArmaturePtr StateStrategicMap::arrowOf(const std::string& from,
                                                         const std::string& to) const {
    auto found = _mapArrowControllers.find(arrowKey(from, to));
    return found == _mapArrowControllers.end() ? nullptr : found->second->get_armature();
}

// The pointer returned still belongs to _castleActivity and is valid until destroy clears that
// map.
const sfx::CastleActivity* StateStrategicMap::activityOf(const std::string& provinceId) const {
    auto found = _castleActivity.find(provinceId);
    return found == _castleActivity.end() ? nullptr : found->second.get();
}

// Leaving.

void StateStrategicMap::destroy() {
    // The timed calls go first, since they reach for the loading picture and the arrow controllers
    // that are released below.
    _loadingFade.cancel();
    _tutorialEnd.cancel();
    for (auto& call : _arrowHides)
        call.cancel();
    _arrowHides.clear();
    LayoutState::destroy();
    media::MediaPlayer::get_instance().fadeOutAndStop(MUSIC, MUSIC_FADE_SECONDS);
    _touches.cancel();
    for (auto& [id, gauge] : _castleActivity)
        gauge->destroy();
    _castleActivity.clear();
    if (auto icon = _battleSfx.lock()) icon->destroy();
    // Empties the shared clock before the armatures are disposed, so that it does not advance
    // parts that are being taken down.
    WorldClock::clock().clear();
    // The controllers hold parts of the map armature and are released before it.
    _mapArrowControllers.clear();
    _provinceControllers.clear();
    if (_mapArmature) _mapArmature->dispose();
    for (auto& gateway : _gateways)
        gateway->destroy();
    _gateways.clear();
    _bus.cancelAll();
    if (_memberDetailTooltipController) _memberDetailTooltipController->destroy();
    // Comes last, when listeners, touches and controllers are gone, so nothing answers while the
    // map fades out.
    fadeOutAndRemove({_container});
}

} // namespace currentGame::states
