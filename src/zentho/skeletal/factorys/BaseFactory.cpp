/*
 * Loads skeletons and atlases into registries by name and assembles armatures from them.
 * `buildArmature` guards the outermost call, `build` finds the data and creates the bones, and
 * `buildBone` fills their display slots, calling `buildArmature` again for nested armatures. The
 * `_current...` members tell `buildBone` where to look names up, so `build` sets them before its
 * first bone. `_building` holds the chain of armatures under construction and tells a nested call
 * from an outermost one. Refusals collect in `_errors`, and most leave only a slot empty.
 */
#include "zentho/skeletal/factorys/BaseFactory.h"

#include "platform/AssetFiles.h"
#include "platform/BackgroundJob.h"
#include "platform/Trace.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "zentho/skeletal/display/BonePicture.h"
#include "zentho/skeletal/display/NativeDisplayBridge.h"
#include "zentho/skeletal/objects/XMLDataParser.h"
#include "zentho/skeletal/textures/GpuTextureAtlas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zentho::skeletal::factorys {

void BaseFactory::report(const std::string& message) {
    // The prefix is added only when missing, so a message that already has it is not marked twice.
    const std::string line = message.rfind("ERROR: ", 0) == 0 ? message : "ERROR: " + message;
    platform::trace(line);
    _errors.push_back(line);
}

namespace {

// What a parse yields, kept apart from any factory so that a worker thread can fill it without
// touching `_errors`. `unreadable` separates a file that could not be read from one whose text was
// refused, since both leave `skeleton` null.
struct ParsedSkeleton {
    BaseFactory::SkeletonPtr skeleton;
    bool unreadable = false;
    std::vector<std::string> errors;
};

// One table for all factories, keyed by resolved path, which is why a prefetch can be static and
// serve whichever factory reads the file.
platform::PrefetchTable<ParsedSkeleton>& prefetchedSkeletons() {
    static platform::PrefetchTable<ParsedSkeleton> table;
    return table;
}

// `file` is the resolved path of the asset `path`, which names it in errors.
ParsedSkeleton parseSkeletonFile(const std::string& file, const std::string& path) {
    ParsedSkeleton parsed;
    if (const auto text = platform::AssetFiles::readText(file))
        parsed.skeleton = objects::XMLDataParser::parseSkeletonText(*text, path, &parsed.errors);
    else
        parsed.unreadable = true;
    return parsed;
}

} // namespace

void BaseFactory::prefetchSkeleton(const std::string& skeletonPath) {
    const std::string file = platform::AssetFiles::resolve(skeletonPath).string();
    // The strings are captured by value because the job can outlive this call.
    prefetchedSkeletons().start(file, [file, skeletonPath] { return parseSkeletonFile(file, skeletonPath); });
}

BaseFactory::SkeletonPtr BaseFactory::readSkeleton(const std::string& skeletonPath) {
    const std::string file = platform::AssetFiles::resolve(skeletonPath).string();
    // Resolved the same way as in `prefetchSkeleton`, so the keys match. Without a job the file is
    // parsed here.
    auto job = prefetchedSkeletons().take(file);
    ParsedSkeleton parsed = job ? job->take() : parseSkeletonFile(file, skeletonPath);
    // Errors gathered during the parse join this factory's list only now, on the calling thread.
    _errors.insert(_errors.end(), parsed.errors.begin(), parsed.errors.end());
    if (parsed.unreadable) report(skeletonPath + ": cannot read the skeleton file; the set is not loaded");
    return parsed.skeleton;
}

BaseFactory::SkeletonPtr BaseFactory::parseData(const std::string& skeletonPath, const std::string& atlasPath,
                                                const std::string& picturePath) {
    SkeletonPtr skeleton = readSkeleton(skeletonPath);
    if (auto atlas = textures::GpuTextureAtlas::load(picturePath, atlasPath, &_errors)) {
        _currentTextureAtlasName = atlas->get_name();
        // Taken before the move below, which leaves `atlas` empty; the registry then owns the
        // object.
        _currentTextureAtlas = atlas.get();
        addTextureAtlas(std::move(atlas));
    }
    if (skeleton) {
        _currentSkeletonName = skeleton->name;
        _currentSkeletonData = skeleton.get();
        addSkeletonData(skeleton);
    }
    return skeleton;
}

void BaseFactory::addSkeletonData(SkeletonPtr skeleton, const std::string& name) {
    if (!skeleton) return;
    // The key is a copy made before the move, because `skeleton` can no longer be read afterwards.
    const std::string key = name.empty() ? skeleton->name : name;
    _skeletonDataDic.insert_or_assign(key, std::move(skeleton));
}

