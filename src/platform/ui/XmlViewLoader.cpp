/*
 * Turns the text of an XML view into a tree of display objects wrapped in an XmlView. The tables
 * say which component an element creates and how its attributes are converted and named; Builder
 * walks the document recursively and hands the converted values to the layoutfile functions.
 * Groups with neither width nor height are gathered in one list during the walk and passed on to
 * the XmlView, whose validate() sizes them. Problems are traced and building goes on with what
 * remains.
 */
#include "platform/ui/XmlViewLoader.h"

#include "platform/AssetFiles.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "platform/ui/LayoutComponents.h"
#include "platform/ui/LayoutGroup.h"

#include <pugixml.hpp>

#include <cmath>
#include <string_view>
#include <vector>

namespace platform {

using layoutfile::Value;

namespace {

// How an attribute's text becomes the value of a component param (or of the group's layout).
enum class Kind { NUMBER, FLAG, TEXT, TEXTURE, RECT, LAYOUT_KIND, LAYOUT_NUMBER, LAYOUT_TEXT };

// `xml` is the name the file writes, `param` the name handed to layoutfile. `kind` picks the
// conversion in valueOf and decides whether build() gives the value to the component or saves it
// for the group's layout.
struct Attribute {
    const char* xml;
    const char* param;
    Kind kind;
};

// The attribute lists are shared between elements: a row added to one is accepted by each element
// whose table entry points to that list.
const std::vector<Attribute> COMMON = {
    {"name", "name", Kind::TEXT},       {"x", "x", Kind::NUMBER},
    {"y", "y", Kind::NUMBER},           {"alpha", "alpha", Kind::NUMBER},
    {"visible", "visible", Kind::FLAG}, {"touchable", "touchable", Kind::FLAG}};
const std::vector<Attribute> SIZE = {{"width", "width", Kind::NUMBER}, {"height", "height", Kind::NUMBER}};
// "layout" has an empty param because it isn't applied by name: build() sets its value aside and
// applyLayout chooses the layout class from it.
const std::vector<Attribute> GROUP = {{"layout", "", Kind::LAYOUT_KIND},
                                      {"gap", "gap", Kind::LAYOUT_NUMBER},
                                      {"padding", "padding", Kind::LAYOUT_NUMBER},
                                      {"paddingTop", "paddingTop", Kind::LAYOUT_NUMBER},
                                      {"paddingRight", "paddingRight", Kind::LAYOUT_NUMBER},
                                      {"paddingBottom", "paddingBottom", Kind::LAYOUT_NUMBER},
                                      {"paddingLeft", "paddingLeft", Kind::LAYOUT_NUMBER},
                                      {"horizontalAlign", "horizontalAlign", Kind::LAYOUT_TEXT},
                                      {"verticalAlign", "verticalAlign", Kind::LAYOUT_TEXT}};
const std::vector<Attribute> PANEL = {{"background", "backgroundSkin", Kind::TEXTURE},
                                      {"grid", "backgroundGrid", Kind::RECT}};
// Several names change on the way to the component: "size" is applied as "fontSize", "align" as
// "hAlign".
const std::vector<Attribute> TEXT = {{"text", "text", Kind::TEXT},       {"font", "fontName", Kind::TEXT},
                                     {"size", "fontSize", Kind::NUMBER}, {"color", "color", Kind::TEXT},
                                     {"align", "hAlign", Kind::TEXT},    {"valign", "vAlign", Kind::TEXT},
                                     {"wrap", "wordWrap", Kind::FLAG}};

// `component` is the class name passed to createComponent. The attribute lists are held by
// pointer, so they must live as long as the table.
struct Element {
    const char* name;
    const char* component;
    std::vector<const std::vector<Attribute>*> attributes;
    bool holdsElements;
};

const std::vector<Element>& elements() {
    static const std::vector<Element> table = {
        {"view", "Sprite", {&COMMON}, true},
        {"box", "LayoutGroup", {&COMMON, &SIZE, &GROUP}, true},
        {"panel", "Panel", {&COMMON, &SIZE, &GROUP, &PANEL}, true},
        {"image", "Image", {&COMMON, &SIZE}, false},
        {"text", "TextField", {&COMMON, &SIZE, &TEXT}, false},
    };
    return table;
}

// The comparison is exact, case included: "box" is found, "Box" is not. Null makes build() leave
// the element out.
const Element* elementNamed(std::string_view name) {
    for (const auto& e : elements())
        if (name == e.name) return &e;
    return nullptr;
}

// Lists are searched in the order of the table entry and the first match wins, so a name repeated
// in a later list would not be reached.
const Attribute* attributeOf(const Element& element, std::string_view name) {
    for (const auto* list : element.attributes)
        for (const auto& a : *list)
            if (name == a.xml) return &a;
    return nullptr;
}

// Text of blanks alone gives an empty string. For "  12 " first is 2 and last is 3, so two
// characters are kept: "12".
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// What the recursion shares while one file is built. It is filled by position in
// XmlViewLoader::build, so the data members must stay in the order textures, path, fitted.
struct Builder {
    std::shared_ptr<TextureProvider> textures;
    std::string path;

