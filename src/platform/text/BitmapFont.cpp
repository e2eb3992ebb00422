/*
 * Turns a bitmap-font description into glyphs, kerning pairs and page textures, and keeps finished
 * fonts by name. Both description forms are first flattened into one list of tags, so parse() has
 * a single path for building the font. The load() overloads differ only in where the page pictures
 * come from. Text fields fetch fonts from the registry, which shares ownership with them.
 */
#include "platform/text/BitmapFont.h"

#include "platform/AssetFiles.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/TextureLoader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

namespace platform {

namespace {

// One tag of the description ("char", "page") with its attributes, whatever form it came in.
struct Tag {
    std::string name;
    std::map<std::string, std::string> attrs;

    bool has(const std::string& key) const { return attrs.count(key) != 0; }
    // A missing attribute and one that parseDouble cannot read both give the fallback, so callers
    // need no error path for single values.
    double number(const std::string& key, double fallback = 0) const {
        auto it = attrs.find(key);
        if (it == attrs.end()) return fallback;
        return parseDouble(it->second).value_or(fallback);
    }
    // Only finite integers in range: a damaged file must not make a bad cast.
    long long integer(const std::string& key, long long fallback) const {
        return toIntOr(number(key, static_cast<double>(fallback)), fallback);
    }
    std::string text(const std::string& key) const {
        auto it = attrs.find(key);
        return it == attrs.end() ? std::string() : it->second;
    }
};

// Appends the tags in a fixed order: info, common, pages, chars, kernings. On failure it fills
// `error` and leaves the tracing to parse(), which knows the path.
bool readXml(const std::string& description, std::vector<Tag>& tags, std::string& error) {
    pugi::xml_document doc;
    const auto result = doc.load_buffer(description.data(), description.size());
    if (!result) {
        error =
            std::string("bad XML at offset ") + std::to_string(result.offset) + ": " + result.description();
        return false;
    }
    const pugi::xml_node font = doc.child("font");
    if (!font) {
        error = "no <font> element";
        return false;
    }
    auto add = [&](const pugi::xml_node& node) {
        Tag tag{node.name(), {}};
        for (const auto& a : node.attributes())
            tag.attrs[a.name()] = a.value();
        tags.push_back(std::move(tag));
    };
    // Only the first element of each name is taken; a missing one is noticed later by parse().
    for (const char* single : {"info", "common"})
        if (auto n = font.child(single)) add(n);
    // A group that is absent yields a null node with no children, so a font without kernings needs
    // no special case.
    for (const auto& [group, item] : {std::pair{"pages", "page"}, {"chars", "char"}, {"kernings", "kerning"}})
        for (const auto& n : font.child(group).children(item))
            add(n);
    return true;
}

// The text form: one tag a line, key=value pairs, values optionally in double quotes.
bool readText(const std::string& description, std::vector<Tag>& tags, std::string& error) {
    std::istringstream in(description);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t i = 0;
        auto skipSpace = [&] {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
                ++i;
        };
        skipSpace();
        const std::size_t nameStart = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        Tag tag{line.substr(nameStart, i - nameStart), {}};
        // Blank lines carry no tag and are passed over.
        if (tag.name.empty()) continue;
        while (true) {
            skipSpace();
            if (i >= line.size()) break;
            const std::size_t keyStart = i;
            // A key with no "=" after it is kept with an empty value.
            while (i < line.size() && line[i] != '=' && line[i] != ' ')
                ++i;
            std::string key = line.substr(keyStart, i - keyStart);
            std::string value;
            if (i < line.size() && line[i] == '=') {
                ++i;
                // Quotes let a value hold blanks, as in face="My Font"; the quotes themselves are
                // not stored.
                if (i < line.size() && line[i] == '"') {
                    const std::size_t close = line.find('"', i + 1);
                    // One unclosed quote rejects the whole description, since the end of the value
                    // cannot be told.
                    if (close == std::string::npos) {
                        error = "unclosed quote in \"" + line + "\"";
                        return false;
                    }
                    value = line.substr(i + 1, close - i - 1);
                    i = close + 1;
                } else {
                    const std::size_t valueStart = i;
                    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                        ++i;
                    value = line.substr(valueStart, i - valueStart);
                }
            }
            // When a key is repeated in a tag, the last value wins.
            tag.attrs[key] = value;
        }
        tags.push_back(std::move(tag));
    }
    return true;
}

} // namespace

