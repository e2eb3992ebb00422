// JSON layout files: built with every texture name found (but those starting "missing") and the
// game's font registered, laid out, drawn and hit-tested through the game's renderer.
// Seeds: assets/screens/layouts/*.json tests/data/ui/layouts/*.json
// Dictionary: fuzz/dict/layout.dict

#include "support/Fuzzing.h"

#include "platform/Trace.h"
#include "platform/text/BitmapFont.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutLoader.h"

namespace {

class AnyTexture final : public platform::TextureProvider {
public:
    std::shared_ptr<platform::Texture> getTexture(const std::string& name) const override {
        if (name.rfind("missing", 0) == 0) return nullptr;
        return _texture;
    }

private:
    std::shared_ptr<platform::Texture> _texture = platform::Texture::solid(16, 16, 0x808080ff);
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    auto font =
        platform::BitmapFont::load("fonts/EnchantedLand-export.xml", platform::Texture::solid(512, 512, ~0u));
    if (!font) fuzzing::fail("the game's font does not load");
    platform::FontRegistry::registerFont("EnchantedLand", font);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::TraceCapture quiet;
    static const platform::LayoutLoader loader(std::make_shared<AnyTexture>());
    auto view = loader.build(fuzzing::text(data, size), "fuzz.json");
    fuzzing::Canvas::get().draw(view);
    // A second pass after a change of size lays the groups out again.
    if (auto* group = dynamic_cast<platform::LayoutGroup*>(view.get())) {
        group->setExplicitWidth(317);
        group->validate();
        fuzzing::Canvas::get().draw(view);
    }
    view->dispose();
    return 0;
}
