// Values of layout files and the helper objects they name: layouts, layout data, rectangles.
#include "platform/Numbers.h"
#include "platform/ui/LayoutValues.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace platform::layoutfile {

// Null, arrays and objects have no text form and give an empty string, which enumOf then compares
// like any other text.
std::string Value::text() const {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number()) return formatDouble(json.get<double>());
    if (json.is_boolean()) return json.get<bool>() ? "true" : "false";
    return {};
}

std::optional<std::uint32_t> colorOf(const Value& v) {
    if (v.json.is_number()) {
        // The fallback -1 fails the range check below, so a number that makes toIntOr fall back is
        // refused.
        const long long c = toIntOr(v.json.get<double>(), -1);
        if (c < 0 || c > 0xffffffffLL) return std::nullopt;
        // Up to 32 bits are accepted but the top byte is dropped: 0xFF112233 becomes 0x112233.
        return static_cast<std::uint32_t>(c & 0xffffff);
    }
    if (v.json.is_string()) {
        std::string s = v.json.get<std::string>();
        // rfind with position 0 only tests the start of the text. The prefix is optional: a bare
        // "112233" is read as well.
        if (s.rfind("0x", 0) == 0 || s.rfind("0X", 0) == 0)
            s.erase(0, 2);
        else if (!s.empty() && s[0] == '#')
            s.erase(0, 1);
        // Eight hex digits are the most that fit in 32 bits, so the sum below cannot overflow.
        if (s.empty() || s.size() > 8) return std::nullopt;
        std::uint32_t c = 0;
        for (char ch : s) {
            const int d = ch >= '0' && ch <= '9'   ? ch - '0'
                          : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                          : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                   : -1;
            if (d < 0) return std::nullopt;
            // Each digit shifts the earlier ones up by four bits: "1f" gives 1, then 1 * 16 + 15 =
            // 31.
            c = c * 16 + static_cast<std::uint32_t>(d);
        }
        return c & 0xffffff;
    }
    return std::nullopt;
}

// Any number but 0 is true. Texts must be exactly "true" or "false" in lower case; everything else
// gives no value, which differs from false.
std::optional<bool> boolOf(const Value& v) {
    if (v.json.is_boolean()) return v.json.get<bool>();
    if (v.json.is_number()) return v.json.get<double>() != 0;
    if (v.json.is_string()) {
        const auto s = v.json.get<std::string>();
        if (s == "true") return true;
        if (s == "false") return false;
    }
    return std::nullopt;
}

std::optional<Rectangle> rectOf(const Value& v) {
    // A Rectangle helper has already been turned into a rectangle by createHelper and is used
    // before the JSON is looked at.
    if (v.rect) return v.rect;
    const auto& j = v.json;
    // An array must hold exactly four numbers; one of another length or with another kind of item
    // gives no rectangle.
    if (j.is_array() && j.size() == 4 &&
        std::all_of(j.begin(), j.end(), [](const auto& e) { return e.is_number(); }))
        return Rectangle{j[0].get<double>(), j[1].get<double>(), j[2].get<double>(), j[3].get<double>()};
    if (j.is_object()) {
        // Unlike the array form, an object may be incomplete: a missing or non-numeric member
        // counts as 0, so {"width": 5} gives a rectangle at 0, 0 with height 0.
        auto num = [&](const char* k) {
            return j.contains(k) && j[k].is_number() ? j[k].get<double>() : 0.0;
        };
        return Rectangle{num("x"), num("y"), num("width"), num("height")};
    }
    return std::nullopt;
}

