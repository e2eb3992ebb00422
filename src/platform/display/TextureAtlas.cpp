/*
 * Builds a table of named sub-textures over one picture. `load` gets the picture and the XML text,
 * `fromXml` runs `parse`, and `parse` passes each region it reads to `addRegion`, which makes the
 * sub-texture at once. Sub-textures share the picture's source, so no pixels are copied or waited
 * for here. Without a picture the regions are still recorded, but their textures are null.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/AssetFiles.h"
#include "platform/Trace.h"
#include "platform/display/TextureLoader.h"

#include <pugixml.hpp>

namespace platform {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, std::string name)
    : _texture(std::move(texture)), _name(std::move(name)) {}

std::shared_ptr<TextureAtlas> TextureAtlas::fromXml(std::shared_ptr<Texture> texture, const std::string& xml,
                                                    const std::string& path) {
    auto atlas = std::make_shared<TextureAtlas>(std::move(texture));
    std::string error;
    if (!atlas->parse(xml, path, error)) {
        trace("TextureAtlas: " + path + ": " + error + "; the atlas has no regions");
        // Regions read before the error are already in the table, so they are taken out again; the
        // name and declared size stay as `parse` left them.
        atlas->_regions.clear();
    }
    return atlas;
}

std::shared_ptr<TextureAtlas> TextureAtlas::load(const std::string& picturePath, const std::string& xmlPath) {
    std::shared_ptr<Texture> texture;
    if (auto source = TextureLoader::loadDeferred(picturePath))
        texture = Texture::fromSource(std::move(source));
    auto xml = AssetFiles::readText(xmlPath);
    if (!xml) {
        trace("TextureAtlas: cannot read " + AssetFiles::resolve(xmlPath).string() +
              "; the atlas has no regions");
        return std::make_shared<TextureAtlas>(std::move(texture));
    }
    return fromXml(std::move(texture), *xml, AssetFiles::resolve(xmlPath).string());
}

bool TextureAtlas::parse(const std::string& xml, const std::string& path, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_node root = AtlasFile::parse(doc, xml, error);
    if (!root) return false;
    AtlasFile::Header header;
    const bool ok = AtlasFile::read(
        root, header, [this](AtlasRegion&& region) { addRegion(std::move(region)); },
        [&path](const std::string& why) { trace("TextureAtlas: " + path + ": " + why); }, error);
    _name = header.name;
    _declaredWidth = header.width;
    _declaredHeight = header.height;
    return ok;
}

void TextureAtlas::addRegion(AtlasRegion region) {
    Entry entry;
    if (_texture) {
        const Rectangle& r = region.rect;
        // Region positions count from the atlas texture's own corner, which may itself lie inside
        // a larger source: with the texture at (100, 50), a region at (10, 20) starts at (110, 70)
        // in the source.
        Rectangle inSource{_texture->region().x + r.x, _texture->region().y + r.y, r.width, r.height};
        entry.texture = std::make_shared<Texture>(_texture->source(), inSource, region.name);
        if (region.hasFrame) entry.texture->setFrame(region.frame);
    }
    entry.region = std::move(region);
    // Copied out because the entry that holds the name is moved in the next call.
    const std::string key = entry.region.name;
    _regions.insert_or_assign(key, std::move(entry));
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& rect) {
    AtlasRegion region;
    region.name = name;
    region.rect = rect;
    // The number of regions before this one is added, so the first gets 0 and the third 2.
    region.tileId = static_cast<int>(_regions.size());
    addRegion(std::move(region));
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = _regions.find(name);
    // Null stands for an unknown name and also for a known region in an atlas without a picture.
    return it == _regions.end() ? nullptr : it->second.texture;
}

const AtlasRegion* TextureAtlas::getRegion(const std::string& name) const {
    auto it = _regions.find(name);
    // Points into the table, so it must not be kept longer than the atlas; adding the same name
    // again changes what it points at.
    return it == _regions.end() ? nullptr : &it->second.region;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _regions)
        if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    return names;
}

} // namespace platform
