// Draws battle maps headless, to look at them or to compare with another reader:
//   map_shot OUTDIR [--layers] [--assets DIR] [maps/mapP2.tmx ...]
// For each map (every .tmx in maps/ without names) it writes OUTDIR/<map>.layers.png, the tile
// layers exactly as the game's tile-map view caches them, and, unless --layers, OUTDIR/<map>.png:
// the same under the raised terrain, buildings and units the map places (in their owners' colours,
// on the cells the loader puts them on), with every deploy zone shown and named.
#include "currentGame/config/ShippedTables.h"
#include "currentGame/config/UnitsConfig.h"
#include "platform/AssetFiles.h"
#include "platform/GpuRenderer.h"
#include "platform/Trace.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureLoader.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextField.h"
#include "platform/tilemap/TileMapView.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/skeletal/utils/SkeletonSetChecker.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace platform;
using namespace platform::tilemap;
using zentho::skeletal::ArmaturePtr;

namespace {

// Member id -> colour name, from every scenario's member table (the first scenario naming it wins).
std::map<std::string, std::string> memberColours() {
    std::map<std::string, std::string> out;
    for (const auto& scenario : currentGame::config::ShippedTables::loadGlobalTables())
        for (const auto& [id, row] :
             currentGame::config::ShippedTables::readRows(scenario.localPath + "/Faction Members.csv"))
            out.emplace(id, zentho::config::cellText(row, "COLOR"));
    return out;
}

const std::string* tileType(const TileMap& map, const char* layer, const char* set, int column, int row,
                            const char* property) {
    const TileLayer* l = map.findLayer(layer);
    const TileSet* s = map.findTileSet(set);
    if (!l || !s) return nullptr;
    const auto* props = s->tileProperties(static_cast<long long>(l->at(column, row).gid) - s->firstGid());
    if (!props || !props->contains(property)) return nullptr;
    return &props->at(property);
}

// The cell the loader puts an object on.
Point nearestCentre(const TileMap& map, double x, double y) {
    double best = 1e8;
    Point found{-10000, -10000};
    for (int row = 0; row < map.height(); ++row)
        for (int column = 0; column < map.width(); ++column) {
            const Point p = map.cellPoint(column, row);
            const double d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
            if (d < best) best = d, found = p;
        }
    return found;
}

struct Element {
    DisplayObjectPtr display;
    double y;
    int priority;
};

class Scene {
public:
    Scene(TileMapView& view, const std::map<std::string, std::string>& colours)
        : _view(view), _colours(colours) {}

    std::vector<Element> elements() {
        const TileMap& map = *_view.map();
        std::vector<Element> out;
        for (int row = 0; row < map.height(); ++row)
            for (int column = 0; column < map.width(); ++column) {
                const std::string* upper = tileType(map, "UpperTerrain", "terrainTiles", column, row, "type");
                if (!upper) continue;
                const std::string* ground = tileType(map, "Terrain", "terrainTiles", column, row, "type");
                const bool snow = ground && *ground == "SNOW";
                const std::string variant = *upper == "MOUNTAIN" ? (snow ? "SnowMountain" : "Mountain")
                                            : *upper == "HILL"   ? (snow ? "SnowHills" : "Hills")
                                                                 : (snow ? "SnowForest" : "Forest");
                const Point p = map.cellPoint(column, row);
                add(out, "Sprites/Terrain/" + variant + "/Background", {}, {}, p.x, p.y - 2, 0);
                add(out, "Sprites/Terrain/" + variant + "/Foreground", {}, {}, p.x, p.y + 2, 0);
            }
        if (const auto* buildings = map.findObjectGroup("Buildings"))
            for (const auto& o : buildings->objects()) {
                const Point p = nearestCentre(map, o.x + o.width / 2, o.y + static_cast<long long>(o.height));
                const auto colour = _colours.find(o.type);
                add(out, "Sprites/Buildings/" + std::string(o.name == "Factory" ? "Factory" : "City"),
                    colour == _colours.end() ? "neutral" : colour->second, {}, std::floor(p.x),
                    std::floor(p.y - 1), 0);
            }
        if (const auto* units = map.findObjectGroup("Units"))
            for (const auto& o : units->objects()) {
                const Point p = nearestCentre(map, o.x, o.y);
                const auto* row = currentGame::config::UnitsConfig::get_instance().getConfigForUnitId(o.name);
                const auto colour = _colours.find(o.type);
                if (row)
                    add(out, zentho::config::cellText(*row, "ARMATURE"), "idle",
                        colour == _colours.end() ? "red" : colour->second, std::floor(p.x), std::floor(p.y),
                        1);
            }
        std::stable_sort(out.begin(), out.end(), [](const Element& a, const Element& b) {
            return a.y != b.y ? a.y < b.y : a.priority < b.priority;
        });
        return out;
    }

