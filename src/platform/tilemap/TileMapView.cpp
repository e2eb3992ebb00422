/*
 * Draws a tile map in software into a grid of chunk textures and shows each chunk as one quad. The
 * constructor loads the tile set pictures, measures the area they can cover and cuts it into
 * chunks. While the view is dirty, render and snapshot first call redraw, which compares the gids
 * with those last drawn and repaints either the changed cells or everything. Painting goes from
 * area to chunk to layer to pixel, clipped at each stage. An area that is too large leaves no
 * chunks, and nothing is drawn.
 */
#include "platform/tilemap/TileMapView.h"

#include "platform/AssetFiles.h"
#include "platform/Trace.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureLoader.h"
#include "platform/tilemap/TmxLoader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace platform::tilemap {

namespace {

// Tile set pictures are decoded once for the run: every battle map names the same few, and
// decoding them takes far longer than reading a map.
std::shared_ptr<TextureSource> sharedPicture(const std::string& assetPath) {
    // Keyed by the resolved file, so asset paths that lead to the same file share one picture.
    // Entries are never removed.
    static std::unordered_map<std::string, std::shared_ptr<TextureSource>> cache;
    const std::string key = AssetFiles::resolve(assetPath).string();
    auto& slot = cache[key];
    // A load that gives null leaves the slot null, so the next request for that picture tries
    // again.
    if (!slot) slot = TextureLoader::load(assetPath);
    return slot;
}

// Straight (not premultiplied) alpha, source over destination.
inline void blendPixel(std::uint8_t* d, const std::uint8_t* s, unsigned alpha) {
    if (alpha == 0) return;
    const unsigned da = d[3];
    // An opaque source hides the destination, and an empty destination has no colour to mix in, so
    // the source is copied in both cases. This also keeps the division below for real mixtures.
    if (alpha == 255 || da == 0) {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        d[3] = static_cast<std::uint8_t>(alpha);
        return;
    }
    const unsigned keep = da * (255 - alpha); // destination weight, scaled by 255
    const unsigned outA = alpha * 255 + keep; // scaled by 255
    // Colours are weighted by their alphas and divided by the resulting alpha, as straight alpha
    // requires; adding outA / 2 rounds. Source 200 at alpha 128 over an opaque 100 gives outA =
    // 65025 and a colour of 150, and the alpha stays 255.
    for (int c = 0; c < 3; ++c)
        d[c] = static_cast<std::uint8_t>((s[c] * alpha * 255 + d[c] * keep + outA / 2) / outA);
    d[3] = static_cast<std::uint8_t>((outA + 127) / 255);
}

// Rounds down on both sides of zero: -0.5 becomes -1, where a plain cast would give 0 and shift
// boxes at the map's edge by a pixel.
int floorInt(double v) {
    return static_cast<int>(std::floor(v));
}

} // namespace

// Right and bottom edges are exclusive. Boxes that do not meet get a width or height of 0 rather
// than a negative one.
TileMapView::Box TileMapView::Box::intersect(const Box& o) const {
    const int l = std::max(x, o.x), t = std::max(y, o.y);
    const int r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
}