    void fail(const std::string& where, const std::string& what) const {
        trace("XmlView: " + path + ": " + where + ": " + what);
    }

    // Null as well when there is no provider or the name is empty; the provider isn't asked then.
    std::shared_ptr<Texture> texture(const std::string& name) const {
        return textures && !name.empty() ? textures->getTexture(name) : nullptr;
    }

    // The attribute's text as a value of its kind, or none (traced) when it does not fit.
    std::optional<Value> valueOf(const Attribute& a, const std::string& raw, const std::string& where) const {
        Value v;
        const std::string text = trimmed(raw);
        switch (a.kind) {
        case Kind::NUMBER:
        case Kind::LAYOUT_NUMBER: {
            const auto number = parseDouble(text);
            // The finite test also turns away infinities and NaN, should the parser accept them,
            // before they reach sizes and positions.
            if (!number || !std::isfinite(*number)) {
                fail(where,
                     "\"" + std::string(a.xml) + "\" is \"" + raw + "\", no number; the default is kept");
                return std::nullopt;
            }
            v.json = *number;
            return v;
        }
        case Kind::FLAG:
            if (text != "true" && text != "false") {
                fail(where, "\"" + std::string(a.xml) + "\" is \"" + raw +
                                "\", neither true nor false; the default is kept");
                return std::nullopt;
            }
            v.json = text == "true";
            return v;
        case Kind::TEXTURE:
            v.texture = texture(text);
            if (!v.texture) {
                fail(where, "no texture \"" + text + "\"; drawn without it");
                return std::nullopt;
            }
            return v;
        case Kind::RECT: {
            v.json = nlohmann::ordered_json::array();
            std::size_t start = 0;
            // `start` passes the end of the text only after the last piece was read as a number.
            // "1,2,3,4" is 7 long and ends with start 8 and four numbers. "1,2,3,4," is 8 long, so
            // start 8 still allows an empty fifth piece, which breaks the loop and fails the check
            // below.
            while (start <= text.size()) {
                const auto comma = std::min(text.find(',', start), text.size());
                const auto number = parseDouble(trimmed(std::string_view(text).substr(start, comma - start)));
                if (!number || !std::isfinite(*number)) break;
                v.json.push_back(*number);
                start = comma + 1;
            }
            if (v.json.size() != 4 || start <= text.size()) {
                fail(where, "\"" + std::string(a.xml) + "\" is \"" + raw +
                                "\", not four numbers x,y,width,height; the default is kept");
                return std::nullopt;
            }
            return v;
        }
        case Kind::TEXT:
        case Kind::LAYOUT_KIND:
        case Kind::LAYOUT_TEXT:
            // Text is passed on as written, outer blanks included, so a layout kind has to match
            // its name exactly.
            v.json = raw;
            return v;
        }
        return std::nullopt;
    }

