/*
 * Turns TMX text into a TileMap, or into an error line and a null map. load fetches the text and
 * passes it to loadFromText, which gives each file a fresh Reader. The Reader checks the header,
 * builds the map from it, adds the tile sets, then walks the layers and object groups. The gids
 * are compared with the sets last, when both are in place. Helpers report trouble by throwing a
 * Refusal, which unwinds the whole read, so a half-filled map is not handed out.
 */
#include "platform/tilemap/TmxLoader.h"

#include "platform/AssetFiles.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "platform/tilemap/LayerData.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace platform::tilemap {

namespace {

namespace fs = std::filesystem;

// What is wrong with the file; caught once in loadFromText and traced with the file's name.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn, it lets callers use a checked value on the next line without an else branch.
[[noreturn]] void refuse(const std::string& what) {
    throw Refusal(what);
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The fallback stands in for a missing attribute, not for a bad one: text that is not a whole
// number is refused either way. With nullopt as fallback the attribute is required. Results stay
// long long so that callers can check the range before narrowing.
long long wholeAttr(const pugi::xml_node& node, const char* name, std::optional<long long> fallback,
                    const std::string& where) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        if (fallback) return *fallback;
        refuse(where + " has no " + name);
    }
    const auto v = parseInt(a.value());
    if (!v) refuse(where + ": " + name + " " + inQuotes(a.value()) + " is not a whole number");
    return *v;
}

// A missing attribute reads as 0, so callers that need another default, as for opacity, test for
// the attribute first.
double realAttr(const pugi::xml_node& node, const char* name, const std::string& where) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) return 0;
    const auto v = parseDouble(a.value());
    // Infinity and NaN are refused as well: a NaN would pass through the callers' std::clamp
    // unchanged.
    if (!v || !std::isfinite(*v))
        refuse(where + ": " + name + " " + inQuotes(a.value()) + " is not a number");
    return *v;
}

// An owner without a properties element gives an empty map, since pugixml's null nodes have no
// children. When a name comes twice, the later value wins but keeps the first one's place in the
// order.
Properties readProperties(const pugi::xml_node& owner) {
    Properties out;
    for (const pugi::xml_node p : owner.child("properties").children("property")) {
        // Texts with line breaks are stored as the element's text instead of a value attribute.
        const pugi::xml_attribute value = p.attribute("value");
        out[p.attribute("name").value()] = value ? value.value() : p.text().get();
    }
    return out;
}

// A path named inside a file, taken relative to `base` (a folder relative to the map's folder),
// may not leave the map's folder: gives the path relative to that folder.
fs::path insideMapFolder(const fs::path& base, std::string_view source, const std::string& what) {
    const fs::path named{std::string(source)};
    if (source.empty()) refuse(what + " has no source");
    // Joining a rooted path with `/` would throw `base` away. The root name and root directory are
    // tested apart because on Windows a path may have one of them and still not count as absolute.
    if (named.is_absolute() || named.has_root_name() || named.has_root_directory())
        refuse(what + " " + inQuotes(source) + " is an absolute path");
    // Normalizing folds inner ".." parts, so any that remain stand at the front. From base "sets",
    // "../img/c.png" becomes "img/c.png" and passes, while "../../c.png" becomes "../c.png" and is
    // refused.
    const fs::path rel = (base / named).lexically_normal();
    if (rel.empty() || *rel.begin() == "..")
        refuse(what + " " + inQuotes(source) + " is outside the map's folder");
    return rel;
}

// Holds what one load shares between its steps. The read functions add to the map they are given
// and throw a Refusal at the first problem, so a later step can rely on the checks of the earlier
// ones.
struct Reader {
    std::string path; // the map's asset path, as given
    fs::path folder;  // the map's folder, as an asset path
    // Running total over the layers read so far. It is not reset, so a Reader serves one map.
    long long tilesInLayers = 0;

    std::string assetPath(const fs::path& relToFolder) const {
        return (folder / relToFolder).generic_string();
    }

