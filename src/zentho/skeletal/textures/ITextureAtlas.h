#pragma once

#include "platform/display/Texture.h"
#include "zentho/skeletal/textures/SubTextureData.h"

#include <memory>
#include <string>

namespace zentho::skeletal::textures {

// A picture holding many named regions.
class ITextureAtlas {
public:
    virtual ~ITextureAtlas() = default;
    virtual const std::string& get_name() const = 0;
    // Null for an empty name or one the atlas does not hold.
    virtual const SubTextureData* getRegion(const std::string& name) const = 0;
    // Textures stay for the whole run: nothing to release.
    virtual void dispose() {}
    // The texture of a region, for the pictures that bones show; null when absent.
    virtual std::shared_ptr<platform::Texture> getRegionTexture(const std::string& name) const = 0;
};

} // namespace zentho::skeletal::textures
