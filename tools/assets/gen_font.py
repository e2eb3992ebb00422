"""Bakes the bitmap font "EnchantedLand" (white glyphs, dark outline) from DejaVu Serif Bold."""
import xml.sax.saxutils as su

from PIL import Image, ImageDraw, ImageFont

from common import out_path, pack

TTF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"
SIZE = 32
OUTLINE = 2
FACE = "EnchantedLand"
FILE = "EnchantedLand-export"


def chars():
    cs = list(range(32, 127)) + list(range(160, 256))
    return cs + [0x2026, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x20AC]


def main():
    font = ImageFont.truetype(TTF, SIZE)
    ascent, descent = font.getmetrics()
    base = ascent + OUTLINE
    line_height = ascent + descent + OUTLINE
    glyphs = []
    meta = {}
    for c in chars():
        ch = chr(c)
        adv = font.getlength(ch)
        x0, y0, x1, y1 = font.getbbox(ch, anchor="ls")
        if x1 <= x0 or y1 <= y0:
            img = Image.new("RGBA", (1, 1), (0, 0, 0, 0))
            meta[c] = (1, 1, 0, 0, round(adv))
            glyphs.append((str(c), img))
            continue
        w = x1 - x0 + 2 * OUTLINE + 2
        h = y1 - y0 + 2 * OUTLINE + 2
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        ox, oy = -x0 + OUTLINE + 1, -y0 + OUTLINE + 1
        # soft drop shadow first, then the outlined white glyph
        d.text((ox + 1, oy + 2), ch, font=font, anchor="ls", fill=(0, 0, 0, 110),
               stroke_width=OUTLINE, stroke_fill=(0, 0, 0, 110))
        d.text((ox, oy), ch, font=font, anchor="ls", fill=(255, 255, 255, 255),
               stroke_width=OUTLINE, stroke_fill=(30, 22, 16, 255))
        meta[c] = (w, h, x0 - OUTLINE - 1, base + y0 - OUTLINE - 1, round(adv))
        glyphs.append((str(c), img))
    (W, H), places = pack(glyphs, max_width=512, gap=1)
    sheet = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    for name, img in glyphs:
        x, y, _, _ = places[name]
        sheet.alpha_composite(img, (x, y))
    sheet.save(out_path("fonts", FILE + ".png"), optimize=True)

    letters = [chr(c) for c in list(range(65, 91)) + list(range(97, 123))] + list(".,")
    kern = []
    for a in letters:
        for b in letters:
            k = round(font.getlength(a + b) - font.getlength(a) - font.getlength(b))
            if k:
                kern.append((ord(a), ord(b), k))

    out = ['<?xml version="1.0"?>', "<font>",
           '  <info face=%s size="%d" bold="1" italic="0" charset="" unicode="1" stretchH="100" '
           'smooth="1" aa="1" padding="0,0,0,0" spacing="1,1" outline="%d"/>' % (su.quoteattr(FACE), SIZE, OUTLINE),
           '  <common lineHeight="%d" base="%d" scaleW="%d" scaleH="%d" pages="1" packed="0" '
           'alphaChnl="0" redChnl="0" greenChnl="0" blueChnl="0"/>' % (line_height, base, W, H),
           "  <pages>", '    <page id="0" file="%s.png"/>' % FILE, "  </pages>",
           '  <chars count="%d">' % len(glyphs)]
    for name, _ in glyphs:
        c = int(name)
        x, y, _, _ = places[name]
        w, h, xo, yo, adv = meta[c]
        out.append('    <char id="%d" x="%d" y="%d" width="%d" height="%d" xoffset="%d" yoffset="%d" '
                   'xadvance="%d" page="0" chnl="15"/>' % (c, x, y, w, h, xo, yo, adv))
    out.append("  </chars>")
    out.append('  <kernings count="%d">' % len(kern))
    for a, b, k in kern:
        out.append('    <kerning first="%d" second="%d" amount="%d"/>' % (a, b, k))
    out.append("  </kernings>")
    out.append("</font>")
    with open(out_path("fonts", FILE + ".xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    with open(out_path("fonts", "LICENSE"), "w", encoding="utf-8") as f:
        f.write(LICENSE)


LICENSE = """EnchantedLand-export.png / EnchantedLand-export.xml

The glyphs of this bitmap font are rendered by tools/assets/gen_font.py from
DejaVu Serif Bold (Debian package fonts-dejavu-core).

DejaVu fonts are free: Bitstream Vera Fonts copyright (c) 2003 by Bitstream,
Inc., with DejaVu changes in the public domain. The licence permits use,
copying, modification and redistribution, including of derived fonts, provided
the copyright notice is kept and derived fonts are not sold by themselves.
The full licence text is in /usr/share/doc/fonts-dejavu-core/copyright of that
package.
"""

if __name__ == "__main__":
    main()
