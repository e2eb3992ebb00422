/*
 * Picks the armature for one half of a raised terrain from the terrain and the ground beneath it,
 * then shows it as a child for as long as the element lives.
 */
#include "currentGame/mapElements/terrains/UpperTerrain.h"

#include "zentho/skeletal/Armature.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"

namespace currentGame::mapElements::terrains {

std::string UpperTerrain::armatureNameFor(UpperTerrainType half, std::optional<TerrainType> terrain,
                                          std::optional<TerrainType> beneath) {
    // An empty `beneath` compares unequal to SNOW, so it gives the plain variant.
    const bool snow = beneath == TerrainType::SNOW;
    // HILL over SNOW as FOREGROUND gives "Sprites/Terrain/SnowHills/Foreground"; an empty or other
    // terrain keeps "Forest", even over snow.
    std::string variant = "Forest";
    if (terrain == TerrainType::FOREST)
        variant = snow ? "SnowForest" : "Forest";
    else if (terrain == TerrainType::MOUNTAIN)
        variant = snow ? "SnowMountain" : "Mountain";
    else if (terrain == TerrainType::HILL)
        variant = snow ? "SnowHills" : "Hills";
    return "Sprites/Terrain/" + variant + "/" +
           (half == UpperTerrainType::FOREGROUND ? "Foreground" : "Background");
}

UpperTerrain::UpperTerrain(UpperTerrainType half, std::optional<TerrainType> terrain,
                           std::optional<TerrainType> beneath) {
    armature = zentho::skeletal::factorys::ArmatureManager::get_instance().buildArmature(
        armatureNameFor(half, terrain, beneath));
    // Without an armature the element simply stays empty, and the destructor makes the same test.
    if (armature) addChild(armature->display());
}

UpperTerrain::~UpperTerrain() {
    if (armature) armature->dispose();
}

} // namespace currentGame::mapElements::terrains
