/*
 * Builds an atlas that keeps its regions twice: in a table of rectangles and pivots, and in the
 * display platform's atlas, which hands out textures. load() fetches the picture and the text and
 * passes them to fromData(), which parses the text, makes the object and has parseData() fill both
 * stores. A failure in any of these steps goes through report() and gives null, so neither
 * function returns a half-filled atlas.
 */
#include "zentho/skeletal/textures/GpuTextureAtlas.h"

#include "platform/AssetFiles.h"
#include "platform/Trace.h"
#include "platform/display/TextureLoader.h"

namespace zentho::skeletal::textures {

namespace {
void report(const std::string& message, std::vector<std::string>* errors) {
    const std::string line = "ERROR: " + message;
    platform::trace(line);
    if (errors) errors->push_back(line);
}
} // namespace

// _atlas is made from _atlasTexture, so the header must go on declaring the texture first. A null
// picture gives a null texture without a call to fromSource().
GpuTextureAtlas::GpuTextureAtlas(std::shared_ptr<platform::TextureSource> picture)
    : _atlasTexture(picture ? platform::Texture::fromSource(std::move(picture)) : nullptr),
      _atlas(std::make_shared<platform::TextureAtlas>(_atlasTexture)) {}

std::shared_ptr<GpuTextureAtlas> GpuTextureAtlas::load(const std::string& picturePath,
                                                       const std::string& xmlPath,
                                                       std::vector<std::string>* errors) {
    // Decoded when a region is first asked for (or earlier, when prefetched): an atlas that no
    // armature shows costs no pixels.
    auto picture = platform::TextureLoader::loadDeferred(picturePath, false);
    if (!picture) {
        report(picturePath + ": cannot read the atlas picture; the atlas is not made", errors);
        return nullptr;
    }
    const auto xml = platform::AssetFiles::readText(xmlPath);
    if (!xml) {
        report(xmlPath + ": cannot read the atlas file; the atlas is not made", errors);
        return nullptr;
    }
    return fromData(std::move(picture), *xml, xmlPath, errors);
}

std::shared_ptr<GpuTextureAtlas> GpuTextureAtlas::fromData(std::shared_ptr<platform::TextureSource> picture,
                                                           const std::string& xml, const std::string& source,
                                                           std::vector<std::string>* errors) {
    // The root is only a handle into doc, so doc has to live until parseData() has returned.
    pugi::xml_document doc;
    std::string error;
    const pugi::xml_node root = platform::AtlasFile::parse(doc, xml, error);
    if (!root) {
        report(source + ": " + error + "; the atlas is not made", errors);
        return nullptr;
    }
    auto atlas = std::make_shared<GpuTextureAtlas>(std::move(picture));
    if (!atlas->parseData(root, error,
                          [&](const std::string& why) { report(source + ": " + why, errors); })) {
        report(source + ": " + error + "; the atlas is not made", errors);
        return nullptr;
    }
    return atlas;
}

bool GpuTextureAtlas::parseData(const pugi::xml_node& root, std::string& error,
                                const std::function<void(const std::string&)>& onRefused) {
    platform::AtlasFile::Header header;
    const bool ok = platform::AtlasFile::read(
        root, header,
        [&](platform::AtlasRegion&& region) {
            // Bones place their pictures by the region's pivot alone: a trimmed frame is the
            // interface atlases' business.
            region.hasFrame = false;
            // This entry is made before addRegion(), because the region is moved there and its
            // name may be gone afterwards. For a repeated name the later region replaces the
            // earlier one in this table.
            _subTextureDataDic.insert_or_assign(region.name, SubTextureData::of(region));
            _atlas->addRegion(std::move(region));
        },
        [&](const std::string& why) {
            if (onRefused)
                onRefused(why);
            else
                platform::trace("ERROR: atlas \"" + header.name + "\": " + why);
        },
        error);
    // Copied even after a failed read; the returned flag tells whether the contents are complete.
    _name = header.name;
    _width = header.width;
    _height = header.height;
    return ok;
}

const SubTextureData* GpuTextureAtlas::getRegion(const std::string& name) const {
    auto it = _subTextureDataDic.find(name);
    return it == _subTextureDataDic.end() ? nullptr : &it->second;
}

std::shared_ptr<platform::Texture> GpuTextureAtlas::getRegionTexture(const std::string& name) const {
    auto texture = _atlas->getTexture(name);
    // Sets off the deferred decoding of the picture. getRegion() does not do this, so asking for a
    // rectangle alone costs no pixels.
    if (texture && texture->source()) texture->source()->prepare();
    return texture;
}

} // namespace zentho::skeletal::textures
