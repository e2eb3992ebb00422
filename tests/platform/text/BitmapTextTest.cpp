#include "../../support/RecordingTarget.h"
#include "platform/Trace.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Font size 10, line height 12: "a" advances 10, "b" 6 (kerned -2 after "a"), blank 5.
constexpr const char* kXmlFont = R"(<?xml version="1.0"?>
<font>
  <info face="Tiny" size="10"/>
  <common lineHeight="12" base="9" scaleW="64" scaleH="64" pages="1"/>
  <pages><page id="0" file="tiny.png"/></pages>
  <chars count="3">
    <char id="97" x="0" y="0" width="8" height="9" xoffset="1" yoffset="2" xadvance="10" page="0"/>
    <char id="98" x="8" y="0" width="6" height="9" xoffset="0" yoffset="1" xadvance="6" page="0"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="5" page="0"/>
  </chars>
  <kernings count="1"><kerning first="97" second="98" amount="-2"/></kernings>
</font>)";

constexpr const char* kTextFont =
    "info face=\"Tiny Text\" size=10 bold=0\r\n"
    "common lineHeight=12 base=9 scaleW=64 scaleH=64 pages=1\n"
    "page id=0 file=\"tiny.png\"\n"
    "chars count=2\n"
    "char id=97 x=0 y=0 width=8 height=9 xoffset=1 yoffset=2 xadvance=10 page=0\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\n";

std::shared_ptr<Texture> page() {
    return Texture::fromSource(
        std::make_shared<TextureSource>(64, 64, std::vector<std::uint8_t>{}, "tiny.png"));
}

BitmapFontPtr tinyFont() {
    auto p = page();
    return BitmapFont::parse(kXmlFont, "tiny.xml",
                             [p](const std::string& file) { return file == "tiny.png" ? p : nullptr; });
}

using testsupport::RecordingTarget;

} // namespace

TEST(BitmapFont, ReadsXmlAndTextDescriptions) {
    auto font = tinyFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->face(), "Tiny");
    EXPECT_EQ(font->size(), 10);
    EXPECT_EQ(font->lineHeight(), 12);
    EXPECT_EQ(font->base(), 9);
    const Glyph* a = font->glyph(U'a');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->xAdvance, 10);
    EXPECT_EQ(a->texture->region(), (Rectangle{0, 0, 8, 9}));
    EXPECT_EQ(font->glyph(U' ')->texture, nullptr); // empty glyphs draw nothing
    EXPECT_EQ(font->kerning(U'a', U'b'), -2);
    EXPECT_EQ(font->kerning(U'b', U'a'), 0);
    EXPECT_EQ(font->glyph(U'z'), nullptr);

    auto p = page();
    auto text = BitmapFont::parse(kTextFont, "tiny.fnt", [p](const std::string&) { return p; });
    ASSERT_TRUE(text);
    EXPECT_EQ(text->face(), "Tiny Text");
    EXPECT_EQ(text->glyphCount(), 2u);
    EXPECT_EQ(text->glyph(U'a')->yOffset, 2);
}

TEST(BitmapFont, BrokenDescriptionsAreTracedWithTheirPath) {
    for (const char* broken : {"<font><info size='10'/>", "<font><info size='10'/></font>", "<other/>",
                               "info size=10\ncommon base=9\n"}) {
        TraceCapture traces;
        EXPECT_EQ(BitmapFont::parse(broken, "fonts/broken.xml", nullptr), nullptr) << broken;
        EXPECT_TRUE(traces.contains("fonts/broken.xml")) << broken;
    }
    TraceCapture traces;
    EXPECT_EQ(BitmapFont::load("fonts/none.xml"), nullptr);
    EXPECT_TRUE(traces.contains("fonts/none.xml"));
    auto pageless = BitmapFont::parse(kXmlFont, "tiny.xml", [](const std::string&) { return nullptr; });
    ASSERT_TRUE(pageless); // glyphs without a page still measure
    EXPECT_TRUE(traces.contains("tiny.png"));
    // Damaged numbers leave the glyph or kerning out instead of making a bad cast.
    auto damaged = BitmapFont::parse("info size=10\ncommon lineHeight=12\n"
                                     "char id=nan xadvance=5\nchar id=1e30 xadvance=5\n"
                                     "char id=-3 xadvance=5\nchar id=66 page=1e30 xadvance=7\n"
                                     "kerning first=inf second=66 amount=1\n",
                                     "damaged.fnt", nullptr);
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->glyphCount(), 1u);
    EXPECT_EQ(damaged->glyph(U'B')->xAdvance, 7);
    EXPECT_EQ(damaged->glyph(U'B')->texture, nullptr);
}

