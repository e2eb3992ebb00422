"""Buildings, raised terrain halves and the explosion effect."""
import math

import numpy as np
from PIL import Image

from common import COLOR_NAMES, OWNER_COLORS, PAL, Canvas, shade
from skel import Key, SkeletonSet

INK = PAL["ink"]
STONE = (170, 162, 148)


def house(c, x, y, w, h, roof, wall=(214, 196, 160)):
    c.rect((x, y - h, x + w, y), wall, INK, 1.2)
    c.poly([(x - 2, y - h), (x + w / 2, y - h - w * 0.6), (x + w + 2, y - h)], roof, INK, 1.2)
    c.rect((x + w * 0.38, y - h * 0.55, x + w * 0.62, y), shade(wall, 0.5))


def flag_img(col):
    c = Canvas(26, 24)
    c.line([(2, 1), (2, 23)], INK, 2.2)
    c.poly([(3, 2), (22, 5), (17, 9), (22, 14), (3, 15)], col, INK, 1.3)
    c.line([(5, 6), (16, 7)], shade(col, 1.3), 1.2)
    return c.image()


def city_img(col):
    w, h = 96, 80
    c = Canvas(w, h)
    base = h - 18
    # hex footprint shadow
    c.ellipse((8, base - 10, w - 8, base + 12), (0, 0, 0, 70))
    # back wall
    c.rect((14, base - 26, w - 14, base - 14), STONE, INK, 1.3)
    for k in range(7):
        c.rect((14 + k * 10, base - 31, 20 + k * 10, base - 26), STONE, INK, 1)
    roofc = shade(col, 0.85) if col != OWNER_COLORS["neutral"] else (150, 84, 60)
    house(c, 22, base - 10, 14, 14, roofc)
    house(c, 58, base - 12, 16, 16, roofc)
    # keep
    c.rect((38, base - 44, 56, base - 8), shade(STONE, 0.95), INK, 1.4)
    for k in range(3):
        c.rect((38 + k * 7, base - 49, 42 + k * 7, base - 44), STONE, INK, 1)
    c.poly([(36, base - 49), (47, base - 62), (58, base - 49)], roofc, INK, 1.4)
    c.rect((44, base - 30, 50, base - 22), (40, 30, 30))
    # front wall with gate
    c.rect((8, base - 10, w - 8, base + 4), shade(STONE, 1.05), INK, 1.4)
    for k in range(9):
        c.rect((8 + k * 9, base - 15, 13 + k * 9, base - 10), shade(STONE, 1.05), INK, 1)
    c.rect((42, base - 6, 54, base + 4), (70, 48, 30), INK, 1.2)
    c.circle(48, base - 6, 6, (70, 48, 30))
    # towers at the ends
    for x in (6, w - 18):
        c.rect((x, base - 20, x + 12, base + 6), STONE, INK, 1.4)
        c.poly([(x - 2, base - 20), (x + 6, base - 30), (x + 14, base - 20)], roofc, INK, 1.2)
    # owner banners on the wall
    for x in (26, 66):
        c.rect((x, base - 8, x + 5, base + 2), col, INK, 1)
    return c.image(), (w / 2, base)


def factory_img(col):
    w, h = 96, 84
    c = Canvas(w, h)
    base = h - 18
    c.ellipse((8, base - 10, w - 8, base + 12), (0, 0, 0, 70))
    # chimney
    c.rect((66, base - 56, 76, base - 20), (120, 70, 56), INK, 1.4)
    c.rect((64, base - 60, 78, base - 54), (90, 56, 44), INK, 1.2)
    # main hall with saw-tooth roof
    c.rect((12, base - 26, 80, base + 4), (150, 110, 80), INK, 1.5)
    for k in range(4):
        x = 12 + k * 17
        c.poly([(x, base - 26), (x, base - 40), (x + 17, base - 26)], shade(col, 0.8), INK, 1.3)
    for k in range(4):
        c.rect((18 + k * 16, base - 18, 26 + k * 16, base - 8), (255, 210, 120), INK, 1)
    # gear sign
    pts = []
    for i in range(16):
        r = 10 if i % 2 == 0 else 7.5
        a = i * math.pi / 8
        pts.append((46 + r * math.cos(a), base - 2 + r * math.sin(a)))
    c.poly(pts, PAL["steel"], INK, 1.2)
    c.circle(46, base - 2, 3, shade(PAL["steel"], 0.5))
    # anvil and crates
    c.rect((82, base - 6, 92, base + 4), (150, 110, 60), INK, 1.2)
    c.rect((2, base - 4, 12, base + 4), (150, 110, 60), INK, 1.2)
    return c.image(), (w / 2, base)


