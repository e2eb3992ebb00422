#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

#include <memory>
#include <string>
#include <string_view>

namespace graph {
class Center;
}

namespace currentGame::map {

// One coloured hexagon of a cell overlay: a sprite holding the picture of its style. Pooled by the
// painter, so it keeps its picture between uses and makes a new one only for another style.
class Hexagon : public platform::Sprite {
public:
    // The same style again changes nothing; another one replaces the picture by "hexagons/" + name.
    // A missing picture is traced and the hexagon stays empty.
    void setStyle(std::string_view name);

    const std::string& style() const { return _style; }
    const std::shared_ptr<platform::Image>& image() const { return _image; }

    graph::Center* center = nullptr; // the marked cell; none while pooled

private:
    std::string _style;
    std::shared_ptr<platform::Image> _image;
    bool _styled = false;
};

} // namespace currentGame::map