TEST(TextLayout, WrapsAtBlanksAndBreaksLongWords) {
    auto font = tinyFont();
    TextFormat left;
    left.hAlign = HAlign::LEFT;
    left.vAlign = VAlign::TOP;
    struct Case {
        const char* text;
        double width;
        bool wrap;
        std::vector<double> lines;
    };
    const Case cases[] = {
        {"aa aa aaa", 30, true, {20, 20, 30}},
        {"aa aa aaa", 30, false, {80}},
        {"aa aa aaa", 0, true, {80}},          // no width: nothing to wrap at
        {"aaaa", 25, true, {20, 20}},          // a word wider than the box
        {"ab a\na", 100, true, {14 + 15, 10}}, // kerning counts; "\n" breaks
        {"aa   ", 100, true, {20}},            // trailing blanks take no room
        {"", 100, true, {0}},
    };
    for (const auto& c : cases) {
        TextFormat f = left;
        f.wordWrap = c.wrap;
        const auto result = layoutText(*font, c.text, f, c.width, 0);
        EXPECT_EQ(result.lineWidths, c.lines) << c.text << " / " << c.width;
        EXPECT_EQ(result.height, 12.0 * c.lines.size()) << c.text;
    }
}

// "i" 2, blank 2, "W" 9 in a box of 10: after "ii i" the "W" moves "iW" (11) to a new line,
// which must break again rather than stick out of the box.
TEST(TextLayout, ACarriedOverWordThatStillDoesNotFitBreaksAgain) {
    auto font = BitmapFont::parse("info size=10\ncommon lineHeight=12\n"
                                  "char id=105 xadvance=2\nchar id=32 xadvance=2\nchar id=87 xadvance=9\n",
                                  "narrow.fnt", nullptr);
    ASSERT_TRUE(font);
    TextFormat f;
    f.hAlign = HAlign::LEFT;
    const auto result = layoutText(*font, "ii iW", f, 10, 0);
    EXPECT_EQ(result.lineWidths, (std::vector<double>{4, 2, 9}));
}

TEST(TextLayout, AlignsLinesAndScalesWithTheSize) {
    auto font = tinyFont();
    TextFormat f;
    f.wordWrap = true;
    const struct {
        HAlign h;
        VAlign v;
        double firstX, firstY;
    } cases[] = {
        {HAlign::LEFT, VAlign::TOP, 1, 2},
        {HAlign::CENTER, VAlign::CENTER, (100 - 20) / 2.0 + 1, (50 - 24) / 2.0 + 2},
        {HAlign::RIGHT, VAlign::BOTTOM, 100 - 20 + 1, 50 - 24 + 2},
    };
    for (const auto& c : cases) {
        f.hAlign = c.h;
        f.vAlign = c.v;
        const auto r = layoutText(*font, "aa\na", f, 100, 50);
        ASSERT_EQ(r.glyphs.size(), 3u);
        EXPECT_DOUBLE_EQ(r.glyphs[0].area.x, c.firstX);
        EXPECT_DOUBLE_EQ(r.glyphs[0].area.y, c.firstY);
    }
    f.hAlign = HAlign::LEFT;
    f.vAlign = VAlign::TOP;
    f.size = 20; // twice the font's size
    const auto big = layoutText(*font, "a a", f, 0, 0);
    EXPECT_EQ(big.width, 50);
    EXPECT_EQ(big.height, 24);
    EXPECT_EQ(big.glyphs[1].area, (Rectangle{2 * (15 + 1), 4, 16, 18}));
}

TEST(TextField, DrawsOneTintedQuadPerGlyphAndTracesAMissingFont) {
    FontRegistry::reset();
    TextField field(100, 20, "ab a", "Tiny", 10, 0xff0000);
    {
        TraceCapture traces;
        RecordingTarget target;
        field.render(target, RenderState{});
        EXPECT_EQ(target.calls, 0);
        EXPECT_TRUE(traces.contains("Tiny"));
    }
    FontRegistry::registerFont("Tiny", tinyFont());
    RecordingTarget target;
    field.setX(10);
    field.render(target, RenderState{});
    EXPECT_EQ(target.calls, 1);
    ASSERT_EQ(target.vertices.size(), 12u);
    EXPECT_EQ(target.vertices[0].r, 255);
    EXPECT_EQ(target.vertices[0].g, 0);
    EXPECT_EQ(field.getBounds(nullptr), (Rectangle{10, 0, 100, 20}));
    field.setSize(0, 0); // sized by its text
    EXPECT_EQ(field.getBounds(nullptr), (Rectangle{10, 0, 29, 12}));
    FontRegistry::reset();
}

// The laid-out glyphs point into the font: a font dropped and replaced under its name (which may
// reuse the old one's memory) must be laid out anew, never read through the stale glyphs.
TEST(TextField, AFontReplacedUnderItsNameIsLaidOutAnew) {
    FontRegistry::reset();
    FontRegistry::registerFont("Tiny", tinyFont());
    TextField field(0, 0, "aa", "Tiny", 10);
    EXPECT_EQ(field.layout().width, 20);
    FontRegistry::reset();
    auto p = page();
    FontRegistry::registerFont(
        "Tiny",
        BitmapFont::parse("info face=Wide size=10\ncommon lineHeight=12 base=9\npage id=0 file=w.png\n"
                          "char id=97 x=0 y=0 width=8 height=9 xoffset=0 yoffset=0 xadvance=30 page=0\n",
                          "wide.fnt", [p](const std::string&) { return p; }));
    EXPECT_EQ(field.layout().width, 60);
    EXPECT_EQ(field.layout().glyphs.at(1).area.x, 30);
    FontRegistry::reset();
}