    // Two nodes are involved: `ref` in the map gives the first gid, while `node` describes the
    // tiles and is either `ref` itself or the root of the external file. The set joins the map
    // after all its checks have passed.
    void readTileSet(TileMap& map, const pugi::xml_node& ref) {
        const std::string where = "tile set " + std::to_string(map.tileSets().size() + 1);
        const long long firstGid = wholeAttr(ref, "firstgid", std::nullopt, where);
        // Gid 0 marks an empty cell, so the first usable gid is 1.
        if (firstGid < 1 || firstGid > layerdata::kGidMask)
            refuse(where + ": firstgid " + std::to_string(firstGid) + " is out of range");
        if (static_cast<int>(map.tileSets().size()) >= TmxLoader::kMaxTileSets)
            refuse("more than " + std::to_string(TmxLoader::kMaxTileSets) + " tile sets");

        // Nodes are plain handles into their document. It is declared out here so that `node`
        // stays valid after the block that loads it.
        pugi::xml_document external;
        pugi::xml_node node = ref;
        fs::path base; // folder of the tile set file, relative to the map's folder
        std::string label = where;
        if (const pugi::xml_attribute source = ref.attribute("source")) {
            const fs::path rel = insideMapFolder({}, source.value(), where);
            const std::string file = assetPath(rel);
            // From here on messages name the tile set file instead of its number in the map.
            label = "tile set " + file;
            const auto text = AssetFiles::readText(file);
            if (!text) refuse("cannot read " + label);
            const pugi::xml_parse_result parsed = external.load_buffer(text->data(), text->size());
            if (!parsed)
                refuse(label + ": bad XML at offset " + std::to_string(parsed.offset) + ": " +
                       parsed.description());
            node = external.child("tileset");
            if (!node) refuse(label + " has no <tileset> element");
            // The picture's path is relative to the tile set file, not to the map. For a map in
            // "maps" and the set "sets/b.tsx", the picture "../img/c.png" ends up as
            // "maps/img/c.png".
            base = rel.parent_path();
        }
        const long long tw = wholeAttr(node, "tilewidth", std::nullopt, label);
        const long long th = wholeAttr(node, "tileheight", std::nullopt, label);
        if (tw < 1 || th < 1 || tw > TmxLoader::kMaxTilePixels || th > TmxLoader::kMaxTilePixels)
            refuse(label + ": tile size " + std::to_string(tw) + " x " + std::to_string(th) +
                   " is outside 1 to " + std::to_string(TmxLoader::kMaxTilePixels) + " pixels");
        const long long count = wholeAttr(node, "tilecount", std::nullopt, label);
        if (count < 1 || count > TmxLoader::kMaxTilesPerSet)
            refuse(label + ": tilecount " + std::to_string(count) + " is outside 1 to " +
                   std::to_string(TmxLoader::kMaxTilesPerSet));
        // The last gid counts, not the one after it: first gid 101 with 50 tiles ends at 150. The
        // sum is done in long long, so it cannot wrap before the comparison.
        if (firstGid + count - 1 > layerdata::kGidMask)
            refuse(label + ": its gids run past the largest tile id");
        const long long columns = wholeAttr(node, "columns", std::nullopt, label);
        if (columns < 1 || columns > count)
            refuse(label + ": columns " + std::to_string(columns) + " is out of range");
        const long long spacing = wholeAttr(node, "spacing", 0, label);
        const long long margin = wholeAttr(node, "margin", 0, label);
        if (spacing < 0 || margin < 0 || spacing > TmxLoader::kMaxTilePixels ||
            margin > TmxLoader::kMaxTilePixels)
            refuse(label + ": spacing or margin is out of range");
        const pugi::xml_node image = node.child("image");
        if (!image) refuse(label + " has no single picture (<image>)");
        TileSet::Picture picture;
        // A picture without a source attribute arrives here as empty text, which insideMapFolder
        // refuses.
        picture.path =
            assetPath(insideMapFolder(base, image.attribute("source").value(), label + ": picture"));
        picture.width = static_cast<int>(wholeAttr(image, "width", 0, label + ": picture"));
        picture.height = static_cast<int>(wholeAttr(image, "height", 0, label + ": picture"));

        // The narrowing casts of the first gid, tile size, count, columns, spacing and margin rely
        // on the range checks above.
        TileSet set(node.attribute("name").value(), static_cast<std::uint32_t>(firstGid),
                    static_cast<int>(tw), static_cast<int>(th), static_cast<int>(count),
                    static_cast<int>(columns), static_cast<int>(spacing), static_cast<int>(margin),
                    std::move(picture));
        for (const pugi::xml_node tile : node.children("tile")) {
            const long long id = wholeAttr(tile, "id", std::nullopt, label + ": a tile");
            // setTileProperties drops an id outside the set without a word, so the refusal has to
            // happen here, before the id is narrowed to int.
            if (id < 0 || id >= count)
                refuse(label + ": tile id " + std::to_string(id) + " is outside its " +
                       std::to_string(count) + " tiles");
            Properties props = readProperties(tile);
            // Tiles without properties are left out, which makes tileProperties return null for
            // them rather than an empty list.
            if (!props.empty()) set.setTileProperties(static_cast<int>(id), std::move(props));
        }
        map.addTileSet(std::move(set));
    }