namespace {

// The settable fields of one layout; absent ones are null.
struct LayoutFields {
    // Property names paired with pointers into the layout being filled, so the layout must outlive
    // this struct.
    std::vector<std::pair<const char*, double*>> numbers;
    double *paddingTop, *paddingRight, *paddingBottom, *paddingLeft;
    HorizontalAlign* horizontalAlign;
    VerticalAlign* verticalAlign;
    std::function<void(double)> bothGaps; // "gap" on a layout with two gaps
};

// Writes the parameters into the layout through the pointers in `f`. It stops at the first bad one
// with `error` set; the parameters before it have already been written.
bool readLayoutParams(const std::string& cls, const std::vector<std::pair<std::string, Value>>& params,
                      LayoutFields& f, std::string& error) {
    // Parameters are applied in the order given, so a later one writes over an earlier one:
    // "padding" followed by "paddingLeft" keeps the special left value.
    for (const auto& [key, value] : params) {
        // When the layout has no such field the pointer is null, the key falls through to the code
        // below and is reported as an unknown property.
        if (key == "horizontalAlign" && f.horizontalAlign) {
            auto a = enumOf<HorizontalAlign>(value, {{"left", HorizontalAlign::LEFT},
                                                     {"center", HorizontalAlign::CENTER},
                                                     {"right", HorizontalAlign::RIGHT}});
            // The comma operator stores the message first and then makes the returned value false.
            if (!a) return error = "\"horizontalAlign\" is none of left, center, right", false;
            *f.horizontalAlign = *a;
            continue;
        }
        if (key == "verticalAlign" && f.verticalAlign) {
            auto a = enumOf<VerticalAlign>(value, {{"top", VerticalAlign::TOP},
                                                   {"middle", VerticalAlign::MIDDLE},
                                                   {"bottom", VerticalAlign::BOTTOM}});
            if (!a) return error = "\"verticalAlign\" is none of top, middle, bottom", false;
            *f.verticalAlign = *a;
            continue;
        }
        // Collects the fields this key writes to: four for "padding", one for any other known
        // name. An empty list means that the key is unknown, unless it is a "gap" handled by
        // `bothGaps`.
        std::vector<double*> targets;
        if (key == "padding") targets = {f.paddingTop, f.paddingRight, f.paddingBottom, f.paddingLeft};
        if (key == "paddingTop") targets = {f.paddingTop};
        if (key == "paddingRight") targets = {f.paddingRight};
        if (key == "paddingBottom") targets = {f.paddingBottom};
        if (key == "paddingLeft") targets = {f.paddingLeft};
        for (const auto& [name, field] : f.numbers)
            if (key == name) targets = {field};
        // An empty std::function tests as false, so this holds only for layouts with two gaps; a
        // linear layout finds "gap" among its numbers.
        const bool gapPair = key == "gap" && f.bothGaps;
        // Checked before the value's type, so a misspelt key is reported as unknown even when its
        // value is no number either.
        if (targets.empty() && !gapPair)
            return error = "a " + cls + " has no property \"" + key + "\"", false;
        if (!value.isNumber()) return error = "\"" + key + "\" is no number", false;
        for (double* t : targets)
            *t = value.number();
        if (gapPair) f.bothGaps(value.number());
    }
    return true;
}

} // namespace

