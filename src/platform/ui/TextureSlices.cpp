/*
 * Collects textured quads and sends them to the render target as one triangle list. Quads gather
 * through add() until draw() submits and clears them, so those added between two draws must share
 * the texture given to draw(). splitLength() works out the three lengths of a sliced side.
 */
#include "platform/ui/TextureSlices.h"

#include "platform/display/Quad.h"

namespace platform {

void TextureSlices::add(const Texture& texture, const Rectangle& part, const Rectangle& area,
                        const RenderState& state, std::uint32_t color) {
    if (part.width <= 0 || part.height <= 0 || area.width <= 0 || area.height <= 0) return;
    const auto& src = *texture.source();
    const auto& r = texture.region();
    const double sw = src.width(), sh = src.height();
    // Part offsets count from the region, UVs from the whole source: region x 100 plus part x 12
    // in a 256 wide source gives 0.4375.
    const float u0 = static_cast<float>((r.x + part.x) / sw), v0 = static_cast<float>((r.y + part.y) / sh);
    const float u1 = static_cast<float>((r.x + part.right()) / sw),
                v1 = static_cast<float>((r.y + part.bottom()) / sh);
    Vertex quad[4];
    makeQuadVertices(quad, area, state, color, u0, v0, u1, v1);
    const int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), quad, quad + 4);
    for (int k : kQuadIndices)
        _indices.push_back(base + k);
}

void TextureSlices::draw(RenderTarget& target, const Texture& texture) {
    if (_vertices.empty()) return;
    target.drawTriangles(texture.source().get(), _vertices.data(), static_cast<int>(_vertices.size()),
                         _indices.data(), static_cast<int>(_indices.size()));
    _vertices.clear();
    _indices.clear();
}

Slices3 splitLength(double length, double fixedStart, double fixedEnd) {
    const double fixed = fixedStart + fixedEnd;
    if (length >= fixed) return {fixedStart, length - fixed, fixedEnd};
    // Length 12 with ends of 12 and 12 gives k 0.5, hence 6, 0, 6.
    const double k = fixed > 0 ? length / fixed : 0;
    return {fixedStart * k, 0, fixedEnd * k};
}

} // namespace platform
