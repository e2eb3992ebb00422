#pragma once

#include "platform/display/Texture.h"

#include <memory>
#include <string>

namespace platform {

// Where the layout loader takes the textures that layout files name.
class TextureProvider {
public:
    virtual ~TextureProvider() = default;
    // Null when there is no texture of that name.
    virtual std::shared_ptr<Texture> getTexture(const std::string& name) const = 0;
};

} // namespace platform