    // `visible` and `opacity` come from the enclosing groups and are combined with the layer's
    // own: a hidden group hides its layers, and a layer at 0.5 in a group at 0.5 ends up at 0.25.
    void readLayer(TileMap& map, const pugi::xml_node& node, bool visible, double opacity) {
        const std::string name = node.attribute("name").value();
        const std::string where = "layer " + inQuotes(name);
        const long long w = wholeAttr(node, "width", map.width(), where);
        const long long h = wholeAttr(node, "height", map.height(), where);
        // A layer must match the map cell for cell. Its own size may be left out, in which case
        // the map's is taken.
        if (w != map.width() || h != map.height())
            refuse(where + " is " + std::to_string(w) + " x " + std::to_string(h) + " where the map is " +
                   std::to_string(map.width()) + " x " + std::to_string(map.height()));
        // Added up before the layer is allocated, so an oversized file is refused without claiming
        // the memory first. Eight layers of 1000 x 1000 just reach the limit of 8,000,000; a ninth
        // is refused.
        tilesInLayers += w * h;
        if (tilesInLayers > TmxLoader::kMaxLayerTiles)
            refuse("the tile layers hold more than " + std::to_string(TmxLoader::kMaxLayerTiles) +
                   " tiles in all");
        const pugi::xml_node data = node.child("data");
        if (!data) refuse(where + " has no data");
        if (data.child("chunk")) refuse(where + " is stored in chunks (infinite maps are not supported)");
        visible = visible && wholeAttr(node, "visible", 1, where) != 0;
        const pugi::xml_attribute op = node.attribute("opacity");
        // Without this test a missing opacity would read as 0 and make the layer invisible.
        if (op) opacity *= std::clamp(realAttr(node, "opacity", where), 0.0, 1.0);

        auto layer = std::make_unique<TileLayer>(name, map.width(), map.height(), visible, opacity);
        auto& tiles = layer->tiles();
        const pugi::xml_attribute encoding = data.attribute("encoding");
        std::string error;
        if (!encoding) {
            // The editor's oldest form: one <tile gid="..."/> element per cell.
            std::size_t i = 0;
            for (const pugi::xml_node t : data.children("tile")) {
                const long long gid = wholeAttr(t, "gid", 0, where + ": a tile");
                if (gid < 0 || gid > 0xFFFFFFFFll)
                    refuse(where + ": gid " + std::to_string(gid) + " is out of range");
                // Bits outside kGidMask are dropped, leaving the plain tile id. Surplus elements
                // are not stored but still counted, so the message below can tell how many the
                // file really holds.
                if (i < tiles.size()) tiles[i].gid = static_cast<std::uint32_t>(gid) & layerdata::kGidMask;
                ++i;
            }
            // Too few tiles are refused just like too many, so no cell is silently left empty.
            if (i != tiles.size())
                refuse(where + " holds " + std::to_string(i) + " tiles where the map has " +
                       std::to_string(tiles.size()) + " cells");
        } else if (!layerdata::decode(data.child_value(), encoding.value(),
                                      data.attribute("compression").value(), tiles, error)) {
            refuse(where + ": " + error);
        }
        // Ownership passes to the map once the cells are complete; until then a refusal frees the
        // layer.
        map.addLayer(std::move(layer));
    }

