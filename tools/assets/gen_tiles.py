"""Battle map tile sets: terrainTiles, obstacleTiles and deployTiles (TSX + PNG) in assets/maps/."""
import colorsys
import math
import os

import numpy as np
from PIL import Image

from common import PAL, Canvas, out_path, shade

TW, TH = 84, 60
SIDE_TOP, SIDE_BOT = 14, 46  # the hexagon's vertical sides (hex side length 32)
INK = PAL["ink"]


def hex_mask(w=TW, h=TH, inset=0.0):
    c = Canvas(w, h)
    m = inset
    pts = [(w / 2, m), (w - m, SIDE_TOP + m * 0.5), (w - m, SIDE_BOT - m * 0.5), (w / 2, h - m),
           (m, SIDE_BOT - m * 0.5), (m, SIDE_TOP + m * 0.5)]
    c.poly(pts, (255, 255, 255, 255))
    return np.array(c.image())[..., 3].astype(float) / 255.0


MASK = hex_mask()
INNER = hex_mask(inset=4)


def value_noise(seed, scale, w=TW, h=TH, octaves=3):
    r = np.random.default_rng(seed)
    out = np.zeros((h, w))
    amp, tot = 1.0, 0.0
    for o in range(octaves):
        s = scale * (2 ** o)
        gw, gh = int(w / s) + 3, int(h / s) + 3
        g = r.random((gh, gw))
        img = Image.fromarray((g * 255).astype(np.uint8)).resize((int(gw * s), int(gh * s)), Image.BICUBIC)
        a = np.array(img).astype(float)[:h, :w] / 255.0
        out += a * amp
        tot += amp
        amp *= 0.5
    return out / tot


def ramp(n, lo, hi):
    lo, hi = np.array(lo, float), np.array(hi, float)
    return lo * (1 - n[..., None]) + hi * n[..., None]


def finish(rgb, alpha=MASK, rim=0.8):
    """Darken the rim a little so cells read as a hex board, then apply the hexagon mask."""
    edge = np.clip((MASK - INNER), 0, 1)[..., None]
    rgb = rgb * (1 - edge * (1 - rim))
    out = np.zeros((TH, TW, 4), np.uint8)
    out[..., :3] = np.clip(rgb, 0, 255).astype(np.uint8)
    out[..., 3] = (alpha * 255).astype(np.uint8)
    return Image.fromarray(out, "RGBA")


GROUNDS = {
    "GRASSLAND": ((72, 122, 50), (128, 170, 72)),
    "MEADOW": ((84, 136, 56), (150, 182, 80)),
    "DESERT": ((196, 160, 98), (232, 204, 140)),
    "BEACH": ((208, 188, 136), (238, 224, 176)),
    "SEA": ((30, 76, 132), (56, 120, 176)),
    "DEEPSEA": ((20, 52, 100), (40, 90, 150)),
    "SNOW": ((204, 214, 226), (246, 250, 255)),
    "TUNDRA": ((112, 122, 98), (168, 170, 140)),
    "LIMBO": ((14, 12, 18), (34, 30, 40)),
    "FORESTFLOOR": ((40, 78, 36), (76, 110, 50)),
    "SNOWFOREST": ((176, 190, 200), (222, 230, 238)),
    "HILLGRASS": ((96, 120, 56), (150, 160, 84)),
    "SNOWHILL": ((190, 198, 210), (236, 240, 248)),
    "ROCK": ((100, 94, 86), (150, 142, 128)),
    "SNOWROCK": ((168, 172, 180), (228, 232, 240)),
}


