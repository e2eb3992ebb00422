#pragma once

#include "platform/text/BitmapFont.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

struct TextFormat {
    double size = 0; // drawn size; 0 or less means the font's own size
    HAlign hAlign = HAlign::CENTER;
    VAlign vAlign = VAlign::CENTER;
    bool wordWrap = true;
    bool kerning = true;
};

struct PlacedGlyph {
    const Glyph* glyph;
    Rectangle area; // in the text field's space
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<double> lineWidths;
    double width = 0;  // of the widest line
    double height = 0; // of all lines
};

// Lays `utf8` out in a box of `width` x `height` (0 or less: as wide or as tall as the text).
// Lines break at "\n" and, with word wrap and a width, at the last blank that fits; a word wider
// than the box breaks between characters. Characters the font lacks are left out.
TextLayoutResult layoutText(const BitmapFont& font, std::string_view utf8, const TextFormat& format,
                            double width, double height);

std::u32string decodeUtf8(std::string_view utf8);

} // namespace platform
