#pragma once

#include "currentGame/mapElements/MapElement.h"
#include "currentGame/mapElements/terrains/TerrainType.h"
#include "currentGame/mapElements/terrains/UpperTerrainType.h"

#include <optional>
#include <string>

namespace currentGame::mapElements::terrains {

// One half of a forest, hill or mountain drawn over a cell; it keeps its first pose (not on the
// animation clock), and the loader places the pair around the cell so a unit is drawn between them.
class UpperTerrain : public MapElement {
public:
    UpperTerrain(UpperTerrainType half, std::optional<TerrainType> terrain,
                 std::optional<TerrainType> beneath);
    ~UpperTerrain() override;

    // "Sprites/Terrain/" + variant + "/" + "Foreground" or "Background".
    static std::string armatureNameFor(UpperTerrainType half, std::optional<TerrainType> terrain,
                                       std::optional<TerrainType> beneath);
};

} // namespace currentGame::mapElements::terrains
