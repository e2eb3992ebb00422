// Skeleton files: read, every armature (the first few) built with a picture for each display,
// each of its first movements played for a few frames of several lengths, and drawn through the
// game's renderer.
// Seeds: assets/img/*/skeleton.xml tests/data/zentho/skeletal/*.xml
// Dictionary: fuzz/dict/skeleton.dict
// Max length: 65536

#include "support/Fuzzing.h"

#include "platform/Trace.h"
#include "zentho/skeletal/factorys/BaseFactory.h"
#include "zentho/skeletal/objects/XMLDataParser.h"
#include "zentho/skeletal/textures/ITextureAtlas.h"

#include <algorithm>
#include <functional>

using namespace zentho::skeletal;

namespace {

constexpr std::size_t kArmatures = 6;
constexpr std::size_t kMovements = 4;

// Every display name is a region of one small picture; names starting "blank" are blank regions,
// which abandon the build.
class AnyRegion final : public textures::ITextureAtlas {
public:
    explicit AnyRegion(std::string name) : _name(std::move(name)) {}
    const std::string& get_name() const override { return _name; }
    const textures::SubTextureData* getRegion(const std::string& name) const override {
        if (name.empty()) return nullptr;
        _region = textures::SubTextureData{};
        const auto h = std::hash<std::string>{}(name);
        _region.x = static_cast<double>(h % 48);
        _region.y = static_cast<double>((h >> 8) % 48);
        _region.width = name.rfind("blank", 0) == 0 ? 0 : 1 + static_cast<double>((h >> 16) % 16);
        _region.height = 1 + static_cast<double>((h >> 24) % 16);
        _region.pivotX = _region.width / 2;
        _region.pivotY = _region.height / 2;
        return &_region;
    }
    std::shared_ptr<platform::Texture> getRegionTexture(const std::string& name) const override {
        const auto* region = getRegion(name);
        return region ? std::make_shared<platform::Texture>(picture(), *region, name) : nullptr;
    }

private:
    static const std::shared_ptr<platform::TextureSource>& picture() {
        static auto source =
            std::make_shared<platform::TextureSource>(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 0xA0));
        return source;
    }
    std::string _name;
    mutable textures::SubTextureData _region;
};

void play(const ArmaturePtr& armature) {
    std::vector<std::string> movements = armature->animation().movementList();
    movements.resize(std::min(movements.size(), kMovements));
    movements.push_back("no such movement");
    for (const auto& movement : movements) {
        armature->animation().gotoAndPlay(movement);
        for (double step : {0.0, 1.0 / 60, 1.0 / 24, 0.25, 1.0 / 60, 3.0, 1e-9})
            armature->advanceTime(step);
        fuzzing::Canvas::get().draw(armature->display());
    }
    armature->animation().stop();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::TraceCapture quiet;
    auto skeleton = objects::XMLDataParser::parseSkeletonText(fuzzing::text(data, size), "fuzz.xml");
    if (!skeleton) return 0;
    factorys::BaseFactory factory;
    factory.addSkeletonData(skeleton);
    factory.addTextureAtlas(std::make_shared<AnyRegion>(skeleton->name));
    auto names = skeleton->armatureDataList().dataNames();
    names.resize(std::min(names.size(), kArmatures));
    for (const auto& name : names) {
        auto armature = factory.buildArmature(name);
        if (!armature) continue;
        play(armature);
        armature->dispose();
    }
    return 0;
}