TileMapView::TileMapView(std::shared_ptr<TileMap> map) : _map(std::move(map)) {
    for (const auto& set : _map->tileSets()) {
        auto picture = sharedPicture(set.picture().path);
        if (!picture)
            trace("ERROR: " + _map->path() + ": tile set " + set.name() + ": cannot load its picture " +
                  set.picture().path + "; its tiles are not drawn");
        // A missing picture is stored as null too, because `_pictures` must keep the same indexes
        // as the map's tile sets.
        _pictures.push_back(std::move(picture));
        _maxPictureWidth = std::max(_maxPictureWidth, set.tileWidth());
        _maxPictureHeight = std::max(_maxPictureHeight, set.tileHeight());
    }
    if (_map->tileSets().empty()) {
        _maxPictureWidth = _map->tileWidth();
        _maxPictureHeight = _map->tileHeight();
    }
    // Every picture lies within the union of the largest picture placed on every cell.
    int l = 0, t = 0, r = 0, b = 0;
    for (int row = 0; row < _map->height(); ++row)
        for (int column = 0; column < _map->width(); ++column) {
            const Box box = tileBox(column, row, _maxPictureWidth, _maxPictureHeight);
            // The first cell sets the bounds outright; starting from the zeros would stretch the
            // area to the origin even if no tile reaches it.
            if (row == 0 && column == 0) {
                l = box.x, t = box.y, r = box.x + box.w, b = box.y + box.h;
                continue;
            }
            l = std::min(l, box.x), t = std::min(t, box.y);
            r = std::max(r, box.x + box.w), b = std::max(b, box.y + box.h);
        }
    _area = {l, t, r - l, b - t};
    // The product is taken in long long because it can exceed int before it is compared. Returning
    // here leaves `_chunks` empty, which redraw, snapshot and render all check or loop over.
    if (static_cast<long long>(_area.w) * _area.h > kMaxPixels) {
        trace("ERROR: " + _map->path() + ": " + std::to_string(_area.w) + " x " + std::to_string(_area.h) +
              " pixels is too large to draw; the map is not drawn");
        return;
    }
    for (int y = _area.y; y < _area.y + _area.h; y += kChunkPixels)
        for (int x = _area.x; x < _area.x + _area.w; x += kChunkPixels) {
            Chunk chunk;
            // Chunks in the last column and row are cut to the area: one that is two and a half
            // chunks wide gets three columns, the last at half width.
            chunk.area = Box{x, y, kChunkPixels, kChunkPixels}.intersect(_area);
            chunk.source = std::make_shared<TextureSource>(chunk.area.w, chunk.area.h,
                                                           std::vector<std::uint8_t>{}, _map->path());
            _chunks.push_back(std::move(chunk));
        }
}

std::shared_ptr<TileMapView> TileMapView::load(const std::string& assetPath) {
    auto loaded = TmxLoader::load(assetPath);
    if (!loaded) return nullptr;
    return std::make_shared<TileMapView>(std::move(loaded.map));
}

Rectangle TileMapView::drawnArea() const {
    return {static_cast<double>(_area.x), static_cast<double>(_area.y), static_cast<double>(_area.w),
            static_cast<double>(_area.h)};
}

// Centres a picture of the given size on the cell, so pictures larger than the cell overlap its
// neighbours. A 65 pixel wide picture centred on x = 32 starts at floor(-0.5) = -1.
TileMapView::Box TileMapView::tileBox(int column, int row, int pictureWidth, int pictureHeight) const {
    const Point p = _map->cellPoint(column, row);
    return {floorInt(p.x - pictureWidth / 2.0), floorInt(p.y - pictureHeight / 2.0), pictureWidth,
            pictureHeight};
}

void TileMapView::redraw() {
    _dirty = false;
    const auto& layers = _map->layers();
    const int cells = _map->width() * _map->height();
    if (_chunks.empty()) {
        _lastRedrawnCells = 0;
        return;
    }
    std::vector<int> changed;
    // Without a record of drawn gids for the same number of layers there is nothing to compare
    // with, so the whole area is painted.
    bool everything = !_drawnOnce || _drawnGids.size() != layers.size();
    if (!everything) {
        // Marks cells already listed, so a cell that changed in several layers is painted once.
        std::vector<char> marked(static_cast<std::size_t>(cells), 0);
        for (std::size_t l = 0; l < layers.size(); ++l) {
            const auto& tiles = layers[l]->tiles();
            for (int i = 0; i < cells; ++i)
                if (tiles[static_cast<std::size_t>(i)].gid != _drawnGids[l][static_cast<std::size_t>(i)] &&
                    !marked[static_cast<std::size_t>(i)]) {
                    marked[static_cast<std::size_t>(i)] = 1;
                    changed.push_back(i);
                }
        }
        // Past a quarter of the map one pass over everything is cheaper than many small ones.
        everything = static_cast<int>(changed.size()) * 4 > cells;
    }
    // In a map of 100 cells, 25 changed cells are still painted one by one, while 26 lead to a
    // full pass.
    if (everything) {
        paint(_area);
        _lastRedrawnCells = cells;
    } else {
        // The box has the size of the largest picture, not the new tile's, so it also clears
        // whatever a bigger old tile left behind.
        for (int i : changed)
            paint(tileBox(i % _map->width(), i / _map->width(), _maxPictureWidth, _maxPictureHeight));
        _lastRedrawnCells = static_cast<int>(changed.size());
    }
    // Remembers what is now on screen for the next comparison. It must follow the comparison
    // above, which needs the old gids.
    _drawnGids.resize(layers.size());
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const auto& tiles = layers[l]->tiles();
        _drawnGids[l].resize(tiles.size());
        for (std::size_t i = 0; i < tiles.size(); ++i)
            _drawnGids[l][i] = tiles[i].gid;
    }
    _drawnOnce = true;
}

