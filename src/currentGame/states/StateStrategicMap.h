#pragma once

#include "platform/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/tween/Tweener.h"
#include "zentho/skeletal/Armature.h"
#include "zentho/states/base/LayoutState.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Image;
class TouchEvent;
} // namespace platform
namespace currentGame::factions {
class FactionMember;
}
namespace currentGame::scenarios {
class Scenario;
}
namespace currentGame::provinces {
class Gateway;
class Province;
} // namespace currentGame::provinces
namespace currentGame::sfx {
class CastleActivity;
class SfxSprite;
} // namespace currentGame::sfx
namespace currentGame::ai::strategic {
class StrategicAttackEvent;
class StrategicAttackEndedEvent;
} // namespace currentGame::ai::strategic
namespace currentGame::states::controllers::stateStrategicMap {
class MapArrowArmatureController;
class ProvinceArmatureController;
class StateStrategicMap_MemberDetailTooltipController;
class StateStrategicMap_ProvinceName;
class StateStrategicMap_ProvinceResources;
} // namespace currentGame::states::controllers::stateStrategicMap

namespace currentGame::states {

// The campaign map: the scenario's map armature with a castle per province in its owner's colour,
// attack arrows, activity gauges, resource icons and names, a tooltip for the tapped province, and
// the taps that start the player's battles or cross a gateway into another scenario. The campaign
// simulation lies beneath it on the stack and keeps running; the map shows what it reports.
class StateStrategicMap : public zentho::states::base::LayoutState {
public:
    using Member = factions::FactionMember;

    static constexpr const char* LAYOUT = "screens/layouts/StateStrategicMap.json";
    static constexpr const char* MUSIC = "MUSIC_STRATEGIC";
    static constexpr int ACTIVITY_PERIOD = 90;
    static constexpr double ARROWS_DELAY = 3;
    static constexpr double ATTACK_ARROWS_SECONDS = 3;
    static constexpr double TUTORIAL_END_DELAY = 3;
    static constexpr double LOADING_FADE_SECONDS = 0.5;
    static constexpr double MUSIC_FADE_SECONDS = 2;
    static constexpr const char* NO_ARMY_MESSAGE = "You have to build an army first!";

    StateStrategicMap(Member* player, scenarios::Scenario* scenario, bool showSummary = false);
    ~StateStrategicMap() override;

    // Makes the campaign simulation open this screen above itself and fight its defences here.
    static void installAsMapScreen();

    void init(std::shared_ptr<platform::DisplayObjectContainer> container) override;
    void show() override;
    void hide() override;
    int update() override;
    void destroy() override;

    // Builds the battle as the next state and leaves the campaign for it.
    void gotoTacticaBattle(Member* player, std::vector<Member*> attackers, std::vector<Member*> defenders,
                           const std::string& provinceId);
    // Leaves the campaign for the start of another scenario.
    void gotoScenario(const std::string& scenarioId);
    bool get_active() const { return _active; }
    void onIdleButton(platform::Event& event);

    void updateProvinces();
    void updateCastleActivity();
    void toggleArrows(bool on);
    void activateAttack();
    void deactivateAttack();
    std::optional<std::string> determineProvinceId(double x, double y) const;
    std::optional<std::string> determineGatewayId(double x, double y) const;
    void changeUIVisibility(bool visible);
    void onClickOverProvinces(platform::TouchEvent& event);

    // What the map shows, for the tests and the tools.
    using Tooltip = controllers::stateStrategicMap::StateStrategicMap_MemberDetailTooltipController;
    const std::vector<std::string>& get_attackableProvinces() const { return _attackableProvinces; }
    const std::optional<std::string>& get_provinceUnderAttack() const { return _provinceUnderAttack; }
    Tooltip* get_tooltip() const { return _memberDetailTooltipController.get(); }
    const zentho::skeletal::ArmaturePtr& get_mapArmature() const { return _mapArmature; }
    // The castle of a province, or null when the map armature has none.
    zentho::skeletal::ArmaturePtr castleOf(const std::string& provinceId) const;
    // The arrow from one province to a neighbour, or null.
    zentho::skeletal::ArmaturePtr arrowOf(const std::string& from, const std::string& to) const;
    const sfx::CastleActivity* activityOf(const std::string& provinceId) const;
    const std::vector<std::unique_ptr<provinces::Gateway>>& get_gateways() const { return _gateways; }

private:
    void onGameWon(platform::Event& event);
    void onProvinceAttacked(ai::strategic::StrategicAttackEvent& event);
    void onProvinceConquered(platform::Event& event);
    void onProvinceAttackEnded(ai::strategic::StrategicAttackEndedEvent& event);
    void onCanAttack(platform::Event& event);
    void onCannotAttack(platform::Event& event);
    void onLoadingFaded();

    void buildLayers();
    void buildMap();
    void buildProvince(const provinces::Province& province);
    void buildGateway(const provinces::Province& province);
    void listen();
    // The nested armature of a bone of the provinces armature, or null (traced) when it is missing.
    zentho::skeletal::ArmaturePtr provincePart(const std::string& provinceId, const std::string& bone) const;
    platform::DisplayObjectPtr provinceAnchor(const std::string& provinceId, const std::string& bone) const;
    void playButton(const std::string& provinceId, const std::string& movement) const;
    void clearProvinceUnderAttack();
    std::vector<Member*> computerMembers() const;
    bool playerOwns(const std::string& provinceId) const;

    Member* _player = nullptr;
    scenarios::Scenario* _scenario = nullptr;
    bool _showSummary = false;

    zentho::skeletal::ArmaturePtr _mapArmature;
    zentho::skeletal::ArmaturePtr _provincesArmature;
    std::shared_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<platform::DisplayObjectContainer> _mapContainer;
    std::shared_ptr<platform::DisplayObjectContainer> _mapInfoContainer;
    std::shared_ptr<platform::DisplayObjectContainer> _mapTextsContainer;
    std::shared_ptr<platform::DisplayObjectContainer> _mapFXContainer;
    std::shared_ptr<platform::Image> _touchOverlay;

    tsl::ordered_map<std::string, std::unique_ptr<controllers::stateStrategicMap::ProvinceArmatureController>>
        _provinceControllers;
    tsl::ordered_map<std::string, std::unique_ptr<controllers::stateStrategicMap::MapArrowArmatureController>>
        _mapArrowControllers;
    tsl::ordered_map<std::string, std::shared_ptr<sfx::CastleActivity>> _castleActivity;
    std::vector<std::unique_ptr<controllers::stateStrategicMap::StateStrategicMap_ProvinceName>>
        _provinceNames;
    std::vector<std::unique_ptr<controllers::stateStrategicMap::StateStrategicMap_ProvinceResources>>
        _provinceResources;
    std::vector<std::unique_ptr<provinces::Gateway>> _gateways;
    std::vector<std::string> _attackableProvinces;
    std::optional<std::string> _provinceUnderAttack;
    std::weak_ptr<sfx::SfxSprite> _battleSfx;
    std::unique_ptr<controllers::stateStrategicMap::StateStrategicMap_MemberDetailTooltipController>
        _memberDetailTooltipController;
    std::shared_ptr<platform::Image> _blackCanvas;
    long long _tick = 0;
    bool _active = false;

    platform::Subscriptions _bus;
    platform::Subscription _touches;
    // Everything this screen runs later; its destroy cancels them all.
    platform::TweenHandle _loadingFade;
    platform::TweenHandle _tutorialEnd;
    std::vector<platform::TweenHandle> _arrowHides;
};

} // namespace currentGame::states
