#include "platform/GpuRenderer.h"

#include "platform/Trace.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

namespace platform {

GpuRenderer::GpuRenderer(SDL_Renderer* renderer) : _renderer(renderer) {}

GpuRenderer::~GpuRenderer() {
    for (auto& [serial, cached] : _cache)
        if (cached.texture) SDL_DestroyTexture(cached.texture);
}

void GpuRenderer::forgetTextures() {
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
        it = _cache.emplace(source.serial(), Cached{texture, source.serial(), 0, source.lifetime()}).first;
    }
    if (it->second.texture)
        SDL_UpdateTexture(it->second.texture, nullptr, source.pixels().data(), source.width() * 4);
    it->second.version = source.version();
    return it->second.texture;
}

void GpuRenderer::renderStage(Stage& stage, const PixelRect& area) {
    purgeFreedSources();
    _drawCalls = 0;
    _area = area;
    _scaleX = stage.stageWidth() > 0 ? static_cast<float>(area.width) / stage.stageWidth() : 1.f;
    _scaleY = stage.stageHeight() > 0 ? static_cast<float>(area.height) / stage.stageHeight() : 1.f;

    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    if (area.width <= 0 || area.height <= 0) return;
    const SDL_Rect clip{area.x, area.y, area.width, area.height};
    const std::uint32_t c = stage.color();
    SDL_SetRenderDrawColor(_renderer, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff, 255);
    SDL_RenderFillRect(_renderer, &clip);
    SDL_RenderSetClipRect(_renderer, &clip);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND); // untextured geometry blends by this
    stage.render(*this, RenderState{});
    flush();
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void GpuRenderer::drawTriangles(const TextureSource* source, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (!_vertices.empty() && source != _batchSource) flush();
    if (_vertices.empty()) {
        _batchSource = source;
        _batchTexture = source ? textureFor(*source) : nullptr;
        if (source && !_batchTexture) {
            _batchSource = nullptr;
            return;
        }
    }
    const int base = static_cast<int>(_vertices.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        _vertices.push_back(
            SDL_Vertex{{_area.x + v.x * _scaleX, _area.y + v.y * _scaleY}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
    }
    for (int i = 0; i < indexCount; ++i)
        _indices.push_back(base + indices[i]);
}

void GpuRenderer::flush() {
    if (!_vertices.empty()) {
        SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
        ++_drawCalls;
    }
    _vertices.clear();
    _indices.clear();
    _batchSource = nullptr;
    _batchTexture = nullptr;
}

} // namespace platform
