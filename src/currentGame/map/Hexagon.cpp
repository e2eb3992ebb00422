/*
 * Shows a cell as one image child, replaced whenever the style name changes.
 */
#include "currentGame/map/Hexagon.h"

#include "platform/Trace.h"
#include "zentho/media/GameAssetsManager.h"

namespace currentGame::map {

void Hexagon::setStyle(std::string_view name) {
    // _styled tells a cell that was never styled from one whose name is empty. A name whose
    // texture was missing is not looked up again on a repeated call.
    if (_styled && _style == name) return;
    if (_image) {
        removeChild(_image.get());
        _image->dispose();
        _image.reset();
    }
    _style.assign(name);
    _styled = true;
    const std::string textureName = "hexagons/" + _style;
    auto texture = zentho::media::GameAssetsManager::get_instance().getTexture(textureName);
    if (!texture) {
        platform::trace("Hexagon: no texture \"" + textureName +
                        "\" in the loaded atlases; the cell shows nothing");
        return;
    }
    _image = std::make_shared<platform::Image>(std::move(texture));
    addChild(_image);
}

} // namespace currentGame::map
