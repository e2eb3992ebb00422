"""Shared helpers for the asset generators: palette, supersampled drawing, atlas packing."""
import os
import xml.sax.saxutils as su

from PIL import Image, ImageDraw, ImageFilter

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")

# One palette for the whole game: warm parchment and wood for the interface,
# muted earth tones for terrain, saturated owner colours.
PAL = {
    "ink": (28, 22, 18),
    "outline": (34, 26, 20),
    "wood_dark": (74, 46, 28),
    "wood": (120, 78, 44),
    "wood_light": (168, 118, 70),
    "parchment": (232, 214, 170),
    "parchment_dark": (196, 170, 120),
    "gold": (222, 178, 64),
    "gold_dark": (150, 108, 30),
    "steel": (168, 176, 186),
    "steel_dark": (96, 104, 116),
    "skin": (226, 180, 140),
    "skin_dark": (170, 120, 88),
    "leather": (124, 84, 52),
    "cloth": (200, 200, 196),
    "green": (84, 150, 70),
    "red": (196, 54, 44),
    "blue": (52, 96, 196),
}

OWNER_COLORS = {
    "neutral": (150, 146, 136),
    "red": (200, 46, 40),
    "blue": (44, 94, 210),
    "yellow": (232, 196, 40),
    "cyan": (40, 190, 200),
    "magenta": (196, 52, 170),
    "black": (52, 50, 56),
    "green": (52, 160, 60),
}
COLOR_NAMES = list(OWNER_COLORS.keys())


def out_path(*parts):
    p = os.path.join(ASSETS, *parts)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    return p


def shade(c, f):
    """Lighten (f > 1) or darken (f < 1) an RGB colour."""
    if f >= 1:
        return tuple(min(255, int(v + (255 - v) * (f - 1))) for v in c[:3])
    return tuple(int(v * f) for v in c[:3])


def rgba(c, a=255):
    return (c[0], c[1], c[2], a)


