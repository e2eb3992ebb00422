#pragma once

#include "currentGame/mapElements/MapElement.h"
#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <vector>

namespace currentGame::mapElements {

// The battle's element layer: units, buildings and raised-terrain halves kept in drawing order by
// their y (then by depthPriority), plus children that are not map elements (path arrows), which
// stay above the sorted elements.
class MapElementsContainer : public platform::Sprite {
public:
    // On top of the layer; a map element also joins the sort list.
    platform::DisplayObjectPtr addChild(platform::DisplayObjectPtr child);
    // A map element also leaves the sort list; with dispose the child is disposed after leaving.
    platform::DisplayObjectPtr removeChild(const platform::DisplayObject* child, bool dispose = false);

    // Stable sort by ySort, then moves only the elements whose child index is not their place.
    void depthSort();
    // 0 when either is missing or both share y and depthPriority; else 1 when a is drawn after b.
    static int ySort(const MapElement* a, const MapElement* b);

    // In the order of the last sort, then the order of adding.
    const std::vector<std::shared_ptr<MapElement>>& elements() const { return _elements; }

private:
    std::vector<std::shared_ptr<MapElement>> _elements;
};

} // namespace currentGame::mapElements
