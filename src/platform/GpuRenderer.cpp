/*
 * Draws a stage through SDL, gathering triangles that share a texture source into one batch sent
 * with a single call. renderStage prepares the target and passes this object to the stage;
 * drawTriangles and drawQuads enter the batch through joinBatch, which flushes it when the source
 * changes, so drawing order is kept. Geometry that needs cutting, is too large or is not finite
 * takes a slower path, triangle by triangle. Textures are cached by source serial, with the
 * version of the pixels last uploaded.
 */
#include "platform/GpuRenderer.h"

#include "platform/Trace.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace platform {

namespace {

SDL_Vertex toSdl(const Vertex& v) {
    return SDL_Vertex{{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
}

Vertex fromSdl(const SDL_Vertex& v) {
    return Vertex{v.position.x, v.position.y, v.color.r,     v.color.g,
                  v.color.b,    v.color.a,    v.tex_coord.x, v.tex_coord.y};
}

// CPU time of the drawing thread, so that being descheduled on a busy machine does not count.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// In double precision: the span between two far-apart float corners may not fit a float.
SDL_Vertex lerp(const SDL_Vertex& a, const SDL_Vertex& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto mix = [t](float x, float y) { return static_cast<float>(x + (static_cast<double>(y) - x) * t); };
    auto mixByte = [t](Uint8 x, Uint8 y) {
        // Adding 0.5 turns the truncating cast into rounding: halfway from 0 to 255 is 127.5,
        // stored as 128.
        return static_cast<Uint8>(x + (static_cast<double>(y) - x) * t + 0.5);
    };
    return SDL_Vertex{{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
                      {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g),
                       mixByte(a.color.b, b.color.b), mixByte(a.color.a, b.color.a)},
                      {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

bool isFinite(const SDL_Vertex& v) {
    return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.tex_coord.x) &&
           std::isfinite(v.tex_coord.y);
}

// Sutherland-Hodgman against one edge: keeps the side where `inside` holds. The crossing is
// measured from the corner inside: from one far outside, its fraction would round away.
template <class Inside, class Cross>
std::vector<SDL_Vertex> clipEdge(const std::vector<SDL_Vertex>& in, Inside inside, Cross cross) {
    std::vector<SDL_Vertex> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const SDL_Vertex& cur = in[i];
        // For the first corner this is the last one, which closes the outline: with three corners,
        // (0 + 3 - 1) % 3 is 2.
        const SDL_Vertex& prev = in[(i + in.size() - 1) % in.size()];
        const bool curIn = inside(cur), prevIn = inside(prev);
        if (curIn != prevIn) {
            const SDL_Vertex& kept = curIn ? cur : prev;
            const SDL_Vertex& cut = curIn ? prev : cur;
            // The crossing goes in before the current corner, which keeps the corners in order
            // around the outline.
            out.push_back(lerp(kept, cut, cross(kept, cut)));
        }
        if (curIn) out.push_back(cur);
    }
    return out;
}

// Cuts at the left, right, top and bottom in turn, each pass working on the result of the one
// before. A triangle stays convex and gains at most one corner per edge, so at most seven come
// out. On a side running from x 10 to 30, an edge at 15 gives the fraction 0.25.
std::vector<SDL_Vertex> clipToRect(std::vector<SDL_Vertex> poly, float l, float t, float r, float b) {
    auto along = [](double from, double to, double edge) {
        return to == from ? 0.0 : (edge - from) / (to - from);
    };
    poly = clipEdge(
        poly, [l](const SDL_Vertex& v) { return v.position.x >= l; },
        [&](const SDL_Vertex& a, const SDL_Vertex& c) { return along(a.position.x, c.position.x, l); });
    if (poly.empty()) return poly;
    poly = clipEdge(
        poly, [r](const SDL_Vertex& v) { return v.position.x <= r; },
        [&](const SDL_Vertex& a, const SDL_Vertex& c) { return along(a.position.x, c.position.x, r); });
    if (poly.empty()) return poly;
    poly = clipEdge(
        poly, [t](const SDL_Vertex& v) { return v.position.y >= t; },
        [&](const SDL_Vertex& a, const SDL_Vertex& c) { return along(a.position.y, c.position.y, t); });
    if (poly.empty()) return poly;
    return clipEdge(
        poly, [b](const SDL_Vertex& v) { return v.position.y <= b; },
        [&](const SDL_Vertex& a, const SDL_Vertex& c) { return along(a.position.y, c.position.y, b); });
}

} // namespace

GpuRenderer::GpuRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info;
    // The flags are read last, as info is filled in only when the call returns 0. A null renderer
    // counts as not software.
    _splitLarge =
        renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Appends one triangle, first halving its sides for the software renderer until none spans more
// than kSoftwareMaxEdge in x or y. Each level replaces a triangle by the four between its corners
// and midpoints, so a span of four times the limit takes two levels and gives 16 pieces. The depth
// limit ends the recursion whatever the size. Untextured batches are not split.
void GpuRenderer::emitTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    if (_splitLarge && _batchTexture && depth < 12) {
        auto longest = [](const SDL_Vertex& p, const SDL_Vertex& q) {
            return std::max(std::abs(p.position.x - q.position.x), std::abs(p.position.y - q.position.y));
        };
        if (std::max({longest(a, b), longest(b, c), longest(c, a)}) > kSoftwareMaxEdge) {
            const SDL_Vertex ab = lerp(a, b, 0.5f), bc = lerp(b, c, 0.5f), ca = lerp(c, a, 0.5f);
            emitTriangle(a, ab, ca, depth + 1);
            emitTriangle(ab, b, bc, depth + 1);
            emitTriangle(ca, bc, c, depth + 1);
            emitTriangle(ab, bc, ca, depth + 1);
            return;
        }
    }
    const int first = static_cast<int>(_vertices.size());
    _vertices.push_back(fromSdl(a));
    _vertices.push_back(fromSdl(b));
    _vertices.push_back(fromSdl(c));
    _indices.push_back(first);
    _indices.push_back(first + 1);
    _indices.push_back(first + 2);
}

// The SDL renderer must still exist at this point, as destroying it frees its textures too.
GpuRenderer::~GpuRenderer() {
    for (auto& [serial, cached] : _cache)
        if (cached.texture) SDL_DestroyTexture(cached.texture);
}

void GpuRenderer::forgetTextures() {
    // A pending batch may still use a cached texture, so it is drawn before the textures are
    // destroyed.
    flush();
    for (auto& [serial, cached] : _cache)
        if (cached.texture) SDL_DestroyTexture(cached.texture);
    _cache.clear();
}

void GpuRenderer::purgeFreedSources() {
    for (auto it = _cache.begin(); it != _cache.end();) {
        if (it->second.life.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _cache.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* GpuRenderer::textureFor(const TextureSource& source) {
    auto it = _cache.find(source.serial());
    // A picture that could not be uploaded is not tried again until its pixels change.
    if (it != _cache.end() && it->second.version == source.version()) return it->second.texture;
    if (it == _cache.end()) {
        SDL_Texture* texture = nullptr;
        if (source.width() > 0 && source.height() > 0) {
            texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        source.width(), source.height());
            if (!texture) trace("Cannot upload the texture " + source.name() + ": " + SDL_GetError());
        }
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        // A picture that got no texture is cached too, with a null pointer. The version 0 is a
        // placeholder, overwritten below.
        it = _cache.emplace(source.serial(), Cached{texture, source.serial(), 0, source.lifetime()}).first;
    }
    // Rows are taken as tightly packed, four bytes a pixel: a picture 100 wide has a pitch of 400.
    if (it->second.texture)
        SDL_UpdateTexture(it->second.texture, nullptr, source.pixels().data(), source.width() * 4);
    it->second.version = source.version();
    return it->second.texture;
}

void GpuRenderer::warmUp() {
    // Set before the early returns, so the attempt is made once even when it fails.
    _warmedUp = true;
    // A GPU driver builds its program for blended, filtered pictures at the first such draw (tens
    // of ms in a software GL). One transparent pixel on the first frame, which the boot state
    // leaves black anyway, has that happen while the game waits, not on the first real picture.
    if (_splitLarge) return;
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!texture) return;
    const Uint32 transparent = 0;
    SDL_UpdateTexture(texture, nullptr, &transparent, 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const float x = static_cast<float>(_area.x), y = static_cast<float>(_area.y);
    const SDL_Color clear{255, 255, 255, 0};
    const SDL_Vertex triangle[3] = {
        {{x, y}, clear, {0, 0}}, {{x + 1, y}, clear, {1, 0}}, {{x, y + 1}, clear, {0, 1}}};
    SDL_RenderGeometry(_renderer, texture, triangle, 3, nullptr, 0);
    SDL_RenderFlush(_renderer);
    SDL_DestroyTexture(texture);
}

void GpuRenderer::setArea(const PixelRect& area) {
    _area = area;
    _keepLeft = area.x - kGuardBand;
    _keepTop = area.y - kGuardBand;
    _keepRight = area.x + area.width + kGuardBand;
    _keepBottom = area.y + area.height + kGuardBand;
}

void GpuRenderer::renderStage(Stage& stage, const PixelRect& area) {
    purgeFreedSources();
    _drawCalls = 0;
    _sdlMs = 0;
    // The thread time from here to the last blend mode call goes into _sdlMs, to which flush adds
    // that of each batch; warming up is not counted.
    const double cleared = threadCpuMs();
    setArea(area);
    // An area 1600 wide for a stage 800 wide gives 2; with area.x at 100, stage x 10 lands on
    // pixel 120. A stage without a size gets scale 1 instead of a division by zero.
    const double scaleX = stage.stageWidth() > 0 ? static_cast<double>(area.width) / stage.stageWidth() : 1;
    const double scaleY =
        stage.stageHeight() > 0 ? static_cast<double>(area.height) / stage.stageHeight() : 1;

    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    // Black covers the whole target and the stage's colour then only the area, so margins around
    // it stay black.
    SDL_RenderClear(_renderer);
    if (area.width <= 0 || area.height <= 0) return;
    const SDL_Rect clip{area.x, area.y, area.width, area.height};
    const std::uint32_t c = stage.color();
    SDL_SetRenderDrawColor(_renderer, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff, 255);
    SDL_RenderFillRect(_renderer, &clip);
    SDL_RenderSetClipRect(_renderer, &clip);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND); // untextured geometry blends by this
    _sdlMs += threadCpuMs() - cleared;
    if (!_warmedUp) warmUp();
    // The stage's units to the area's pixels, once for the whole tree.
    RenderState root;
    root.matrix = {scaleX, 0, 0, scaleY, static_cast<double>(area.x), static_cast<double>(area.y)};
    stage.render(*this, root);
    // The last batch has no later draw to push it out, and it must go while the clip rectangle
    // still holds.
    flush();
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// Makes the batch ready for geometry of this source, null meaning untextured. The waiting vertices
// share one source, so a different one sends them first, and the texture is looked up only when a
// batch starts. False means the source has no texture, and the callers then draw nothing.
bool GpuRenderer::joinBatch(const TextureSource* source) {
    if (!_vertices.empty() && source != _batchSource) flush();
    if (_vertices.empty()) {
        _batchSource = source;
        _batchTexture = source ? textureFor(*source) : nullptr;
        if (source && !_batchTexture) {
            _batchSource = nullptr;
            return false;
        }
    }
    return true;
}

void GpuRenderer::drawTriangles(const TextureSource* source, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (!joinBatch(source)) return;
    // Taken after joinBatch, which may have emptied the list. The caller's indices count from its
    // own first vertex: with 8 vertices waiting, index 2 becomes 10.
    const int base = static_cast<int>(_vertices.size());
    const Extent extent = extentOf(vertices, vertexCount);
    const bool needsClip = needsCutting(extent);
    // The tree already drew in the target's pixels: the vertices go on as they are.
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    if (extent.finite && !needsClip && !tooLarge(extent)) {
        const std::size_t first = _indices.size();
        _indices.resize(first + static_cast<std::size_t>(indexCount));
        for (int i = 0; i < indexCount; ++i)
            _indices[first + i] = base + indices[i];
        return;
    }
    // Cut every triangle to the drawn area (and, for the software renderer, into small pieces).
    // A triangle with a corner at infinity or NaN has no place to be cut to: it is dropped.
    const float al = static_cast<float>(_area.x), at = static_cast<float>(_area.y);
    const float ar = al + _area.width, ab = at + _area.height;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        // These are copies, since emitTriangle grows _vertices and may move it. The uncut vertices
        // stay in the batch, but no index points to them.
        std::vector<SDL_Vertex> poly{toSdl(_vertices[base + indices[i]]),
                                     toSdl(_vertices[base + indices[i + 1]]),
                                     toSdl(_vertices[base + indices[i + 2]])};
        if (!extent.finite && !std::all_of(poly.begin(), poly.end(), isFinite)) continue;
        if (needsClip) poly = clipToRect(std::move(poly), al, at, ar, ab);
        // A fan around the first corner, which works because the outline is convex: five corners
        // give 0 1 2, 0 2 3 and 0 3 4. Fewer than three give nothing.
        for (std::size_t k = 1; k + 1 < poly.size(); ++k)
            emitTriangle(poly[0], poly[k], poly[k + 1], 0);
    }
}

void GpuRenderer::drawQuads(const TextureSource* source, const Vertex* vertices, int quadCount) {
    if (quadCount <= 0 || !joinBatch(source)) return;
    for (int q = 0; q < quadCount; ++q) {
        const Vertex* quad = vertices + 4 * q;
        const Extent extent = extentOf(quad, 4);
        if (!extent.finite || needsCutting(extent) || tooLarge(extent)) {
            // Only this quad takes the slow path. The source is the same, so it joins the same
            // batch in its turn and the drawing order holds.
            drawTriangles(source, quad, 4, kQuadIndices, 6);
            continue;
        }
        // Appended, not resized and then overwritten: no clearing of the new room first.
        const int base = static_cast<int>(_vertices.size());
        _vertices.insert(_vertices.end(), quad, quad + 4);
        for (const int k : kQuadIndices)
            _indices.push_back(base + k);
    }
}

void GpuRenderer::flush() {
    if (!_vertices.empty()) {
        const double started = threadCpuMs();
        const Vertex& v = _vertices.front();
        constexpr int stride = sizeof(Vertex);
        // SDL reads positions, colours and texture coordinates straight out of the Vertex array,
        // stepping by its size. So x and y, the four colour bytes, and u and v must each lie side
        // by side in Vertex.
        SDL_RenderGeometryRaw(_renderer, _batchTexture, &v.x, stride,
                              reinterpret_cast<const SDL_Color*>(&v.r), stride, &v.u, stride,
                              static_cast<int>(_vertices.size()), _indices.data(),
                              static_cast<int>(_indices.size()), sizeof(int));
        ++_drawCalls;
        _sdlMs += threadCpuMs() - started;
    }
    // Clearing keeps the vectors' capacity, so later batches reuse the room.
    _vertices.clear();
    _indices.clear();
    _batchSource = nullptr;
    _batchTexture = nullptr;
}

} // namespace platform
