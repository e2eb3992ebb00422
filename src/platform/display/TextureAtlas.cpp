#include "platform/display/TextureAtlas.h"

#include "platform/AssetFiles.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "platform/display/TextureLoader.h"

#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <limits>

namespace platform {

namespace {
double leadingNumber(const char* text) {
    return parseLeadingDouble(text);
}

// The leading decimal digits as an integer; 0 when there are none.
int leadingInt(const char* text) {
    const double v = leadingNumber(text);
    return static_cast<int>(toIntOr(std::trunc(v), 0));
}

// The first number of a region that is past the range of the geometry, as `"width" 1e39`; empty
// when all fit. Unreadable numbers (NaN) are kept as the file gives them.
std::string outOfRange(const pugi::xml_node& node, std::initializer_list<const char*> attrs) {
    for (const char* attr : attrs)
        if (const auto a = node.attribute(attr)) {
            const double v = leadingNumber(a.value());
            if (!std::isnan(v) && !fitsGeometry(v)) return std::string("\"") + attr + "\" " + a.value();
        }
    return {};
}

bool required(const pugi::xml_node& node, const char* attr, pugi::xml_attribute& out, std::string& error) {
    out = node.attribute(attr);
    if (!out) {
        error = std::string("<") + node.name() + "> without \"" + attr + "\"";
        return false;
    }
    return true;
}
} // namespace

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, std::string name)
    : _texture(std::move(texture)), _name(std::move(name)) {}

std::shared_ptr<TextureAtlas> TextureAtlas::fromXml(std::shared_ptr<Texture> texture, const std::string& xml,
                                                    const std::string& path) {
    auto atlas = std::make_shared<TextureAtlas>(std::move(texture));
    std::string error;
    if (!atlas->parse(xml, path, error)) {
        trace("TextureAtlas: " + path + ": " + error + "; the atlas has no regions");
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
    const auto result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        error =
            std::string("bad XML at offset ") + std::to_string(result.offset) + ": " + result.description();
        return false;
    }
    const pugi::xml_node root =
        doc.first_child().type() == pugi::node_element
            ? doc.first_child()
            : doc.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (!root) {
        error = "no root element";
        return false;
    }
    pugi::xml_attribute name, width, height;
    if (!required(root, "name", name, error) || !required(root, "width", width, error) ||
        !required(root, "height", height, error))
        return false;
    _name = name.value();
    _declaredWidth = leadingInt(width.value());
    _declaredHeight = leadingInt(height.value());
    int counter = 0;
    for (const pugi::xml_node& node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        pugi::xml_attribute rn, rx, ry, rw, rh;
        if (!required(node, "name", rn, error) || !required(node, "x", rx, error) ||
            !required(node, "y", ry, error) || !required(node, "width", rw, error) ||
            !required(node, "height", rh, error))
            return false;
        if (const std::string bad = outOfRange(node, {"x", "y", "width", "height", "pX", "pY", "frameX",
                                                      "frameY", "frameWidth", "frameHeight"});
            !bad.empty()) {
            trace("TextureAtlas: " + path + ": <" + node.name() + " name=\"" + rn.value() + "\">: " + bad +
                  " is out of range; the region is left out");
            ++counter;
            continue;
        }
        AtlasRegion region;
        region.name = rn.value();
        region.rect = {leadingNumber(rx.value()), leadingNumber(ry.value()), leadingNumber(rw.value()),
                       leadingNumber(rh.value())};
        if (auto a = node.attribute("pX")) region.pivotX = leadingNumber(a.value());
        if (auto a = node.attribute("pY")) region.pivotY = leadingNumber(a.value());
        if (auto fw = node.attribute("frameWidth"), fh = node.attribute("frameHeight"); fw && fh) {
            region.hasFrame = true;
            region.frame = {leadingNumber(node.attribute("frameX").as_string("0")),
                            leadingNumber(node.attribute("frameY").as_string("0")), leadingNumber(fw.value()),
                            leadingNumber(fh.value())};
        }
        region.tileId = counter++;
        addRegion(std::move(region));
    }
    return true;
}

void TextureAtlas::addRegion(AtlasRegion region) {
    Entry entry;
    if (_texture) {
        const Rectangle& r = region.rect;
        Rectangle inSource{_texture->region().x + r.x, _texture->region().y + r.y, r.width, r.height};
        entry.texture = std::make_shared<Texture>(_texture->source(), inSource, region.name);
        if (region.hasFrame) entry.texture->setFrame(region.frame);
    }
    entry.region = std::move(region);
    const std::string key = entry.region.name;
    _regions.insert_or_assign(key, std::move(entry));
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& rect) {
    AtlasRegion region;
    region.name = name;
    region.rect = rect;
    region.tileId = static_cast<int>(_regions.size());
    addRegion(std::move(region));
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = _regions.find(name);
    return it == _regions.end() ? nullptr : it->second.texture;
}

const AtlasRegion* TextureAtlas::getRegion(const std::string& name) const {
    auto it = _regions.find(name);
    return it == _regions.end() ? nullptr : &it->second.region;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _regions)
        if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    return names;
}

} // namespace platform
