/*
 * Asks for the current asset manager at each lookup, so it holds no reference that a reset could
 * invalidate.
 */
#include "zentho/media/AssetMediator.h"

#include "zentho/media/GameAssetsManager.h"

namespace zentho::media {

std::shared_ptr<platform::Texture> AssetMediator::getTexture(const std::string& name) const {
    return GameAssetsManager::get_instance().getTexture(name);
}

} // namespace zentho::media