def smoke_img():
    c = Canvas(30, 30)
    for x, y, r, a in ((12, 20, 8, 160), (18, 12, 7, 130), (10, 8, 5, 100)):
        c.circle(x, y, r, (200, 200, 200, a))
    return c.image()


def add_buildings(s):
    # shared flags first, then the two buildings; displays go in COLOR_NAMES order
    flags = [s.region("Buildings/Flag/" + n, flag_img(OWNER_COLORS[n]), (2, 23)) for n in COLOR_NAMES]
    for bname, fn, flag_at in (("City", city_img, (48, -62)), ("Factory", factory_img, (71, -60))):
        displays = []
        for n in COLOR_NAMES:
            img, piv = fn(OWNER_COLORS[n])
            displays.append(s.region("Buildings/%s/%s" % (bname, n), img, piv))
        a = s.armature("Sprites/Buildings/" + bname)
        a.bone("Building", x=0, y=0, z=1, displays=displays)
        # flag pole position relative to the base point
        fx = flag_at[0] - 48
        a.bone("Flag", "Building", x=fx, y=flag_at[1], z=3, displays=flags)
        if bname == "Factory":
            a.bone("Smoke", "Building", x=22, y=-64, z=4, displays=[s.region("Buildings/Smoke", smoke_img(), (15, 28))])
        for i, n in enumerate(COLOR_NAMES):
            tr = {"Building": [Key(0, dI=i)],
                  "Flag": [Key(0, dI=i, ease=2), Key(12, dI=i, sy=0.8, drot=-4, ease=2)]}
            if bname == "Factory":
                tr["Smoke"] = [Key(0, dy=4, sx=0.6, sy=0.6, alpha=0.9), Key(23, dy=-10, sx=1.3, sy=1.3, alpha=0.0)]
            a.movement(n, 24, loop=True, tracks=tr)


# ---------------------------------------------------------------- raised terrain
def tree(c, x, y, s, col, snow=False):
    c.rect((x - 1.3 * s, y - 3 * s, x + 1.3 * s, y + 1), (90, 62, 40), INK, 0.8)
    for k, (w, hh) in enumerate(((7, 6), (5.5, 5.5), (4, 5))):
        yy = y - 3 * s - k * 4 * s
        c.poly([(x - w * s, yy), (x, yy - hh * s * 1.3), (x + w * s, yy)], shade(col, 1 + 0.08 * k), INK, 0.9)
        if snow:
            c.poly([(x - w * s * 0.5, yy - hh * s * 0.65), (x, yy - hh * s * 1.3), (x + w * s * 0.5, yy - hh * s * 0.65)],
                   (240, 246, 252))


def forest_half(front, snow, seed):
    w, h = 90, 80
    c = Canvas(w, h)
    cx, cy = w / 2, 56  # cell centre in the picture
    r = np.random.default_rng(seed)
    col = (50, 110, 56) if not snow else (60, 100, 80)
    pts = []
    if front:
        for x in (-26, -10, 8, 24):
            pts.append((cx + x + r.uniform(-3, 3), cy + 12 + r.uniform(-3, 3), r.uniform(0.8, 1.0)))
    else:
        for x in (-30, -16, -2, 12, 27):
            pts.append((cx + x + r.uniform(-3, 3), cy - 8 + r.uniform(-4, 2), r.uniform(1.0, 1.25)))
        for x in (-22, 20):
            pts.append((cx + x, cy + 2, 1.0))
    pts.sort(key=lambda p: p[1])
    for x, y, s in pts:
        tree(c, x, y, s * 1.3, col, snow)
    return c.image(), (cx, cy)


