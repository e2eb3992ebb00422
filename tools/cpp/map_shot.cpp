// Draws battle maps headless, to look at them or to compare with another reader:
//   map_shot OUTDIR [--layers] [--assets DIR] [maps/mapP2.tmx ...]
// For each map (every .tmx in maps/ without names) it writes OUTDIR/<map>.layers.png, the tile
// layers exactly as the game's tile-map view caches them, and, unless --layers, OUTDIR/<map>.png:
// the map loaded by the battle map loader for its first battle (that scenario's members, the
// province's holder), with its raised terrain, buildings and units in their owners' colours and
// every deploy zone shown and named.
#include "currentGame/map/BattleMapChecker.h"
#include "currentGame/map/BattleMapTrial.h"
#include "platform/AssetFiles.h"
#include "platform/GpuRenderer.h"
#include "platform/Trace.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureLoader.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextField.h"
#include "platform/tilemap/TileMapView.h"
#include "zentho/skeletal/animation/WorldClock.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/skeletal/utils/SkeletonSetChecker.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace platform;
using namespace platform::tilemap;
using currentGame::map::BattleMapChecker;
using currentGame::map::BattleMapTrial;
using currentGame::map::TiledHexagonalMap;

namespace {

// The first battle fought on the map, as the checker lists them.
const BattleMapChecker::Battle* firstBattle(const std::vector<BattleMapChecker::ShippedMap>& shipped,
                                            const std::string& path) {
    for (const auto& m : shipped)
        if (m.path == path && !m.battles.empty()) return &m.battles.front();
    return nullptr;
}

// A label with the zone's name at the middle of the cells the zone keeps (those it names last),
// so a province's name stands clear of the buildings' zones inside it; the rebels' ring is bare.
std::vector<DisplayObjectPtr> zoneLabels(const TiledHexagonalMap& map) {
    std::vector<DisplayObjectPtr> out;
    for (const auto& [zone, entries] : map.get_deployZones()) {
        if (zone == "rebels") continue;
        Point mid;
        int kept = 0;
        for (const auto& entry : entries)
            if (const auto* cell = map.getCenterForXY(entry.point.x, entry.point.y);
                cell && cell->deployZone == zone) {
                mid.x += entry.point.x;
                mid.y += entry.point.y;
                ++kept;
            }
        if (kept == 0) continue;
        auto label = std::make_shared<TextField>(160, 40, zone, "EnchantedLand", 26, 0xffffff);
        label->setHAlign(HAlign::CENTER);
        label->setVAlign(VAlign::CENTER);
        label->setPosition(mid.x / kept - 80, mid.y / kept - 20);
        out.push_back(label);
    }
    return out;
}

// The map as the battle loads it: tiles with every deploy zone shown, raised terrain, buildings and
// units in their owners' colours on the cells the loader gave them, and each zone's name.
bool drawScene(const std::string& path, const BattleMapChecker::Battle& battle, const std::string& file) {
    BattleMapTrial::loadMembers(battle.scenarioId, battle.scenarioPath);
    BattleMapTrial trial;
    if (!trial.load(path, battle.ownerId)) return false;
    TiledHexagonalMap& map = *trial.levelMap().get_map();
    // Buildings' zones first, so that the province zones they overlap show on top; the rebels'
    // ring stays hidden (it shows the same first deploy tile as the buildings' zones).
    for (const bool provinces : {false, true})
        for (const auto& [zone, entries] : map.get_deployZones()) {
            const bool province =
                zone.size() >= 2 && zone[0] == 'P' && (zone == "PTutorial" || std::isdigit(zone[1]));
            if (zone != "rebels" && province == provinces) map.changeDeployZoneVisibility(zone);
        }
    trial.levelMap().renderMap();
    trial.elements().depthSort();
    zentho::skeletal::animation::WorldClock::clock().advanceTime(0.2);

    const Rectangle area = map.get_tiledMap()->drawnArea();
    const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    auto stage = std::make_shared<Stage>(w, h);
    stage->setColor(0x18141c);
    auto world = std::make_shared<Sprite>();
    world->setPosition(-area.x, -area.y);
    stage->addChild(world);
    world->addChild(trial.levelMapPtr());
    world->addChild(trial.elementsPtr());
    for (const auto& label : zoneLabels(map))
        world->addChild(label);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) {
        std::cerr << "no software renderer: " << SDL_GetError() << "\n";
        return false;
    }
    {
        GpuRenderer renderer(sdl);
        renderer.renderStage(*stage, {0, 0, w, h});
    }
    SDL_RenderPresent(sdl);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < h; ++y, row += surface->pitch)
        std::copy(row, row + w * 4, pixels.begin() + static_cast<std::ptrdiff_t>(y) * w * 4);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    world->removeChildren();
    return TextureLoader::savePng(TextureSource(w, h, std::move(pixels)), file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: map_shot OUTDIR [--layers] [--assets DIR] [maps/mapP2.tmx ...]\n";
        return 2;
    }
    const fs::path out = argv[1];
    bool layersOnly = false;
    std::vector<std::string> maps;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--layers")
            layersOnly = true;
        else if (arg == "--assets" && i + 1 < argc)
            AssetFiles::setRoot(argv[++i]);
        else
            maps.push_back(arg);
    }
    if (maps.empty()) {
        for (const auto& entry : fs::directory_iterator(AssetFiles::resolve("maps")))
            if (entry.path().extension() == ".tmx")
                maps.push_back("maps/" + entry.path().filename().string());
        std::sort(maps.begin(), maps.end());
    }
    fs::create_directories(out);
    std::vector<BattleMapChecker::ShippedMap> shipped;
    if (!layersOnly) {
        TraceCapture quiet; // the tables' own log
        shipped = BattleMapChecker::shippedMaps();
        zentho::skeletal::utils::SkeletonSetChecker::loadSets(
            zentho::skeletal::factorys::ArmatureManager::get_instance(), "img");
        FontRegistry::registerFont("EnchantedLand", BitmapFont::load("fonts/EnchantedLand-export.xml"));
    }
    int failed = 0;
    for (const auto& path : maps) {
        auto view = TileMapView::load(path);
        auto picture = view ? view->snapshot() : nullptr;
        const std::string name = fs::path(path).stem().string();
        if (!picture || !TextureLoader::savePng(*picture, (out / (name + ".layers.png")).string())) {
            ++failed;
            continue;
        }
        if (!layersOnly) {
            const auto* battle = firstBattle(shipped, path);
            const BattleMapChecker::Battle none{"MAIN", "assets/config/Scenarios/MAIN", "", ""};
            if (!drawScene(path, battle ? *battle : none, (out / (name + ".png")).string())) ++failed;
        }
        std::cout << path << " -> " << (out / name).string() << (layersOnly ? ".layers.png" : ".png") << "\n";
    }
    return failed ? 1 : 0;
}
