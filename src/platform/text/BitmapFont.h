#pragma once

#include "platform/display/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

// One character of a bitmap font, in the font's own pixels.
struct Glyph {
    char32_t id = 0;
    Rectangle rect;      // where it lies on its page
    double xOffset = 0;  // from the pen position to the picture's left
    double yOffset = 0;  // from the line's top to the picture's top
    double xAdvance = 0; // pen movement after it
    int page = 0;
    std::shared_ptr<Texture> texture; // the region of its page; null for an empty glyph
};

// A font drawn from pictures, read from the glyph description of a bitmap-font generator: the XML
// form (<font><info/><common/><pages/><chars/><kernings/></font>) or the text form of the same
// ("info face=... size=32", "char id=65 x=..."). Page pictures are named by the description.
class BitmapFont {
public:
    using PageLoader = std::function<std::shared_ptr<Texture>(const std::string& file)>;

    BitmapFont(std::string face, double size, double lineHeight, double base);

    // Reads a description; pages come from `loadPage` with the file name the description gives.
    // A broken description is traced with `path` and gives null.
    static std::shared_ptr<BitmapFont> parse(const std::string& description, const std::string& path,
                                             const PageLoader& loadPage);
    // Reads the description file and its page pictures from the same folder (through AssetFiles).
    static std::shared_ptr<BitmapFont> load(const std::string& descriptionPath);
    // The same over a picture already loaded (a single-page font).
    static std::shared_ptr<BitmapFont> load(const std::string& descriptionPath,
                                            std::shared_ptr<Texture> page);

    void addGlyph(Glyph glyph);
    void addKerning(char32_t first, char32_t second, double amount);
    const Glyph* glyph(char32_t id) const;
    double kerning(char32_t first, char32_t second) const;

    const std::string& face() const { return _face; }
    double size() const { return _size; }             // the size the glyphs were drawn at
    double lineHeight() const { return _lineHeight; } // from one line's top to the next
    double base() const { return _base; }             // from a line's top to its baseline
    std::size_t glyphCount() const { return _glyphs.size(); }

private:
    std::string _face;
    double _size;
    double _lineHeight;
    double _base;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, double> _kernings;
};

using BitmapFontPtr = std::shared_ptr<BitmapFont>;

// Fonts by the name text fields ask for ("EnchantedLand").
class FontRegistry {
public:
    static void registerFont(const std::string& name, BitmapFontPtr font);
    static BitmapFontPtr get(const std::string& name);
    static void reset();
};

} // namespace platform
