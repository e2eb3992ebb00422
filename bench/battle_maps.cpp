// Time to load every shipped battle map as a battle does (TMX and tile sets, cells with terrain and
// zones, links with their Voronoi borders, raised terrain, buildings and units with their armatures,
// objectives), each with the members of its first battle, and to draw the largest one headless
// with its elements. Goal: a map loads in under 5 ms.
#include "MedianTime.h"
#include "currentGame/map/BattleMapChecker.h"
#include "currentGame/map/BattleMapTrial.h"
#include "platform/GpuRenderer.h"
#include "platform/Trace.h"
#include "platform/display/Stage.h"
#include "platform/tilemap/TmxLoader.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/skeletal/utils/SkeletonSetChecker.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using currentGame::map::BattleMapChecker;
using currentGame::map::BattleMapTrial;

int main() {
    platform::TraceCapture quiet; // the tables' own log
    // The reader of this list takes the first battle of each map for its members and owner, so
    // each entry must have at least one battle.
    const auto maps = BattleMapChecker::shippedMaps();
    // Loaded once, ahead of the loop, so reading the skeleton sets is not counted in any map's
    // load time.
    zentho::skeletal::utils::SkeletonSetChecker::loadSets(
        zentho::skeletal::factorys::ArmatureManager::get_instance(), "img");

    std::printf("battle map load (median of 50; the parse alone beside it), goal: under 5 ms\n");
    double worst = 0;
    std::string largest;
    std::size_t largestCells = 0;
    for (const auto& m : maps) {
        const auto& battle = m.battles.front();
        // The members are loaded outside both timed pieces of work, so neither figure includes
        // them.
        BattleMapTrial::loadMembers(battle.scenarioId, battle.scenarioPath);
        // The parsed result is thrown away; taking this figure from the whole load gives roughly
        // the cost of building cells, links and elements.
        const double parse = medianMs(50, [&] { platform::tilemap::TmxLoader::load(m.path); });
        std::size_t cells = 0, edges = 0;
        bool ok = true;
        // Each run builds and destroys its own trial, so the time includes teardown. The load
        // stands left of && so that it still runs after an earlier failure, and one failed run out
        // of 50 keeps ok false.
        const double whole = medianMs(50, [&] {
            BattleMapTrial trial;
            ok = trial.load(m.path, battle.ownerId) && ok;
            cells = trial.levelMap().get_map()->centers.size();
            edges = trial.levelMap().get_map()->edges.size();
        });
        if (!ok) {
            std::printf("  %-28s cannot be loaded\n", m.path.c_str());
            return 1;
        }
        // The strict comparison keeps the first of several maps with equal cell counts.
        if (cells > largestCells) largestCells = cells, largest = m.path;
        // This is the highest of the medians, not the slowest single load.
        worst = std::max(worst, whole);
        std::printf("  %-28s %3zu cells %4zu links  %.3f ms  (parse %.3f ms)\n", m.path.c_str(), cells, edges,
                    whole, parse);
    }
    std::printf("  slowest: %.3f ms (goal 5 ms)\n", worst);

    const auto& m = *std::find_if(maps.begin(), maps.end(), [&](const auto& x) { return x.path == largest; });
    // The loop last loaded the members of the final map in the list, which need not be the
    // largest, so they are loaded again for this one.
    BattleMapTrial::loadMembers(m.battles.front().scenarioId, m.battles.front().scenarioPath);
    BattleMapTrial trial;
    trial.load(m.path, m.battles.front().ownerId);
    // One sort is enough: the frames below only move the parent sprite, and no element changes its
    // depth.
    trial.elements().depthSort();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) {
        std::printf("no software renderer: %s\n", SDL_GetError());
        return 1;
    }
    {
        platform::GpuRenderer renderer(sdl);
        auto stage = std::make_shared<platform::Stage>(800, 480);
        // Map and elements share this parent, so one setX pans both together.
        auto world = std::make_shared<platform::Sprite>();
        stage->addChild(world);
        world->addChild(trial.levelMapPtr());
        world->addChild(trial.elementsPtr());
        // A single run, because the one-off work of the first frame would vanish in a median over
        // many.
        const double first = medianMs(1, [&] { renderer.renderStage(*stage, {0, 0, 800, 480}); });
        const double frame = medianMs(60, [&] {
            world->setX(world->x() - 1);
            renderer.renderStage(*stage, {0, 0, 800, 480});
        });
        std::printf("draw %s with %zu elements, 800 x 480, software renderer\n", largest.c_str(),
                    trial.elements().elements().size());
        std::printf("  first frame (tiles drawn and uploaded): %.2f ms\n", first);
        std::printf("  frame, map panned a pixel:              %.2f ms\n", frame);
        // The trial outlives this block, so its layers are detached before the sprite that holds
        // them goes.
        world->removeChildren();
    }
    // The renderer draws into the surface, so it goes first; the GpuRenderer that uses it has
    // already ended with the block above.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return 0;
}
