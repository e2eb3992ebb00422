/*
 * Turns the JSON text of a layout into a tree of display objects. load reads the text and hands it
 * to build, which parses it and lets Builder walk the nodes: constructor arguments are resolved,
 * the component is created, its params are applied, then its children are built and added. Raw
 * JSON values go through resolve, which creates nested helper objects on the way. Problems are
 * traced with the node's place in the tree, and the caller gets a container in each case, an empty
 * one when no root could be built.
 */
#include "platform/ui/LayoutLoader.h"

#include "platform/AssetFiles.h"
#include "platform/Trace.h"
#include "platform/display/Geometry.h"
#include "platform/ui/LayoutComponents.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/List.h"

#include <nlohmann/json.hpp>

namespace platform {

using layoutfile::Value;
using nlohmann::ordered_json;

namespace {

// Deeper nesting than any screen needs is refused, so no file can exhaust the stack.
constexpr int kMaxDepth = 64;

// A number in a plain value that no coordinate, size or scale could hold (1e39 is infinite once
// drawn); null when there is none.
const ordered_json* outOfRangeNumber(const ordered_json& raw, int depth = 0) {
    // Only numbers stored as floating point are tested. The parser stores an integer too large for
    // 64 bits that way too, so such a number is tested as well.
    if (raw.is_number_float() && !fitsGeometry(raw.get<double>())) return &raw;
    if ((raw.is_array() || raw.is_object()) && depth <= kMaxDepth)
        for (const auto& item : raw)
            if (const auto* bad = outOfRangeNumber(item, depth + 1)) return bad;
    return nullptr;
}

// Holds what every level of the recursion shares; anything that belongs to one node travels in
// parameters and results.
struct Builder {
    std::shared_ptr<TextureProvider> textures;
    std::string path;

    void fail(const std::string& where, const ordered_json& node, const std::string& what) const {
        // The label gives the place, class and name where known, such as layout/children[0] (List
        // "items"). Each member's type is checked first, because the node may be the very thing
        // that is malformed.
        std::string label = where;
        if (node.is_object()) {
            if (node.contains("cls") && node["cls"].is_string())
                label += " (" + node["cls"].get<std::string>();
            else
                label += " (no class";
            if (node.contains("params") && node["params"].is_object() && node["params"].contains("name") &&
                node["params"]["name"].is_string())
                label += " \"" + node["params"]["name"].get<std::string>() + "\"";
            label += ")";
        }
        trace("LayoutLoader: " + path + ": node " + label + ": " + what);
    }

    // Resolves a value: {"value": v}, {"textureName": n}, {"cls": helper, "params": {...}} or plain.
    bool resolve(const ordered_json& raw, Value& out, std::string& error, int depth = 0) const {
        // Wrappers and helper parameters each add a level, so a long chain of {"value": {"value":
        // ...}} ends here too.
        if (depth > kMaxDepth) return error = "a value nested too deep", false;
        // The keys are tried in the order textureName, value, cls; an object with more than one of
        // them is read by the first that matches.
        if (raw.is_object() && raw.contains("textureName")) {
            const std::string name =
                raw["textureName"].is_string() ? raw["textureName"].get<std::string>() : "";
            // Without a provider every texture counts as missing, which is reported like an
            // unknown name.
            out.texture = textures ? textures->getTexture(name) : nullptr;
            if (!out.texture) return error = "no texture \"" + name + "\"", false;
            return true;
        }
        if (raw.is_object() && raw.contains("value")) return resolve(raw["value"], out, error, depth + 1);
        if (raw.is_object() && raw.contains("cls")) {
            const std::string cls = raw["cls"].is_string() ? raw["cls"].get<std::string>() : "";
            std::vector<std::pair<std::string, Value>> params;
            if (raw.contains("params") && raw["params"].is_object())
                for (const auto& [key, item] : raw["params"].items()) {
                    Value v;
                    // One bad parameter fails the whole helper, and the inner message is passed up
                    // unchanged.
                    if (!resolve(item, v, error, depth + 1)) return false;
                    params.emplace_back(key, std::move(v));
                }
            return layoutfile::createHelper(cls, params, out, error);
        }
        // Reached only by plain values; numbers inside helper parameters or wrappers are checked
        // when the recursion gets to them.
        if (const auto* bad = outOfRangeNumber(raw))
            return error = "the number " + bad->dump() + " is out of range", false;
        out.json = raw;
        return true;
    }