class Canvas:
    """A supersampled RGBA drawing surface; coordinates are given in final pixels."""

    def __init__(self, w, h, ss=4, k=1.0):
        """w, h: picture size in pixels; k scales every coordinate and width given to the methods."""
        self.w, self.h = w, h
        self.ss = ss * k if k != 1 else ss
        self.img = Image.new("RGBA", (int(round(w * ss)), int(round(h * ss))), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def _p(self, pts):
        s = self.ss
        return [(x * s, y * s) for x, y in pts]

    def _b(self, box):
        s = self.ss
        x0, y0, x1, y1 = box
        return [min(x0, x1) * s, min(y0, y1) * s, max(x0, x1) * s, max(y0, y1) * s]

    def poly(self, pts, fill, outline=None, width=1.5):
        self.d.polygon(self._p(pts), fill=_c(fill))
        if outline is not None:
            self.d.line(self._p(list(pts) + [pts[0]]), fill=_c(outline), width=max(1, int(width * self.ss)), joint="curve")

    def ellipse(self, box, fill, outline=None, width=1.5):
        self.d.ellipse(self._b(box), fill=_c(fill), outline=_c(outline) if outline else None,
                       width=max(1, int(width * self.ss)) if outline else 0)

    def rect(self, box, fill, outline=None, width=1.5, radius=0):
        if radius:
            self.d.rounded_rectangle(self._b(box), radius=radius * self.ss, fill=_c(fill),
                                     outline=_c(outline) if outline else None,
                                     width=max(1, int(width * self.ss)) if outline else 0)
        else:
            self.d.rectangle(self._b(box), fill=_c(fill), outline=_c(outline) if outline else None,
                             width=max(1, int(width * self.ss)) if outline else 0)

    def line(self, pts, fill, width=1.5):
        self.d.line(self._p(pts), fill=_c(fill), width=max(1, int(width * self.ss)), joint="curve")

    def circle(self, cx, cy, r, fill, outline=None, width=1.5):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    def text(self, xy, s, font, fill, anchor="mm", stroke=0, stroke_fill=None):
        x, y = xy
        self.d.text((x * self.ss, y * self.ss), s, font=font, fill=_c(fill), anchor=anchor,
                    stroke_width=int(stroke * self.ss), stroke_fill=_c(stroke_fill) if stroke_fill else None)

    def image(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def _c(c):
    if c is None:
        return None
    if len(c) == 3:
        return (c[0], c[1], c[2], 255)
    return tuple(c)


def outlined(img, color=(28, 22, 18), radius=1):
    """Adds a dark outline around the opaque parts of an RGBA image (for readable sprites)."""
    a = img.getchannel("A")
    grown = a.filter(ImageFilter.MaxFilter(radius * 2 + 1))
    base = Image.new("RGBA", img.size, _c(color))
    base.putalpha(grown)
    base.alpha_composite(img)
    return base


def trim(img, pad=1):
    """Crops transparent borders; returns (image, left, top) of the crop in the old image."""
    bbox = img.getchannel("A").point(lambda v: 255 if v > 8 else 0).getbbox()
    if bbox is None:
        return Image.new("RGBA", (2, 2), (0, 0, 0, 0)), 0, 0
    x0, y0, x1, y1 = bbox
    x0, y0 = max(0, x0 - pad), max(0, y0 - pad)
    x1, y1 = min(img.width, x1 + pad), min(img.height, y1 + pad)
    return img.crop((x0, y0, x1, y1)), x0, y0


def pack(items, max_width=2048, gap=2):
    """Shelf packer. items: list of (name, image). Returns (size, {name: (x, y, w, h)}).

    Tallest first keeps shelves tight; the width grows to a power of two that fits."""
    order = sorted(items, key=lambda it: (-it[1].height, it[0]))
    total = sum((im.width + gap) * (im.height + gap) for _, im in items)
    width = 256
    while width < max_width and width * width < total * 1.15:
        width *= 2
    widest = max((im.width for _, im in items), default=1) + gap * 2
    while width < widest:
        width *= 2
    places = {}
    x = y = gap
    shelf = 0
    for name, im in order:
        if x + im.width + gap > width:
            x = gap
            y += shelf + gap
            shelf = 0
        places[name] = (x, y, im.width, im.height)
        x += im.width + gap
        shelf = max(shelf, im.height)
    height = y + shelf + gap
    h = 1
    while h < height:
        h *= 2
    return (width, h), places


def extrude(sheet, im, x, y, px=2):
    """Copies a region's edge pixels into the gap around it, so filtered or scaled drawing of the
    region never picks up its neighbours' pixels."""
    w, h = im.size
    sheet.paste(im.crop((0, 0, w, 1)).resize((w, px)), (x, y - px))
    sheet.paste(im.crop((0, h - 1, w, h)).resize((w, px)), (x, y + h))
    sheet.paste(im.crop((0, 0, 1, h)).resize((px, h)), (x - px, y))
    sheet.paste(im.crop((w - 1, 0, w, h)).resize((px, h)), (x + w, y))
    for cx, cy, sx, sy in ((0, 0, x - px, y - px), (w - 1, 0, x + w, y - px), (0, h - 1, x - px, y + h),
                           (w - 1, h - 1, x + w, y + h)):
        sheet.paste(im.crop((cx, cy, cx + 1, cy + 1)).resize((px, px)), (sx, sy))


def write_atlas(name, items, png_path, xml_path, pivots=None, max_width=2048):
    """Packs named images into one picture plus a TextureAtlas XML (regions with optional pivots)."""
    (w, h), places = pack(items, max_width=max_width, gap=4)
    sheet = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    lookup = dict(items)
    for n, (x, y, _, _) in places.items():
        extrude(sheet, lookup[n], x, y)
        sheet.alpha_composite(lookup[n], (x, y))
    sheet.save(png_path, optimize=True)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<TextureAtlas name=%s width="%d" height="%d">' % (su.quoteattr(name), w, h)]
    for n, _ in items:
        x, y, iw, ih = places[n]
        extra = ""
        if pivots and n in pivots:
            extra = ' pX="%g" pY="%g"' % pivots[n]
        lines.append('  <SubTexture name=%s x="%d" y="%d" width="%d" height="%d"%s/>'
                     % (su.quoteattr(n), x, y, iw, ih, extra))
    lines.append("</TextureAtlas>")
    with open(xml_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return places, (w, h)