// Creates the helper named by `cls` and puts it in the matching member of `out`: layout,
// layoutData or rect. On false `error` says why, and `out` may already hold a partly filled
// object, so callers must go by the result.
bool createHelper(const std::string& cls, const std::vector<std::pair<std::string, Value>>& params,
                  Value& out, std::string& error) {
    // Shared reader for helpers whose properties are all numbers: each key must match a listed
    // name and its value is written straight to the paired field. Fields no parameter names keep
    // the value they had.
    auto numberParams = [&](std::initializer_list<std::pair<const char*, double*>> fields) {
        for (const auto& [key, value] : params) {
            bool known = false;
            for (const auto& [n, field] : fields)
                if (key == n) {
                    if (!value.isNumber()) return error = "\"" + key + "\" is no number", false;
                    *field = value.number();
                    known = true;
                }
            if (!known) return error = "a " + cls + " has no property \"" + key + "\"", false;
        }
        return true;
    };
    if (cls == "AnchorLayout") {
        out.layout = std::make_shared<AnchorLayout>();
        if (!params.empty()) return error = "an AnchorLayout takes no properties", false;
        return true;
    }
    if (cls == "HorizontalLayout" || cls == "VerticalLayout" || cls == "HorizontalSpinnerLayout" ||
        cls == "VerticalSpinnerLayout") {
        // The four kinds share a base class, so the field pointers below are taken once, whichever
        // kind was made.
        std::shared_ptr<LinearLayout> l;
        if (cls == "HorizontalLayout")
            l = std::make_shared<HorizontalLayout>();
        else if (cls == "VerticalLayout")
            l = std::make_shared<VerticalLayout>();
        else if (cls == "HorizontalSpinnerLayout")
            l = std::make_shared<HorizontalSpinnerLayout>();
        else
            l = std::make_shared<VerticalSpinnerLayout>();
        out.layout = l;
        // The struct points into the layout, which `l` and `out.layout` keep alive. The last null
        // leaves `bothGaps` empty, because "gap" is a plain field here.
        LayoutFields f{{{"gap", &l->gap}}, &l->paddingTop,      &l->paddingRight,  &l->paddingBottom,
                       &l->paddingLeft,    &l->horizontalAlign, &l->verticalAlign, nullptr};
        return readLayoutParams(cls, params, f, error);
    }
    if (cls == "TiledRowsLayout" || cls == "TiledColumnsLayout") {
        std::shared_ptr<TiledLayout> l;
        if (cls == "TiledRowsLayout")
            l = std::make_shared<TiledRowsLayout>();
        else
            l = std::make_shared<TiledColumnsLayout>();
        out.layout = l;
        // The three nulls are the two alignments and `bothGaps`. Tiled layouts therefore refuse
        // alignment properties, while the gap setter is filled in just below.
        LayoutFields f{{{"horizontalGap", &l->horizontalGap}, {"verticalGap", &l->verticalGap}},
                       &l->paddingTop,
                       &l->paddingRight,
                       &l->paddingBottom,
                       &l->paddingLeft,
                       nullptr,
                       nullptr,
                       nullptr};
        // A raw pointer is enough: the function object goes away with `f` at the end of this
        // block, while `l` still owns the layout.
        f.bothGaps = [raw = l.get()](double g) { raw->setGap(g); };
        return readLayoutParams(cls, params, f, error);
    }
    if (cls == "FlowLayout") {
        auto l = std::make_shared<FlowLayout>();
        out.layout = l;
        LayoutFields f{{{"horizontalGap", &l->horizontalGap}, {"verticalGap", &l->verticalGap}},
                       &l->paddingTop,
                       &l->paddingRight,
                       &l->paddingBottom,
                       &l->paddingLeft,
                       &l->horizontalAlign,
                       &l->verticalAlign,
                       nullptr};
        f.bothGaps = [raw = l.get()](double g) { raw->setGap(g); };
        return readLayoutParams(cls, params, f, error);
    }
    if (cls == "WaterfallLayout") {
        auto l = std::make_shared<WaterfallLayout>();
        out.layout = l;
        // The column count is read as a plain number of any size; WaterfallLayout::apply limits it
        // to the number of children. The null in place of the vertical alignment makes that
        // property unknown here.
        LayoutFields f{{{"horizontalGap", &l->horizontalGap},
                        {"verticalGap", &l->verticalGap},
                        {"requestedColumnCount", &l->requestedColumnCount}},
                       &l->paddingTop,
                       &l->paddingRight,
                       &l->paddingBottom,
                       &l->paddingLeft,
                       &l->horizontalAlign,
                       nullptr,
                       nullptr};
        f.bothGaps = [raw = l.get()](double g) { raw->setGap(g); };
        return readLayoutParams(cls, params, f, error);
    }
    if (cls == "AnchorLayoutData") {
        // Sides the file does not name keep the defaults of AnchorLayoutData.
        auto d = std::make_shared<AnchorLayoutData>();
        out.layoutData = d;
        return numberParams({{"left", &d->left},
                             {"right", &d->right},
                             {"top", &d->top},
                             {"bottom", &d->bottom},
                             {"horizontalCenter", &d->horizontalCenter},
                             {"verticalCenter", &d->verticalCenter},
                             {"percentWidth", &d->percentWidth},
                             {"percentHeight", &d->percentHeight}});
    }
    if (cls == "HorizontalLayoutData" || cls == "VerticalLayoutData") {
        // Read into locals first, so both classes share one reader. A percentage that is not named
        // stays unset, and LinearLayout::apply then keeps the child's size on that side.
        double pw = kUnset, ph = kUnset;
        if (!numberParams({{"percentWidth", &pw}, {"percentHeight", &ph}})) return false;
        if (cls == "HorizontalLayoutData") {
            auto d = std::make_shared<HorizontalLayoutData>();
            d->percentWidth = pw, d->percentHeight = ph;
            out.layoutData = d;
        } else {
            auto d = std::make_shared<VerticalLayoutData>();
            d->percentWidth = pw, d->percentHeight = ph;
            out.layoutData = d;
        }
        return true;
    }
    if (cls == "Rectangle") {
        Rectangle r;
        if (!numberParams({{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}}))
            return false;
        // Set only after all parameters were read, so a failed Rectangle leaves `out.rect`
        // untouched.
        out.rect = r;
        return true;
    }
    error = "unknown class \"" + cls + "\"";
    return false;
}

// The names createHelper accepts, built on the first call and then shared. A new helper kind has
// to be added both here and there, since LayoutLoader::classNames reports this list.
const std::vector<std::string>& helperClasses() {
    static const std::vector<std::string> names = {
        "AnchorLayout",     "HorizontalLayout",        "VerticalLayout",
        "TiledRowsLayout",  "TiledColumnsLayout",      "FlowLayout",
        "WaterfallLayout",  "HorizontalSpinnerLayout", "VerticalSpinnerLayout",
        "AnchorLayoutData", "HorizontalLayoutData",    "VerticalLayoutData",
        "Rectangle"};
    return names;
}

} // namespace platform::layoutfile
