/*
 * Turns a province's strategic resources into a row of icons. The row's container is looked up
 * once on construction; update then goes from resource id to definition, to texture, to image, and
 * traces and skips an entry that breaks off on the way.
 */
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_ProvinceResources.h"

#include "currentGame/idle/resources/IdleStrategicResource.h"
#include "currentGame/provinces/Province.h"
#include "platform/Trace.h"
#include "platform/display/Image.h"
#include "zentho/media/GameAssetsManager.h"

namespace currentGame::states::controllers::stateStrategicMap {

StateStrategicMap_ProvinceResources::StateStrategicMap_ProvinceResources() : SimpleLayoutController(LAYOUT) {
    _resContainer = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(findChild("ResContainer"));
    if (!_resContainer)
        platform::trace(std::string(LAYOUT) +
                        " has no group \"ResContainer\"; province resources are not shown");
}

// Icons are added to those already in the row, as nothing here empties it. An entry gives one icon
// whatever its count.
void StateStrategicMap_ProvinceResources::update(const provinces::Province& province, platform::Point point) {
    if (_resContainer) {
        auto& assets = zentho::media::GameAssetsManager::get_instance();
        for (const auto& [id, count] : province.get_strategicResources()) {
            const auto* resource = idle::resources::IdleStrategicResource::get(id);
            auto texture = resource ? assets.getTexture(resource->iconSmall) : nullptr;
            if (!texture) {
                platform::trace("Province " + province.id + ": no icon for the strategic resource \"" + id +
                                "\"; it is left out of the row");
                continue;
            }
            auto icon = std::make_shared<platform::Image>(std::move(texture));
            icon->setTouchable(false);
            _resContainer->addChild(std::move(icon));
        }
    }
    // The offset is fixed, not measured from the icons, so their number does not shift the view.
    get_view()->setPosition(point.x - HALF_WIDTH, point.y - HALF_HEIGHT);
}

} // namespace currentGame::states::controllers::stateStrategicMap
