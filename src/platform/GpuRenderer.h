#pragma once

#include "platform/ViewPort.h"
#include "platform/display/RenderTarget.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class Stage;

// Draws the display tree with SDL_RenderGeometry. Consecutive draws of one texture go out as one
// call. Each picture is uploaded once and kept until its source is freed or its pixels change.
class GpuRenderer final : public RenderTarget {
public:
    explicit GpuRenderer(SDL_Renderer* renderer);
    GpuRenderer(const GpuRenderer&) = delete;
    GpuRenderer& operator=(const GpuRenderer&) = delete;
    ~GpuRenderer() override;

    // Draws the whole stage into `area` of the current render target: black around it, the stage
    // colour inside, then the tree. Does not present.
    void renderStage(Stage& stage, const PixelRect& area);

    void drawTriangles(const TextureSource* source, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void drawQuads(const TextureSource* source, const Vertex* vertices, int quadCount) override;
    // Sends the pending batch.
    void flush();

    // The GPU lost its textures (device reset): upload everything again when next drawn.
    void forgetTextures();

    std::size_t cachedTextureCount() const { return _cache.size(); }
    // Geometry calls sent to SDL since the last renderStage.
    int drawCalls() const { return _drawCalls; }
    // CPU time spent inside SDL's clearing and geometry calls since the last renderStage (with the
    // software renderer, the rasterising), apart from the tree walk that built the vertices.
    double sdlMs() const { return _sdlMs; }

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0;
        std::uint64_t version = 0;
        std::weak_ptr<const void> life;
    };
    struct Extent {
        float minX, maxX, minY, maxY;
        // Every position and texture coordinate is a number: one at infinity or NaN cannot be cut.
        bool finite;
    };
    static Extent extentOf(const Vertex* vertices, int count) {
        Extent e{vertices[0].x, vertices[0].x, vertices[0].y, vertices[0].y, true};
        // x - x is exactly 0 for every finite x and NaN for infinity and NaN: one test at the end
        // instead of a branch for each number.
        float zero = 0;
        for (int i = 0; i < count; ++i) {
            const Vertex& v = vertices[i];
            zero += (v.x - v.x) + (v.y - v.y) + (v.u - v.u) + (v.v - v.v);
            e.minX = std::min(e.minX, v.x);
            e.maxX = std::max(e.maxX, v.x);
            e.minY = std::min(e.minY, v.y);
            e.maxY = std::max(e.maxY, v.y);
        }
        e.finite = zero == 0;
        return e;
    }
    // Whether geometry of that extent reaches too far past the drawn area to go out as it is, or
    // is too large for the software renderer in one piece.
    bool needsCutting(const Extent& extent) const {
        return extent.minX < _keepLeft || extent.maxX > _keepRight || extent.minY < _keepTop ||
               extent.maxY > _keepBottom;
    }
    bool tooLarge(const Extent& extent) const {
        return _splitLarge && _batchTexture &&
               (extent.maxX - extent.minX > kSoftwareMaxEdge || extent.maxY - extent.minY > kSoftwareMaxEdge);
    }
    // The software renderer maps textures wrongly across very large triangles (a small region
    // magnified many times comes out blank); it gets pieces no longer than this instead.
    static constexpr float kSoftwareMaxEdge = 96.f;
    // Geometry reaching this far past the drawn area is cut to it first: the software renderer
    // overflows on coordinates thousands of pixels out (a veil scaled up a thousand times).
    static constexpr float kGuardBand = 512.f;
    void setArea(const PixelRect& area);
    // Makes the pending batch one of `source`; false when that picture cannot be drawn.
    bool joinBatch(const TextureSource* source);
    SDL_Texture* textureFor(const TextureSource& source);
    void purgeFreedSources();
    void warmUp();
    void emitTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Cached> _cache; // by source serial
    const TextureSource* _batchSource = nullptr;
    SDL_Texture* _batchTexture = nullptr;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    PixelRect _area;
    // The drawn area widened by the guard band: geometry inside goes out uncut.
    float _keepLeft = -kGuardBand, _keepTop = -kGuardBand, _keepRight = kGuardBand, _keepBottom = kGuardBand;
    int _drawCalls = 0;
    double _sdlMs = 0;
    bool _warmed = false;
    bool _warmedUp = false;
    bool _splitLarge = false; // software renderer: big textured triangles go out in pieces
};

} // namespace platform