    // A group's layout from its attributes: horizontal unless it names another.
    void applyLayout(LayoutGroup& group, const std::string& kind,
                     const std::vector<std::pair<std::string, Value>>& params,
                     const std::string& where) const {
        static const std::vector<std::pair<std::string, std::string>> kinds = {
            {"horizontal", "HorizontalLayout"}, {"vertical", "VerticalLayout"}, {"anchor", "AnchorLayout"}};
        // Returns before setLayout, so the group stays as createComponent made it.
        if (kind == "none") {
            if (!params.empty())
                fail(where, "a group without a layout takes no gap, padding or alignment; ignored");
            return;
        }
        // Stays in force when the attribute is absent or empty, and when its name is not in the
        // list.
        std::string cls = "HorizontalLayout";
        if (!kind.empty()) {
            auto it =
                std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == kind; });
            if (it == kinds.end())
                fail(where, "\"layout\" is \"" + kind +
                                "\", none of horizontal, vertical, anchor, none; horizontal is used");
            else
                cls = it->second;
        }
        Value out;
        std::string error;
        // The params are applied as a set: if one is refused, the helper is made again without
        // any, so a bad "gap" also drops a good "padding".
        if (!layoutfile::createHelper(cls, params, out, error)) {
            fail(where, error + "; the layout keeps its defaults");
            out = Value();
            layoutfile::createHelper(cls, {}, out, error);
        }
        if (out.layout) group.setLayout(out.layout);
    }

    // Refers to the vector owned by XmlViewLoader::build, which must outlive the builder. Being a
    // reference, it can be appended to from the const build().
    std::vector<std::shared_ptr<LayoutGroup>>& fitted;

    std::shared_ptr<DisplayObject> build(const pugi::xml_node& node, const std::string& where,
                                         int depth) const {
        const std::string name = node.name();
        // The root has depth 0, so elements down to depth 32 are built and one at 33 is refused.
        // This bounds the recursion whatever the file holds.
        if (depth > XmlViewLoader::MAX_DEPTH) {
            fail(where, "nested deeper than " + std::to_string(XmlViewLoader::MAX_DEPTH) +
                            " elements; left out with what it holds");
            return nullptr;
        }
        const Element* element = elementNamed(name);
        // "view" has a table entry for the root's sake, so a nested one must be refused here.
        if (!element || (depth > 0 && name == "view")) {
            fail(where, "unknown element <" + name + ">; left out with what it holds");
            return nullptr;
        }
        std::vector<Value> args;
        // The picture is a constructor argument, not a param, so it has to be found before the
        // component is created.
        if (name == "image") {
            const std::string textureName = trimmed(node.attribute("texture").value());
            Value picture;
            picture.texture = texture(textureName);
            if (!picture.texture) {
                fail(where, "no texture \"" + textureName + "\"; left out");
                return nullptr;
            }
            args.push_back(std::move(picture));
        }
        std::string error;
        auto object = layoutfile::createComponent(element->component, args, error);
        if (!object) {
            fail(where, error + "; left out");
            return nullptr;
        }
        // Layout values are held back until the attributes are read, since "gap" may stand before
        // the "layout" that decides which class receives it.
        std::string layoutKind;
        std::vector<std::pair<std::string, Value>> layoutParams;
        for (const auto& attr : node.attributes()) {
            const std::string key = attr.name();
            // These two are read elsewhere, by the image branch above and by anchorOf; without the
            // skip they would be traced as unknown.
            if ((name == "image" && key == "texture") || (name == "view" && key == "anchor")) continue;
            const Attribute* a = attributeOf(*element, key);
            if (!a) {
                fail(where, "unknown attribute \"" + key + "\" of <" + name + ">; ignored");
                continue;
            }
            auto value = valueOf(*a, attr.value(), where);
            if (!value) continue;
            if (a->kind == Kind::LAYOUT_KIND) {
                layoutKind = value->text();
            } else if (a->kind == Kind::LAYOUT_NUMBER || a->kind == Kind::LAYOUT_TEXT) {
                layoutParams.emplace_back(a->param, std::move(*value));
            } else if (error.clear(); !layoutfile::applyParam(*object, a->param, *value, error)) {
                fail(where, "\"" + key + "\" is \"" + std::string(attr.value()) + "\": " + error +
                                "; the default is kept");
            }
        }
        if (auto group = std::dynamic_pointer_cast<LayoutGroup>(object)) {
            applyLayout(*group, layoutKind, layoutParams, where);
            // Only a group with neither attribute is fitted; the test is for presence, not for a
            // usable value. Adding the group before its children are built puts outer groups
            // first, the order XmlView::validate relies on when it walks the list backwards.
            if (!node.attribute("width") && !node.attribute("height")) fitted.push_back(group);
        }
        int index = 0;
        auto* container = dynamic_cast<DisplayObjectContainer*>(object.get());
        for (const auto& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            // The index counts element children of every name, those left out included, but not
            // text or comments. A text element after a panel is therefore "text[1]", even if the
            // panel failed.
            const std::string childWhere = where + "/" + child.name() + "[" + std::to_string(index++) + "]";
            if (!element->holdsElements || !container) {
                fail(childWhere, "a <" + name + "> holds no elements; left out");
                continue;
            }
            // A null child has already been traced by its own build() call, so it is passed over
            // and its siblings still go in.
            if (auto built = build(child, childWhere, depth + 1)) container->addChild(built);
        }
        return object;
    }
};

