// Bitmap-font descriptions in both forms (XML and text), then texts laid out and drawn with the
// font in several boxes and formats through the game's renderer.
// Seeds: assets/fonts/*.xml
// Dictionary: fuzz/dict/bitmap_font.dict
// Max length: 32768

#include "support/Fuzzing.h"

#include "platform/Trace.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

namespace {

// Built on the first call and kept for the whole process, so inputs share one white page and no
// picture file is read.
std::shared_ptr<platform::Texture> page() {
    static auto texture = platform::Texture::solid(128, 128, 0xffffffff);
    return texture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::TraceCapture quiet;
    // A page with an empty file name gets no texture, which lets an input try the missing-page
    // case too.
    auto font =
        platform::BitmapFont::parse(fuzzing::text(data, size), "fuzz.fnt",
                                    [](const std::string& file) { return file.empty() ? nullptr : page(); });
    if (!font) return 0;

    // The third text holds two-, three- and four-byte UTF-8 sequences, then two bytes that valid
    // UTF-8 never contains; the fourth has a 40-letter word with no place to break.
    const char* texts[] = {"Tarnovel", "AVAV To, Wa.\nsecond line",
                           "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 \xFF\xC0",
                           "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa bbbb  cccc"};
    // All zeros, an ordinary box, a huge size in a tiny box, and a negative size without wrapping.
    struct Box {
        double width, height, size;
        bool wrap;
    } boxes[] = {{0, 0, 0, true}, {60, 20, 12, true}, {1e-3, 1e-3, 1e3, true}, {200, 0, -4, false}};
    for (const char* text : texts)
        for (const auto& box : boxes) {
            platform::TextFormat format;
            format.size = box.size;
            format.wordWrap = box.wrap;
            platform::layoutText(*font, text, format, box.width, box.height);
        }

    // Text fields find their font by name, so it must be registered before they are drawn.
    platform::FontRegistry::registerFont("Fuzz", font);
    for (const auto& box : boxes) {
        auto field = std::make_shared<platform::TextField>(box.width, box.height, texts[1], "Fuzz", box.size);
        field->setWordWrap(box.wrap);
        fuzzing::Canvas::get().draw(field);
    }
    // The registry outlives this call; clearing it keeps one input's font from reaching the next.
    platform::FontRegistry::reset();
    return 0;
}