// The size is kept above zero because layoutText divides by it to get its scale.
BitmapFont::BitmapFont(std::string face, double size, double lineHeight, double base)
    : _face(std::move(face)), _size(size > 0 ? size : 1), _lineHeight(lineHeight), _base(base) {}

// Works in passes over the tag list: info and common first, then pages, then chars and kernings.
// Glyphs look their page up by id, so all pages must be in place before the first char is read.
// Missing pages and unusable ids cost only the glyphs or pairs concerned; unreadable text or
// missing metrics give null.
std::shared_ptr<BitmapFont> BitmapFont::parse(const std::string& description, const std::string& path,
                                              const PageLoader& loadPage) {
    std::vector<Tag> tags;
    std::string error;
    // The first character that is neither blank nor part of a UTF-8 byte-order mark picks the
    // reader: "<" means XML, anything else the text form. An empty description yields no tags and
    // is refused below for want of an info tag.
    std::size_t start = description.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    const bool xml = start != std::string::npos && description[start] == '<';
    if (!(xml ? readXml(description, tags, error) : readText(description, tags, error))) {
        trace("BitmapFont: " + path + ": " + error);
        return nullptr;
    }
    // These point into `tags`, so the list must not grow after this; the first tag of each name
    // counts.
    const Tag* info = nullptr;
    const Tag* common = nullptr;
    for (const auto& t : tags) {
        if (t.name == "info" && !info) info = &t;
        if (t.name == "common" && !common) common = &t;
    }
    if (!info || !common || !common->has("lineHeight")) {
        trace("BitmapFont: " + path + ": no <info> or <common lineHeight>");
        return nullptr;
    }
    // Generators may write a negative size to say how it was measured; size=-32 becomes 32.
    const double size = std::abs(info->number("size", 0));
    const double lineHeight = common->number("lineHeight", size);
    // A zero size falls back to the line height, and a missing base puts the baseline at the
    // bottom of the line.
    auto font = std::make_shared<BitmapFont>(info->text("face"), size > 0 ? size : lineHeight, lineHeight,
                                             common->number("base", lineHeight));
    std::map<int, std::shared_ptr<Texture>> pages;
    for (const auto& t : tags) {
        if (t.name != "page") continue;
        const int id = static_cast<int>(t.integer("id", -1));
        auto page = loadPage ? loadPage(t.text("file")) : nullptr;
        if (!page)
            trace("BitmapFont: " + path + ": page \"" + t.text("file") +
                  "\" is missing; its glyphs are blank");
        // A page that failed to load is stored as null, and the glyph pass checks for that.
        pages[id] = std::move(page);
    }
    for (const auto& t : tags) {
        if (t.name == "char") {
            const long long id = t.integer("id", -1);
            // Entries without an id, with a negative one or beyond the last Unicode code point
            // 10FFFF are left out.
            if (id < 0 || id > 0x10FFFF) continue;
            Glyph g;
            g.id = static_cast<char32_t>(id);
            g.rect = {t.number("x"), t.number("y"), t.number("width"), t.number("height")};
            g.xOffset = t.number("xoffset");
            g.yOffset = t.number("yoffset");
            g.xAdvance = t.number("xadvance");
            // Limited to -1 through 1048576 so the cast to int cannot lose bits; a number that
            // matches no page just leaves the glyph blank.
            g.page = static_cast<int>(std::clamp<long long>(t.integer("page", 0), -1, 1 << 20));
            auto page = pages.find(g.page);
            // A space usually has no area: it gets no texture but is still added, because its
            // advance moves the pen.
            if (page != pages.end() && page->second && g.rect.width > 0 && g.rect.height > 0) {
                // The page may itself be a region of a larger picture, so the glyph is offset by
                // the region's origin. With a page at (512, 0), a glyph at (10, 20) is cut from
                // (522, 20) of the source.
                const auto& base = page->second->region();
                g.texture = std::make_shared<Texture>(
                    page->second->source(),
                    Rectangle{base.x + g.rect.x, base.y + g.rect.y, g.rect.width, g.rect.height});
            }
            font->addGlyph(std::move(g));
        } else if (t.name == "kerning") {
            // The -1 fallback makes a pair with a missing side fail the range check.
            const long long first = t.integer("first", -1), second = t.integer("second", -1);
            if (first >= 0 && first <= 0x10FFFF && second >= 0 && second <= 0x10FFFF)
                font->addKerning(static_cast<char32_t>(first), static_cast<char32_t>(second),
                                 t.number("amount"));
        }
    }
    return font;
}

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& descriptionPath) {
    auto text = AssetFiles::readText(descriptionPath);
    if (!text) {
        trace("BitmapFont: cannot read " + AssetFiles::resolve(descriptionPath).string());
        return nullptr;
    }
    const auto folder = std::filesystem::path(descriptionPath).parent_path();
    // Page names are taken relative to the description's folder. A null result is not fatal:
    // parse() traces it and leaves those glyphs blank.
    return parse(*text, descriptionPath, [&](const std::string& file) -> std::shared_ptr<Texture> {
        auto source = TextureLoader::loadDeferred((folder / file).string());
        return source ? Texture::fromSource(std::move(source)) : nullptr;
    });
}

