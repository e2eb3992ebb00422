#pragma once

#include "platform/display/Geometry.h"

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// One named rectangle of an atlas picture, as the atlas file gives it.
struct AtlasRegion {
    std::string name;
    Rectangle rect;    // in pixels of the picture; unreadable numbers stay NaN
    double pivotX = 0; // "pX"
    double pivotY = 0; // "pY"
    int tileId = 0;    // position of the region's element in the file, from 0
    bool hasFrame = false;
    Rectangle frame; // "frameX", "frameY", "frameWidth", "frameHeight" of a trimmed region
};

// The one reader of atlas files, for the interface atlases and the skeletal ones alike:
//   <TextureAtlas name="ui" width="2048" height="1024">
//     <SubTexture name="a" x="0" y="0" width="16" height="16" pX="8" pY="8"/> ...
// Every element child of the root is a region, whatever its name; "name", "x", "y", "width" and
// "height" are required, pivots and frames optional. Reals are the longest leading decimal number
// (NaN when there is none), the root's sizes its leading digits (0 when there are none).
class AtlasFile {
public:
    struct Header {
        std::string name;
        std::int32_t width = 0; // the picture's size as the file states it; nothing checks it
        std::int32_t height = 0;
    };
    using RegionHandler = std::function<void(AtlasRegion&&)>;
    using RefusalHandler = std::function<void(const std::string&)>;

    // Parses `xml` into `doc` and gives its root element; null with `error` set on bad XML.
    static pugi::xml_node parse(pugi::xml_document& doc, const std::string& xml, std::string& error);
    // Reads the root and hands every region, in file order, to `onRegion`; a later region of a name
    // is handed out again, the caller keeps the last. False with `error` set when a required
    // attribute is missing; regions handed out before that stay handed out. A region with a number
    // past the range of the geometry (a width of 1e39) is not handed out but still counted: its
    // reason, naming the element, goes to `onRefused`.
    static bool read(const pugi::xml_node& root, Header& header, const RegionHandler& onRegion,
                     const RefusalHandler& onRefused, std::string& error);
};

} // namespace platform
