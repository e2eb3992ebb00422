#pragma once

#include "zentho/skeletal/factorys/BaseFactory.h"

#include <string>

namespace zentho::skeletal::factorys {

// The game's one armature factory, with the loading of a skeleton file and an atlas apart
// (the units' atlas is registered once per member colour).
class ArmatureManager : public BaseFactory {
public:
    static ArmatureManager& get_instance();
    static ArmatureManager& instance() { return get_instance(); }
    // Empties the registries (tests).
    static void reset();

    SkeletonPtr parseSkeleton(const std::string& skeletonPath);
    // Registers under `name`, or the atlas's own name when empty; it becomes the current atlas.
    AtlasPtr parseTexture(const std::string& atlasPath, const std::string& picturePath,
                          const std::string& name = {});
};

} // namespace zentho::skeletal::factorys