// Clears the area in each chunk it touches and rebuilds it from all layers, first to last.
// Neighbouring tiles that reach into the area are drawn again as well, but only inside the clip,
// since blending a translucent pixel twice would change it.
void TileMapView::paint(const Box& area) {
    for (auto& chunk : _chunks) {
        const Box clip = area.intersect(chunk.area);
        if (clip.empty()) continue;
        auto& px = chunk.source->editPixels();
        for (int y = clip.y; y < clip.y + clip.h; ++y) {
            const std::size_t at =
                (static_cast<std::size_t>(y - chunk.area.y) * chunk.area.w + (clip.x - chunk.area.x)) * 4;
            std::memset(px.data() + at, 0, static_cast<std::size_t>(clip.w) * 4);
        }
        for (std::size_t l = 0; l < _map->layers().size(); ++l)
            paintLayer(l, clip, chunk);
    }
}

void TileMapView::paintLayer(std::size_t layerIndex, const Box& clip, Chunk& chunk) {
    const TileLayer& layer = *_map->layers()[layerIndex];
    // Opacity becomes a whole number from 0 to 255 for an opacity between 0 and 1; one that rounds
    // to 0 skips the layer.
    const unsigned opacity = static_cast<unsigned>(std::lround(layer.opacity() * 255));
    if (!layer.visible() || opacity == 0) return;
    // Only cells whose largest picture can reach the clip: a range of rows and columns with a margin.
    const bool rows = _map->staggerAxis() == StaggerAxis::Y;
    const int tw = _map->tileWidth(), th = _map->tileHeight();
    // At least 1, because floor(0.75 x 1) is 0 for a one pixel tile and the steps are divisors
    // below.
    const int stepX = std::max(1, rows ? tw : floorInt(0.75 * tw));
    const int stepY = std::max(1, rows ? floorInt(0.75 * th) : th);
    const int reachX = _maxPictureWidth + tw, reachY = _maxPictureHeight + th;
    // The range is generous on purpose, to cover shifted rows and the truncating division; the box
    // test below drops cells that miss. With rows staggered, tiles and pictures 64 wide and a clip
    // from x = 640 to 704, it spans columns 7 to 14 although only 9 and 10 can touch.
    const int c0 = std::max(0, (clip.x - reachX) / stepX - 1);
    const int c1 = std::min(_map->width() - 1, (clip.x + clip.w + reachX) / stepX + 1);
    const int r0 = std::max(0, (clip.y - reachY) / stepY - 1);
    const int r1 = std::min(_map->height() - 1, (clip.y + clip.h + reachY) / stepY + 1);
    if (c0 > c1 || r0 > r1) return;
    const std::string& order = _map->renderOrder();
    const bool up = order == "right-up" || order == "left-up";
    const bool left = order == "left-down" || order == "left-up";

    auto& dst = chunk.source->editPixels();
    const auto& sets = _map->tileSets();
    for (int ri = r0; ri <= r1; ++ri) {
        // Render order decides which of two overlapping tiles ends on top, so the range is walked
        // backwards for "up" orders: rows 2 to 5 are visited as 5, 4, 3, 2.
        const int row = up ? r1 - (ri - r0) : ri;
        for (int ci = c0; ci <= c1; ++ci) {
            const int column = left ? c1 - (ci - c0) : ci;
            const std::uint32_t gid = layer.at(column, row).gid;
            const TileSet* set = _map->tileSetForGid(gid);
            // Gid 0 has no set, and a gid beyond the last tile of its set is not held by it; both
            // leave the cell empty.
            if (!set || !set->holdsGid(gid)) continue;
            // The set's position in the contiguous vector of tile sets is also the index of its
            // picture.
            const auto& picture = _pictures[static_cast<std::size_t>(set - sets.data())];
            if (!picture) continue;
            const Rectangle region = set->tileRegion(static_cast<int>(gid - set->firstGid()));
            const int sx = static_cast<int>(region.x), sy = static_cast<int>(region.y);
            // A tile that runs past the right or bottom edge of its picture is skipped, since the
            // loop below would read outside the pixel data.
            if (sx + set->tileWidth() > picture->width() || sy + set->tileHeight() > picture->height())
                continue;
            const Box box = tileBox(column, row, set->tileWidth(), set->tileHeight());
            const Box part = box.intersect(clip);
            if (part.empty()) continue;
            const auto& src = picture->pixels();
            for (int y = part.y; y < part.y + part.h; ++y) {
                // When the clip cuts off the tile's top or left, reading starts that many pixels
                // into it: part minus box is the offset within the tile. The destination offset
                // counts from the chunk's corner instead.
                const std::uint8_t* s =
                    src.data() +
                    (static_cast<std::size_t>(sy + y - box.y) * picture->width() + sx + (part.x - box.x)) * 4;
                std::uint8_t* d =
                    dst.data() +
                    (static_cast<std::size_t>(y - chunk.area.y) * chunk.area.w + (part.x - chunk.area.x)) * 4;
                // Layer opacity scales the pixel's own alpha with rounding: alpha 200 in a layer
                // of opacity 0.5, held as 128, is blended with 100.
                for (int x = 0; x < part.w; ++x, s += 4, d += 4)
                    blendPixel(d, s, opacity == 255 ? s[3] : (s[3] * opacity + 127) / 255);
            }
        }
    }
}

