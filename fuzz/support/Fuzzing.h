#pragma once

// What the fuzz targets share: the input as text, a failed promise, and a small canvas that draws
// through the game's own renderer, so a geometry fault shows up as it would on screen.

#include "platform/GpuRenderer.h"
#include "platform/display/Stage.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace fuzzing {

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A promise of the code under test was broken: libFuzzer keeps the input that did it.
[[noreturn]] inline void fail(const std::string& why) {
    std::fprintf(stderr, "fuzz promise broken: %s\n", why.c_str());
    std::abort();
}

// SDL's software renderer on a picture in memory (no window), a quarter of the stage's size.
class Canvas {
public:
    static Canvas& get() {
        static Canvas canvas;
        return canvas;
    }

    // Draws `object` on the stage, asks the stage what lies under a few points and measures it.
    void draw(const platform::DisplayObjectPtr& object) {
        if (!object) return;
        _stage->addChild(object);
        _renderer->renderStage(*_stage, {0, 0, 200, 120});
        for (const platform::Point p : {platform::Point{0, 0}, {400, 240}, {799, 479}, {-5, 1e6}})
            _stage->hitTestStage(p);
        object->getBounds(_stage.get());
        _stage->removeChild(object.get());
    }

private:
    Canvas()
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_RGBA32)),
          _sdl(_surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr),
          _renderer(std::make_unique<platform::GpuRenderer>(_sdl)),
          _stage(std::make_shared<platform::Stage>(800, 480)) {
        if (!_sdl) fail(std::string("no software renderer: ") + SDL_GetError());
    }

    SDL_Surface* _surface;
    SDL_Renderer* _sdl;
    std::unique_ptr<platform::GpuRenderer> _renderer;
    std::shared_ptr<platform::Stage> _stage;
};

} // namespace fuzzing