def mound(c, x0, x1, base, height, g, snow):
    n = 24
    top = [(x0 + (x1 - x0) * i / n, base - height * math.sin(math.pi * i / n) ** 0.8) for i in range(n + 1)]
    c.poly(top, g, INK, 1.3)
    shadow = [(x0 + (x1 - x0) * (0.55 + 0.45 * i / n), base - height * math.sin(math.pi * (0.55 + 0.45 * i / n)) ** 0.8)
              for i in range(n + 1)]
    c.poly(shadow + [(x0 + (x1 - x0) * 0.62, base)], shade(g, 0.8))
    hl = [(x0 + (x1 - x0) * (0.15 + 0.3 * i / n), base - height * 0.82 * math.sin(math.pi * (0.15 + 0.3 * i / n)) ** 0.8)
          for i in range(n + 1)]
    c.line(hl, shade(g, 1.25), 2)
    if not snow:
        for k in range(4):
            gx = x0 + (x1 - x0) * (0.2 + 0.18 * k)
            gy = base - height * 0.35
            c.line([(gx, gy), (gx - 1, gy - 4)], shade(g, 0.7), 1)
            c.line([(gx + 2, gy), (gx + 3, gy - 4)], shade(g, 0.7), 1)


def hill_half(front, snow):
    w, h = 90, 70
    c = Canvas(w, h)
    cx, cy = w / 2, 46
    g = (118, 146, 70) if not snow else (214, 222, 234)
    if front:
        mound(c, cx - 40, cx - 8, cy + 20, 12, shade(g, 0.95), snow)
        mound(c, cx + 8, cx + 40, cy + 21, 11, g, snow)
    else:
        mound(c, cx - 40, cx + 8, cy + 8, 26, shade(g, 0.92), snow)
        mound(c, cx - 10, cx + 40, cy + 6, 34, g, snow)
    return c.image(), (cx, cy)


def mountain_half(front, snow):
    w, h = 90, 90
    c = Canvas(w, h)
    cx, cy = w / 2, 66
    rock = (130, 120, 110) if not snow else (150, 156, 170)
    if front:
        c.poly([(cx - 40, cy + 20), (cx - 26, cy + 4), (cx - 14, cy + 20)], shade(rock, 0.9), INK, 1.2)
        c.poly([(cx + 12, cy + 20), (cx + 28, cy + 2), (cx + 40, cy + 20)], rock, INK, 1.2)
    else:
        peaks = [(cx - 18, cy - 40, 26), (cx + 14, cy - 52, 30)]
        for px, py, wd in peaks:
            c.poly([(px - wd, cy + 8), (px, py), (px + wd, cy + 8)], rock, INK, 1.4)
            c.poly([(px, py), (px + wd, cy + 8), (px + 4, cy + 8)], shade(rock, 0.75))
            cap = (250, 252, 255)
            c.poly([(px - wd * 0.35, py + 14), (px, py), (px + wd * 0.35, py + 14), (px + 4, py + 10), (px - 4, py + 12)],
                   cap, INK, 1)
        if snow:
            c.poly([(cx - 40, cy + 8), (cx + 44, cy + 8), (cx + 30, cy - 4), (cx - 30, cy - 4)], (236, 240, 248))
    return c.image(), (cx, cy)


def add_upper_terrain(s):
    for variant, fn in (("Forest", lambda f: forest_half(f, False, 3 + f)), ("SnowForest", lambda f: forest_half(f, True, 5 + f)),
                        ("Hills", lambda f: hill_half(f, False)), ("SnowHills", lambda f: hill_half(f, True)),
                        ("Mountain", lambda f: mountain_half(f, False)), ("SnowMountain", lambda f: mountain_half(f, True))):
        for half, front in (("Foreground", True), ("Background", False)):
            img, piv = fn(front)
            # the pair is placed 2 px above and below the cell centre: shift the pivot to match
            piv = (piv[0], piv[1] + (2 if front else -2))
            name = "Sprites/Terrain/%s/%s" % (variant, half)
            a = s.armature(name)
            a.bone("Ground", z=0, displays=[s.region("Terrain/%s/%s" % (variant, half), img, piv)])
            a.movement("idle", 1, tracks={"Ground": [Key(0)]})


