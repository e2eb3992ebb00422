#pragma once

#include "platform/ui/TextureProvider.h"

namespace zentho::media {

// How the layout builder finds the pictures that layout files name: in GameAssetsManager.
class AssetMediator : public platform::TextureProvider {
public:
    std::shared_ptr<platform::Texture> getTexture(const std::string& name) const override;
};

} // namespace zentho::media
