#pragma once

#include "platform/ViewPort.h"
#include "platform/display/RenderTarget.h"

#include <SDL.h>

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
    int _drawCalls = 0;
    double _sdlMs = 0;
    bool _warmed = false;
    bool _warmedUp = false;
    bool _splitLarge = false; // software renderer: big textured triangles go out in pieces
};

} // namespace platform
