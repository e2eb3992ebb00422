/*
 * Lays text out on demand and draws it as textured quads. Setters that affect the layout only mark
 * it stale; layout() rebuilds it when someone asks for the bounds, the glyphs or a drawing. The
 * cached result points into the font it was made with, so font and result are replaced together.
 */
#include "platform/text/TextField.h"

#include "platform/Trace.h"
#include "platform/display/Quad.h"

#include <map>
#include <vector>

namespace platform {

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color)
    : _text(std::move(text)), _fontName(std::move(fontName)), _color(color), _boxWidth(width),
      _boxHeight(height) {
    // Zero or less means the font's own size, as layoutText reads it.
    _format.size = fontSize;
}

void TextField::setFontName(std::string name) {
    // Compared before the name is moved away below; a new name gets its own trace if it is
    // missing.
    if (name != _fontName) _missingTraced = false;
    change(_fontName, std::move(name));
}

void TextField::setSize(double width, double height) {
    change(_boxWidth, width);
    change(_boxHeight, height);
}

const TextLayoutResult& TextField::layout() const {
    auto font = FontRegistry::get(_fontName);
    if (!font) {
        if (!_missingTraced) {
            trace("TextField: no bitmap font \"" + _fontName + "\" for text \"" + _text + "\"");
            _missingTraced = true;
        }
        // The old glyph pointers must go before the font they lead into is released. With no font
        // remembered, a later registration counts as a change and triggers a new layout.
        _layout = {};
        _laidOutWith.reset();
        return _layout;
    }
    // A font registered again under the name is picked up too.
    if (_dirty || font != _laidOutWith) {
        // The old font is still held while the new result replaces the old one.
        _layout = layoutText(*font, _text, _format, _boxWidth, _boxHeight);
        _laidOutWith = std::move(font);
        _dirty = false;
    }
    return _layout;
}

Rectangle TextField::localContentBounds() const {
    // A box fixed both ways needs no layout, and so no font.
    if (_boxWidth > 0 && _boxHeight > 0) return {0, 0, _boxWidth, _boxHeight};
    const auto& l = layout();
    return {0, 0, _boxWidth > 0 ? _boxWidth : l.width, _boxHeight > 0 ? _boxHeight : l.height};
}

void TextField::render(RenderTarget& target, const RenderState& parentState) {
    if (!isRenderable()) return;
    const auto& l = layout();
    if (l.glyphs.empty()) return;
    const RenderState state = childState(parentState);
    // One batch per page picture, in the order the pages first appear.
    std::vector<const TextureSource*> order;
    // The map is sorted by address, which can differ from run to run; `order` keeps the drawing
    // order steady.
    std::map<const TextureSource*, std::vector<Vertex>> vertices;
    for (const auto& placed : l.glyphs) {
        // layoutText places only glyphs that have a texture, so this is never null.
        const Texture& t = *placed.glyph->texture;
        const TextureSource* source = t.source().get();
        auto& list = vertices[source];
        // Tested before the vertices go in, so each source is listed once.
        if (list.empty()) order.push_back(source);
        Vertex quad[4];
        makeQuadVertices(quad, placed.area, state, _color, static_cast<float>(t.u0()),
                         static_cast<float>(t.v0()), static_cast<float>(t.u1()), static_cast<float>(t.v1()));
        list.insert(list.end(), quad, quad + 4);
    }
    for (const TextureSource* source : order) {
        const auto& list = vertices[source];
        const int quads = static_cast<int>(list.size() / 4);
        std::vector<int> indices;
        indices.reserve(static_cast<std::size_t>(quads) * 6);
        // Each quad has four vertices, so the indices of quad 2 start from vertex 8.
        for (int q = 0; q < quads; ++q)
            for (int k : kQuadIndices)
                indices.push_back(q * 4 + k);
        target.drawTriangles(source, list.data(), static_cast<int>(list.size()), indices.data(),
                             static_cast<int>(indices.size()));
    }
}

} // namespace platform
