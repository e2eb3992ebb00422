/*
 * Reads an atlas file into a table from region name to rectangle and pivot, and cuts single
 * textures out of one picture on demand. The table is filled only in the constructor. When the
 * read fails, the object still exists, with the reason in _error.
 */
#include "zentho/skeletal/textures/BitmapTextureAtlas.h"

#include "platform/Trace.h"

namespace zentho::skeletal::textures {

BitmapTextureAtlas::BitmapTextureAtlas(std::shared_ptr<platform::TextureSource> picture,
                                       const pugi::xml_node& root)
    : _picture(std::move(picture)) {
    platform::AtlasFile::Header header;
    platform::AtlasFile::read(
        root, header,
        [&](platform::AtlasRegion&& region) {
            // A name that occurs twice keeps its last region.
            _regions.insert_or_assign(region.name, SubTextureData::of(region));
        },
        [&](const std::string& why) { platform::trace("ERROR: atlas \"" + header.name + "\": " + why); },
        _error);
    _name = header.name;
}

const SubTextureData* BitmapTextureAtlas::getRegion(const std::string& name) const {
    auto it = _regions.find(name);
    return it == _regions.end() ? nullptr : &it->second;
}

std::shared_ptr<platform::Texture> BitmapTextureAtlas::getRegionTexture(const std::string& name) const {
    const SubTextureData* region = getRegion(name);
    if (!region || !_picture) return nullptr;
    // Each successful call makes a new Texture over the same shared picture.
    return std::make_shared<platform::Texture>(_picture, *region, name);
}

} // namespace zentho::skeletal::textures
