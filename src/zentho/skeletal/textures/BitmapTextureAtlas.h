#pragma once

#include "zentho/skeletal/textures/ITextureAtlas.h"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <unordered_map>

namespace zentho::skeletal::textures {

// The same atlas file over a plain decoded picture, without the display platform's atlas.
class BitmapTextureAtlas : public ITextureAtlas {
public:
    BitmapTextureAtlas(std::shared_ptr<platform::TextureSource> picture, const pugi::xml_node& root);

    const std::string& get_name() const override { return _name; }
    const SubTextureData* getRegion(const std::string& name) const override;
    std::shared_ptr<platform::Texture> getRegionTexture(const std::string& name) const override;
    // Empty when the file was read whole.
    const std::string& error() const { return _error; }

private:
    std::shared_ptr<platform::TextureSource> _picture;
    std::string _name;
    std::string _error;
    std::unordered_map<std::string, SubTextureData> _regions;
};

} // namespace zentho::skeletal::textures
