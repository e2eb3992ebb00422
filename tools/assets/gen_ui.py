"""Interface atlases screens/textures/ui and screens/textures/maps."""
import json
import math
import os

import numpy as np
from PIL import Image, ImageFont

import icons
from common import ASSETS, PAL, Canvas, out_path, shade, write_atlas

SERIF_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"
HERE = os.path.dirname(os.path.abspath(__file__))
INK = PAL["ink"]


def solid(w, h, color):
    return Image.new("RGBA", (w, h), color)


def wood_frame(w, h, inner=PAL["parchment"], border=14, radius=18):
    """A dialog frame: dark wood rim with gold trim around a parchment field."""
    c = Canvas(w, h)
    c.rect((1, 1, w - 1, h - 1), PAL["wood_dark"], INK, 2.5, radius=radius)
    c.rect((4, 4, w - 4, h - 4), PAL["wood"], None, radius=radius - 3)
    c.rect((7, 7, w - 7, h - 7), PAL["wood_light"], None, radius=radius - 5)
    c.rect((9, 9, w - 9, h - 9), PAL["wood"], None, radius=radius - 6)
    c.rect((border - 3, border - 3, w - border + 3, h - border + 3), PAL["gold"], PAL["gold_dark"], 1.5,
           radius=max(2, radius - 9))
    c.rect((border, border, w - border, h - border), inner, shade(inner, 0.7), 1.5, radius=max(2, radius - 11))
    img = c.image()
    # parchment grain so the field does not look flat
    a = np.array(img).astype(np.int16)
    rng = np.random.default_rng(7)
    noise = rng.normal(0, 5, (h, w, 1)).astype(np.int16)
    mask = np.zeros((h, w, 1), dtype=bool)
    mask[border + 2:h - border - 2, border + 2:w - border - 2] = True
    a[..., :3] = np.where(mask, np.clip(a[..., :3] + noise, 0, 255), a[..., :3])
    # gold rivets in the corners
    out = Image.fromarray(a.astype(np.uint8), "RGBA")
    rv = Canvas(w, h)
    for x, y in ((border - 2, border - 2), (w - border + 2, border - 2), (border - 2, h - border + 2),
                 (w - border + 2, h - border + 2)):
        rv.circle(x, y, 5, PAL["gold"], INK, 1.5)
        rv.circle(x - 1.5, y - 1.5, 1.6, shade(PAL["gold"], 1.5))
    out.alpha_composite(rv.image())
    return out


def button(w, h, base, pressed=False):
    c = Canvas(w, h)
    r = h * 0.32
    top = shade(base, 0.85) if pressed else base
    c.rect((1, 3, w - 1, h - 1), shade(base, 0.35), None, radius=r)
    y0 = 3 if pressed else 1
    c.rect((1, y0, w - 1, h - 4 + (2 if pressed else 0)), shade(top, 0.6), INK, 2.5, radius=r)
    c.rect((4, y0 + 3, w - 4, h - 8 + (2 if pressed else 0)), top, None, radius=r - 2)
    if not pressed:
        c.rect((8, y0 + 5, w - 8, y0 + 5 + (h - 14) * 0.4), shade(top, 1.25), None, radius=r - 4)
    return c.image()


def round_button(d, base, pressed=False):
    c = Canvas(d, d)
    off = 2 if pressed else 0
    top = shade(base, 0.85) if pressed else base
    c.circle(d / 2, d / 2 + 2, d / 2 - 2, shade(base, 0.35))
    c.circle(d / 2, d / 2 + off, d / 2 - 3, shade(top, 0.55), INK, 2.5)
    c.circle(d / 2, d / 2 + off, d / 2 - 7, top, PAL["gold"], 2)
    if not pressed:
        c.ellipse((d * 0.28, d * 0.16, d * 0.72, d * 0.42), shade(top, 1.3))
    return c.image()


