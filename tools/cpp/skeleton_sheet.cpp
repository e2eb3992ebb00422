// Draws armatures of the shipped skeleton sets headless, in a grid on the 800 x 480 stage, after
// playing their first movement for a while, and writes the picture.
// Usage: skeleton_sheet OUT.png [--assets DIR] [--seconds S] [--atlas NAME] [ARMATURE ...]
// Without armature names it draws every armature the game builds by a fixed name and the units.
#include "platform/AssetFiles.h"
#include "platform/GpuRenderer.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureLoader.h"
#include "zentho/skeletal/animation/WorldClock.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/skeletal/utils/SkeletonSetChecker.h"

#include <SDL.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

using namespace zentho::skeletal;

// The order is fixed: the sets are loaded, the wanted armatures built and fitted, the clock
// advanced, then the stage is rendered into a memory surface and its pixels saved. An armature
// that cannot be built is reported and skipped without changing the exit code, which is 2 for
// missing arguments and 1 when there is no renderer or the picture cannot be saved.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr
            << "usage: skeleton_sheet OUT.png [--assets DIR] [--seconds S] [--atlas NAME] [ARMATURE ...]\n";
        return 2;
    }
    const std::string out = argv[1];
    double seconds = 0.5;
    std::string unitAtlas = "red";
    std::vector<std::string> names;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given as the last argument has no value to take, so it falls through to the
        // armature names.
        if (arg == "--assets" && i + 1 < argc)
            platform::AssetFiles::setRoot(argv[++i]);
        else if (arg == "--seconds" && i + 1 < argc)
            seconds = platform::parseDouble(argv[++i]).value_or(seconds);
        else if (arg == "--atlas" && i + 1 < argc)
            unitAtlas = argv[++i];
        else
            names.push_back(arg);
    }
    auto& factory = factorys::ArmatureManager::get_instance();
    utils::SkeletonSetChecker::loadSets(factory, "img");
    std::vector<std::pair<std::string, std::string>> wanted; // armature, atlas
    for (const auto& n : names)
        wanted.emplace_back(n, factory.getSkeletonData("units") &&
                                       factory.getSkeletonData("units")->getArmatureData(n)
                                   ? unitAtlas
                                   : std::string());
    if (wanted.empty()) {
        for (const auto& r : utils::SkeletonSetChecker::fixedRequirements())
            wanted.emplace_back(r.armature, r.atlas);
        for (const auto& u : utils::SkeletonSetChecker::readDataNames("config").unitArmatures)
            wanted.emplace_back(u, unitAtlas);
    }

    auto stage = std::make_shared<platform::Stage>(800, 480);
    stage->setColor(0x406040);
    animation::WorldClock clock;
    std::vector<ArmaturePtr> armatures;
    // With 15 armatures the root of 15 * 800 / 480 is 5, giving 5 columns and 3 rows of 160 x 160
    // cells. The minimum of one keeps the divisions below valid when the list is empty.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(wanted.size() * 800.0 / 480.0))));
    const int rows = std::max(1, static_cast<int>((wanted.size() + columns - 1) / columns));
    const double cellW = 800.0 / columns, cellH = 480.0 / rows;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        auto armature = factory.buildArmature(wanted[i].first, {}, {}, wanted[i].second);
        if (!armature) {
            std::cerr << "cannot build " << wanted[i].first << "\n";
            continue;
        }
        armature->animation().play();
        // Measured in the display's own coordinates, so the scale set below does not enter. A box
        // of 200 x 100 in a 160 x 160 cell is shrunk to 128 / 200 = 0.64; small armatures are not
        // enlarged.
        const platform::Rectangle bounds = armature->display()->getBounds(armature->display().get());
        const double fit = std::min(
            {1.0, cellW * 0.8 / std::max(1.0, bounds.width), cellH * 0.8 / std::max(1.0, bounds.height)});
        armature->display()->setScale(fit);
        // Puts the middle of the bounds, not the origin, on the middle of the cell. The integer
        // division picks the row: with 5 columns of 160, item 7 is centred on (400, 240).
        armature->display()->setPosition((i % columns + 0.5) * cellW - (bounds.x + bounds.width / 2) * fit,
                                         (i / columns + 0.5) * cellH - (bounds.y + bounds.height / 2) * fit);
        stage->addChild(armature->display());
        clock.add(armature);
        armatures.push_back(std::move(armature));
    }
    for (double t = 0; t < seconds; t += 1.0 / 60)
        clock.advanceTime(1.0 / 60);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        std::cerr << "no software renderer: " << SDL_GetError() << "\n";
        return 1;
    }
    {
        // The inner block ends the wrapper's life before the SDL renderer it draws with is
        // destroyed.
        platform::GpuRenderer renderer(sdl);
        renderer.renderStage(*stage, {0, 0, 800, 480});
    }
    SDL_RenderPresent(sdl);
    std::vector<std::uint8_t> pixels(800 * 480 * 4);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // Copied row by row, as the surface's pitch may be wider than the 3200 bytes of a picture row.
    for (int y = 0; y < 480; ++y, row += surface->pitch)
        std::copy(row, row + 800 * 4, pixels.begin() + y * 800 * 4);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    const bool saved =
        platform::TextureLoader::savePng(platform::TextureSource(800, 480, std::move(pixels)), out);
    std::cout << armatures.size() << " armatures drawn into " << out << "\n";
    for (auto& a : armatures)
        a->dispose();
    return saved ? 0 : 1;
}
