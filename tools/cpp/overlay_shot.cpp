// Draws every cell overlay style headless, over grass cells of the battle map's size, and writes
// the picture, to look at the hexagon art without a battle:
//   overlay_shot [picture.png]        (default build/overlay_shot.png)
// Left: a unit selected to move (movement range, attack-range borders with enemies highlighted,
// the selected cell) above an attack being prepared (the pair and the flank cells). Right: each
// style in index order beside its name.
#include "currentGame/map/HexagonalGridGroup.h"
#include "currentGame/map/StylePreset.h"
#include "graph/Center.h"
#include "platform/Application.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/TextureLoader.h"
#include "platform/text/TextField.h"
#include "zentho/media/GameAssetsManager.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using currentGame::map::StylePreset;

constexpr int COLUMNS = 5, ROWS = 10;
constexpr double TILE_W = 84, TILE_H = 60, ROW_STEP = 45; // the loader's point rule for 84 x 60
constexpr double LEGEND_SCALE = 0.6;

// The grid's cells at the map loader's points; odd rows shifted right by half a cell.
std::vector<graph::Center> makeCells() {
    std::vector<graph::Center> cells(COLUMNS * ROWS);
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLUMNS; ++c) {
            auto& cell = cells[static_cast<std::size_t>(r * COLUMNS + c)];
            cell.index = r * COLUMNS + c;
            cell.coordinate = currentGame::map::HexaCoordinate(c, r);
            cell.point = {c * TILE_W + TILE_W / 2 + (r % 2) * TILE_W / 2, r * ROW_STEP + TILE_H / 2};
        }
    return cells;
}

std::shared_ptr<platform::Image> grassTile(const std::shared_ptr<platform::TextureSource>& tiles, double cx,
                                           double cy, double scale) {
    auto image = std::make_shared<platform::Image>(
        std::make_shared<platform::Texture>(tiles, platform::Rectangle{0, 0, TILE_W, TILE_H}));
    image->setScale(scale);
    image->setPosition(cx - TILE_W * scale / 2, cy - TILE_H * scale / 2);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "build/overlay_shot.png";
    platform::Application::Config config;
    config.headless = true;
    platform::Application app(config);
    if (!app.ok()) {
        std::fprintf(stderr, "%s\n", app.error().c_str());
        return 1;
    }
    auto& assets = zentho::media::GameAssetsManager::get_instance();
    assets.enqueueTextureAtlas("maps", "screens/textures/maps.png", "screens/textures/maps.xml");
    assets.enqueueBitmapFont("EnchantedLand", "fonts/EnchantedLand-export.xml");
    assets.loadQueue(nullptr);
    auto tiles = platform::TextureLoader::load("maps/terrainTiles.png");
    if (!tiles) {
        std::fprintf(stderr, "cannot read maps/terrainTiles.png\n");
        return 1;
    }

    auto root = std::make_shared<platform::Sprite>();
    auto cells = makeCells();
    for (const auto& cell : cells)
        root->addChild(grassTile(tiles, cell.point.x, cell.point.y, 1));
    auto overlay = std::make_shared<platform::Sprite>();
    root->addChild(overlay);
    currentGame::map::HexagonalGridGroup painter(overlay);
    auto at = [&cells](int c, int r) { return &cells[static_cast<std::size_t>(r * COLUMNS + c)]; };
    auto distance = [](const graph::Center* a, const graph::Center* b) {
        return currentGame::map::CubicCoordinate::distanceTo(a->coordinate.cubic, b->coordinate.cubic);
    };

    // A unit selected to move: range 2, the attack range one further, enemies on two of its cells.
    graph::Center* selected = at(2, 2);
    std::vector<graph::Center*> range, border;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < COLUMNS; ++c) {
            const double d = distance(at(c, r), selected);
            if (d >= 1 && d <= 2) range.push_back(at(c, r));
            if (d == 3) border.push_back(at(c, r));
        }
    painter.paintCenters(range, StylePreset::STYLE_MOVEMENT_RANGE);
    painter.paintBorders(border, selected, StylePreset::STYLE_RED_BORDER_2, StylePreset::STYLE_RED_BORDERLESS,
                         [&](graph::Center* c) { return c == at(0, 5) || c == at(4, 1); });
    painter.paintHexagon(selected, StylePreset::STYLE_SELECTED_UNIT);

    // An attack prepared from (1, 7) on (2, 7), its other neighbours telling the flank bonus.
    painter.paintCenters(std::vector<graph::Center*>{at(0, 9), at(1, 9), at(4, 7), at(4, 8)},
                         StylePreset::STYLE_ATTACK_RANGE);
    painter.paintCenters(std::vector<graph::Center*>{at(1, 7), at(2, 7)}, StylePreset::STYLE_ATTACK);
    painter.paintCenters(std::vector<graph::Center*>{at(3, 7), at(2, 8)}, StylePreset::STYLE_ATTACK_BONUS);
    painter.paintCenters(std::vector<graph::Center*>{at(1, 6), at(2, 6)}, StylePreset::STYLE_DEFENSE_BONUS);
    painter.paintHexagon(at(1, 8), StylePreset::STYLE_NO_BONUS);

    // The legend: every style at 0.6 of a cell on a grass cell, in index order.
    auto legend = std::make_shared<platform::Sprite>(), labels = std::make_shared<platform::Sprite>();
    root->addChild(legend);
    root->addChild(labels);
    std::vector<graph::Center> legendCells(currentGame::types::enumCount<StylePreset>());
    currentGame::map::HexagonalGridGroup legendPainter(legend);
    for (auto style : currentGame::types::enumValues<StylePreset>()) {
        const int i = static_cast<int>(style);
        auto& cell = legendCells[static_cast<std::size_t>(i)];
        cell.point = {510, 22.0 + i * 36.5};
        legend->addChild(grassTile(tiles, cell.point.x, cell.point.y, LEGEND_SCALE));
        legendPainter.paintHexagon(&cell, style, LEGEND_SCALE);
        std::string name(currentGame::map::styleName(style).substr(6));
        for (char& ch : name)
            if (ch == '_') ch = ' ';
        auto label = std::make_shared<platform::TextField>(240, 30, name, "EnchantedLand", 16, 0xffffff);
        label->setHAlign(platform::HAlign::LEFT);
        label->setVAlign(platform::VAlign::CENTER);
        label->setPosition(cell.point.x + 36, cell.point.y - 15);
        labels->addChild(label);
    }

    app.setRoot(root);
    app.runFrame();
    if (!app.saveScreenshot(out)) return 1;
    std::printf("%s\n", out.c_str());
    return 0;
}
