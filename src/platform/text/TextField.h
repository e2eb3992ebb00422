#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextLayout.h"

#include <cstdint>
#include <string>

namespace platform {

// A line or block of text in a registered bitmap font, drawn as one quad per glyph.
// Its box is `width` x `height`; 0 in either means it takes the text's own size that way.
class TextField : public DisplayObject {
public:
    TextField(double width = 0, double height = 0, std::string text = {}, std::string fontName = {},
              double fontSize = 0, std::uint32_t color = 0xffffff);

    const std::string& text() const { return _text; }
    void setText(std::string text) { change(_text, std::move(text)); }
    const std::string& fontName() const { return _fontName; }
    void setFontName(std::string name);
    double fontSize() const { return _format.size; }
    void setFontSize(double size) { change(_format.size, size); }
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { setDrawn(_color, color); }
    HAlign hAlign() const { return _format.hAlign; }
    void setHAlign(HAlign a) { change(_format.hAlign, a); }
    VAlign vAlign() const { return _format.vAlign; }
    void setVAlign(VAlign a) { change(_format.vAlign, a); }
    bool wordWrap() const { return _format.wordWrap; }
    void setWordWrap(bool wrap) { change(_format.wordWrap, wrap); }
    void setSize(double width, double height);
    void setBoxWidth(double width) { setSize(width, _boxHeight); }
    void setBoxHeight(double height) { setSize(_boxWidth, height); }
    double boxWidth() const { return _boxWidth; }
    double boxHeight() const { return _boxHeight; }

    // The laid-out glyphs (empty while the font is not registered).
    const TextLayoutResult& layout() const;
    void render(RenderTarget& target, const RenderState& parentState) override;

protected:
    Rectangle localContentBounds() const override;

private:
    template <class T> void change(T& field, T value) {
        if (field != value) {
            field = std::move(value);
            _dirty = true;
            DisplayChanges::raise();
        }
    }

    std::string _text;
    std::string _fontName;
    TextFormat _format;
    std::uint32_t _color;
    double _boxWidth;
    double _boxHeight;
    mutable TextLayoutResult _layout;
    mutable bool _dirty = true;
    // Held, not only compared: the laid-out glyphs point into this font, so it must outlive them.
    mutable BitmapFontPtr _laidOutWith;
    mutable bool _missingTraced = false;
};

} // namespace platform
