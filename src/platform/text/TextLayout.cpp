/*
 * Turns UTF-8 text into placed glyph rectangles for a bitmap font. The text is decoded, broken
 * into lines, measured, then placed by alignment. Breaking and measuring work in the font's own
 * pixels, and the scale to the wanted size is applied to the results. The same advance and kerning
 * rules appear in Measurer, breakLines and the placing loop, and they must stay alike or lines
 * will wrap or align by the wrong width.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>

namespace platform {

// Never fails: a malformed or cut-off sequence gives U+FFFD and decoding resumes one byte later,
// so the bytes C3 41 become U+FFFD and "A".
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The leading bits tell how many bytes follow; -1 marks a byte that cannot start a
        // character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte. For C3 A9, C3 & 1F is 3, and adding
        // the six bits 29 gives E9.
        char32_t cp = extra == 0 ? c : (c & (0x3f >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3f);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

namespace {

struct Measurer {
    const BitmapFont& font;
    bool kerning;

    double width(const std::u32string& line) const {
        double w = 0;
        char32_t previous = 0;
        for (char32_t c : line) {
            const Glyph* g = font.glyph(c);
            // A character the font lacks takes no room, and its neighbours are kerned as if they
            // touched.
            if (!g) continue;
            if (kerning && previous) w += font.kerning(previous, c);
            w += g->xAdvance;
            previous = c;
        }
        return w;
    }
};

void trimRight(std::u32string& s) {
    while (!s.empty() && (s.back() == U' ' || s.back() == U'\t'))
        s.pop_back();
}

void trimLeft(std::u32string& s) {
    std::size_t n = 0;
    while (n < s.size() && (s[n] == U' ' || s[n] == U'\t'))
        ++n;
    s.erase(0, n);
}

// Greedy breaking with a running width, so a paragraph costs one pass (plus the carried-over
// part at each break).
std::vector<std::u32string> breakLines(const Measurer& m, const std::u32string& text, double maxWidth) {
    std::vector<std::u32string> lines;
    std::u32string current;
    double width = 0;    // of `current`, trailing blanks included
    double trailing = 0; // of its trailing blanks
    // Adds one character and keeps both running widths current. It looks back past characters
    // without a glyph to find the kerning partner, as Measurer does.
    auto append = [&](char32_t c) {
        const Glyph* g = m.font.glyph(c);
        double step = 0;
        if (g) {
            char32_t previous = 0;
            for (auto it = current.rbegin(); it != current.rend(); ++it)
                if (m.font.glyph(*it)) {
                    previous = *it;
                    break;
                }
            if (m.kerning && previous) step += m.font.kerning(previous, c);
            step += g->xAdvance;
        }
        current.push_back(c);
        width += step;
        trailing = (c == U' ' || c == U'\t') ? trailing + step : 0;
    };
    for (char32_t c : text) {
        // Dropped so that CR LF makes one line break.
        if (c == U'\r') continue;
        if (c == U'\n') {
            lines.push_back(current);
            current.clear();
            width = trailing = 0;
            continue;
        }
        append(c);
        // Zero or less turns wrapping off. A space cannot overflow a line, because trailing blanks
        // do not count towards its width.
        if (maxWidth <= 0 || c == U' ') continue;
        // The carried-over word may still be too wide (a wide last character after a short
        // start), so break again until the line fits or holds one character.
        while (current.size() >= 2 && width - trailing > maxWidth) {
            // The search starts before the character just added. With 10-pixel glyphs and a limit
            // of 50, "ab cde" reaches 60 and breaks at the blank into "ab" and "cde".
            const std::size_t blank = current.find_last_of(U' ', current.size() - 2);
            std::u32string rest;
            if (blank != std::u32string::npos && blank > 0) {
                rest = current.substr(blank + 1);
                current.resize(blank);
            } else {
                // With no blank to break at, only the last character moves on: under the same
                // limit "abcdef" becomes "abcde" and "f".
                rest = current.substr(current.size() - 1);
                current.pop_back();
            }
            trimRight(current);
            lines.push_back(current);
            trimLeft(rest);
            current.clear();
            width = trailing = 0;
            // Appended anew because the first carried character no longer kerns against the line
            // before.
            for (char32_t r : rest)
                append(r);
        }
    }
    // Added even when empty, so empty text still makes one line and has the height of one.
    lines.push_back(current);
    return lines;
}

} // namespace

// The result holds pointers to the font's glyphs, so the font must outlive it.
TextLayoutResult layoutText(const BitmapFont& font, std::string_view utf8, const TextFormat& format,
                            double width, double height) {
    TextLayoutResult result;
    const double scale = format.size > 0 ? format.size / font.size() : 1.0;
    const Measurer m{font, format.kerning};
    // The box width is brought into font pixels: at scale 0.5 a box of 200 wraps at 400.
    const double wrapWidth = format.wordWrap && width > 0 ? width / scale : 0;
    auto lines = breakLines(m, decodeUtf8(utf8), wrapWidth);
    for (auto& line : lines) {
        trimRight(line);
        // Measured after trimming, so blanks at a line's end do not shift centred or right-aligned
        // text.
        result.lineWidths.push_back(m.width(line) * scale);
    }
    result.width =
        result.lineWidths.empty() ? 0 : *std::max_element(result.lineWidths.begin(), result.lineWidths.end());
    const double lineHeight = font.lineHeight() * scale;
    result.height = lineHeight * static_cast<double>(lines.size());
    const double boxWidth = width > 0 ? width : result.width;
    const double boxHeight = height > 0 ? height : result.height;
    double top = 0;
    // Text taller than its box sticks out evenly: 60 in a box of 40 starts at -10.
    if (format.vAlign == VAlign::CENTER) top = (boxHeight - result.height) / 2;
    if (format.vAlign == VAlign::BOTTOM) top = boxHeight - result.height;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double left = 0;
        if (format.hAlign == HAlign::CENTER) left = (boxWidth - result.lineWidths[i]) / 2;
        if (format.hAlign == HAlign::RIGHT) left = boxWidth - result.lineWidths[i];
        const double lineTop = top + lineHeight * static_cast<double>(i);
        double pen = 0;
        char32_t previous = 0;
        for (char32_t c : lines[i]) {
            const Glyph* g = font.glyph(c);
            if (!g) continue;
            if (format.kerning && previous) pen += font.kerning(previous, c);
            // A glyph without a picture is not placed but still moves the pen below.
            if (g->texture)
                result.glyphs.push_back({g,
                                         {left + (pen + g->xOffset) * scale, lineTop + g->yOffset * scale,
                                          g->rect.width * scale, g->rect.height * scale}});
            pen += g->xAdvance;
            previous = c;
        }
    }
    return result;
}

} // namespace platform
