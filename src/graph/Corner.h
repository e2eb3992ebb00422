#pragma once

#include "platform/display/Geometry.h"

#include <limits>
#include <vector>

namespace graph {

class Center;
class Edge;

// A corner of the cells' Voronoi regions. Nothing in a battle reads corners beyond counting them.
class Corner {
public:
    int index = 0; // position in the map's corner list
    platform::Point point;
    std::vector<Center*> touches;
    std::vector<Edge*> protrudes;
    std::vector<Corner*> adjacent;
    bool border = false;

    // Values of a generated world that nothing on a battle map sets.
    bool water = false;
    bool ocean = false;
    bool coast = false;
    double elevation = std::numeric_limits<double>::quiet_NaN();
    double moisture = std::numeric_limits<double>::quiet_NaN();
    int river = 0;
    Corner* downslope = nullptr;
    Corner* watershed = nullptr;
    int watershed_size = 0;
};

} // namespace graph