    // Unlike tile layers, object groups take no visibility or opacity from the groups around them.
    // Missing positions and sizes read as 0, and a missing id as 0.
    void readObjectGroup(TileMap& map, const pugi::xml_node& node) {
        auto group = std::make_unique<ObjectGroup>(node.attribute("name").value());
        const std::string where = "object group " + inQuotes(group->name());
        for (const pugi::xml_node o : node.children("object")) {
            MapObject object;
            object.id = static_cast<int>(wholeAttr(o, "id", 0, where + ": an object"));
            const std::string label = where + ": object " + std::to_string(object.id);
            object.name = o.attribute("name").value();
            // The class may stand under either attribute name; `type` wins when both are there.
            object.type = o.attribute("type") ? o.attribute("type").value() : o.attribute("class").value();
            object.x = realAttr(o, "x", label);
            object.y = realAttr(o, "y", label);
            object.width = realAttr(o, "width", label);
            object.height = realAttr(o, "height", label);
            object.properties = readProperties(o);
            group->objects().push_back(std::move(object));
        }
        map.addObjectGroup(std::move(group));
    }

    // Layers and groups in file order; the editor's group layers are walked through.
    void readLayers(TileMap& map, const pugi::xml_node& parent, bool visible, double opacity, int depth) {
        // The map itself is depth 0, so sixteen groups inside one another are read and a
        // seventeenth is refused. This bounds the recursion, whose depth the file decides.
        if (depth > 16) refuse("group layers nested too deep");
        for (const pugi::xml_node child : parent.children()) {
            const std::string_view tag = child.name();
            if (tag == "layer") {
                readLayer(map, child, visible, opacity);
            } else if (tag == "objectgroup") {
                readObjectGroup(map, child);
            } else if (tag == "group") {
                const std::string where = "group " + inQuotes(child.attribute("name").value());
                const bool shown = visible && wholeAttr(child, "visible", 1, where) != 0;
                const double alpha = child.attribute("opacity")
                                         ? opacity * std::clamp(realAttr(child, "opacity", where), 0.0, 1.0)
                                         : opacity;
                // Children receive the combined values, so each level multiplies its opacity onto
                // those above it: 0.5 around 0.5 passes 0.25 down.
                readLayers(map, child, shown, alpha, depth + 1);
            }
        }
    }

    // Needs both the sets and the layers. Gid ranges may leave gaps: with sets holding 1 to 4 and
    // 10 to 19, gid 7 is refused although it is below the largest id. The first stray cell ends
    // the load.
    void checkGids(const TileMap& map) const {
        for (const auto& layer : map.layers()) {
            const auto& tiles = layer->tiles();
            for (std::size_t i = 0; i < tiles.size(); ++i) {
                const std::uint32_t gid = tiles[i].gid;
                if (gid == 0) continue;
                bool held = false;
                for (const auto& set : map.tileSets())
                    held = held || set.holdsGid(gid);
                if (!held) {
                    // Cells are stored row by row: in a map 10 wide, index 23 is column 3, row 2.
                    const int column = static_cast<int>(i % static_cast<std::size_t>(map.width()));
                    const int row = static_cast<int>(i / static_cast<std::size_t>(map.width()));
                    refuse("layer " + inQuotes(layer->name()) + " cell (" + std::to_string(column) + ", " +
                           std::to_string(row) + "): gid " + std::to_string(gid) + " is in no tile set");
                }
            }
        }
    }