// A missing attribute reads as empty text and gives TOP_LEFT without a trace; another unknown word
// gives the same anchor but is traced.
XmlView::Anchor anchorOf(const pugi::xml_node& root, const Builder& builder) {
    const std::string text = trimmed(root.attribute("anchor").value());
    if (text.empty() || text == "topLeft") return XmlView::Anchor::TOP_LEFT;
    if (text == "top") return XmlView::Anchor::TOP;
    if (text == "center") return XmlView::Anchor::CENTER;
    builder.fail("view", "\"anchor\" is \"" + text + "\", none of topLeft, top, center; topLeft is used");
    return XmlView::Anchor::TOP_LEFT;
}

} // namespace

XmlViewLoader::XmlViewLoader(std::shared_ptr<TextureProvider> textures) : _textures(std::move(textures)) {}

// Each path returns a view object, so callers need no null check: unusable input gives one with an
// empty sprite.
std::unique_ptr<XmlView> XmlViewLoader::build(const std::string& xmlText, const std::string& path) const {
    pugi::xml_document doc;
    const auto parsed =
        doc.load_buffer(xmlText.data(), xmlText.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        trace("XmlView: " + path + ": not an XML view (" + parsed.description() + " at offset " +
              std::to_string(parsed.offset) + "); the view is empty");
        return std::make_unique<XmlView>();
    }
    const auto root = doc.document_element();
    // Checked ahead of the builder, whose table would also accept a box or an image as the root.
    if (std::string_view(root.name()) != "view") {
        trace("XmlView: " + path + ": the root element is <" + root.name() +
              ">, not <view>; the view is empty");
        return std::make_unique<XmlView>();
    }
    std::vector<std::shared_ptr<LayoutGroup>> fitted;
    Builder builder{_textures, path, fitted};
    // If the root could not be created the sprite is null, and XmlView's constructor puts an empty
    // one in its place.
    auto sprite = std::dynamic_pointer_cast<Sprite>(builder.build(root, "view", 0));
    return std::make_unique<XmlView>(sprite, anchorOf(root, builder), std::move(fitted));
}

std::unique_ptr<XmlView> XmlViewLoader::load(const std::string& path) const {
    auto text = AssetFiles::readText(path);
    if (!text) {
        trace("XmlView: cannot read " + AssetFiles::resolve(path).string() + "; the view is empty");
        return std::make_unique<XmlView>();
    }
    return build(*text, path);
}

} // namespace platform
