"""Campaign map armatures (set MAIN): one map per scenario with its provinces' castles, buttons, anchors,
arrows to each neighbour and gateways, over a painted background."""
import csv
import io
import json
import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from common import COLOR_NAMES, OWNER_COLORS, PAL, ROOT, Canvas, out_path, shade
from skel import Key, SkeletonSet

HERE = os.path.dirname(os.path.abspath(__file__))
INK = PAL["ink"]
W, H = 800, 480
ARROW_LEN = 100.0


def load_maps():
    with open(os.path.join(HERE, "data", "maps.json"), encoding="utf-8") as f:
        data = json.load(f)
    data.pop("_comment", None)
    # the scenario tables, when the repository holds them, decide neighbours and gateways
    for sid, m in data.items():
        path = os.path.join(ROOT, "assets", "config", "Scenarios", sid, "Provinces.csv")
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8", newline="") as f:
            rows = list(csv.DictReader(f))
        for r in rows:
            p = m["provinces"].setdefault(r["ID"], {"at": [400, 240]})
            p["links"] = [x for x in r["CONNECTS_TO"].split(",") if x]
            if r.get("GATEWAY_TO"):
                p["gateway"] = r["GATEWAY_TO"]
                p.setdefault("gateway_at", [64, 16])
    return data


# ------------------------------------------------------------------ background
def noise(seed, scale, w=W, h=H):
    r = np.random.default_rng(seed)
    out = np.zeros((h, w))
    amp, tot = 1.0, 0.0
    for o in range(4):
        s = scale / (2 ** o)
        gw, gh = int(w / s) + 3, int(h / s) + 3
        g = r.random((gh, gw))
        img = Image.fromarray((g * 255).astype(np.uint8)).resize((int(gw * s), int(gh * s)), Image.BICUBIC)
        out += np.array(img).astype(float)[:h, :w] / 255.0 * amp
        tot += amp
        amp *= 0.5
    return out / tot


