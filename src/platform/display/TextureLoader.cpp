#include "platform/display/TextureLoader.h"

#include "platform/AssetFiles.h"
#include "platform/Trace.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

namespace platform {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::shared_ptr<TextureSource> fromSurface(SurfacePtr decoded, const std::string& name) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        trace("TextureLoader: cannot convert " + name + ": " + SDL_GetError());
        return nullptr;
    }
    const int w = rgba->w, h = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * w * 4,
                    src + static_cast<std::size_t>(y) * rgba->pitch, static_cast<std::size_t>(w) * 4);
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return std::make_shared<TextureSource>(w, h, std::move(pixels), name);
}
} // namespace

std::shared_ptr<TextureSource> TextureLoader::load(const std::string& path) {
    const std::string file = AssetFiles::resolve(path).string();
    SurfacePtr decoded(IMG_Load(file.c_str()));
    if (!decoded) {
        trace("TextureLoader: cannot load picture " + file + ": " + IMG_GetError());
        return nullptr;
    }
    return fromSurface(std::move(decoded), path);
}

std::shared_ptr<TextureSource> TextureLoader::loadFromMemory(const void* data, std::size_t size,
                                                             const std::string& name) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SurfacePtr decoded(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!decoded) {
        trace("TextureLoader: cannot decode picture " + name + ": " + IMG_GetError());
        return nullptr;
    }
    return fromSurface(std::move(decoded), name);
}

bool TextureLoader::savePng(const TextureSource& source, const std::string& filePath) {
    auto pixels = source.pixels();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), source.width(), source.height(), 32,
                                                          source.width() * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), filePath.c_str()) != 0) {
        trace("TextureLoader: cannot write " + filePath + ": " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace platform