// Ignores the file names in the description and gives the same picture to every page entry, so
// glyphs of all page ids are cut from it.
std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& descriptionPath,
                                             std::shared_ptr<Texture> page) {
    auto text = AssetFiles::readText(descriptionPath);
    if (!text) {
        trace("BitmapFont: cannot read " + AssetFiles::resolve(descriptionPath).string());
        return nullptr;
    }
    return parse(*text, descriptionPath, [&](const std::string&) { return page; });
}

// A later glyph with the same id replaces the earlier one. The id is copied first so the key does
// not refer into the object being moved.
void BitmapFont::addGlyph(Glyph glyph) {
    const char32_t id = glyph.id;
    _glyphs.insert_or_assign(id, std::move(glyph));
}

// Packs the ordered pair into one key, `first` in the upper 32 bits: 65 and 86 give 279172874326,
// and the reverse pair gives another key. The cast must come before the shift, since shifting a
// 32-bit value by 32 is undefined.
void BitmapFont::addKerning(char32_t first, char32_t second, double amount) {
    _kernings[(static_cast<std::uint64_t>(first) << 32) | second] = amount;
}

// Null when the font lacks the character. The pointer leads into the font's map and stays valid
// when more glyphs are added, but not beyond the font's life; layout results hold such pointers.
const Glyph* BitmapFont::glyph(char32_t id) const {
    auto it = _glyphs.find(id);
    return it == _glyphs.end() ? nullptr : &it->second;
}

// Gives 0 for an unlisted pair, so callers can add the result without a test.
double BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = _kernings.find((static_cast<std::uint64_t>(first) << 32) | second);
    return it == _kernings.end() ? 0 : it->second;
}

namespace {
// Built on first use, so a font can be registered even during static initialisation of another
// source file.
std::unordered_map<std::string, BitmapFontPtr>& fonts() {
    static std::unordered_map<std::string, BitmapFontPtr> registry;
    return registry;
}
} // namespace

// A null font is ignored and leaves an earlier one under that name in place. Replacing a font
// frees the old one only when its last holder lets go.
void FontRegistry::registerFont(const std::string& name, BitmapFontPtr font) {
    if (!font) return;
    fonts()[name] = std::move(font);
    DisplayChanges::raise(); // texts in that font lay out anew
}

BitmapFontPtr FontRegistry::get(const std::string& name) {
    auto it = fonts().find(name);
    return it == fonts().end() ? nullptr : it->second;
}

// Drops only the registry's own references; a text field holds on to its font until its next
// layout() finds the name gone.
void FontRegistry::reset() {
    fonts().clear();
}

} // namespace platform
