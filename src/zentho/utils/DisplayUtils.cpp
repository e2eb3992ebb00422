/*
 * Converts positions between display spaces by way of global coordinates, and builds a
 * screen-sized layer that takes touches.
 */
#include "zentho/utils/DisplayUtils.h"

#include "app/DEF.h"
#include "platform/Trace.h"
#include "zentho/media/GameAssetsManager.h"

namespace zentho::utils {

platform::Point DisplayUtils::localToLocal(const platform::DisplayObject& a,
                                           const platform::DisplayObject& b) {
    return b.globalToLocal(a.localToGlobal({0, 0}));
}

void DisplayUtils::assignLocalToLocal(const platform::DisplayObject& a, const platform::DisplayObject& b,
                                      platform::DisplayObject& target) {
    // The point is in the space of `b`, so `target` lines up with `a` when `b` is its parent.
    const platform::Point p = localToLocal(a, b);
    target.setPosition(p.x, p.y);
}

std::shared_ptr<platform::Image> DisplayUtils::createFullscreenTouchable() {
    auto texture = media::GameAssetsManager::get_instance().getTexture("blackBackground");
    if (!texture)
        platform::trace("DisplayUtils: no texture \"blackBackground\" for the full-screen touch layer");
    auto image = std::make_shared<platform::Image>(texture);
    // The size is set explicitly so that the layer covers the screen whatever the texture
    // measures.
    image->setSize(app::DEF::SCREEN_WIDTH, app::DEF::SCREEN_HEIGHT);
    image->setTouchable(true);
    image->setAlpha(0.0001);
    return image;
}

} // namespace zentho::utils
