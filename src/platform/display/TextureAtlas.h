#pragma once

#include "platform/display/AtlasFile.h"
#include "platform/display/Texture.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Many pictures in one texture, found by name; the regions come from an atlas file (AtlasFile).
class TextureAtlas {
public:
    explicit TextureAtlas(std::shared_ptr<Texture> texture, std::string name = {});

    // Reads the regions of `xml` over `texture`. A broken file (bad XML, a missing required
    // attribute) is traced with `path` and gives an atlas without regions; a region with a number
    // past the range of the geometry (a width of 1e39) is traced and left out.
    static std::shared_ptr<TextureAtlas> fromXml(std::shared_ptr<Texture> texture, const std::string& xml,
                                                 const std::string& path);
    // Picture and description from files (through AssetFiles); a missing file is traced and gives an
    // atlas without regions (and without a texture when the picture is missing). The picture is
    // decoded on a worker thread; the first draw waits for it.
    static std::shared_ptr<TextureAtlas> load(const std::string& picturePath, const std::string& xmlPath);

    // A later region of the same name replaces the earlier one.
    void addRegion(AtlasRegion region);
    void addRegion(const std::string& name, const Rectangle& rect);

    // The sub-texture of a region (made once, shared by every caller), or null.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    const AtlasRegion* getRegion(const std::string& name) const;
    // Region names in first-added order, those beginning with `prefix` only.
    std::vector<std::string> getNames(const std::string& prefix = {}) const;
    std::size_t size() const { return _regions.size(); }
    bool empty() const { return _regions.empty(); }

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    const std::string& name() const { return _name; }
    // The picture size the file states ("width", "height" of the root); nothing checks it.
    int declaredWidth() const { return _declaredWidth; }
    int declaredHeight() const { return _declaredHeight; }

private:
    struct Entry {
        AtlasRegion region;
        std::shared_ptr<Texture> texture;
    };
    bool parse(const std::string& xml, const std::string& path, std::string& error);

    std::shared_ptr<Texture> _texture;
    std::string _name;
    int _declaredWidth = 0;
    int _declaredHeight = 0;
    tsl::ordered_map<std::string, Entry> _regions;
};

using TextureAtlasPtr = std::shared_ptr<TextureAtlas>;

} // namespace platform
