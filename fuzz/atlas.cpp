// Texture-atlas files, read by the display platform's atlas and by the skeletal atlas over one
// picture, then every region drawn as an image and as a nine-slice through the game's renderer.
// Seeds: assets/img/*/texture.xml assets/screens/textures/*.xml
// Dictionary: fuzz/dict/xml.dict
// Max length: 16384

#include "support/Fuzzing.h"

#include "platform/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "platform/ui/Scale9Image.h"
#include "zentho/skeletal/textures/GpuTextureAtlas.h"

#include <algorithm>

namespace {

constexpr std::size_t kDrawnRegions = 32;

std::shared_ptr<platform::TextureSource> picture() {
    static auto source = std::make_shared<platform::TextureSource>(
        64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 0xC0), "fuzz atlas picture");
    return source;
}

void draw(const std::shared_ptr<platform::Texture>& texture) {
    if (!texture) return;
    auto image = std::make_shared<platform::Image>(texture);
    image->setPosition(10, 10);
    fuzzing::Canvas::get().draw(image);
    fuzzing::Canvas::get().draw(
        std::make_shared<platform::Scale9Image>(texture, platform::Rectangle{1, 1, 2, 2}));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::TraceCapture quiet;
    const std::string xml = fuzzing::text(data, size);

    auto atlas = platform::TextureAtlas::fromXml(platform::Texture::fromSource(picture()), xml, "fuzz.xml");
    const auto names = atlas->getNames();
    for (std::size_t i = 0; i < std::min(names.size(), kDrawnRegions); ++i)
        draw(atlas->getTexture(names[i]));

    auto skeletal = zentho::skeletal::textures::GpuTextureAtlas::fromData(picture(), xml, "fuzz.xml");
    if (!skeletal) return 0;
    const auto regions = skeletal->regionNames();
    for (std::size_t i = 0; i < std::min(regions.size(), kDrawnRegions); ++i) {
        skeletal->getRegion(regions[i]);
        draw(skeletal->getRegionTexture(regions[i]));
    }
    return 0;
}
