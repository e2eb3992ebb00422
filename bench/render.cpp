// Time to draw one frame of a busy stage through the batching renderer, drawn in software into
// memory: 2000 images from one atlas picture (one batch) against the same images alternating between
// two pictures (one call per image).
#include "platform/GpuRenderer.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

// Both variants place and turn their images alike, so the difference in time comes from the change
// of picture. The two textures are made separately, which gives each its own source.
std::shared_ptr<platform::Stage> busyStage(int images, bool alternate) {
    auto stage = std::make_shared<platform::Stage>(800, 480);
    auto a = platform::Texture::solid(32, 32, 0xff8000ff);
    auto b = platform::Texture::solid(32, 32, 0x0080ffff);
    for (int i = 0; i < images; ++i) {
        auto image = std::make_shared<platform::Image>(alternate && i % 2 ? b : a);
        // 768 and 448 are the stage size less the 32 pixels of an image, so unrotated images stay
        // inside. Image 21 lands at 777 % 768 = 9 and 1113 % 448 = 217.
        image->setPosition((i * 37) % 768, (i * 53) % 448);
        image->setRotation(i * 0.01);
        stage->addChild(image);
    }
    return stage;
}

// Draws one frame before the clock starts, so that the texture upload is left out of the average.
// `calls` receives the renderer's count after the last frame; `frames` must be above 0.
double msPerFrame(platform::GpuRenderer& renderer, platform::Stage& stage, int frames, int& calls) {
    renderer.renderStage(stage, {0, 0, 800, 480}); // uploads once
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        renderer.renderStage(stage, {0, 0, 800, 480});
    calls = renderer.drawCalls();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / frames;
}

} // namespace

int main() {
    // The renderer draws into this surface, so no window is needed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        std::printf("no software renderer: %s\n", SDL_GetError());
        return 1;
    }
    {
        // The inner block ends the life of the GpuRenderer and both stages before the SDL renderer
        // beneath them is destroyed.
        platform::GpuRenderer renderer(sdl);
        const int images = 2000, frames = 30;
        int calls = 0;
        auto one = busyStage(images, false);
        const double batched = msPerFrame(renderer, *one, frames, calls);
        std::printf("%d images, one picture:  %.2f ms per frame, %d draw calls\n", images, batched, calls);
        auto two = busyStage(images, true);
        const double split = msPerFrame(renderer, *two, frames, calls);
        std::printf("%d images, two pictures alternating: %.2f ms per frame, %d draw calls\n", images, split,
                    calls);
    }
    // Before the surface, which is the renderer's drawing target.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return 0;
}