    // The order matters: the header is checked in full before the map is created from it, and
    // checkGids runs after everything it compares has been read. `doc` must outlive the nodes and
    // string views taken from it below.
    std::shared_ptr<TileMap> read(std::string_view text) {
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
        if (!parsed)
            refuse("bad XML at offset " + std::to_string(parsed.offset) + ": " + parsed.description());
        const pugi::xml_node root = doc.child("map");
        if (!root) refuse("no <map> element");

        TileMap::Header header;
        header.orientation = root.attribute("orientation").value();
        if (header.orientation != "hexagonal")
            refuse("orientation " + inQuotes(header.orientation) + " is not supported (hexagonal only)");
        if (wholeAttr(root, "infinite", 0, "the map") != 0) refuse("infinite maps are not supported");
        header.renderOrder =
            root.attribute("renderorder") ? root.attribute("renderorder").value() : "right-down";
        const long long w = wholeAttr(root, "width", std::nullopt, "the map");
        const long long h = wholeAttr(root, "height", std::nullopt, "the map");
        // These limits also keep width times height, which sizes every layer, small enough for
        // plain arithmetic.
        if (w < 1 || h < 1 || w > TmxLoader::kMaxCellsPerSide || h > TmxLoader::kMaxCellsPerSide)
            refuse("map size " + std::to_string(w) + " x " + std::to_string(h) + " is outside 1 to " +
                   std::to_string(TmxLoader::kMaxCellsPerSide) + " cells a side");
        const long long tw = wholeAttr(root, "tilewidth", std::nullopt, "the map");
        const long long th = wholeAttr(root, "tileheight", std::nullopt, "the map");
        if (tw < 1 || th < 1 || tw > TmxLoader::kMaxTilePixels || th > TmxLoader::kMaxTilePixels)
            refuse("tile size " + std::to_string(tw) + " x " + std::to_string(th) + " is outside 1 to " +
                   std::to_string(TmxLoader::kMaxTilePixels) + " pixels");
        header.width = static_cast<int>(w);
        header.height = static_cast<int>(h);
        header.tileWidth = static_cast<int>(tw);
        header.tileHeight = static_cast<int>(th);
        // An odd value here is pulled into range instead of refused: -5 becomes 0 and 5000 becomes
        // 1024. Text that is not a whole number is still refused.
        header.hexSideLength = static_cast<int>(std::clamp<long long>(
            wholeAttr(root, "hexsidelength", 0, "the map"), 0, TmxLoader::kMaxTilePixels));
        // A missing attribute counts as "y", and a missing staggerindex below as "odd"; other
        // words are refused rather than guessed at.
        const std::string_view axis = root.attribute("staggeraxis").as_string("y");
        if (axis != "x" && axis != "y") refuse("staggeraxis " + inQuotes(axis) + " is neither x nor y");
        header.staggerAxis = axis == "x" ? StaggerAxis::X : StaggerAxis::Y;
        const std::string_view index = root.attribute("staggerindex").as_string("odd");
        if (index != "odd" && index != "even")
            refuse("staggerindex " + inQuotes(index) + " is neither odd nor even");
        header.staggerIndex = index == "even" ? StaggerIndex::Even : StaggerIndex::Odd;

        auto map = std::make_shared<TileMap>(path, header);
        map->properties() = readProperties(root);
        for (const pugi::xml_node set : root.children("tileset"))
            readTileSet(*map, set);
        readLayers(*map, root, true, 1.0, 0);
        checkGids(*map);
        return map;
    }
};

} // namespace

// An unreadable file is reported in the same form as a bad one. Later errors are traced by
// loadFromText, so each failure gives one line.
TmxLoader::Result TmxLoader::load(const std::string& assetPath) {
    const auto text = AssetFiles::readText(assetPath);
    if (!text) {
        Result result;
        result.error = "ERROR: " + assetPath + ": cannot read the file";
        trace(result.error);
        return result;
    }
    return loadFromText(*text, assetPath);
}

TmxLoader::Result TmxLoader::loadFromText(std::string_view text, const std::string& assetPath) {
    Result result;
    // For "maps/mapP2.tmx" the folder is "maps"; tile sets and pictures are looked up below it.
    Reader reader{assetPath, fs::path(assetPath).parent_path()};
    try {
        result.map = reader.read(text);
    } catch (const Refusal& refusal) {
        // The throw comes before the assignment, so result.map is still null here. Exceptions of
        // other kinds, such as running out of memory, pass on to the caller.
        result.error = "ERROR: " + assetPath + ": " + refusal.what();
        trace(result.error);
    }
    return result;
}

} // namespace platform::tilemap
