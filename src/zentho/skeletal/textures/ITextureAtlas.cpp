/*
 * Walks the elements under an atlas root and hands each usable region to a callback, without
 * storing any itself. A missing required attribute ends the whole read with false, while a number
 * out of range costs only that region. Regions passed on before a failure are not taken back, so
 * the caller must discard them.
 */
#include "zentho/skeletal/textures/ITextureAtlas.h"

#include "zentho/skeletal/utils/NumberScanner.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zentho::skeletal::textures {

namespace {
// Only presence is tested; an empty attribute passes. The error names the element when it can, as
// in <SubTexture name="arm"> has no "x".
bool required(const pugi::xml_node& node, const char* attr, pugi::xml_attribute& out, std::string& error) {
    out = node.attribute(attr);
    if (out) return true;
    const std::string name = node.attribute("name").value();
    error = std::string("<") + node.name() + (name.empty() ? "" : " name=\"" + name + "\"") + "> has no \"" +
            attr + "\"";
    return false;
}
} // namespace

bool ITextureAtlas::readAtlas(const pugi::xml_node& root, AtlasHeader& header,
                              const std::function<void(const std::string&, const SubTextureData&)>& onRegion,
                              const std::function<void(const std::string&)>& onRefused, std::string& error) {
    if (!root) {
        error = "no root element";
        return false;
    }
    pugi::xml_attribute name, width, height;
    if (!required(root, "name", name, error) || !required(root, "width", width, error) ||
        !required(root, "height", height, error))
        return false;
    header.name = name.value();
    header.width = utils::scanLeadingInteger(width.value());
    header.height = utils::scanLeadingInteger(height.value());
    std::int32_t counter = 0;
    for (pugi::xml_node e = root.first_child(); e; e = e.next_sibling()) {
        // Skips comments and text. The element's own name is not checked, so any child element
        // counts as a region.
        if (e.type() != pugi::node_element) continue;
        pugi::xml_attribute rn, rx, ry, rw, rh;
        if (!required(e, "name", rn, error) || !required(e, "x", rx, error) || !required(e, "y", ry, error) ||
            !required(e, "width", rw, error) || !required(e, "height", rh, error))
            return false;
        SubTextureData region;
        region.x = utils::scanLeadingNumber(rx.value());
        region.y = utils::scanLeadingNumber(ry.value());
        region.width = utils::scanLeadingNumber(rw.value());
        region.height = utils::scanLeadingNumber(rh.value());
        // The pivots are optional and stay 0 when absent.
        if (auto p = e.attribute("pX")) region.pivotX = utils::scanLeadingNumber(p.value());
        if (auto p = e.attribute("pY")) region.pivotY = utils::scanLeadingNumber(p.value());
        // Counted before the range test, so a refused region still uses up its number: if the
        // second of three is refused, the others get 0 and 2.
        region.tileId = counter++;
        const std::pair<const char*, double> numbers[] = {{"x", region.x},         {"y", region.y},
                                                          {"width", region.width}, {"height", region.height},
                                                          {"pX", region.pivotX},   {"pY", region.pivotY}};
        // NaN, which unreadable text gives, is let through on purpose; only real numbers too large
        // for the geometry are refused. The first of each pair is also the attribute's name, used
        // below to quote the raw text.
        const auto* bad = std::find_if(std::begin(numbers), std::end(numbers), [](const auto& n) {
            return !std::isnan(n.second) && !platform::fitsGeometry(n.second);
        });
        if (bad != std::end(numbers)) {
            onRefused(std::string("<") + e.name() + " name=\"" + rn.value() + "\">: \"" + bad->first + "\" " +
                      e.attribute(bad->first).value() + " is out of range; the region is left out");
            continue;
        }
        onRegion(rn.value(), region);
    }
    return true;
}

} // namespace zentho::skeletal::textures
