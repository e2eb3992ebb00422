/*
 * Turns atlas XML into regions in two steps: `parse` fills the caller's document and returns its
 * root, and `read` walks that root and passes each region to a callback. A missing required
 * attribute ends the reading with an error, while a number too large for the geometry costs only
 * its own region. Nothing is collected here, so what was handed out before an error remains with
 * the caller.
 */
#include "platform/display/AtlasFile.h"

#include "platform/Numbers.h"

#include <cmath>
#include <initializer_list>

namespace platform {

namespace {

// Checks presence only: `width=""` passes and is left to the number parsing. A failure names the
// element where it can, as `<SubTexture name="a"> has no "x"`.
bool required(const pugi::xml_node& node, const char* attr, pugi::xml_attribute& out, std::string& error) {
    out = node.attribute(attr);
    if (out) return true;
    const std::string name = node.attribute("name").value();
    error = std::string("<") + node.name() + (name.empty() ? "" : " name=\"" + name + "\"") + "> has no \"" +
            attr + "\"";
    return false;
}

// Text after the number is ignored, so "12px" reads as 12.
double number(const pugi::xml_attribute& attr) {
    return parseLeadingDouble(attr.value());
}

// The first number of a region past the range of the geometry, as `"width" 1e39`; empty when all
// fit. Unreadable numbers (NaN) are kept as the file gives them.
std::string outOfRange(const pugi::xml_node& node) {
    // Optional attributes that are absent are skipped. With several bad numbers, the one reported
    // is the first in this list, whatever their order in the file.
    for (const char* attr :
         {"x", "y", "width", "height", "pX", "pY", "frameX", "frameY", "frameWidth", "frameHeight"})
        if (const auto a = node.attribute(attr)) {
            const double v = number(a);
            if (!std::isnan(v) && !fitsGeometry(v)) return std::string("\"") + attr + "\" " + a.value();
        }
    return {};
}

} // namespace

pugi::xml_node AtlasFile::parse(pugi::xml_document& doc, const std::string& xml, std::string& error) {
    // pugixml copies the buffer, so `xml` may go afterwards, but the returned node is valid only
    // while `doc` lives.
    const auto result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        error = "bad XML at offset " + std::to_string(result.offset) + ": " + result.description();
        return {};
    }
    const pugi::xml_node root = doc.document_element();
    if (!root) error = "no root element";
    return root;
}

bool AtlasFile::read(const pugi::xml_node& root, Header& header, const RegionHandler& onRegion,
                     const RefusalHandler& onRefused, std::string& error) {
    // Lets the result of `parse` be passed on unchecked; the message set here replaces the one
    // `parse` left in the same string.
    if (!root) {
        error = "no root element";
        return false;
    }
    pugi::xml_attribute name, width, height;
    // Stops at the first missing attribute, so `error` names that one and `header` is still
    // untouched.
    if (!required(root, "name", name, error) || !required(root, "width", width, error) ||
        !required(root, "height", height, error))
        return false;
    header.name = name.value();
    header.width = parseLeadingInt32(width.value());
    header.height = parseLeadingInt32(height.value());
    int counter = 0;
    for (const pugi::xml_node& node : root.children()) {
        // Comments and text between the elements are passed over without using up a tile number.
        if (node.type() != pugi::node_element) continue;
        pugi::xml_attribute rn, rx, ry, rw, rh;
        if (!required(node, "name", rn, error) || !required(node, "x", rx, error) ||
            !required(node, "y", ry, error) || !required(node, "width", rw, error) ||
            !required(node, "height", rh, error))
            return false;
        AtlasRegion region;
        // Counted before the range check, so a refused region keeps its number: if the second of
        // three is refused, the others get 0 and 2.
        region.tileId = counter++;
        if (const std::string bad = outOfRange(node); !bad.empty()) {
            onRefused(std::string("<") + node.name() + " name=\"" + rn.value() + "\">: " + bad +
                      " is out of range; the region is left out");
            continue;
        }
        region.name = rn.value();
        region.rect = {number(rx), number(ry), number(rw), number(rh)};
        if (const auto a = node.attribute("pX")) region.pivotX = number(a);
        if (const auto a = node.attribute("pY")) region.pivotY = number(a);
        // Both sizes are needed for a frame; with only one of them the region counts as untrimmed.
        // A missing "frameX" or "frameY" reads as 0.
        if (const auto fw = node.attribute("frameWidth"), fh = node.attribute("frameHeight"); fw && fh) {
            region.hasFrame = true;
            region.frame = {parseLeadingDouble(node.attribute("frameX").as_string("0")),
                            parseLeadingDouble(node.attribute("frameY").as_string("0")), number(fw),
                            number(fh)};
        }
        onRegion(std::move(region));
    }
    return true;
}

} // namespace platform