def ground(kind, seed):
    lo, hi = GROUNDS[kind]
    n = value_noise(seed, 10)
    rgb = ramp(n, lo, hi)
    # soft light from the upper left and a small tint per tile, so neighbouring cells differ a little
    r = np.random.default_rng(seed + 55)
    y = np.arange(TH)[:, None] / TH
    x = np.arange(TW)[None, :] / TW
    rgb = rgb * (1.07 - 0.14 * (0.45 * x + 0.55 * y))[..., None]
    rgb = rgb * (1 + r.uniform(-0.035, 0.035, 3))[None, None, :]
    if kind in ("GRASSLAND", "MEADOW"):
        patch = value_noise(seed + 9, 20, octaves=2)
        rgb = rgb * (1 - 0.10 * (patch > 0.62))[..., None]
    if kind in ("SEA", "DEEPSEA"):
        y = np.arange(TH)[:, None]
        x = np.arange(TW)[None, :]
        waves = np.sin((x * 0.25 + y * 0.9 + seed) * 0.9) * np.sin(x * 0.11 + seed)
        rgb += (waves > 0.72)[..., None] * np.array([60, 70, 70])
    return rgb


def decorate(img, kind, seed):
    r = np.random.default_rng(seed + 1000)
    c = Canvas(TW, TH)

    def inside(x, y):
        return MASK[int(y), int(x)] > 0.99 and INNER[int(y), int(x)] > 0.99

    def spots(k):
        pts = []
        for _ in range(k * 6):
            x, y = r.uniform(8, TW - 8), r.uniform(8, TH - 8)
            if inside(x, y):
                pts.append((x, y))
            if len(pts) >= k:
                break
        return pts

    if kind in ("GRASSLAND", "MEADOW"):
        for x, y in spots(int(r.integers(4, 9))):
            col = shade(GROUNDS[kind][1], 1.15)
            c.line([(x - 2, y), (x - 3, y - 4)], col, 1)
            c.line([(x, y), (x, y - 5)], col, 1)
            c.line([(x + 2, y), (x + 3, y - 4)], col, 1)
        if kind == "MEADOW" or r.random() < 0.3:
            for x, y in spots(int(r.integers(2, 6))):
                c.circle(x, y, 1.4, [(240, 230, 120), (240, 240, 240), (220, 120, 160)][int(r.integers(0, 3))])
    elif kind == "DESERT":
        for x, y in spots(3):
            c.line([(x - 8, y), (x, y - 2), (x + 8, y)], shade(GROUNDS[kind][0], 0.9), 1.2)
        if r.random() < 0.4:
            x, y = spots(1)[0] if spots(1) else (42, 30)
            c.ellipse((x - 3, y - 2, x + 3, y + 2), (150, 140, 120), INK, 0.8)
    elif kind == "BEACH":
        for x, y in spots(4):
            c.circle(x, y, 0.9, (250, 245, 230))
    elif kind in ("SNOW", "SNOWFOREST", "SNOWHILL"):
        for x, y in spots(3):
            c.line([(x - 6, y), (x + 6, y)], (180, 194, 214), 1)
    elif kind == "TUNDRA":
        for x, y in spots(5):
            c.circle(x, y, 1.5, (90, 100, 80))
        for x, y in spots(2):
            c.line([(x - 5, y), (x + 5, y)], (220, 226, 232), 1.5)
    elif kind in ("ROCK", "SNOWROCK"):
        for x, y in spots(4):
            s = r.uniform(2, 4)
            c.poly([(x - s, y + s * 0.6), (x - s * 0.4, y - s * 0.7), (x + s, y - s * 0.3), (x + s * 0.8, y + s * 0.6)],
                   (128, 122, 112) if kind == "ROCK" else (200, 204, 212), INK, 0.8)
    elif kind in ("HILLGRASS", "SNOWHILL"):
        base = GROUNDS[kind][0]
        for x, y in spots(3):
            c.line([(x - 9, y + 2), (x - 4, y - 2), (x + 4, y - 2), (x + 9, y + 2)], shade(base, 0.8), 1.4)
            c.line([(x - 5, y - 3), (x + 2, y - 3.5)], shade(base, 1.3), 1)
    elif kind == "FORESTFLOOR":
        for x, y in spots(6):
            c.circle(x, y, 1.6, (110, 80, 40))
    elif kind == "LIMBO":
        for x, y in spots(3):
            c.circle(x, y, 0.8, (70, 60, 90))
    img.alpha_composite(c.image())
    a = np.array(img)
    a[..., 3] = np.minimum(a[..., 3], (MASK * 255).astype(np.uint8))
    return Image.fromarray(a, "RGBA")