    // Builds a node and its subtree, or traces the reason and returns null, and the caller carries
    // on without it. Layout data is handed out through `layoutData` because it is the parent group
    // that stores it.
    std::shared_ptr<DisplayObject> build(const ordered_json& node, const std::string& where,
                                         std::shared_ptr<LayoutData>* layoutData, int depth = 0) const {
        // The root has depth 0, so depth 64 is still built and 65 is refused.
        if (depth > kMaxDepth) {
            fail(where, node, "nested deeper than " + std::to_string(kMaxDepth) + " nodes; built without it");
            return nullptr;
        }
        if (!node.is_object() || !node.contains("cls") || !node["cls"].is_string()) {
            fail(where, node, "no \"cls\"; built without it");
            return nullptr;
        }
        const std::string cls = node["cls"].get<std::string>();
        std::vector<Value> args;
        std::string error;
        if (node.contains("constructorParams") && node["constructorParams"].is_array()) {
            for (const auto& raw : node["constructorParams"]) {
                Value v;
                // A constructor argument that cannot be resolved costs the whole node, unlike a
                // bad entry in "params", which costs only itself.
                if (!resolve(raw, v, error)) {
                    fail(where, node, error + "; built without it");
                    return nullptr;
                }
                args.push_back(std::move(v));
            }
        }
        auto object = layoutfile::createComponent(cls, args, error);
        if (!object) {
            fail(where, node, error + "; built without it");
            return nullptr;
        }
        if (auto* list =
                dynamic_cast<List*>(object.get())) { // rows find their icons where the layout finds textures
            // Works on a copy of the current style so that its other fields are kept, and runs
            // before the params, which can then set the list up with the icons in place.
            auto style = list->rowStyle();
            style.icons = textures;
            list->setRowStyle(std::move(style));
        }
        if (node.contains("params") && node["params"].is_object()) {
            for (const auto& [key, raw] : node["params"].items()) {
                Value v;
                // The string is shared by all the turns of the loop; clearing it keeps an earlier
                // message from showing up under a later key.
                error.clear();
                if (!resolve(raw, v, error)) {
                    fail(where, node, "\"" + key + "\": " + error);
                    continue;
                }
                // Layout data is no property of the object itself, so it goes to the caller and
                // never reaches applyParam.
                if (key == "layoutData") {
                    if (!v.layoutData)
                        fail(where, node, "\"layoutData\" is no layout data");
                    else if (layoutData)
                        *layoutData = v.layoutData;
                    continue;
                }
                if (!layoutfile::applyParam(*object, key, v, error)) fail(where, node, error);
            }
        }
        // An empty list is passed over, so a component that cannot hold children may still carry
        // "children": [].
        if (node.contains("children") && node["children"].is_array() && !node["children"].empty()) {
            auto* container = dynamic_cast<DisplayObjectContainer*>(object.get());
            if (!container) {
                fail(where, node, "a " + cls + " cannot hold children; they are left out");
            } else {
                int index = 0;
                for (const auto& childNode : node["children"]) {
                    std::shared_ptr<LayoutData> data;
                    // The index advances even when the child is left out, so the label keeps
                    // matching the position in the file.
                    auto child = build(childNode, where + "/children[" + std::to_string(index++) + "]", &data,
                                       depth + 1);
                    if (!child) continue;
                    container->addChild(child);
                    if (data) {
                        if (auto* group = dynamic_cast<LayoutGroup*>(container))
                            group->setLayoutData(child.get(), data);
                        else
                            fail(where, childNode, "layout data outside a LayoutGroup is ignored");
                    }
                }
            }
        }
        return object;
    }
};

} // namespace

LayoutLoader::LayoutLoader(std::shared_ptr<TextureProvider> textures) : _textures(std::move(textures)) {}

std::shared_ptr<DisplayObjectContainer> LayoutLoader::build(const std::string& jsonText,
                                                            const std::string& path) const {
    auto empty = std::make_shared<Sprite>();
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches.
    const ordered_json doc = ordered_json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("layout")) {
        trace("LayoutLoader: " + path +
              ": not a layout file (no JSON object with \"layout\"); the view is empty");
        return empty;
    }
    Builder builder{_textures, path};
    // The root has no parent group, so there is nowhere to put its layout data and null is passed.
    auto root = builder.build(doc["layout"], "layout", nullptr);
    if (!root) return empty;
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(root)) {
        // Lays the tree out before it is returned, so positions are already settled. With a root
        // that is no LayoutGroup, groups further down wait until they are measured or drawn.
        if (auto* group = dynamic_cast<LayoutGroup*>(container.get())) group->validate();
        return container;
    }
    // A root that cannot hold children is wrapped, since the return type promises a container.
    empty->addChild(root);
    return empty;
}

std::shared_ptr<DisplayObjectContainer> LayoutLoader::load(const std::string& path) const {
    auto text = AssetFiles::readText(path);
    if (!text) {
        trace("LayoutLoader: cannot read " + AssetFiles::resolve(path).string() + "; the view is empty");
        return std::make_shared<Sprite>();
    }
    return build(*text, path);
}

const std::vector<std::string>& LayoutLoader::classNames() {
    // Put together once, on the first call: component kinds first, then helper kinds.
    static const std::vector<std::string> names = [] {
        auto n = layoutfile::componentClasses();
        for (const auto& h : layoutfile::helperClasses())
            n.push_back(h);
        return n;
    }();
    return names;
}

} // namespace platform
