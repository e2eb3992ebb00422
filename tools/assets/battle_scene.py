"""A sample battlefield drawn from the shipped tile sets and skeleton sets, to review how they read
together: terrain, roads, a river, forest and hills, a city, units of two owners with health panels,
range overlays and a path."""
import os
import sys

from PIL import Image

import contact_sheet as cs
from common import out_path

TW, TH, STEP = 84, 60, 46


def cell_xy(c, r):
    return c * TW + (TW // 2 if r % 2 else 0) + TW / 2, r * STEP + TH / 2


def main(path):
    import preview_map as pm
    w, h = 10, 10
    ground = [[0 if (c + r) % 3 else 17 for c in range(w)] for r in range(h)]
    for r in range(h):
        ground[r][0] = 13
        ground[r][w - 1] = 13
    for c in range(w):
        ground[0][c] = 14
        ground[h - 1][c] = 15
    for c in range(5, 9):
        ground[1][c] = 36 + c % 3
        ground[2][c] = 36 + (c + 1) % 3
    for c in range(1, 4):
        ground[8][c] = 32
        ground[7][c] = 29
    ground[5][7] = 26
    ground[6][7] = 27
    upper = [[None] * w for _ in range(h)]
    forest = [(3, 2), (3, 3), (4, 2), (2, 5)]
    hills = [(6, 6), (7, 6)]
    mount = [(2, 6), (1, 7)]
    snowf = [(2, 7)]
    for r, c in forest:
        upper[r][c] = 43
    for r, c in hills:
        upper[r][c] = 46
    for r, c in mount:
        upper[r][c] = 49
    for r, c in snowf:
        upper[r][c] = 52
    obst = [[None] * w for _ in range(h)]
    for c in range(1, 9):
        obst[4][c] = 0
    obst[4][5] = 24
    for r in range(1, 4):
        obst[r][5] = 13 if r % 2 else 13
    dep = [[None] * w for _ in range(h)]
    for r, c in ((6, 1), (6, 2), (5, 1)):
        dep[r][c] = 0
    tmp = "/tmp/_battle_tiles.png"
    pm.render([ground, upper, obst, dep], w, h, tmp)
    img = Image.open(tmp).convert("RGBA")
    maps = Image.open(out_path("screens", "textures", "maps.png")).convert("RGBA")
    import xml.etree.ElementTree as ET
    regs = {r.get("name"): tuple(int(r.get(k)) for k in ("x", "y", "width", "height"))
            for r in ET.parse(out_path("screens", "textures", "maps.xml")).getroot()}

    def hexo(style, c, r, f=1.0):
        x, y, ww, hh = regs["hexagons/" + style]
        hx = maps.crop((x, y, x + ww, y + hh))
        s = 0.387 * f
        hx = hx.resize((int(ww * s), int(hh * s)), Image.LANCZOS)
        px, py = cell_xy(c, r)
        img.alpha_composite(hx, (int(px - hx.width / 2), int(py - hx.height / 2)))

    for c, r in ((3, 5), (4, 5), (4, 6), (3, 6), (5, 5), (2, 4)):
        hexo("STYLE_MOVEMENT_RANGE", c, r)
    hexo("STYLE_SELECTED_UNIT", 4, 5)
    hexo("STYLE_ATTACK_RANGE", 6, 4)
    hexo("STYLE_ATTACK", 6, 3)
    sets = {n: cs.SkelSet(n) for n in ("upperTerrain", "buildings", "tactic-ui")}
    red = cs.SkelSet("units", "red")
    blue = cs.SkelSet("units", "blue")
    elements = []
    for cells, variant in ((forest, "Forest"), (hills, "Hills"), (mount, "Mountain"), (snowf, "SnowForest")):
        for r, c in cells:
            x, y = cell_xy(c, r)
            elements.append((y - 2, 0, "upperTerrain", "Sprites/Terrain/%s/Background" % variant, None, x, y - 2, 1))
            elements.append((y + 2, 0, "upperTerrain", "Sprites/Terrain/%s/Foreground" % variant, None, x, y + 2, 1))
    x, y = cell_xy(6, 2)
    elements.append((y - 1, 0, "buildings", "Sprites/Buildings/City", "blue", x, y - 1, 1))
    x, y = cell_xy(2, 3)
    elements.append((y - 1, 0, "buildings", "Sprites/Buildings/Factory", "red", x, y - 1, 1))
    army = [("Units/Soldier", 4, 5, red, 1), ("Units/Archer", 3, 6, red, 1), ("Units/Ogre", 2, 5, red, 1),
            ("Units/Balista", 1, 4, red, 1), ("Units/Paladin", 5, 6, red, 1),
            ("Units/Viking", 6, 3, blue, -1), ("Units/Lichking", 7, 5, blue, -1), ("Units/KingViking", 7, 3, blue, -1),
            ("Units/IceGiant", 8, 4, blue, -1), ("Units/Enchantress", 6, 5, blue, -1), ("Units/Kraken", 2, 8, blue, -1)]
    for name, c, r, sset, face in army:
        x, y = cell_xy(c, r)
        elements.append((y, 1, sset, name, "idle" if face == 1 else "inactive", x, y, face))
    elements.sort(key=lambda e: (e[0], e[1]))
    for _, _, sname, arm, mov, x, y, face in elements:
        sset = sets[sname] if isinstance(sname, str) else sname
        if sset.folder == "units":
            panel = "Sprites/UI/HealthPanelLeft" if face == 1 else "Sprites/UI/HealthPanelRight"
            hp = sset.arms[arm]["bones"]["HealthPanel"]["bind"]
            sets["tactic-ui"].draw(img, panel, "10" if face == 1 else "7", 0, (1, 0, 0, 1, x + hp["x"] * face, y + hp["y"]))
        sset.draw(img, arm, mov, 0.2, (face, 0, 0, 1, x, y))
    # a path with arrows
    for (c, r, d) in ((4, 5, "NE"), (4, 4, "E"), (5, 4, "End")):
        x, y = cell_xy(c, r)
        layer = Image.new("RGBA", img.size)
        sets["tactic-ui"].draw(layer, "Sprites/UI/Path/Step", d, 0, (1, 0, 0, 1, x, y))
        a = layer.getchannel("A").point(lambda v: v // 2)
        layer.putalpha(a)
        img.alpha_composite(layer)
    img.convert("RGB").save(path)
    print("wrote", path)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "contact_sheets", "battle.png"))
