#pragma once

#include "platform/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "zentho/skeletal/Armature.h"
#include "zentho/skeletal/Bone.h"
#include "zentho/skeletal/objects/SkeletonData.h"
#include "zentho/skeletal/textures/ITextureAtlas.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

namespace zentho::skeletal::factorys {

// Keeps the skeleton files and atlases by name and builds armatures from them by name.
class BaseFactory : public platform::EventDispatcher {
public:
    // Bounds on one build, generous against the shipped sets (4 levels, 84 armatures): past them a
    // nested display stays empty (traced once a build), so no file can build without end.
    static constexpr int MAX_NESTING_DEPTH = 16;
    static constexpr int MAX_ARMATURES_PER_BUILD = 1024;

    using SkeletonPtr = std::shared_ptr<objects::SkeletonData>;
    using AtlasPtr = std::shared_ptr<textures::ITextureAtlas>;

    // Reads a skeleton file and its atlas (asset paths), registers each under its own name and
    // makes both current. Null when the skeleton file cannot be used; its atlas is still kept.
    SkeletonPtr parseData(const std::string& skeletonPath, const std::string& atlasPath,
                          const std::string& picturePath);
    // Starts reading a skeleton file on a worker thread for a later `parseData` or `parseSkeleton`
    // of the same path, which takes the result with the same traces and errors as reading it then.
    static void prefetchSkeleton(const std::string& skeletonPath);

    // Registration under `name`, or the record's own name when empty; a later one replaces it.
    void addSkeletonData(SkeletonPtr skeleton, const std::string& name = {});
    void addTextureAtlas(AtlasPtr atlas, const std::string& name = {});
    objects::SkeletonData* getSkeletonData(const std::string& name) const;
    textures::ITextureAtlas* getTextureAtlas(const std::string& name) const;
    std::vector<std::string> skeletonNames() const;
    std::vector<std::string> atlasNames() const;

    // A new armature with its bones and displays at their bind poses, or null when no skeleton
    // (the named one, or else the first registered that has it) holds an armature of that name.
    // A picture of a blank region abandons the build: traced, and null.
    ArmaturePtr buildArmature(const std::string& armatureName, const std::string& animationName = {},
                              const std::string& skeletonName = {}, const std::string& atlasName = {});
    BonePtr buildBone(const objects::BoneData& boneData);
    // A sprite holding the region's picture placed at minus the pivot; null without the region.
    // Throws std::runtime_error for a region of width or height 0.
    platform::DisplayObjectPtr generateTextureDisplay(const textures::ITextureAtlas* atlas,
                                                      const std::string& regionName, double pivotX,
                                                      double pivotY);
    ArmaturePtr generateArmature();
    BonePtr generateBone();

    // Every refusal met while loading or building, in order (each was also traced).
    const std::vector<std::string>& errors() const { return _errors; }
    void clearErrors() { _errors.clear(); }
    // Empties both registries (tests).
    void clear();

protected:
    void report(const std::string& message);
    // The skeleton file read and parsed (or taken from a prefetch); its refusals join `errors`.
    SkeletonPtr readSkeleton(const std::string& skeletonPath);

    tsl::ordered_map<std::string, SkeletonPtr> _skeletonDataDic;
    tsl::ordered_map<std::string, AtlasPtr> _textureAtlasDic;
    std::string _currentSkeletonName;
    objects::SkeletonData* _currentSkeletonData = nullptr;
    std::string _currentTextureAtlasName;
    textures::ITextureAtlas* _currentTextureAtlas = nullptr;
    std::vector<std::string> _errors;

private:
    ArmaturePtr build(const std::string& armatureName, const std::string& animationName,
                      const std::string& skeletonName, const std::string& atlasName);
    std::vector<std::string> _building; // armatures under construction, to stop a build that nests itself
    bool _missingAtlasReported = false;
    bool _boundReported = false;
    int _builtArmatures = 0; // by the current build, its nested armatures included
};

} // namespace zentho::skeletal::factorys