def terrain_tile(kind, seed):
    rim = 0.6 if kind == "LIMBO" else 0.82
    img = finish(ground(kind, seed), rim=rim)
    return decorate(img, kind, seed)


# ids 0-12 and 17-25 grassland, 26-28 desert are fixed by the maps already drawn; the rest are ours.
TERRAIN_TABLE = (
    [("GRASSLAND", "GRASSLAND")] * 13 + [("LIMBO", "LIMBO")] * 4 + [("GRASSLAND", "MEADOW")] * 9
    + [("DESERT", "DESERT")] * 3 + [("BEACH", "BEACH")] * 3 + [("SEA", "SEA")] * 4 + [("SNOW", "SNOW")] * 4
    + [("TUNDRA", "TUNDRA")] * 3
    + [("FOREST", "FORESTFLOOR")] * 3 + [("HILL", "HILLGRASS")] * 3 + [("MOUNTAIN", "ROCK")] * 3
    + [("FOREST", "SNOWFOREST")] * 3 + [("HILL", "SNOWHILL")] * 3 + [("MOUNTAIN", "SNOWROCK")] * 3
    + [("SEA", "DEEPSEA")] * 4 + [("DESERT", "DESERT")] * 3 + [("BEACH", "BEACH")] * 3 + [("SNOW", "SNOW")] * 3
    + [("TUNDRA", "TUNDRA")] * 3 + [("LIMBO", "LIMBO")] * 3
)
TERRAIN_TABLE = TERRAIN_TABLE + [("GRASSLAND", "GRASSLAND"), ("GRASSLAND", "MEADOW")] * ((130 - len(TERRAIN_TABLE)) // 2)
TERRAIN_TABLE = (TERRAIN_TABLE + [("GRASSLAND", "GRASSLAND")])[:130]

# ------------------------------------------------------------------ obstacles
EDGE = {"E": (TW - 1, TH / 2), "W": (1, TH / 2), "NE": (TW * 0.75, 7.5), "NW": (TW * 0.25, 7.5),
        "SE": (TW * 0.75, TH - 7.5), "SW": (TW * 0.25, TH - 7.5)}
CEN = (TW / 2, TH / 2)

PAIRS = [("E", "W"), ("NE", "SW"), ("NW", "SE"), ("E", "NW"), ("E", "SW"), ("W", "NE"), ("W", "SE"),
         ("NE", "SE"), ("NW", "SW")]


def bez(a, b, n=24):
    """Quadratic curve from edge a through the centre to edge b."""
    (x0, y0), (x2, y2) = EDGE[a], EDGE[b]
    x1, y1 = CEN
    pts = []
    for i in range(n + 1):
        t = i / n
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * x1 + t * t * x2
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * y1 + t * t * y2
        pts.append((x, y))
    return pts


def clip_hex(img):
    a = np.array(img)
    a[..., 3] = np.minimum(a[..., 3], (MASK * 255).astype(np.uint8))
    return Image.fromarray(a, "RGBA")


def road(c, dirs):
    paths = [bez(a, b) for a, b in dirs]
    for p in paths:
        c.line(p, (92, 70, 44, 255), 13)
    for p in paths:
        c.line(p, (176, 142, 96, 255), 9)
    for p in paths:
        for i in range(2, len(p) - 2, 5):
            c.circle(p[i][0], p[i][1], 0.9, (140, 110, 74))


def river(c, dirs):
    paths = [bez(a, b) for a, b in dirs]
    for p in paths:
        c.line(p, (120, 110, 70, 255), 17)
    for p in paths:
        c.line(p, (44, 100, 170, 255), 13)
    for p in paths:
        c.line(p, (90, 150, 210, 255), 5)


def bridge(c, axis):
    a, b = axis
    (x0, y0), (x1, y1) = EDGE[a], EDGE[b]
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    px, py = -uy, ux
    cx, cy = CEN
    half, wid = 24, 8
    pts = [(cx - ux * half + px * wid, cy - uy * half + py * wid), (cx + ux * half + px * wid, cy + uy * half + py * wid),
           (cx + ux * half - px * wid, cy + uy * half - py * wid), (cx - ux * half - px * wid, cy - uy * half - py * wid)]
    c.line([EDGE[a], (cx - ux * half, cy - uy * half)], (176, 142, 96), 9)
    c.line([(cx + ux * half, cy + uy * half), EDGE[b]], (176, 142, 96), 9)
    c.poly(pts, (150, 104, 60), INK, 1.5)
    for k in range(-4, 5):
        x, y = cx + ux * k * 5.2, cy + uy * k * 5.2
        c.line([(x + px * wid, y + py * wid), (x - px * wid, y - py * wid)], (110, 74, 42), 1)
    for s in (1, -1):
        c.line([(cx - ux * half + px * wid * s, cy - uy * half + py * wid * s),
                (cx + ux * half + px * wid * s, cy + uy * half + py * wid * s)], (90, 60, 34), 2.5)


def obstacle_tiles():
    tiles = [None] * 120
    props = {}
    # roads 0-10
    road_sets = [[p] for p in PAIRS] + [[("E", "W"), ("NE", "SW")], [("E", "W"), ("NW", "SE"), ("NE", "SW")]]
    for i, dirs in enumerate(road_sets[:11]):
        c = Canvas(TW, TH)
        road(c, dirs)
        tiles[i] = clip_hex(c.image())
        props[i] = "ROAD"
    # rivers 12-20
    for i, p in enumerate(PAIRS):
        c = Canvas(TW, TH)
        river(c, [p])
        tiles[12 + i] = clip_hex(c.image())
        props[12 + i] = "RIVER"
    # bridges 24-30 and 36-40: a river with a road crossing it
    combos = []
    straight = [("E", "W"), ("NE", "SW"), ("NW", "SE")]
    for rv in straight:
        for rd in straight:
            if rv != rd:
                combos.append((rv, rd))
    combos.append((None, ("E", "W")))
    curved = [("E", "NW"), ("W", "SE"), ("NE", "SE"), ("NW", "SW"), ("E", "SW")]
    cross = {("E", "NW"): ("NE", "SW"), ("W", "SE"): ("NE", "SW"), ("NE", "SE"): ("E", "W"),
             ("NW", "SW"): ("E", "W"), ("E", "SW"): ("NW", "SE")}
    for cv in curved:
        combos.append((cv, cross[cv]))
    ids = list(range(24, 31)) + list(range(36, 41))
    for tid, (rv, rd) in zip(ids, combos):
        c = Canvas(TW, TH)
        if rv:
            river(c, [rv])
        else:
            c.poly([(2, 20), (82, 20), (82, 40), (2, 40)], (44, 100, 170, 120))
        bridge(c, rd)
        tiles[tid] = clip_hex(c.image())
        props[tid] = "BRIDGE"
    # the rest carry no obstacle: small ground details for painting, or nothing
    r = np.random.default_rng(77)
    for i in range(120):
        if tiles[i] is not None:
            continue
        c = Canvas(TW, TH)
        if 41 <= i < 60:
            for _ in range(int(r.integers(2, 5))):
                x, y = r.uniform(20, 64), r.uniform(16, 44)
                if i % 2:
                    c.ellipse((x - 3, y - 2, x + 3, y + 2), (130, 124, 114), INK, 0.8)
                else:
                    c.circle(x, y, 1.8, [(240, 230, 120), (230, 120, 150), (250, 250, 250)][int(r.integers(0, 3))])
        tiles[i] = clip_hex(c.image())
    return tiles, props


# ------------------------------------------------------------------ deploy zones
def deploy_tiles():
    tiles, props = [], {}
    for i in range(24):
        hue = (i * 0.137 + 0.55) % 1.0
        rgb = tuple(int(v * 255) for v in colorsys.hsv_to_rgb(hue, 0.55, 0.95))
        if i == 23:
            rgb = (250, 220, 90)
        c = Canvas(TW, TH)
        m = 5
        pts = [(TW / 2, m), (TW - m, SIDE_TOP + 2), (TW - m, SIDE_BOT - 2), (TW / 2, TH - m), (m, SIDE_BOT - 2),
               (m, SIDE_TOP + 2)]
        c.poly(pts, rgb + (80,))
        c.line(pts + [pts[0]], rgb + (230,), 2.5)
        # small banner marks the cell as a place to deploy
        c.line([(38, 40), (38, 20)], (60, 40, 24, 220), 1.6)
        c.poly([(39, 20), (49, 23), (39, 27)], rgb + (240,), INK, 0.8)
        tiles.append(c.image())
        props[i] = "PTutorial" if i == 23 else "P%d" % (i + 1)
    return tiles, props


def sheet(tiles, cols):
    rows = (len(tiles) + cols - 1) // cols
    img = Image.new("RGBA", (cols * TW, rows * TH), (0, 0, 0, 0))
    for i, t in enumerate(tiles):
        img.alpha_composite(t, ((i % cols) * TW, (i // cols) * TH))
    return img


def write_tsx(name, png, tiles, cols, props, prop_name, extra=""):
    img = sheet(tiles, cols)
    img.save(out_path("maps", png), optimize=True)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<tileset version="1.10" tiledversion="1.10.2" name="%s" tilewidth="%d" tileheight="%d" '
             'tilecount="%d" columns="%d">' % (name, TW, TH, len(tiles), cols),
             ' <image source="%s" width="%d" height="%d"/>' % (png, img.width, img.height)]
    if extra:
        lines.append(extra)
    for tid in sorted(props):
        lines.append(' <tile id="%d">' % tid)
        lines.append('  <properties>')
        lines.append('   <property name="%s" value="%s"/>' % (prop_name, props[tid]))
        lines.append('  </properties>')
        lines.append(' </tile>')
    lines.append('</tileset>')
    with open(out_path("maps", name + ".tsx"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


BRUSHES = ["Grassland", "Desert", "Beach", "Sea", "Snow", "Forest", "SnowForest", "Hill", "SnowHill", "Mountain",
           "SnowMountain", "Limbo", "BorderNorth", "BorderSouth", "BorderEast", "BorderWest"]
BRUSH_TILE = {"Grassland": 0, "Desert": 26, "Beach": 29, "Sea": 32, "Snow": 36, "Forest": 43, "SnowForest": 52,
              "Hill": 46, "SnowHill": 55, "Mountain": 49, "SnowMountain": 58, "Limbo": 13, "BorderNorth": 14,
              "BorderSouth": 15, "BorderEast": 16, "BorderWest": 13}


def main():
    tiles, props = [], {}
    for i, (kind, look) in enumerate(TERRAIN_TABLE):
        tiles.append(terrain_tile(look, 100 + i))
        props[i] = kind
    brushes = [' <terraintypes>'] + ['  <terrain name="%s" tile="%d"/>' % (b, BRUSH_TILE[b]) for b in BRUSHES] + \
              [' </terraintypes>']
    write_tsx("terrainTiles", "terrainTiles.png", tiles, 13, props, "type", "\n".join(brushes))
    tiles, props = obstacle_tiles()
    write_tsx("obstacleTiles", "obstacleTiles.png", tiles, 12, props, "type")
    tiles, props = deploy_tiles()
    write_tsx("deployTiles", "deployTiles.png", tiles, 12, props, "province")
    with open(out_path("maps", "objecttypes.xml"), "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<objecttypes>\n')
        for name, col in (("player1", "#2c5ed2"), ("player2", "#34a03c"), ("player3", "#e8c428"),
                          ("cpu1", "#c82e28"), ("cpu2", "#c434aa"), ("cpu3", "#28bec8"), ("cpu4", "#343238"),
                          ("neutral", "#96928a"), ("objective", "#ffffff")):
            f.write(' <objecttype name="%s" color="%s"/>\n' % (name, col))
        f.write('</objecttypes>\n')


if __name__ == "__main__":
    main()