void BaseFactory::addTextureAtlas(AtlasPtr atlas, const std::string& name) {
    if (!atlas) return;
    const std::string key = name.empty() ? atlas->get_name() : name;
    _textureAtlasDic.insert_or_assign(key, std::move(atlas));
}

objects::SkeletonData* BaseFactory::getSkeletonData(const std::string& name) const {
    auto it = _skeletonDataDic.find(name);
    return it == _skeletonDataDic.end() ? nullptr : it->second.get();
}

textures::ITextureAtlas* BaseFactory::getTextureAtlas(const std::string& name) const {
    auto it = _textureAtlasDic.find(name);
    return it == _textureAtlasDic.end() ? nullptr : it->second.get();
}

std::vector<std::string> BaseFactory::skeletonNames() const {
    std::vector<std::string> names;
    // The map keeps insertion order, so names come out as first registered; replacing an entry
    // keeps its place.
    for (const auto& [name, skeleton] : _skeletonDataDic)
        names.push_back(name);
    return names;
}

std::vector<std::string> BaseFactory::atlasNames() const {
    std::vector<std::string> names;
    for (const auto& [name, atlas] : _textureAtlasDic)
        names.push_back(name);
    return names;
}

void BaseFactory::clear() {
    _skeletonDataDic.clear();
    _textureAtlasDic.clear();
    _currentSkeletonName.clear();
    // The current pointers refer to objects the registries held, so they are reset together with
    // them.
    _currentSkeletonData = nullptr;
    _currentTextureAtlasName.clear();
    _currentTextureAtlas = nullptr;
    _errors.clear();
}

ArmaturePtr BaseFactory::buildArmature(const std::string& armatureName, const std::string& animationName,
                                       const std::string& skeletonName, const std::string& atlasName) {
    // A call made while `_building` is filled comes from `buildBone`. It skips the resets, so
    // limits and once-only reports span the whole tree, and it skips the catch, so an exception
    // reaches the outermost call.
    if (!_building.empty()) return build(armatureName, animationName, skeletonName, atlasName);
    _missingAtlasReported = _boundReported = false;
    _builtArmatures = 0;
    try {
        return build(armatureName, animationName, skeletonName, atlasName);
    } catch (const std::runtime_error& e) {
        // The exception passed over the `pop_back` calls; names left here would make the next
        // build look nested.
        _building.clear();
        report("armature \"" + armatureName + "\": " + e.what() + "; the build is abandoned");
        return nullptr;
    }
}

ArmaturePtr BaseFactory::build(const std::string& armatureName, const std::string& animationName,
                               const std::string& skeletonName, const std::string& atlasName) {
    const std::string animation = animationName.empty() ? armatureName : animationName;
    objects::SkeletonData* skeleton = nullptr;
    std::string foundName = skeletonName;
    if (!skeletonName.empty()) {
        skeleton = getSkeletonData(skeletonName);
        // A named skeleton that lacks the armature counts as not found; the other skeletons are
        // not tried.
        if (skeleton && !skeleton->getArmatureData(armatureName)) skeleton = nullptr;
    } else {
        for (const auto& [name, data] : _skeletonDataDic)
            if (data->getArmatureData(armatureName)) {
                skeleton = data.get();
                foundName = name;
                break;
            }
    }
    if (!skeleton) return nullptr;
    // If A shows B and B shows A, `_building` is [A, B] when A comes up again, and that slot stays
    // empty. Two equal armatures side by side are fine, since the first is popped before the
    // second starts.
    if (std::find(_building.begin(), _building.end(), armatureName) != _building.end()) {
        report("armature \"" + armatureName + "\" of skeleton \"" + foundName +
               "\" contains itself; the nested display stays empty");
        return nullptr;
    }
    // The size counts the armatures around this one: with 16 open, a seventeenth level is refused.
    // The second limit counts finished armatures too, which stops wide trees that never get deep.
    if (static_cast<int>(_building.size()) >= MAX_NESTING_DEPTH ||
        _builtArmatures >= MAX_ARMATURES_PER_BUILD) {
        if (!_boundReported)
            report("armature \"" + _building.front() + "\" would hold more than " +
                   std::to_string(MAX_NESTING_DEPTH) + " levels or " +
                   std::to_string(MAX_ARMATURES_PER_BUILD) + " armatures; \"" + armatureName +
                   "\" and any further nested displays stay empty");
        _boundReported = true;
        return nullptr;
    }
    ++_builtArmatures;
    const objects::ArmatureData* armatureData = skeleton->getArmatureData(armatureName);

    _currentSkeletonName = foundName;
    _currentSkeletonData = skeleton;
    // Without an atlas name, the atlas is expected under the skeleton's registered name.
    _currentTextureAtlasName = atlasName.empty() ? foundName : atlasName;
    _currentTextureAtlas = getTextureAtlas(_currentTextureAtlasName);

    const objects::AnimationData* animationData = skeleton->getAnimationData(animation);
    // The armature's own skeleton has precedence; then the first registered one with this
    // animation serves. If none has it, the armature is built without animation data.
    if (!animationData)
        for (const auto& [name, data] : _skeletonDataDic)
            if ((animationData = data->getAnimationData(animation))) break;

    ArmaturePtr armature = generateArmature();
    armature->name = armatureName;
    if (animationData) armature->animation().setAnimationData(animationData);

    // On the stack only while its bones are built, so that nested builds see it as an ancestor and
    // the outermost armature finds the stack empty at the end.
    _building.push_back(armatureName);
    for (const auto& boneName : armatureData->boneNames()) {
        const objects::BoneData* boneData = armatureData->getBoneData(boneName);
        BonePtr bone = buildBone(*boneData);
        bone->name = boneName;
        armature->addBone(bone, boneData->parent());
    }
    _building.pop_back();
    armature->setBonesIndexChanged();
    // Once, from the outermost armature: its update reaches every nested one that is shown, and a
    // hidden one sorts its bones when it is first shown.
    if (_building.empty()) armature->update(true);
    return armature;
}

