/*
 * Loads skeletons and atlases separately into the registries inherited from the base factory, and
 * makes each successful load the current one.
 */
#include "zentho/skeletal/factorys/ArmatureManager.h"

#include "zentho/skeletal/textures/GpuTextureAtlas.h"

namespace zentho::skeletal::factorys {

ArmatureManager& ArmatureManager::get_instance() {
    static ArmatureManager instance;
    return instance;
}

void ArmatureManager::reset() {
    get_instance().clear();
}

BaseFactory::SkeletonPtr ArmatureManager::parseSkeleton(const std::string& skeletonPath) {
    SkeletonPtr skeleton = readSkeleton(skeletonPath);
    // A failed read leaves the previous current skeleton in place.
    if (skeleton) {
        _currentSkeletonName = skeleton->name;
        _currentSkeletonData = skeleton.get();
        addSkeletonData(skeleton);
    }
    return skeleton;
}

BaseFactory::AtlasPtr ArmatureManager::parseTexture(const std::string& atlasPath,
                                                    const std::string& picturePath, const std::string& name) {
    AtlasPtr atlas = textures::GpuTextureAtlas::load(picturePath, atlasPath, &_errors);
    if (!atlas) return nullptr;
    _currentTextureAtlasName = name.empty() ? atlas->get_name() : name;
    // A plain pointer; the registry entry made next keeps the atlas alive. Loading the same files
    // under two names gives two entries, each with its own atlas object.
    _currentTextureAtlas = atlas.get();
    addTextureAtlas(atlas, _currentTextureAtlasName);
    return atlas;
}

} // namespace zentho::skeletal::factorys