def icon(name, size=64):
    c = Canvas(64, 64, ss=max(4, 256 // 64))
    icons.ICONS[name](c)
    img = c.image()
    return img if size == 64 else img.resize((size, size), Image.LANCZOS)


def title(text, w=360, h=84, ribbon=PAL["red"]):
    """A ribbon banner with a gold title."""
    c = Canvas(w, h)
    m = 26
    for sx in (1, -1):
        x0 = 0 if sx == 1 else w
        c.poly([(x0, 22), (x0 + sx * (m + 18), 22), (x0 + sx * (m + 18), h - 10), (x0, h - 10),
                (x0 + sx * 14, (22 + h - 10) / 2)], shade(ribbon, 0.6), INK, 2.5)
    c.rect((m, 10, w - m, h - 18), ribbon, INK, 2.5, radius=4)
    c.rect((m + 4, 14, w - m - 4, 20), shade(ribbon, 1.3), None)
    size = 40
    font = ImageFont.truetype(SERIF_BOLD, size * c.ss)
    while font.getlength(text) > (w - 2 * m - 20) * c.ss and size > 14:
        size -= 2
        font = ImageFont.truetype(SERIF_BOLD, size * c.ss)
    c.d.text((w / 2 * c.ss, (h - 8) / 2 * c.ss), text, font=font, anchor="mm", fill=PAL["gold"] + (255,),
             stroke_width=3 * c.ss, stroke_fill=INK + (255,))
    return c.image()


def nine_dark(w, h, alpha=200):
    c = Canvas(w, h)
    c.rect((1, 1, w - 1, h - 1), (24, 20, 18, alpha), PAL["gold_dark"] + (255,), 2, radius=10)
    c.rect((5, 5, w - 5, h - 5), (40, 32, 26, alpha), None, radius=7)
    return c.image()


def bar(w, h):
    c = Canvas(w, h)
    c.rect((0, 6, w, h), PAL["wood_dark"], INK, 2)
    c.rect((0, 10, w, h), PAL["wood"], None)
    c.line([(0, 8), (w, 8)], PAL["gold"], 3)
    for x in range(20, w, 60):
        c.circle(x, 20, 3, PAL["gold"], INK, 1)
    return c.image()


def loading_screen(w=800, h=480):
    """Dusk over hills with a castle on a crag and the game's name."""
    y = np.linspace(0, 1, h)[:, None]
    sky_top = np.array([40, 38, 78])
    sky_low = np.array([236, 152, 92])
    sky = sky_top * (1 - y) + sky_low * y
    img = np.repeat(sky[:, None, :], w, axis=1).reshape(h, w, 3)
    img = Image.fromarray(img.astype(np.uint8), "RGB").convert("RGBA")
    c = Canvas(w, h, ss=2)
    c.circle(610, 300, 70, (255, 214, 140, 200))
    rng = np.random.default_rng(3)

    def ridge(base, amp, col, seed):
        r = np.random.default_rng(seed)
        xs = np.linspace(0, w, 40)
        ys = base + np.cumsum(r.normal(0, amp, 40))
        ys = ys - (ys.mean() - base)
        pts = [(0, h)] + list(zip(xs, ys)) + [(w, h)]
        c.poly(pts, col)

    ridge(330, 9, (96, 72, 96), 1)
    ridge(370, 7, (70, 56, 70), 2)
    # crag with castle
    c.poly([(150, 480), (190, 300), (230, 270), (300, 262), (350, 300), (390, 480)], (46, 38, 48))
    for x0, wd, ht in ((215, 30, 95), (250, 60, 60), (305, 26, 110)):
        top = 270 - ht
        c.rect((x0, top, x0 + wd, 275), (38, 30, 40))
        for k in range(int(wd // 10)):
            c.rect((x0 + k * 10, top - 8, x0 + k * 10 + 6, top), (38, 30, 40))
    for x, yy in ((228, 210), (318, 190), (272, 235)):
        c.rect((x, yy, x + 5, yy + 9), (255, 200, 110))
    c.line([(318, 160), (318, 120)], (38, 30, 40), 3)
    c.poly([(319, 120), (345, 128), (319, 136)], PAL["red"])
    ridge(420, 5, (42, 44, 40), 4)
    for i in range(40):
        x = rng.uniform(0, w)
        yy = rng.uniform(0, 140)
        c.circle(x, yy, rng.uniform(0.6, 1.4), (255, 255, 230, int(rng.uniform(90, 220))))
    img.alpha_composite(c.image())
    t = Canvas(w, h, ss=2)
    font = ImageFont.truetype(SERIF_BOLD, 84 * t.ss)
    t.d.text((w / 2 * t.ss, 110 * t.ss), "Tarnovel", font=font, anchor="mm", fill=PAL["gold"] + (255,),
             stroke_width=5 * t.ss, stroke_fill=INK + (255,))
    img.alpha_composite(t.image())
    return img


def button_tray(w, h):
    """The lower HUD tray the turn buttons sit in: dark wood, gold trim, rounded top corners."""
    c = Canvas(w, h)
    r = 22
    c.rect((1, 1, w + r, h + r), PAL["wood_dark"], INK, 2.5, radius=r)
    c.rect((5, 5, w + r, h + r), PAL["wood"], None, radius=r - 4)
    c.rect((9, 9, w + r, h + r), shade(PAL["wood"], 0.8), None, radius=r - 7)
    c.line([(14, 5.5), (w - 1, 5.5)], PAL["gold"], 2)
    for x in range(30, w - 10, 70):
        c.circle(x, h - 9, 2.6, PAL["gold"], INK, 1)
    return c.image()


def side_panel(w, h):
    """A dark translucent side panel with a gold rim and a wooden title strip."""
    c = Canvas(w, h)
    c.rect((1, 1, w - 1, h - 1), (24, 20, 18, 215), PAL["gold_dark"] + (255,), 2.5, radius=12)
    c.rect((6, 6, w - 6, 40), PAL["wood"], PAL["gold_dark"], 1.5, radius=8)
    c.line([(14, 48), (w - 14, 48)], PAL["gold_dark"], 1.5)
    return c.image()


def badge(d, base):
    c = Canvas(d, d)
    c.circle(d / 2, d / 2 + 1, d / 2 - 1, shade(base, 0.4))
    c.circle(d / 2, d / 2, d / 2 - 2, base, PAL["gold"], 2.5)
    c.ellipse((d * 0.3, d * 0.18, d * 0.7, d * 0.4), shade(base, 1.35))
    return c.image()


def list_item(w, h, selected=False):
    c = Canvas(w, h)
    base = PAL["gold"] if selected else PAL["parchment_dark"]
    c.rect((1, 1, w - 1, h - 1), shade(base, 0.75), INK, 2, radius=8)
    c.rect((4, 4, w - 4, h - 4), base, None, radius=6)
    return c.image()


def tooltip(w, h):
    c = Canvas(w, h)
    c.rect((2, 2, w - 1, h - 1), (0, 0, 0, 90), None, radius=12)
    c.rect((0, 0, w - 3, h - 3), PAL["parchment"], PAL["wood_dark"], 3, radius=12)
    c.rect((6, 6, w - 9, 34), PAL["wood"], None, radius=8)
    return c.image()


def label_bg(w, h):
    c = Canvas(w, h)
    c.rect((0, 0, w, h), (20, 16, 12, 150), None, radius=h / 2)
    return c.image()


def gateway_plate(w, h):
    """Name plate hung under a gateway: dark glass with an icy rim; the view cuts it 3 x 3."""
    c = Canvas(w, h)
    c.rect((1, 2, w - 1, h - 1), (0, 0, 0, 90), None, radius=9)
    c.rect((0, 0, w - 2, h - 3), (24, 38, 66, 225), (156, 214, 255), 2, radius=9)
    c.rect((4, 3, w - 6, h / 2 - 2), (255, 255, 255, 30), None, radius=6)
    return c.image()


def ui_items():
    items = []
    add = lambda n, im: items.append((n, im))
    add("loadingScreen", loading_screen())
    add("blackBackground", solid(16, 16, (0, 0, 0, 170)))
    add("opaqueBlackBackground", solid(16, 16, (0, 0, 0, 255)))
    add("grey50Percent", solid(16, 16, (40, 40, 40, 128)))
    add("whitePixel", solid(16, 16, (255, 255, 255, 255)))
    add("window_general", wood_frame(440, 330))
    add("window_small", wood_frame(300, 200))
    add("EN/Difficulty", title("Difficulty"))
    add("EN/Victory", title("Victory!", ribbon=(60, 130, 60)))
    add("EN/Defeat", title("Defeat", ribbon=(110, 40, 40)))
    add("EN/DeployUnit", title("Deploy Unit", ribbon=PAL["blue"]))
    add("EN/Objectives", title("Objectives", ribbon=PAL["wood"]))
    add("levelUp_button", button(240, 58, (70, 130, 60)))
    add("levelUp_button_down", button(240, 58, (70, 130, 60), pressed=True))
    add("levelUp_button_disabled", button(240, 58, (120, 120, 116)))
    add("red_button", button(240, 58, (170, 56, 44)))
    add("red_button_down", button(240, 58, (170, 56, 44), pressed=True))
    add("big_round_button", round_button(96, (70, 130, 60)))
    add("big_round_button_down", round_button(96, (70, 130, 60), pressed=True))
    add("round_button", round_button(72, PAL["wood"]))
    add("round_button_down", round_button(72, PAL["wood"], pressed=True))
    add("round_button_disabled", round_button(72, (110, 106, 100)))
    add("small_round_button", round_button(44, PAL["wood"]))
    add("small_round_button_down", round_button(44, PAL["wood"], pressed=True))
    add("fixed_dark_list_container", nine_dark(64, 64))
    add("light_list_container", list_item(64, 64))
    add("list_item", list_item(200, 64))
    add("list_item_selected", list_item(200, 64, selected=True))
    add("bottom_bar", bar(800, 90))
    add("top_text_panel", nine_dark(400, 60))
    add("hud_button_tray", button_tray(300, 86))
    add("hud_side_panel", side_panel(200, 210))
    add("hud_badge", badge(30, PAL["red"]))
    add("text_panel", wood_frame(600, 110, border=12, radius=14))
    add("tooltip_background", tooltip(300, 150))
    add("province_label_background", label_bg(160, 24))
    add("gateway_plate", gateway_plate(48, 28))
    for name in icons.ICONS:
        add("iconsNew/" + name, icon(name))
    return items


HEX_W, HEX_H = 84, 60  # the map's cell; hexagon pictures are drawn at 0.387 of their size


def hexagon(fill, border=None, bw=6.0, glow=False):
    s = 1 / 0.387
    w, h = int(round(HEX_W * s)), int(round(HEX_H * s))
    c = Canvas(w, h, ss=2)
    m = bw / 2 + 1
    pts = [(w / 2, m), (w - m, h * 14 / 60), (w - m, h * 46 / 60), (w / 2, h - m), (m, h * 46 / 60),
           (m, h * 14 / 60)]
    if fill is not None:
        c.poly(pts, fill)
    if glow and fill is not None:
        inner = [((x - w / 2) * 0.72 + w / 2, (y - h / 2) * 0.72 + h / 2) for x, y in pts]
        c.poly(inner, fill[:3] + (max(0, fill[3] - 50),))
    if border is not None:
        c.line(pts + [pts[0]], border, bw)
    return c.image()


HEX_STYLES = {
    "STYLE_NONE": (None, None),
    "STYLE_RED_BORDER": (None, (220, 40, 30, 255)),
    "STYLE_RED_BORDER_2": (None, (240, 60, 40, 255)),
    "STYLE_BLUE_BORDER": (None, (60, 120, 240, 255)),
    "STYLE_MOVEMENT_RANGE": ((90, 170, 255, 110), (200, 230, 255, 200)),
    "STYLE_ATTACK": ((230, 50, 40, 150), (255, 210, 120, 255)),
    "STYLE_ATTACK_RANGE": ((240, 110, 40, 90), (255, 150, 90, 170)),
    "STYLE_SELECTED_UNIT": ((255, 220, 80, 120), (255, 240, 150, 255)),
    "STYLE_DEFENSE_BONUS": ((70, 110, 230, 130), (170, 200, 255, 255)),
    "STYLE_ATTACK_BONUS": ((80, 200, 70, 130), (190, 255, 160, 255)),
    "STYLE_NO_BONUS": ((150, 150, 150, 110), (220, 220, 220, 200)),
    "STYLE_OVER_TILE": ((255, 255, 255, 60), (255, 255, 255, 160)),
    "STYLE_RED_BORDERLESS": ((220, 40, 30, 110), None),
}


def resource_ids():
    """Icon looks by strategic resource id; ids of the scenario tables without a look get a gem of
    their own colour."""
    with open(os.path.join(HERE, "data", "resources.json"), encoding="utf-8") as f:
        specs = json.load(f)
    import csv
    import zlib
    folder = os.path.join(ASSETS, "config", "Scenarios")
    if os.path.isdir(folder):
        for sid in sorted(os.listdir(folder)):
            path = os.path.join(folder, sid, "Idle Strategic Resources.csv")
            if not os.path.exists(path):
                continue
            with open(path, encoding="utf-8", newline="") as f:
                for row in csv.DictReader(f):
                    h = zlib.crc32(row["ID"].encode())
                    specs.setdefault(row["ID"], {"shape": "gem", "color": [80 + h % 150, 80 + (h >> 8) % 150,
                                                                            80 + (h >> 16) % 150]})
    return specs


def resource_icon(rid, desc, size, disabled=False):
    c = Canvas(64, 64, ss=4)
    kind = desc.get("shape", "gem")
    col = tuple(desc.get("color", (180, 180, 180)))
    if disabled:
        g = int(sum(col) / 3 * 0.6)
        col = (g, g, g)
    c.circle(32, 32, 29, shade(col, 0.45), INK, 2.5)
    c.circle(32, 32, 25, shade(col, 0.75))
    draw_resource_shape(c, kind, col)
    img = c.image()
    return img.resize((size, size), Image.LANCZOS)


def draw_resource_shape(c, kind, col):
    lite = shade(col, 1.35)
    if kind == "rock":
        c.poly([(14, 44), (20, 24), (34, 16), (48, 24), (52, 42), (40, 50), (22, 50)], lite, INK, 2.5)
        c.line([(24, 30), (34, 36), (44, 30)], shade(col, 0.6), 2)
    elif kind == "wood":
        for y in (24, 38):
            c.rect((12, y - 6, 52, y + 6), lite, INK, 2, radius=6)
            c.circle(48, y, 5, shade(lite, 1.2), INK, 1.5)
    elif kind == "sword":
        icons.sword(c)
    elif kind == "gem":
        c.poly([(20, 24), (26, 16), (38, 16), (44, 24), (32, 50)], lite, INK, 2.5)
        c.line([(20, 24), (44, 24)], INK, 1.5)
    elif kind == "faith":
        c.rect((28, 12, 36, 52), lite, INK, 2)
        c.rect((18, 22, 46, 30), lite, INK, 2)
    elif kind == "bone":
        c.line([(18, 46), (46, 18)], INK, 9)
        c.line([(18, 46), (46, 18)], (240, 234, 214), 5)
        for x, y in ((16, 42), (22, 48), (42, 16), (48, 22)):
            c.circle(x, y, 5, (240, 234, 214), INK, 1.5)
    elif kind == "book":
        c.rect((14, 16, 50, 48), lite, INK, 2.5, radius=3)
        c.line([(32, 16), (32, 48)], INK, 2)
    elif kind == "crown":
        c.poly([(14, 44), (14, 22), (24, 32), (32, 16), (40, 32), (50, 22), (50, 44)], lite, INK, 2.5)
    elif kind == "gold":
        icons.coin(c)
    elif kind == "ice":
        for a in range(3):
            ang = a * math.pi / 3
            dx, dy = 18 * math.cos(ang), 18 * math.sin(ang)
            c.line([(32 - dx, 32 - dy), (32 + dx, 32 + dy)], INK, 6)
            c.line([(32 - dx, 32 - dy), (32 + dx, 32 + dy)], lite, 3)
    elif kind == "rune":
        c.rect((18, 14, 46, 50), lite, INK, 2.5, radius=6)
        c.line([(26, 22), (38, 32), (26, 42)], INK, 3)
        c.line([(38, 22), (38, 42)], INK, 3)
    elif kind == "horse":
        c.poly([(16, 50), (22, 30), (34, 16), (46, 20), (48, 30), (40, 28), (34, 36), (38, 50)], lite, INK, 2.5)
    elif kind == "water":
        c.poly([(32, 12), (44, 32), (44, 40), (38, 48), (26, 48), (20, 40), (20, 32)], lite, INK, 2.5)
        c.line([(26, 36), (28, 42)], (255, 255, 255), 2)
    elif kind == "mana":
        c.circle(32, 32, 13, lite, INK, 2.5)
        c.circle(28, 28, 4, (255, 255, 255))
        for a in range(4):
            ang = a * math.pi / 2 + 0.4
            c.line([(32 + 16 * math.cos(ang), 32 + 16 * math.sin(ang)), (32 + 21 * math.cos(ang), 32 + 21 * math.sin(ang))],
                   (255, 255, 255), 2)
    elif kind == "ingot":
        c.poly([(12, 44), (18, 28), (46, 28), (52, 44)], lite, INK, 2.5)
        c.line([(20, 32), (44, 32)], shade(col, 1.6), 2)
    elif kind == "fur":
        c.poly([(14, 18), (24, 14), (32, 18), (40, 14), (50, 18), (46, 34), (50, 48), (32, 44), (14, 48), (18, 34)], lite, INK, 2.5)
        c.line([(24, 26), (40, 26)], shade(col, 0.7), 1.5)
    elif kind == "mug":
        c.rect((16, 18, 40, 50), lite, INK, 2.5, radius=3)
        c.ellipse((40, 24, 52, 42), None, INK, 3)
        c.rect((16, 14, 40, 22), (250, 246, 230), INK, 2, radius=3)
    elif kind == "fish":
        c.poly([(12, 32), (24, 22), (42, 24), (52, 16), (52, 48), (42, 40), (24, 42)], lite, INK, 2.5)
    else:
        c.circle(32, 32, 12, lite, INK, 2.5)


def maps_items():
    items = []
    for name, (fill, border) in HEX_STYLES.items():
        glow = fill is not None and border is not None
        bw = 10.0 if name == "STYLE_RED_BORDER_2" else 6.0
        items.append(("hexagons/" + name, hexagon(fill, border, bw=bw, glow=glow)))
    for rid, desc in resource_ids().items():
        low = rid.lower()
        for folder, size, dis in (("small", 24, False), ("small_disabled", 24, True), ("half", 32, False),
                                  ("normal", 48, False), ("big", 64, False)):
            items.append(("strategicResources/%s/%s" % (folder, low), resource_icon(rid, desc, size, dis)))
    return items


FACTIONS = {  # crest colours and emblem of each faction's "ICON" picture
    "kingdom": ((44, 94, 210), "crown"), "jarls": ((150, 60, 40), "rune"), "frost_giants": ((120, 180, 230), "ice"),
    "rebels": ((60, 58, 60), "sword"), "outlaws": ((70, 120, 60), "horse"), "iron_horde": ((170, 40, 36), "ingot"),
    "serpent_court": ((200, 160, 40), "gem"),
}


def faction_crests():
    for name, (colour, emblem) in FACTIONS.items():
        c = Canvas(64, 64)
        c.poly([(8, 6), (56, 6), (56, 30), (32, 60), (8, 30)], colour, INK, 3)
        c.poly([(12, 10), (52, 10), (52, 29), (32, 54), (12, 29)], shade(colour, 1.2))
        draw_resource_shape(c, emblem, shade(colour, 0.8))
        c.image().save(out_path("ui", "img", "factions", name + ".png"), optimize=True)
    Image.new("RGBA", (4, 4), (0, 0, 0, 0)).save(out_path("ui", "img", "null.png"))


def main():
    faction_crests()
    d = out_path("screens", "textures", "x")
    d = os.path.dirname(d)
    write_atlas("ui", ui_items(), os.path.join(d, "ui.png"), os.path.join(d, "ui.xml"))
    write_atlas("maps", maps_items(), os.path.join(d, "maps.png"), os.path.join(d, "maps.xml"))


if __name__ == "__main__":
    main()
