// The busiest cell-overlay frame of a battle and the element layer's depth sort, CPU per frame.
// Overlay: on a 20 x 20 map, a unit selected to move repaints, every frame, its movement range
// (every cell 1 to 3 steps away), the attack-range borders 5 steps away with every third cell
// highlighted, and its own cell; pictures from the shipped maps atlas. Sort: 850 elements (units,
// buildings, raised-terrain halves) sorted once from the order a map load adds them in (the battle's
// set-up), then a walk in which one unit's y changes every frame. Goal: a repaint frame under 0.3 ms
// CPU, and no allocation in the repaint or the walk once warm.
#include "currentGame/map/HexagonalGridGroup.h"
#include "currentGame/mapElements/MapElementsContainer.h"
#include "graph/Center.h"
#include "zentho/media/GameAssetsManager.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <random>
#include <vector>

namespace {
std::size_t gAllocations = 0;
}

// Counts every allocation of the program, to show the steady repaint makes none.
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using currentGame::map::StylePreset;

constexpr int SIDE = 20;

double cpuMs(std::clock_t from, std::clock_t to) {
    return 1000.0 * static_cast<double>(to - from) / CLOCKS_PER_SEC;
}

std::vector<graph::Center> mapCells() {
    std::vector<graph::Center> cells(SIDE * SIDE);
    for (int r = 0; r < SIDE; ++r)
        for (int c = 0; c < SIDE; ++c) {
            auto& cell = cells[static_cast<std::size_t>(r * SIDE + c)];
            cell.index = r * SIDE + c;
            cell.coordinate = currentGame::map::HexaCoordinate(c, r);
            cell.point = {c * 84.0 + 42 + (r % 2) * 42, r * 45.0 + 30};
        }
    return cells;
}

void overlayFrame() {
    auto cells = mapCells();
    graph::Center* selected = &cells[static_cast<std::size_t>(10 * SIDE + 9)];
    std::vector<graph::Center*> range, border;
    for (auto& cell : cells) {
        const double d =
            currentGame::map::CubicCoordinate::distanceTo(cell.coordinate.cubic, selected->coordinate.cubic);
        if (d >= 1 && d <= 3) range.push_back(&cell);
        if (d == 5) border.push_back(&cell);
    }
    auto layer = std::make_shared<platform::Sprite>();
    currentGame::map::HexagonalGridGroup painter(layer);
    const auto enemy = [](graph::Center* c) { return c->index % 3 == 0; };
    auto paint = [&] {
        painter.clear();
        painter.paintCenters(range, StylePreset::STYLE_MOVEMENT_RANGE);
        painter.paintBorders(border, selected, StylePreset::STYLE_RED_BORDER_2,
                             StylePreset::STYLE_RED_BORDERLESS, enemy);
        painter.paintHexagon(selected, StylePreset::STYLE_SELECTED_UNIT);
    };
    paint();
    paint();
    const int frames = 20000;
    const std::size_t allocationsBefore = gAllocations;
    const std::clock_t start = std::clock();
    for (int i = 0; i < frames; ++i)
        paint();
    const double perFrame = cpuMs(start, std::clock()) / frames;
    const std::size_t allocations = gAllocations - allocationsBefore;
    std::printf("overlay frame: %zu movement cells, %zu border cells, %d hexagons\n", range.size(),
                border.size(), layer->numChildren());
    std::printf("  repaint: %.4f ms CPU per frame (goal < 0.3 ms), %.2f allocations per frame\n", perFrame,
                static_cast<double>(allocations) / frames);
}

void depthSort() {
    currentGame::mapElements::MapElementsContainer layer;
    std::mt19937 random(7);
    std::vector<std::shared_ptr<currentGame::mapElements::MapElement>> units;
    // 400 cells: a building on 50, raised terrain (two halves) on 250, a unit on 300: 850 elements,
    // added as a map load does (buildings, terrain and units each in cell order).
    auto add = [&](double y, int priority) {
        auto element = std::make_shared<currentGame::mapElements::MapElement>();
        element->setY(y);
        element->depthPriority = priority;
        layer.addChild(element);
        return element;
    };
    for (int i = 0; i < 50; ++i)
        add(std::floor((i * 8) / SIDE * 45.0 + 30 - 1), 0);
    for (int i = 0; i < 250; ++i) {
        const double y = (i * 8 / 5) / SIDE * 45.0 + 30;
        add(y - 2, 0);
        add(y + 2, 0);
    }
    for (int i = 0; i < 300; ++i) {
        auto unit = std::make_shared<currentGame::mapElements::MapElement>();
        unit->setY((i * 4 / 3) / SIDE * 45.0 + 30);
        unit->depthPriority = 1;
        units.push_back(unit);
    }
    std::shuffle(units.begin(), units.end(), random); // deployed in any order
    for (auto& unit : units)
        layer.addChild(unit);

    const std::clock_t first = std::clock();
    layer.depthSort();
    const double firstMs = cpuMs(first, std::clock());

    auto walker = units.front();
    const int frames = 5000;
    const std::size_t allocationsBefore = gAllocations;
    const std::clock_t start = std::clock();
    for (int i = 0; i < frames; ++i) {
        walker->setY(30 + (i % 400) * 2.0); // walks down the whole map, two pixels a frame
        layer.depthSort();
    }
    const double perFrame = cpuMs(start, std::clock()) / frames;
    std::printf("depth sort of %zu elements: first sort %.3f ms CPU; walking %.4f ms CPU per frame, %.2f "
                "allocations per frame\n",
                layer.elements().size(), firstMs, perFrame,
                static_cast<double>(gAllocations - allocationsBefore) / frames);
}

} // namespace

int main() {
    auto& assets = zentho::media::GameAssetsManager::get_instance();
    assets.enqueueTextureAtlas("maps", "screens/textures/maps.png", "screens/textures/maps.xml");
    assets.loadQueue(nullptr);
    if (!assets.getTexture("hexagons/STYLE_MOVEMENT_RANGE")) {
        std::printf("the maps atlas did not load\n");
        return 1;
    }
    overlayFrame();
    depthSort();
    return 0;
}
