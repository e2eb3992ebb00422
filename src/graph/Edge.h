#pragma once

#include "platform/display/Geometry.h"

#include <optional>

namespace graph {

class Center;
class Corner;

// One link of the cell graph, with the Voronoi border the two cells share.
class Edge {
public:
    int index = 0; // position in the map's edge list
    Center* d0 = nullptr;
    Center* d1 = nullptr;
    Corner* v0 = nullptr; // null when that end of the border lies outside the map's rectangle
    Corner* v1 = nullptr;
    std::optional<platform::Point> midpoint; // none when an end is missing
    int river = 0;
};

} // namespace graph