def background(m):
    snow = m["palette"] == "snow"
    provs = m["provinces"]
    pts = np.array([p["at"] for p in provs.values()], float)
    yy, xx = np.mgrid[0:H, 0:W]
    # land: within reach of some castle, with a noisy coast
    d = np.full((H, W), 1e9)
    owner = np.zeros((H, W), int)
    for i, (px, py) in enumerate(pts):
        di = np.hypot(xx - px, (yy - py) * 1.15)
        closer = di < d
        owner[closer] = i
        d = np.minimum(d, di)
    n = noise(m["seed"], 90)
    land = d < 95 + 70 * (n - 0.5) * 2
    land = np.array(Image.fromarray((land * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(3))) > 128
    n2 = noise(m["seed"] + 1, 40)
    if snow:
        sea_c, shallow_c = np.array([40, 70, 110]), np.array([90, 130, 170])
        lo, hi = np.array([200, 210, 224]), np.array([246, 250, 255])
    else:
        sea_c, shallow_c = np.array([36, 82, 130]), np.array([70, 130, 170])
        lo, hi = np.array([96, 132, 62]), np.array([160, 176, 96])
    img = np.zeros((H, W, 3))
    dist_land = np.array(Image.fromarray((land * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(14))) / 255.0
    sea = sea_c * (1 - dist_land[..., None]) + shallow_c * dist_land[..., None]
    sea += (np.sin(xx * 0.05 + yy * 0.17 + n2 * 7)[..., None] > 0.975) * 16
    ground = lo * (1 - n2[..., None]) + hi * n2[..., None]
    img = np.where(land[..., None], ground, sea)
    # beach rim
    rim = land & (np.array(Image.fromarray((~land * 255).astype(np.uint8)).filter(ImageFilter.MaxFilter(7))) > 0)
    img[rim] = [214, 196, 140] if not snow else [180, 190, 204]
    out = Image.fromarray(img.clip(0, 255).astype(np.uint8), "RGB").convert("RGBA")
    c = Canvas(W, H, ss=2)
    r = np.random.default_rng(m["seed"] + 7)
    # scattered forests and hills, kept clear of the castles
    for _ in range(260):
        x, y = r.uniform(10, W - 10), r.uniform(10, H - 10)
        if not land[int(y), int(x)] or np.min(np.hypot(pts[:, 0] - x, pts[:, 1] - y)) < 42:
            continue
        kind = r.random()
        if kind < 0.55:
            col = (50, 104, 56) if not snow else (70, 110, 96)
            c.poly([(x - 5, y), (x, y - 12), (x + 5, y)], col, INK, 1)
            if snow:
                c.poly([(x - 2, y - 7), (x, y - 12), (x + 2, y - 7)], (240, 246, 250))
        elif kind < 0.75:
            col = (130, 120, 110) if not snow else (160, 170, 186)
            c.poly([(x - 10, y), (x, y - 14), (x + 10, y)], col, INK, 1.1)
            c.poly([(x - 3.5, y - 9), (x, y - 14), (x + 3.5, y - 9)], (250, 252, 255))
        else:
            col = (120, 150, 76) if not snow else (220, 226, 236)
            c.ellipse((x - 9, y - 6, x + 9, y + 3), col, shade(col, 0.7), 1)
    # province borders: where the nearest castle changes
    edge = np.zeros((H, W), bool)
    edge[:, 1:] |= owner[:, 1:] != owner[:, :-1]
    edge[1:, :] |= owner[1:, :] != owner[:-1, :]
    edge &= land
    out.alpha_composite(c.image())
    e = Image.fromarray((edge * 255).astype(np.uint8)).filter(ImageFilter.MaxFilter(3))
    dash = ((xx + yy) // 6 % 2 == 0)
    ea = (np.array(e) > 0) & dash
    a = np.array(out)
    a[ea] = [90, 60, 40, 255] if not snow else [80, 90, 120, 255]
    out = Image.fromarray(a, "RGBA")
    # roads along every link
    c = Canvas(W, H, ss=2)
    seen = set()
    for pid, p in provs.items():
        for q in p.get("links", []):
            if q not in provs or (q, pid) in seen:
                continue
            seen.add((pid, q))
            (x0, y0), (x1, y1) = p["at"], provs[q]["at"]
            mx, my = (x0 + x1) / 2 + (y1 - y0) * 0.08, (y0 + y1) / 2 - (x1 - x0) * 0.08
            pts2 = [((1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1, (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * y1)
                    for t in np.linspace(0, 1, 30)]
            c.line(pts2, (120, 90, 60, 150), 3)
    out.alpha_composite(c.image())
    # parchment frame
    v = np.hypot((xx - W / 2) / (W / 2), (yy - H / 2) / (H / 2))
    a = np.array(out).astype(float)
    a[..., :3] *= (1 - np.clip(v - 0.85, 0, 1) * 0.6)[..., None]
    return Image.fromarray(a.clip(0, 255).astype(np.uint8), "RGBA")


# ------------------------------------------------------------------ pieces
def castle_img(col):
    c = Canvas(52, 52)
    roof = col if col != OWNER_COLORS["neutral"] else (150, 140, 130)
    stone = (196, 186, 168)
    c.ellipse((6, 40, 46, 50), (0, 0, 0, 80))
    for x in (8, 34):
        c.rect((x, 20, x + 10, 46), shade(stone, 0.95), INK, 1.5)
        c.poly([(x - 2, 20), (x + 5, 9), (x + 12, 20)], roof, INK, 1.4)
    c.rect((15, 26, 37, 46), stone, INK, 1.5)
    for k in range(4):
        c.rect((15 + k * 6, 22, 19 + k * 6, 26), stone, INK, 1)
    c.rect((23, 34, 29, 46), (70, 48, 30), INK, 1.2)
    c.rect((22, 14, 30, 26), shade(stone, 1.05), INK, 1.4)
    c.poly([(20, 14), (26, 4), (32, 14)], roof, INK, 1.4)
    return c.image(), (26, 44)


def flag_img(col):
    c = Canvas(20, 18)
    c.line([(2, 1), (2, 17)], INK, 2)
    c.poly([(3, 2), (17, 4), (13, 7), (17, 11), (3, 11)], col, INK, 1.1)
    return c.image(), (2, 17)


def border_img():
    c = Canvas(70, 48)
    c.ellipse((3, 14, 67, 44), (255, 210, 80, 90), (255, 230, 120), 3)
    return c.image(), (35, 34)


def button_img(kind):
    c = Canvas(60, 30)
    if kind == "idle":
        c.ellipse((6, 8, 54, 26), (0, 0, 0, 0))
    elif kind == "over":
        c.ellipse((4, 6, 56, 28), (230, 50, 40, 80), (255, 80, 60), 3)
    else:
        c.ellipse((4, 6, 56, 28), (255, 255, 255, 110), (255, 255, 255), 3)
    return c.image()


def arrow_img():
    c = Canvas(int(ARROW_LEN) + 4, 24)
    L = ARROW_LEN
    pts = [(2, 8), (L - 16, 7), (L - 16, 2), (L + 2, 12), (L - 16, 22), (L - 16, 17), (2, 16)]
    c.poly(pts, (220, 50, 36, 235), INK, 2)
    c.line([(6, 10), (L - 20, 9.5)], (255, 140, 110), 1.6)
    return c.image(), (2, 12)


def gateway_img(snow):
    c = Canvas(44, 52)
    stone = (150, 150, 164) if snow else (150, 140, 120)
    c.ellipse((4, 42, 40, 50), (0, 0, 0, 70))
    c.rect((6, 10, 14, 46), stone, INK, 1.5)
    c.rect((30, 10, 38, 46), stone, INK, 1.5)
    c.rect((4, 6, 40, 14), shade(stone, 1.1), INK, 1.5)
    c.ellipse((13, 16, 31, 46), (120, 200, 255, 220), (200, 240, 255), 1.5)
    c.ellipse((17, 22, 27, 40), (220, 250, 255, 200))
    return c.image(), (22, 46)


def blank():
    return Image.new("RGBA", (2, 2), (0, 0, 0, 0))


def add_shared(s):
    """Pieces every map shares: castle, border, button, arrow, gateway, anchor."""
    s.region("Map/Anchor", blank(), (1, 1), do_trim=False)
    b = s.armature("Map/Border")
    b.bone("Glow", displays=[s.region("Map/Border/Glow", *border_img())])
    b.movement("off", 1, tracks={"Glow": [Key(0, dI=-1)]})
    b.movement("on", 24, loop=True, tracks={"Glow": [Key(0, alpha=0.6, ease=2), Key(12, alpha=1, sx=1.08, sy=1.08, ease=2)]})
    castles = [s.region("Map/Castle/" + n, *castle_img(OWNER_COLORS[n])) for n in COLOR_NAMES]
    flags = [s.region("Map/Flag/" + n, *flag_img(OWNER_COLORS[n])) for n in COLOR_NAMES]
    a = s.armature("Map/Castle")
    a.bone("Border", z=0, displays=[("arm", "Map/Border")])
    a.bone("Castle", z=1, displays=castles)
    a.bone("Flag", "Castle", x=0, y=-40, z=2, displays=flags)
    for i, n in enumerate(COLOR_NAMES):
        a.movement(n, 24, loop=True, tracks={"Border": [Key(0)], "Castle": [Key(0, dI=i)],
                                             "Flag": [Key(0, dI=i, ease=2), Key(12, dI=i, sx=0.82, drot=-3, ease=2)]})
    btn = s.armature("Map/ProvinceButton")
    btn.bone("Ring", displays=[s.region("Map/Button/" + k, button_img(k), (30, 17 - 30), do_trim=False)
                               for k in ("idle", "over", "click")])
    btn.movement("idle", 1, tracks={"Ring": [Key(0, dI=0)]})
    btn.movement("over", 20, loop=True, tracks={"Ring": [Key(0, dI=1, ease=2), Key(10, dI=1, sx=1.15, sy=1.15, ease=2)]})
    btn.movement("click", 8, tracks={"Ring": [Key(0, dI=2, sx=0.8, sy=0.8), Key(4, dI=2, sx=1.2, sy=1.2), Key(8, dI=2, alpha=0)]})
    ar = s.armature("Map/Arrow")
    ar.bone("Arrow", displays=[s.region("Map/Arrow/Arrow", *arrow_img())])
    ar.movement("start", 1, tracks={"Arrow": [Key(0, dI=-1)]})
    ar.movement("show", 8, tracks={"Arrow": [Key(0, sx=0.1, alpha=0, ease=1), Key(8, alpha=1)]})
    ar.movement("idle", 24, loop=True, tracks={"Arrow": [Key(0, alpha=1, ease=2), Key(12, alpha=0.65, ease=2)]})
    gt = s.armature("Map/GatewayText")
    gt.bone("Anchor", displays=["Map/Anchor"])
    gt.movement("idle", 1, tracks={"Anchor": [Key(0)]})
    for snow in (False, True):
        g = s.armature("Map/Gateway" + ("Snow" if snow else ""))
        g.bone("Castle", z=0, displays=[s.region("Map/Gateway/Portal" + ("Snow" if snow else ""), *gateway_img(snow))])
        g.bone("Text", x=0, y=6, z=1, displays=[("arm", "Map/GatewayText")])
        g.movement("idle", 36, loop=True, tracks={"Castle": [Key(0, ease=2), Key(18, sy=1.03, ease=2)], "Text": [Key(0)]})


def add_map(s, sid, m):
    provs = m["provinces"]
    bg = background(m)
    bg.convert("RGB").save(out_path("img", "backgrounds", sid.lower() + ".png"), optimize=True)
    main = s.armature(m["armature"])
    main.bone("Background", z=0, displays=[s.region("%s/Background" % m["armature"], bg, (W / 2, H / 2), do_trim=False)])
    pa_name = m["armature"] + "/Provinces"
    main.bone("Provinces", z=1, displays=[("arm", pa_name)])
    main.movement("idle", 1, tracks={"Background": [Key(0)], "Provinces": [Key(0)]})
    pa = s.armature(pa_name)
    snow = m["palette"] == "snow"
    for pid, p in provs.items():
        x, y = p["at"][0] - W / 2, p["at"][1] - H / 2
        arrows = "%s/%sArrows" % (m["armature"], pid)
        pa.bone(pid + "Arrows", x=x, y=y, z=1, displays=[("arm", arrows)])
        pa.bone(pid, x=x, y=y, z=3, displays=[("arm", "Map/Castle")])
        pa.bone(pid + "Button", x=x, y=y - 30, z=2, displays=[("arm", "Map/ProvinceButton")])
        pa.bone(pid + "Activity", x=x, y=y + 14, z=4, displays=["Map/Anchor"])
        pa.bone(pid + "Info", x=x, y=y + 30, z=4, displays=["Map/Anchor"])
        if p.get("gateway"):
            gx, gy = p.get("gateway_at", [64, 16])
            pa.bone(pid + "Gateway", x=x + gx, y=y + gy, z=3, displays=[("arm", "Map/Gateway" + ("Snow" if snow else ""))])
        arm = s.armature(arrows)
        for q in p.get("links", []):
            if q not in provs:
                continue
            qx, qy = provs[q]["at"][0] - W / 2, provs[q]["at"][1] - H / 2
            dx, dy = qx - x, qy - y
            dist = math.hypot(dx, dy)
            ux, uy = dx / dist, dy / dist
            start, end = 26, 26
            arm.bone(q, x=ux * start, y=uy * start - 10, rot=math.degrees(math.atan2(dy, dx)),
                     sx=max(0.2, (dist - start - end) / ARROW_LEN), sy=1.0, displays=[("arm", "Map/Arrow")])
        if arm.bones:
            # "start" reaches every arrow when the map is built: they all begin hidden. A name
            # of its own, so the provinces' "idle" leaves them alone.
            arm.movement("start", 1, tracks={b.name: [Key(0)] for b in arm.bones})
        else:
            arm.bone("None", displays=["Map/Anchor"])
    pa.movement("idle", 1, tracks={b.name: [Key(0)] for b in pa.bones})


def build_maps():
    s = SkeletonSet("MAIN", "MAIN_output")
    add_shared(s)
    for sid, m in load_maps().items():
        add_map(s, sid, m)
    s.write()