# ---------------------------------------------------------------- explosion
def blast_img(r, inner, outer):
    c = Canvas(int(r * 2 + 8), int(r * 2 + 8))
    m = r + 4
    pts = []
    for i in range(18):
        rr = r * (1.0 if i % 2 == 0 else 0.7)
        a = i * math.pi / 9
        pts.append((m + rr * math.cos(a), m + rr * math.sin(a)))
    c.poly(pts, outer)
    c.circle(m, m, r * 0.55, inner)
    c.circle(m, m, r * 0.3, (255, 250, 220))
    return c.image()


def smoke_puff(r, col=(90, 84, 80, 200)):
    c = Canvas(int(r * 3), int(r * 3))
    for dx, dy, rr in ((0, 0, 1.0), (-0.6, 0.3, 0.7), (0.6, 0.2, 0.75), (0.1, -0.5, 0.7)):
        c.circle(r * 1.5 + dx * r, r * 1.5 + dy * r, r * rr, col)
    return c.image()


def add_explosion(s):
    a = s.armature("Sprites/SFX/Explosion")
    flash = s.region("SFX/Explosion/Flash", blast_img(30, (255, 200, 60), (240, 110, 30, 230)))
    smoke = s.region("SFX/Explosion/Smoke", smoke_puff(16))
    spark = s.region("SFX/Explosion/Spark", blast_img(6, (255, 240, 120), (255, 160, 40)))
    a.bone("Smoke", y=-16, z=1, displays=[smoke])
    a.bone("Flash", y=-18, z=2, displays=[flash])
    for i, ang in enumerate((20, 100, 160, 230, 300)):
        a.bone("Spark%d" % i, y=-18, z=3, displays=[spark])
    show = {"Flash": [Key(0, sx=0.2, sy=0.2, alpha=1, ease=1), Key(5, sx=1.2, sy=1.2, alpha=1), Key(12, sx=1.4, sy=1.4, alpha=0)],
            "Smoke": [Key(0, sx=0.3, sy=0.3, alpha=0), Key(4, sx=1.0, sy=1.0, alpha=0.9, ease=1),
                      Key(16, dy=-14, sx=1.5, sy=1.5, alpha=0)]}
    for i, ang in enumerate((20, 100, 160, 230, 300)):
        dx, dy = math.cos(math.radians(ang)) * 30, math.sin(math.radians(ang)) * 24
        show["Spark%d" % i] = [Key(0, sx=0.5, sy=0.5, ease=1), Key(10, dx=dx, dy=dy, sx=0.8, sy=0.8, alpha=0)]
    a.movement("show", 16, tracks=show)
    a.movement("idle", 8, loop=True, tracks={"Smoke": [Key(0, alpha=0)], "Flash": [Key(0, alpha=0)],
                                              **{"Spark%d" % i: [Key(0, alpha=0)] for i in range(5)}})
    a.movement("hide", 4, tracks={"Smoke": [Key(0, alpha=0), Key(3, alpha=0)], "Flash": [Key(0, alpha=0), Key(3, alpha=0)],
                                  **{"Spark%d" % i: [Key(0, alpha=0), Key(3, alpha=0)] for i in range(5)}})


def build_world():
    sets = []
    b = SkeletonSet("buildings", "buildings_output")
    add_buildings(b)
    sets.append(b)
    u = SkeletonSet("upperTerrain", "upperTerrain_output")
    add_upper_terrain(u)
    sets.append(u)
    x = SkeletonSet("sfx", "sfx_output")
    add_explosion(x)
    sets.append(x)
    return sets
