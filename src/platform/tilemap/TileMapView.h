#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/tilemap/TileMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::tilemap {

// Draws a tile map's layers, in file order, from their current gids: each tile centred on its
// cell's point (TileMap::cellPoint), each gid taken from the set with the largest first gid not
// above it. The drawing is cached in pictures of at most kChunkPixels a side and made again only
// when asked (`redraw`, or `invalidate` for the next frame); local coordinates are map pixels.
class TileMapView : public DisplayObject {
public:
    static constexpr int kChunkPixels = 2048;
    // Larger maps load but are not drawn: the cache would not fit in memory.
    static constexpr long long kMaxPixels = 64ll * 1024 * 1024;

    explicit TileMapView(std::shared_ptr<TileMap> map);
    // The map and its view from an asset path; null when the map cannot be loaded (traced).
    static std::shared_ptr<TileMapView> load(const std::string& assetPath);

    const std::shared_ptr<TileMap>& map() const { return _map; }

    // Draws the cells whose gids changed since the last drawing again (everything the first time).
    void redraw();
    // Redraws before the next frame is drawn.
    void invalidate() { _dirty = true; }
    bool invalidated() const { return _dirty; }
    // Cells drawn again by the last redraw (all cells when it drew everything).
    int lastRedrawnCells() const { return _lastRedrawnCells; }

    // The area the tile pictures cover, in map pixels (it may start left of or above 0).
    Rectangle drawnArea() const;
    // The whole drawing as one picture of drawnArea's size (drawing first when needed); null when
    // the map is too large to draw.
    std::shared_ptr<TextureSource> snapshot();

    void render(RenderTarget& target, const RenderState& parentState) override;

protected:
    Rectangle localContentBounds() const override { return drawnArea(); }

private:
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
        bool empty() const { return w <= 0 || h <= 0; }
        Box intersect(const Box& o) const;
    };
    struct Chunk {
        Box area;
        std::shared_ptr<TextureSource> source;
    };

    void paint(const Box& area);
    void paintLayer(std::size_t layerIndex, const Box& clip, Chunk& chunk);
    Box tileBox(int column, int row, int pictureWidth, int pictureHeight) const;

    std::shared_ptr<TileMap> _map;
    std::vector<std::shared_ptr<TextureSource>> _pictures; // per tile set, null when missing
    std::vector<Chunk> _chunks;
    std::vector<std::vector<std::uint32_t>> _drawnGids; // per layer, as last drawn
    Box _area;
    int _maxPictureWidth = 0, _maxPictureHeight = 0;
    bool _dirty = true;
    bool _drawnOnce = false;
    int _lastRedrawnCells = 0;
};

} // namespace platform::tilemap
