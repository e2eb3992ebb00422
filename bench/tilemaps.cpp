// Time to read every shipped battle map through the tile-map layer (TMX and its three TSX files),
// and to draw the largest one headless: the first full drawing, a redraw after one deploy zone is
// shown, and a frame of the stage through the software renderer.
// Goal: a whole map load, the battle's own loader included, under 5 ms.
#include "MedianTime.h"
#include "platform/AssetFiles.h"
#include "platform/GpuRenderer.h"
#include "platform/display/Stage.h"
#include "platform/tilemap/TileMapView.h"
#include "platform/tilemap/TmxLoader.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::tilemap;

// The parse loop picks the map with the most cells, and the later figures all use that one map
// object and, from the toggling on, one view.
int main() {
    std::vector<std::string> maps;
    for (const auto& entry : std::filesystem::directory_iterator(AssetFiles::resolve("maps")))
        if (entry.path().extension() == ".tmx") maps.push_back("maps/" + entry.path().filename().string());
    // Directory iteration has no set order; sorting keeps the report in the same order from run to
    // run and settles which of two equally large maps is drawn.
    std::sort(maps.begin(), maps.end());

    std::printf("parse (TMX + 3 TSX, median of 200), goal for the whole load: under 5 ms\n");
    std::string largest;
    long long largestCells = 0;
    double worst = 0;
    for (const auto& path : maps) {
        // Declared outside the timed lambda so that the last load survives the timing and can be
        // checked and measured.
        TmxLoader::Result loaded;
        const double ms = medianMs(200, [&] { loaded = TmxLoader::load(path); });
        if (!loaded) {
            std::printf("  %-28s cannot be read\n", path.c_str());
            return 1;
        }
        // The cast comes before the product, so the multiplication itself is done in long long.
        const long long cells = static_cast<long long>(loaded.map->width()) * loaded.map->height();
        // Strictly greater, so a tie keeps the earlier name: after a 20 x 15 map (300 cells), a 15
        // x 20 one changes nothing.
        if (cells > largestCells) largestCells = cells, largest = path;
        worst = std::max(worst, ms);
        std::printf("  %-28s %2d x %-2d  %.3f ms\n", path.c_str(), loaded.map->width(), loaded.map->height(),
                    ms);
    }
    std::printf("  slowest: %.3f ms\n", worst);

    auto loaded = TmxLoader::load(largest);
    auto map = loaded.map;
    std::shared_ptr<TileMapView> view;
    // Timed once, because only the first view pays for decoding; a median over more runs would
    // hide that cost.
    const double first = medianMs(1, [&] { view = std::make_shared<TileMapView>(map); });
    const double again = medianMs(20, [&] { TileMapView another(map); });
    // A fresh view each run, since a view already drawn would redraw only changed cells; the
    // figure therefore includes building the view.
    const double full = medianMs(20, [&] {
        TileMapView fresh(map);
        fresh.redraw();
    });
    // Draws the whole map now, so that the first toggle below is not charged for it.
    view->redraw();
    // Showing a deploy zone: its tiles get their gids back, and only those cells are drawn again.
    TileLayer& deploy = *map->findLayer("Deploy");
    // The first gid other than 0 (an empty cell) stands for the zone.
    const std::uint32_t shown = [&] {
        for (const auto& t : deploy.tiles())
            if (t.gid) return t.gid;
        return 0u;
    }();
    // Collected before any toggling: hiding writes 0 over the gids, and the zone's cells could
    // then no longer be told from empty ones.
    std::vector<std::size_t> cells;
    for (std::size_t i = 0; i < deploy.tiles().size(); ++i)
        if (deploy.tiles()[i].gid == shown) cells.push_back(i);
    // The gids are still in place, so the first run hides the zone, the next shows it, and so on.
    bool visible = true;
    const double toggle = medianMs(50, [&] {
        visible = !visible;
        for (auto i : cells)
            deploy.tiles()[i].gid = visible ? shown : 0;
        view->redraw();
    });
    std::printf("draw %s (%.0f x %.0f pixels)\n", largest.c_str(), view->drawnArea().width,
                view->drawnArea().height);
    std::printf("  first view, tile set pictures decoded: %.2f ms\n", first);
    std::printf("  later views (pictures kept):          %.3f ms\n", again);
    std::printf("  full drawing:                         %.2f ms\n", full);
    std::printf("  one zone of %zu cells shown or hidden: %.2f ms (%d cells drawn again)\n", cells.size(),
                toggle, view->lastRedrawnCells());

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        std::printf("no software renderer: %s\n", SDL_GetError());
        return 1;
    }
    {
        // The inner block ends the lives of this wrapper and the stage before the SDL renderer is
        // destroyed below.
        GpuRenderer renderer(sdl);
        auto stage = std::make_shared<Stage>(800, 480);
        stage->addChild(view);
        const double upload = medianMs(1, [&] { renderer.renderStage(*stage, {0, 0, 800, 480}); });
        const double frame = medianMs(60, [&] {
            view->setX(view->x() - 1);
            renderer.renderStage(*stage, {0, 0, 800, 480});
        });
        std::printf("  first frame (upload):                 %.2f ms\n", upload);
        std::printf("  frame, map panned a pixel:            %.2f ms (software renderer, 800 x 480)\n",
                    frame);
    }
    // The renderer goes first, as it draws into the surface.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return 0;
}
