#pragma once

#include "platform/tilemap/TileMap.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::tilemap {

// Reads hexagonal TMX maps with their external (TSX) or embedded tile sets. Layer data may be CSV,
// base64, or base64 with zlib or gzip. A file that is broken, cut off or out of bounds gives no map
// and one trace "ERROR: <map path>: <what is wrong>"; nothing is ever read past its end.
class TmxLoader {
public:
    // Limits that keep a hostile file from claiming huge memory.
    static constexpr int kMaxCellsPerSide = 1000;
    static constexpr int kMaxTilePixels = 1024;
    static constexpr int kMaxTileSets = 64;
    static constexpr int kMaxTilesPerSet = 65536;
    static constexpr long long kMaxLayerTiles = 8'000'000; // all tile layers together

    struct Result {
        std::shared_ptr<TileMap> map; // null on failure
        std::string error;            // the traced "ERROR: ..." line on failure
        explicit operator bool() const { return map != nullptr; }
    };

    // `assetPath` goes through AssetFiles ("maps/mapP2.tmx"); tile set files are read from the map's
    // folder and may not leave it.
    static Result load(const std::string& assetPath);
    // The same from text already in memory; `assetPath` names the file and places its tile sets.
    static Result loadFromText(std::string_view text, const std::string& assetPath);
};

} // namespace platform::tilemap
