#pragma once

#include "graph/Center.h"
#include "graph/Corner.h"
#include "graph/Edge.h"

#include <deque>
#include <vector>

namespace currentGame::map {

// The links of a battle map's cells and the Voronoi borders behind them. The cell centres of every
// shipped tile size make acute triangles, so the Delaunay links are the hexagonal neighbours plus,
// along the two zigzag sides where the outermost centres stand in a line, the cells two rows apart
// in the same column; they are derived here from the coordinates, and only the border geometry
// (the corners and the clipped segments) comes from a Voronoi computation.
class CellGraph {
public:
    // `centers` row by row, `width` cells a row, odd rows shifted right. Each cell gets its
    // hexagonal neighbours clockwise from east, then its side links: column 0 joins each even row r
    // to row r + 2, the last column each odd row.
    static void linkCells(const std::vector<graph::Center*>& centers, int width, int height);

    // One edge per link (cells in index order, each with its later neighbours in link order), with
    // the two cells' shared Voronoi border clipped to the rectangle (0, 0, w, h) and its corners.
    static void buildBorders(const std::vector<graph::Center*>& centers, double w, double h,
                             std::deque<graph::Edge>& edges, std::deque<graph::Corner>& corners);
};

} // namespace currentGame::map
