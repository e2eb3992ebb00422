// Battle map files (TMX) read from memory as if they lay in maps/, so the shipped tile sets beside
// the maps are found; a map that loads keeps its promises (a gid per cell in every layer, every
// non-empty gid inside some tile set) and is drawn through the game's renderer.
// Seeds: assets/maps/*.tmx
// Dictionary: fuzz/dict/xml.dict
// Max length: 65536

#include "support/Fuzzing.h"

#include "platform/Trace.h"
#include "platform/tilemap/TileMapView.h"
#include "platform/tilemap/TmxLoader.h"

namespace {

// Drawing a whole large map per input would only measure the rasteriser.
constexpr long long kDrawnCells = 40 * 40;

void checkPromises(const platform::tilemap::TileMap& map) {
    const auto cells = static_cast<std::size_t>(map.width()) * static_cast<std::size_t>(map.height());
    for (const auto& layer : map.layers()) {
        if (layer->tiles().size() != cells)
            fuzzing::fail("layer " + layer->name() + " has a wrong tile count");
        for (const auto& tile : layer->tiles())
            if (tile.gid != 0 && !map.tileSetForGid(tile.gid))
                fuzzing::fail("layer " + layer->name() + " holds a gid of no tile set");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::TraceCapture quiet;
    auto result = platform::tilemap::TmxLoader::loadFromText(fuzzing::text(data, size), "maps/fuzz.tmx");
    if (!result) {
        if (result.error.rfind("ERROR: ", 0) != 0) fuzzing::fail("a refused map gave no ERROR text");
        return 0;
    }
    checkPromises(*result.map);
    if (static_cast<long long>(result.map->width()) * result.map->height() <= kDrawnCells)
        fuzzing::Canvas::get().draw(std::make_shared<platform::tilemap::TileMapView>(result.map));
    return 0;
}
