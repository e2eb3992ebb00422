#pragma once

#include "platform/display/Texture.h"
#include "zentho/skeletal/textures/SubTextureData.h"

#include <pugixml.hpp>

#include <functional>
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

protected:
    struct AtlasHeader {
        std::string name;
        std::int32_t width = 0;
        std::int32_t height = 0;
    };
    // Reads the root and hands every region, in order, to `onRegion`. Returns false with `error`
    // set when a required attribute is missing; regions handed out before that stay handed out.
    // A region with a number past the range of the geometry (a width of 1e39) is not handed out:
    // `onRefused` gets why, naming the element.
    static bool readAtlas(const pugi::xml_node& root, AtlasHeader& header,
                          const std::function<void(const std::string&, const SubTextureData&)>& onRegion,
                          const std::function<void(const std::string&)>& onRefused, std::string& error);
};

} // namespace zentho::skeletal::textures