BonePtr BaseFactory::buildBone(const objects::BoneData& boneData) {
    BonePtr bone = generateBone();
    bone->origin = boneData.node;
    const auto& names = boneData.displayNames();
    // Filled from the last slot to the first, so slot 0 is shown.
    for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i) {
        const std::string& displayName = names[i];
        // Done even for an empty name, so every slot is selected in turn: three names give 2, 1,
        // 0.
        bone->changeDisplay(i);
        if (displayName.empty()) continue;
        const objects::DisplayData* display =
            _currentSkeletonData ? _currentSkeletonData->getDisplayData(displayName) : nullptr;
        if (display && display->isArmature) {
            // A nested build leaves the current skeleton and atlas as they are.
            const std::string skeletonName = _currentSkeletonName, atlasName = _currentTextureAtlasName;
            ArmaturePtr nested = buildArmature(displayName, {}, skeletonName, atlasName);
            if (nested) {
                // Called without an animation name, the nested build used the armature's own name
                // to find its movements.
                nested->animation().play();
                bone->setDisplayArmature(nested);
            }
            continue;
        }
        // Tested after the armature case, since only pictures need this atlas. The report is made
        // once per outermost build, not once per picture.
        if (!_currentTextureAtlas) {
            if (!_missingAtlasReported)
                report("no atlas is registered as \"" + _currentTextureAtlasName + "\" for skeleton \"" +
                       _currentSkeletonName + "\"; its pictures stay empty");
            _missingAtlasReported = true;
            continue;
        }
        // A name without a display record is still tried as a region, with its pivot at 0, 0.
        const double px = display ? display->pivotX : 0, py = display ? display->pivotY : 0;
        if (auto picture = generateTextureDisplay(_currentTextureAtlas, displayName, px, py))
            bone->set_display(std::move(picture));
    }
    return bone;
}

platform::DisplayObjectPtr BaseFactory::generateTextureDisplay(const textures::ITextureAtlas* atlas,
                                                               const std::string& regionName, double pivotX,
                                                               double pivotY) {
    const textures::SubTextureData* region = atlas ? atlas->getRegion(regionName) : nullptr;
    // An unknown region only leaves the slot empty, whereas a region of no width or height throws
    // and ends the whole build.
    if (!region) return nullptr;
    if (region->width == 0 || region->height == 0)
        throw std::runtime_error(regionName + " Blank bones breaks batching!");
    auto texture = atlas->getRegionTexture(regionName);
    if (!texture) return nullptr;
    auto image = std::make_shared<platform::Image>(std::move(texture));
    // NaN stands for a pivot that was not given, and each axis falls back on its own. With a
    // region pivot x of 12, NaN places the image at -12, while 5 gives -5 and 0 stays 0.
    image->setPosition(-(std::isnan(pivotX) ? region->pivotX : pivotX),
                       -(std::isnan(pivotY) ? region->pivotY : pivotY));
    return std::make_shared<display::BonePicture>(std::move(image));
}

// Each armature gets a new sprite of its own as its display.
ArmaturePtr BaseFactory::generateArmature() {
    return std::make_shared<Armature>(std::make_shared<platform::Sprite>());
}

// Each bone owns its bridge, which holds no display until a slot is filled.
BonePtr BaseFactory::generateBone() {
    return std::make_shared<Bone>(std::make_unique<display::NativeDisplayBridge>());
}

} // namespace zentho::skeletal::factorys
