/*
 * Builds display nodes from a class name and sets their properties by name, both from already
 * resolved values. createComponent looks the class up in one table of factories, which also
 * answers isComponentClass and componentClasses. applyParam first tries the names shared by all
 * nodes, then hands the rest to the helper for the node's concrete type. Failures come back as
 * null or false with a message in `error`; on success `error` is left as it was, so callers must
 * go by the return value.
 */
#include "platform/ui/LayoutComponents.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutValues.h"
#include "platform/ui/List.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Scale9Image.h"

#include <cmath>
#include <functional>
#include <map>

namespace platform::layoutfile {

namespace {

// Null stands for an argument that was left out. Factories test this before they index `args`
// directly, which is what lets trailing arguments be omitted.
const Value* arg(const std::vector<Value>& args, std::size_t i) {
    return i < args.size() ? &args[i] : nullptr;
}

// The fallback covers both a missing argument and one that is not a number, so neither is reported
// as an error.
double argNumber(const std::vector<Value>& args, std::size_t i, double fallback) {
    const Value* v = arg(args, i);
    return v ? v->number(fallback) : fallback;
}

using Factory = std::function<std::shared_ptr<DisplayObject>(const std::vector<Value>&, std::string&)>;

std::shared_ptr<Texture> needTexture(const std::vector<Value>& args, std::size_t i, std::string& error) {
    const Value* v = arg(args, i);
    if (!v || !v->texture) {
        // `i` counts from zero and the message from one: index 0 is reported as argument 1.
        error = "needs a texture as constructor argument " + std::to_string(i + 1);
        return nullptr;
    }
    return v->texture;
}

// Built on the first call and kept for the rest of the run, so iterators and references into it
// stay valid. Adding an entry is enough to make a class known to the lookups below.
const std::map<std::string, Factory>& factories() {
    static const std::map<std::string, Factory> table = {
        {"Sprite", [](const auto&, std::string&) { return std::make_shared<Sprite>(); }},
        {"LayoutGroup", [](const auto&, std::string&) { return std::make_shared<LayoutGroup>(); }},
        {"Panel", [](const auto&, std::string&) { return std::make_shared<Panel>(); }},
        {"ContainerButton", [](const auto&, std::string&) { return std::make_shared<ContainerButton>(); }},
        {"Image",
         [](const auto& a, std::string& e) -> std::shared_ptr<DisplayObject> {
             auto t = needTexture(a, 0, e);
             return t ? std::make_shared<Image>(t) : nullptr;
         }},
        {"Quad",
         [](const auto& a, std::string&) -> std::shared_ptr<DisplayObject> {
             // A missing or unreadable colour quietly becomes white here, whereas setting "color"
             // later through applyParam reports an unreadable one. Missing sides become 1.
             const Value* c = arg(a, 2);
             return std::make_shared<Quad>(argNumber(a, 0, 1), argNumber(a, 1, 1),
                                           c ? colorOf(*c).value_or(0xffffff) : 0xffffff);
         }},
        {"TextField",
         [](const auto& a, std::string&) -> std::shared_ptr<DisplayObject> {
             const Value* c = arg(a, 5);
             return std::make_shared<TextField>(argNumber(a, 0, 0), argNumber(a, 1, 0),
                                                arg(a, 2) ? a[2].text() : "", arg(a, 3) ? a[3].text() : "",
                                                argNumber(a, 4, 0),
                                                c ? colorOf(*c).value_or(0xffffff) : 0xffffff);
         }},
        {"Button",
         [](const auto& a, std::string&) -> std::shared_ptr<DisplayObject> {
             // A missing argument and one that holds no texture both pass null, which Button
             // accepts: it then shows no skin, or the up skin in place of the down skin.
             return std::make_shared<Button>(arg(a, 0) ? a[0].texture : nullptr, arg(a, 1) ? a[1].text() : "",
                                             arg(a, 2) ? a[2].texture : nullptr);
         }},
        {"Scale9Image",
         [](const auto& a, std::string& e) -> std::shared_ptr<DisplayObject> {
             auto t = needTexture(a, 0, e);
             if (!t) return nullptr;
             auto grid = arg(a, 1) ? rectOf(a[1]) : std::nullopt;
             // Reached both when the grid is missing and when it cannot be read as a rectangle;
             // the two cases share one message.
             if (!grid) {
                 e = "needs its grid rectangle as constructor argument 2";
                 return nullptr;
             }
             return std::make_shared<Scale9Image>(t, *grid);
         }},
        {"Scale3Image",
         [](const auto& a, std::string& e) -> std::shared_ptr<DisplayObject> {
             auto t = needTexture(a, 0, e);
             if (!t) return nullptr;
             // Presence is tested before a[1] and a[2] are indexed. Unlike the sizes of a Quad
             // these have no fallback, so text in their place fails the whole node.
             if (!arg(a, 1) || !arg(a, 2) || !a[1].isNumber() || !a[2].isNumber()) {
                 e = "needs the first and second region sizes as constructor arguments 2 and 3";
                 return nullptr;
             }
             // The direction is optional, and an unknown word counts as missing: both end up
             // horizontal without an error.
             const auto dir = arg(a, 3) ? enumOf<Scale3Image::Direction>(
                                              a[3], {{"horizontal", Scale3Image::Direction::HORIZONTAL},
                                                     {"vertical", Scale3Image::Direction::VERTICAL}})
                                        : std::nullopt;
             return std::make_shared<Scale3Image>(t, a[1].number(), a[2].number(),
                                                  dir.value_or(Scale3Image::Direction::HORIZONTAL));
         }},
        {"List",
         [](const auto& a, std::string&) -> std::shared_ptr<DisplayObject> {
             return std::make_shared<List>(argNumber(a, 0, 0), argNumber(a, 1, 0));
         }},
    };
    return table;
}

bool applyListParam(List& list, const std::string& name, const Value& v, std::string& error) {
    if (name == "items") {
        // The comma operator runs the assignment first and then yields false, so one statement
        // sets the message and returns. The setter lines below use the same form with true.
        if (!v.json.is_array()) return error = "\"items\" must be a list", false;
        std::vector<nlohmann::json> items;
        // The value holds ordered_json while the list takes plain json, a different type, so each
        // item is converted by way of its text. Plain json sorts object keys, so the file's key
        // order is not kept. An empty array gives an empty list.
        for (const auto& item : v.json)
            items.push_back(nlohmann::json::parse(item.dump()));
        list.setDataProvider(std::move(items));
        return true;
    }
    if (name == "gap") return list.setGap(v.number()), true;
    // An unreadable flag falls back instead of failing, and the fallback differs by property: true
    // here, false for the two below.
    if (name == "selectable") return list.setSelectable(boolOf(v).value_or(true)), true;
    if (name == "elasticEdges") return list.setElasticEdges(boolOf(v).value_or(false)), true;
    if (name == "hideBackgroundWhenEmpty")
        return list.setHideBackgroundWhenEmpty(boolOf(v).value_or(false)), true;
    if (name == "backgroundSkin") {
        if (!v.texture) return error = "\"backgroundSkin\" needs a texture", false;
        return list.setBackgroundSkin(v.texture), true;
    }
    if (name == "backgroundGrid") {
        auto grid = rectOf(v);
        if (!grid) return error = "\"backgroundGrid\" is no rectangle", false;
        return list.setBackgroundGrid(grid), true;
    }
    // The style is set as a whole, so this takes a copy, changes one field and writes it back,
    // which keeps the fields set by earlier params. An unknown name returns before the write and
    // leaves the list untouched. Values are taken leniently: a fontSize that is no number becomes
    // 0, a rowHeight 40, an unreadable colour white, and a background without a texture clears
    // that background.
    List::RowStyle style = list.rowStyle();
    if (name == "itemBackground")
        style.background = v.texture;
    else if (name == "itemSelectedBackground")
        style.selectedBackground = v.texture;
    else if (name == "fontName")
        style.fontName = v.text();
    else if (name == "fontSize")
        style.fontSize = v.number();
    else if (name == "color")
        style.color = colorOf(v).value_or(0xffffff);
    else if (name == "rowHeight")
        style.rowHeight = v.number(40);
    else
        return error = "a List has no property \"" + name + "\"", false;
    list.setRowStyle(std::move(style));
    return true;
}

// Serves text fields and also the label of a button, which passes on only the font, colour and
// alignment names.
bool applyTextParam(TextField& t, const std::string& name, const Value& v, std::string& error) {
    if (name == "text")
        t.setText(v.text());
    else if (name == "fontName")
        t.setFontName(v.text());
    else if (name == "fontSize")
        t.setFontSize(v.number());
    else if (name == "color") {
        auto c = colorOf(v);
        // Checked before the setter, so a bad value leaves the current colour in place. The
        // alignments below do the same.
        if (!c) {
            error = "\"color\" is no colour";
            return false;
        }
        t.setColor(*c);
    } else if (name == "hAlign") {
        auto a =
            enumOf<HAlign>(v, {{"left", HAlign::LEFT}, {"center", HAlign::CENTER}, {"right", HAlign::RIGHT}});
        if (!a) return error = "\"hAlign\" is none of left, center, right", false;
        t.setHAlign(*a);
    } else if (name == "vAlign") {
        auto a =
            enumOf<VAlign>(v, {{"top", VAlign::TOP}, {"center", VAlign::CENTER}, {"bottom", VAlign::BOTTOM}});
        if (!a) return error = "\"vAlign\" is none of top, center, bottom", false;
        t.setVAlign(*a);
    } else if (name == "wordWrap") {
        t.setWordWrap(boolOf(v).value_or(true));
    } else {
        error = "a TextField has no property \"" + name + "\"";
        return false;
    }
    return true;
}

bool applyButtonParam(Button& b, const std::string& name, const Value& v, std::string& error) {
    static const std::map<std::string, ButtonState> skins = {{"upSkin", ButtonState::UP},
                                                             {"downSkin", ButtonState::DOWN},
                                                             {"hoverSkin", ButtonState::HOVER},
                                                             {"disabledSkin", ButtonState::DISABLED}};
    if (auto s = skins.find(name); s != skins.end()) {
        // A null texture is refused here, though Button::setSkin itself would take it and fall
        // back to the up skin.
        if (!v.texture) return error = "\"" + name + "\" needs a texture", false;
        b.setSkin(s->second, v.texture);
        return true;
    }
    if (name == "isEnabled") return b.setEnabled(boolOf(v).value_or(true)), true;
    if (name == "label") return b.setLabel(v.text()), true;
    // label() creates the text field when there is none yet, so these may come before "label" in
    // the file and still hold when the text arrives.
    if (name == "fontName" || name == "fontSize" || name == "color" || name == "hAlign" || name == "vAlign")
        return applyTextParam(b.label(), name, v, error);
    // ContainerButton derives from Button and shares this helper, so the cast is needed to name
    // the right class in the message.
    error = "a " + std::string(dynamic_cast<ContainerButton*>(&b) ? "ContainerButton" : "Button") +
            " has no property \"" + name + "\"";
    return false;
}

bool setSizePart(DisplayObject& o, const std::string& name, double v) {
    // The other side keeps its current size (its box, not its transformed bounds).
    const Rectangle b = o.getBounds(&o);
    double w = b.width, h = b.height;
    // A text field and a layout group keep sizes of their own, which may differ from the bounds of
    // what they show, so those replace the measured ones.
    if (auto* t = dynamic_cast<TextField*>(&o)) w = t->boxWidth(), h = t->boxHeight();
    if (auto* g = dynamic_cast<LayoutGroup*>(&o)) w = g->explicitWidth(), h = g->explicitHeight();
    (name == "width" ? w : h) = v;
    // Only the named side is made explicit. Going through setDisplaySize would hand over both
    // sides and so pass on a value for the side that nobody set.
    if (auto* g = dynamic_cast<LayoutGroup*>(&o)) {
        name == "width" ? g->setExplicitWidth(v) : g->setExplicitHeight(v);
        return true;
    }
    // Sets both sides at once: a 100x50 quad given width 200 is asked for 200x50. False means the
    // size could not be set, which applyParam reports as an empty node.
    return setDisplaySize(o, w, h);
}

} // namespace

// The order of the checks matters. Shared names come first, so they work the same on every type;
// the type helpers further down give a final answer, and a name they don't know never reaches the
// checks after them.
bool applyParam(DisplayObject& o, const std::string& name, const Value& v, std::string& error) {
    static const std::map<std::string, std::function<void(DisplayObject&, double)>> numbers = {
        {"x", [](auto& d, double x) { d.setX(x); }},
        {"y", [](auto& d, double x) { d.setY(x); }},
        {"pivotX", [](auto& d, double x) { d.setPivotX(x); }},
        {"pivotY", [](auto& d, double x) { d.setPivotY(x); }},
        {"scaleX", [](auto& d, double x) { d.setScaleX(x); }},
        {"scaleY", [](auto& d, double x) { d.setScaleY(x); }},
        {"rotation", [](auto& d, double x) { d.setRotation(x); }},
        {"alpha", [](auto& d, double x) { d.setAlpha(x); }},
    };
    if (name == "name") return o.setName(v.text()), true;
    if (auto it = numbers.find(name); it != numbers.end()) {
        // Text, null, infinity and NaN are all stopped here, before a setter could put them into
        // the node's position, scale or alpha.
        if (!v.isNumber() || !std::isfinite(v.number()))
            return error = "\"" + name + "\" is no number", false;
        it->second(o, v.number());
        return true;
    }
    if (name == "visible" || name == "touchable") {
        auto b = boolOf(v);
        // Stricter than "isEnabled" or "wordWrap": an unreadable flag is an error here, with no
        // default.
        if (!b) return error = "\"" + name + "\" is no flag", false;
        name == "visible" ? o.setVisible(*b) : o.setTouchable(*b);
        return true;
    }
    if (name == "width" || name == "height") {
        if (!v.isNumber() || !std::isfinite(v.number()))
            return error = "\"" + name + "\" is no number", false;
        if (!setSizePart(o, name, v.number()))
            return error = "cannot set the " + name + " of an empty node", false;
        return true;
    }
    // The name is part of the condition, so a Panel given any other property falls through to the
    // checks below instead of failing here.
    if (auto* p = dynamic_cast<Panel*>(&o); p && (name == "backgroundSkin" || name == "backgroundGrid")) {
        if (name == "backgroundSkin") {
            if (!v.texture) return error = "\"backgroundSkin\" needs a texture", false;
            p->setBackgroundTexture(v.texture);
        } else {
            auto grid = rectOf(v);
            if (!grid) return error = "\"backgroundGrid\" is no rectangle", false;
            p->setBackgroundGrid(grid);
        }
        return true;
    }
    if (auto* g = dynamic_cast<LayoutGroup*>(&o); g && name == "layout") {
        if (!v.layout) return error = "\"layout\" is no layout", false;
        g->setLayout(v.layout);
        return true;
    }
    // From here on the type alone decides, so "color" on a text field, button or list is handled
    // by its helper and not by the block below.
    if (auto* t = dynamic_cast<TextField*>(&o)) return applyTextParam(*t, name, v, error);
    if (auto* b = dynamic_cast<Button*>(&o)) return applyButtonParam(*b, name, v, error);
    if (auto* l = dynamic_cast<List*>(&o)) return applyListParam(*l, name, v, error);
    // The value is checked before the type. On a plain Sprite an unreadable colour is therefore
    // reported as no colour, while a good one ends in the "no property" message.
    if (name == "color") {
        auto c = colorOf(v);
        if (!c) return error = "\"color\" is no colour", false;
        if (auto* q = dynamic_cast<Quad*>(&o)) return q->setColor(*c), true;
        if (auto* s9 = dynamic_cast<Scale9Image*>(&o)) return s9->setColor(*c), true;
        if (auto* s3 = dynamic_cast<Scale3Image*>(&o)) return s3->setColor(*c), true;
    }
    error = "no property \"" + name + "\" here";
    return false;
}

std::shared_ptr<DisplayObject> createComponent(const std::string& cls, const std::vector<Value>& args,
                                               std::string& error) {
    // The match is exact, including case: "Button" is found and "button" is an unknown class.
    auto it = factories().find(cls);
    if (it == factories().end()) {
        error = "unknown class \"" + cls + "\"";
        return nullptr;
    }
    return it->second(args, error);
}
bool isComponentClass(const std::string& cls) {
    return factories().count(cls) != 0;
}

// Collected once from the factory table, so it cannot drift from what createComponent accepts. The
// map keeps its keys sorted, so the names come out in that order, with "Button" first and
// "TextField" last.
const std::vector<std::string>& componentClasses() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [k, f] : factories())
            n.push_back(k);
        return n;
    }();
    return names;
}
} // namespace platform::layoutfile