    // A label with the zone's name at the middle of each deploy zone.
    std::vector<DisplayObjectPtr> zoneLabels() const {
        const TileMap& map = *_view.map();
        std::map<std::string, std::vector<Point>> zones;
        for (int row = 0; row < map.height(); ++row)
            for (int column = 0; column < map.width(); ++column)
                if (const std::string* zone = tileType(map, "Deploy", "deployTiles", column, row, "province"))
                    zones[*zone].push_back(map.cellPoint(column, row));
        std::vector<DisplayObjectPtr> out;
        for (const auto& [zone, points] : zones) {
            Point mid;
            for (const auto& p : points)
                mid.x += p.x / points.size(), mid.y += p.y / points.size();
            auto label = std::make_shared<TextField>(120, 40, zone, "EnchantedLand", 30, 0xffffff);
            label->setHAlign(HAlign::CENTER);
            label->setVAlign(VAlign::CENTER);
            label->setPosition(mid.x - 60, mid.y - 20);
            out.push_back(label);
        }
        return out;
    }

    void disposeAll() {
        for (auto& a : _armatures)
            a->dispose();
    }

private:
    void add(std::vector<Element>& out, const std::string& name, const std::string& movement,
             const std::string& atlas, double x, double y, int priority) {
        auto armature =
            zentho::skeletal::factorys::ArmatureManager::get_instance().buildArmature(name, {}, {}, atlas);
        if (!armature) {
            std::cerr << "  cannot build " << name << "\n";
            return;
        }
        if (!movement.empty()) armature->animation().gotoAndPlay(movement);
        armature->advanceTime(0.2);
        armature->display()->setPosition(x, y);
        out.push_back({armature->display(), y, priority});
        _armatures.push_back(std::move(armature));
    }

    TileMapView& _view;
    const std::map<std::string, std::string>& _colours;
    std::vector<ArmaturePtr> _armatures;
};

bool drawScene(TileMapView& view, const std::map<std::string, std::string>& colours,
               const std::string& file) {
    const Rectangle area = view.drawnArea();
    const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    auto stage = std::make_shared<Stage>(w, h);
    stage->setColor(0x18141c);
    auto world = std::make_shared<Sprite>();
    world->setPosition(-area.x, -area.y);
    stage->addChild(world);
    world->addChild(view.shared_from_this());
    Scene scene(view, colours);
    for (const auto& e : scene.elements())
        world->addChild(e.display);
    for (const auto& label : scene.zoneLabels())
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
    scene.disposeAll();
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
    std::map<std::string, std::string> colours;
    if (!layersOnly) {
        TraceCapture quiet; // the tables' own log
        colours = memberColours();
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
        if (!layersOnly && !drawScene(*view, colours, (out / (name + ".png")).string())) ++failed;
        std::cout << path << " -> " << (out / name).string() << (layersOnly ? ".layers.png" : ".png") << "\n";
    }
    return failed ? 1 : 0;
}