// Joins the chunks into one new texture of the whole drawn area. It has its own pixels, so later
// redraws do not alter it. The result is null when the map is too large to draw.
std::shared_ptr<TextureSource> TileMapView::snapshot() {
    if (_dirty) redraw();
    if (_chunks.empty()) return nullptr;
    std::vector<std::uint8_t> all(static_cast<std::size_t>(_area.w) * _area.h * 4, 0);
    for (const auto& chunk : _chunks) {
        const auto& px = chunk.source->pixels();
        // Copied row by row, because consecutive rows of a chunk lie a full area width apart in
        // the joined picture.
        for (int y = 0; y < chunk.area.h; ++y)
            std::memcpy(all.data() + (static_cast<std::size_t>(chunk.area.y - _area.y + y) * _area.w +
                                      (chunk.area.x - _area.x)) *
                                         4,
                        px.data() + static_cast<std::size_t>(y) * chunk.area.w * 4,
                        static_cast<std::size_t>(chunk.area.w) * 4);
    }
    return std::make_shared<TextureSource>(_area.w, _area.h, std::move(all), _map->path());
}

void TileMapView::render(RenderTarget& target, const RenderState& parentState) {
    if (!isRenderable()) return;
    // Repainting happens before any chunk is submitted, so all quads of a frame show the same
    // state of the map. A view that is not renderable returns earlier and stays dirty until it is
    // shown.
    if (_dirty) redraw();
    const RenderState state = childState(parentState);
    for (const auto& chunk : _chunks) {
        Vertex v[4];
        // Chunk areas are in map pixels and may start below zero; `state`, derived from the
        // parent's, is what places them in the target.
        const Rectangle area{static_cast<double>(chunk.area.x), static_cast<double>(chunk.area.y),
                             static_cast<double>(chunk.area.w), static_cast<double>(chunk.area.h)};
        makeQuadVertices(v, area, state, 0xffffff);
        target.drawTriangles(chunk.source.get(), v, 4, kQuadIndices, 6);
    }
}

} // namespace platform::tilemap
