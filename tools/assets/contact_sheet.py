"""Renders every armature of every skeleton set in each of its movements into PNG contact sheets.

It reads the shipped files themselves (skeleton.xml, texture.xml, texture.png), composes bones the way
the game's runtime does, and also checks the sets: every display names a region or an armature of the
same file, tracks name bones, and the names the game builds are present.

    contact_sheet.py [--out DIR] [--set units] [--colour red] [--frames 4]
"""
import argparse
import math
import os
import sys
import xml.etree.ElementTree as ET

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets")
SETS = ["ui", "tactic-ui", "sfx", "buildings", "upperTerrain", "MAIN", "units"]
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def num(el, attr, default):
    v = el.get(attr)
    if v is None:
        return default
    if v in ("", "NaN", "false", "null", "undefined"):
        return float("nan")
    try:
        return float(v)
    except ValueError:
        import re
        m = re.match(r"\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?", v)
        return float(m.group(0)) if m else float("nan")


def boolean(el, attr, default):
    v = el.get(attr)
    if v is None:
        return default
    return v not in ("", "0", "NaN", "false", "null", "undefined")


def pose(el):
    return {"x": num(el, "x", 0), "y": num(el, "y", 0), "kx": math.radians(num(el, "kX", 0)),
            "ky": math.radians(num(el, "kY", 0)), "sx": num(el, "cX", 1), "sy": num(el, "cY", 1),
            "px": num(el, "pX", 0), "py": num(el, "pY", 0), "z": int(num(el, "z", 0) or 0)}


def matrix(p):
    return (p["sx"] * math.cos(p["ky"]), p["sx"] * math.sin(p["ky"]), -p["sy"] * math.sin(p["kx"]),
            p["sy"] * math.cos(p["kx"]), p["x"], p["y"])


def mul(m, x, y):
    a, b, c, d, tx, ty = m
    return a * x + c * y + tx, b * x + d * y + ty


def compose(m1, m2):
    """m1 after m2."""
    a1, b1, c1, d1, x1, y1 = m1
    a2, b2, c2, d2, x2, y2 = m2
    return (a1 * a2 + c1 * b2, b1 * a2 + d1 * b2, a1 * c2 + c1 * d2, b1 * c2 + d1 * d2,
            a1 * x2 + c1 * y2 + x1, b1 * x2 + d1 * y2 + y1)


def invert(m):
    a, b, c, d, tx, ty = m
    det = a * d - b * c
    ia, ib, ic, id_ = d / det, -b / det, -c / det, a / det
    return (ia, ib, ic, id_, -(ia * tx + ic * ty), -(ib * tx + id_ * ty))


class SkelSet:
    def __init__(self, folder, colour=None):
        d = os.path.join(ASSETS, "img", folder + "_output")
        self.folder = folder
        self.errors = []
        self.root = ET.parse(os.path.join(d, "skeleton.xml")).getroot()
        self.name = self.root.get("name")
        self.fps = int(self.root.get("frameRate", "0"))
        if self.fps <= 0:
            self.errors.append("frame rate missing")
            self.fps = 24
        atl = ET.parse(os.path.join(d, "texture.xml")).getroot()
        png = os.path.join(d, "texture.png")
        if colour:
            alt = os.path.join(d, "texture_%s.png" % colour)
            if os.path.exists(alt):
                png = alt
        self.sheet = Image.open(png).convert("RGBA")
        if folder != "units" and atl.get("name") != self.name:
            self.errors.append("atlas name %s differs from skeleton name %s" % (atl.get("name"), self.name))
        self.regions = {}
        for r in atl:
            x, y, w, h = (int(float(r.get(k))) for k in ("x", "y", "width", "height"))
            if w <= 0 or h <= 0:
                self.errors.append("empty region " + r.get("name"))
            self.regions[r.get("name")] = self.sheet.crop((x, y, x + w, y + h))
        self.arms = {}
        for lst in self.root.findall("armatures"):
            for a in lst:
                self.arms[a.get("name")] = self.read_armature(a)
        for lst in self.root.findall("animations"):
            for an in lst:
                name = an.get("name")
                if name not in self.arms:
                    self.errors.append("animation without armature: %s" % name)
                    continue
                self.read_animation(self.arms[name], an)
        for aname, arm in self.arms.items():
            for b in arm["bones"].values():
                for dn, is_arm, _, _ in b["displays"]:
                    if is_arm and dn not in self.arms:
                        self.errors.append("%s/%s: nested armature %s missing" % (aname, b["name"], dn))
                    if not is_arm and dn not in self.regions:
                        self.errors.append("%s/%s: region %s missing" % (aname, b["name"], dn))

    def read_armature(self, el):
        els = {b.get("name"): b for b in el}
        bones = {}
        for b in el:
            p = pose(b)
            parent = b.get("parent")
            if parent in els:
                pp = pose(els[parent])
                x, y = mul(invert(matrix(pp)), p["x"], p["y"])
                p["x"], p["y"] = x, y
                p["kx"] -= pp["kx"]
                p["ky"] -= pp["ky"]
            else:
                parent = None
            disp = [(d.get("name"), boolean(d, "isArmature", False), num(d, "pX", 0), num(d, "pY", 0))
                    for d in b.findall("d")]
            bones[b.get("name")] = {"name": b.get("name"), "parent": parent, "bind": p, "displays": disp}
        return {"bones": bones, "movs": {}, "order": [b.get("name") for b in el]}

    def read_animation(self, arm, an):
        for mv in an.findall("mov"):
            dr = int(num(mv, "dr", 1))
            m = {"name": mv.get("name"), "dur": dr / self.fps if dr > 1 else 0.0, "loop": boolean(mv, "lp", False),
                 "tween": num(mv, "drTW", 1) / self.fps, "tracks": {}}
            for tr in mv.findall("b"):
                bn = tr.get("name")
                if bn not in arm["bones"]:
                    self.errors.append("%s: track for unknown bone %s" % (mv.get("name"), bn))
                    continue
                bind = arm["bones"][bn]["bind"]
                keys = []
                for f in tr.findall("f"):
                    p = pose(f)
                    ct = f.find("colorTransform")
                    alpha = num(ct, "aM", 1) * 0.01 if ct is not None else 1.0
                    off = {k: p[k] - bind[k] for k in ("x", "y", "kx", "ky", "sx", "sy")}
                    keys.append({"off": off, "dur": num(f, "dr", 1) / self.fps, "ease": num(f, "twE", 0),
                                 "dI": int(num(f, "dI", 0) or 0), "alpha": alpha,
                                 "visible": boolean(f, "visible", True), "mov": f.get("mov")})
                m["tracks"][bn] = keys
            arm["movs"][mv.get("name")] = m

    # ------------------------------------------------------------ evaluation
    def track_state(self, keys, t, loop, raw):
        if not keys:
            return None
        if len(keys) == 1 or raw <= 0:
            k = keys[0]
            return k["off"], k["dI"], k["alpha"], k["visible"], k["mov"]
        total = sum(k["dur"] for k in keys) if loop else raw
        if loop:
            t = t % raw
        edge = 0.0
        for i, k in enumerate(keys):
            nxt = keys[(i + 1) % len(keys)]
            last = i == len(keys) - 1
            if last and not loop:
                return k["off"], k["dI"], k["alpha"], k["visible"], k["mov"]
            if t < edge + k["dur"] or last:
                f = (t - edge) / k["dur"] if k["dur"] > 0 else 1
                f = min(max(f, 0), 1)
                e = k["ease"]
                if nxt["dI"] < 0 or math.isnan(e):
                    f = 0
                elif e > 1:
                    f = f + (e - 1) * (0.5 * (1 - math.cos(math.pi * f)) - f)
                elif e > 0:
                    f = f + e * (math.sin(f * math.pi / 2) - f)
                elif e < 0:
                    f = f + abs(e) * (1 - math.cos(f * math.pi / 2) - f)
                off = {}
                for kk in k["off"]:
                    dv = nxt["off"][kk] - k["off"][kk]
                    if kk in ("kx", "ky"):
                        dv = math.remainder(dv, 2 * math.pi)
                    off[kk] = k["off"][kk] + f * dv
                alpha = k["alpha"] + f * (nxt["alpha"] - k["alpha"])
                return off, k["dI"], alpha, k["visible"], k["mov"]
            edge += k["dur"]
        k = keys[-1]
        return k["off"], k["dI"], k["alpha"], k["visible"], k["mov"]

    def draw(self, canvas, arm_name, mov_name, t, base, alpha=1.0, depth=0, overrides=None, path="", cascade=True):
        """Draws armature arm_name playing mov_name at body time t with the base matrix.

        overrides maps a bone path ("Provinces/P1") to the movement its nested armature plays."""
        overrides = overrides or {}
        if depth > 6:
            self.errors.append("nesting too deep at " + arm_name)
            return
        arm = self.arms[arm_name]
        mov = arm["movs"].get(mov_name)
        if mov is None and arm["movs"]:
            mov = next(iter(arm["movs"].values()))
        glob = {}
        items = []
        for bn in arm["order"]:
            self._bone(arm, bn, mov, t, glob)
        for bn in arm["order"]:
            g, z, dI, a, vis, sub, _ = glob[bn]
            b = arm["bones"][bn]
            if dI < 0 or not vis or not b["displays"]:
                continue
            dn, is_arm, px, py = b["displays"][min(dI, len(b["displays"]) - 1)]
            items.append((z, bn, dn, is_arm, px, py, g, a, sub))
        items.sort(key=lambda it: it[0])
        for z, bn, dn, is_arm, px, py, g, a, sub in items:
            m = compose(base, g)
            if is_arm:
                if dn in self.arms:
                    child = self.arms[dn]
                    cm = sub if sub and sub in child["movs"] else (
                        mov["name"] if cascade and mov and mov["name"] in child["movs"] else None)
                    key = (path + "/" + bn).lstrip("/")
                    cm = overrides.get(key, cm)
                    self.draw(canvas, dn, cm, t, m, alpha * a, depth + 1, overrides, key, cascade)
            elif dn in self.regions:
                blit(canvas, self.regions[dn], compose(m, (1, 0, 0, 1, -px, -py)), alpha * a)

    def _bone(self, arm, bn, mov, t, glob):
        if bn in glob:
            return glob[bn]
        b = arm["bones"][bn]
        bind = b["bind"]
        st = None
        if mov is not None:
            keys = mov["tracks"].get(bn)
            st = self.track_state(keys, t, mov["loop"], mov["dur"]) if keys is not None else None
            if keys is None:
                st = ({k: 0 for k in ("x", "y", "kx", "ky", "sx", "sy")}, -1, 1.0, True, None)
        if st is None:
            st = ({k: 0 for k in ("x", "y", "kx", "ky", "sx", "sy")}, 0, 1.0, True, None)
        off, dI, a, vis, sub = st
        p = {k: bind[k] + off[k] for k in off}
        if b["parent"]:
            pg = self._bone(arm, b["parent"], mov, t, glob)
            pm, pk = pg[0], pg[6]
            x, y = mul(pm, p["x"], p["y"])
            p["x"], p["y"] = x, y
            p["kx"] += pk[0]
            p["ky"] += pk[1]
        m = matrix(p)
        glob[bn] = (m, bind["z"], dI, a, vis, sub, (p["kx"], p["ky"]))
        return glob[bn]


def blit(canvas, img, m, alpha):
    inv = invert(m)
    a, b, c, d, tx, ty = inv
    # PIL's affine maps output pixel (x, y) to input (a x + b y + c, d x + e y + f)
    w, h = canvas.size
    corners = [mul(m, 0, 0), mul(m, img.width, 0), mul(m, 0, img.height), mul(m, img.width, img.height)]
    x0 = max(0, int(min(p[0] for p in corners)) - 1)
    y0 = max(0, int(min(p[1] for p in corners)) - 1)
    x1 = min(w, int(max(p[0] for p in corners)) + 2)
    y1 = min(h, int(max(p[1] for p in corners)) + 2)
    if x1 <= x0 or y1 <= y0:
        return
    sub = img.transform((x1 - x0, y1 - y0), Image.AFFINE,
                        (a, c, a * x0 + c * y0 + tx, b, d, b * x0 + d * y0 + ty), resample=Image.BILINEAR)
    if alpha < 0.999:
        al = sub.getchannel("A").point(lambda v: int(v * max(0, alpha)))
        sub.putalpha(al)
    canvas.alpha_composite(sub, (x0, y0))


def frames_of(mov, n):
    if mov["dur"] <= 0 or n <= 1:
        return [0.0]
    if mov["loop"]:
        return [mov["dur"] * i / n for i in range(n)]
    return [mov["dur"] * i / (n - 1) for i in range(n)]


def sheet_for(s, names, n_frames, cell, scale, bg):
    """One row per armature, one cell per sampled frame of each movement; cells fit the armature."""
    font = ImageFont.truetype(FONT, 12)
    rows = []
    big = 900
    for an in names:
        arm = s.arms[an]
        movs = list(arm["movs"].values()) or [None]
        frames = []
        union = None
        for m in movs:
            for i, t in enumerate(frames_of(m, n_frames) if m else [0.0]):
                c = Image.new("RGBA", (big, big), (0, 0, 0, 0))
                s.draw(c, an, m["name"] if m else None, t, (scale, 0, 0, scale, big / 2, big / 2))
                bb = c.getchannel("A").getbbox()
                if bb:
                    union = bb if union is None else (min(union[0], bb[0]), min(union[1], bb[1]),
                                                      max(union[2], bb[2]), max(union[3], bb[3]))
                frames.append((m["name"] if (m and i == 0) else None, c))
        if union is None:
            union = (big / 2 - 20, big / 2 - 20, big / 2 + 20, big / 2 + 20)
        x0, y0, x1, y1 = union
        x0, y0 = int(min(x0, big / 2 - 10)) - 4, int(min(y0, big / 2 - 10)) - 4
        x1, y1 = int(max(x1, big / 2 + 10)) + 4, int(max(y1, big / 2 + 10)) + 18
        w = max(cell[0] // 2, x1 - x0)
        rows.append((an, [(label, c.crop((x0, y0, x0 + w, y1))) for label, c in frames]))
    width = max(sum(c.width for _, c in cells) + 10 for _, cells in rows)
    height = sum(cells[0][1].height + 18 for _, cells in rows) + 10
    img = Image.new("RGBA", (max(width, 300), height), bg)
    dr = ImageDraw.Draw(img)
    y = 5
    for an, cells in rows:
        dr.text((5, y), an, font=font, fill=(255, 255, 255, 255))
        x = 5
        for label, c in cells:
            box = Image.new("RGBA", c.size, tuple(min(255, v + 14) for v in bg[:3]) + (255,))
            box.alpha_composite(c)
            img.alpha_composite(box, (x, y + 16))
            dr.line([(x, y + 16), (x, y + 16 + c.height)], fill=(30, 32, 38, 255))
            if label:
                dr.text((x + 2, y + 16 + c.height - 14), label, font=font, fill=(255, 240, 160, 255))
            x += c.width
        y += cells[0][1].height + 18
    return img


LAYOUT = {  # cell size and drawing scale per set
    "units": ((130, 150), 1.2), "buildings": ((120, 110), 1.0), "upperTerrain": ((110, 90), 1.0),
    "sfx": ((140, 140), 1.0), "tactic-ui": ((130, 110), 1.0), "ui": ((130, 110), 1.0), "MAIN": ((110, 90), 1.0),
}

OY = {"units": 0.72, "buildings": 0.75, "upperTerrain": 0.62}

REQUIRED = {
    "tactic-ui": ["Sprites/UI/DamageTaken", "Sprites/UI/BuildingHeal", "Sprites/UI/DefenseBonus/Normal",
                  "Sprites/UI/AttackBonus/High", "Sprites/UI/AttackBonus/Medium", "Sprites/UI/AttackBonus/Low",
                  "Sprites/UI/FirstAttack", "Sprites/UI/CriticalDamage", "Sprites/UI/Target",
                  "Sprites/UI/TurnMessage", "Sprites/UI/AttackPrediction", "Sprites/UI/HealthPanelLeft",
                  "Sprites/UI/HealthPanelRight", "Sprites/UI/Path/Step"],
    "ui": ["Sprites/UI/BattleIcon", "Sprites/UI/CastleActivity"],
    "sfx": ["Sprites/SFX/Explosion"],
    "buildings": ["Sprites/Buildings/City", "Sprites/Buildings/Factory"],
    "upperTerrain": ["Sprites/Terrain/%s/%s" % (v, h) for v in ("Forest", "SnowForest", "Mountain", "SnowMountain",
                                                                "Hills", "SnowHills") for h in ("Foreground", "Background")],
}


def map_scene(s, arm_name, sid, t=0.3):
    """The campaign map as the player sees it: castles in their first owners' colours, attack arrows
    from the player's provinces shown, their targets' borders lit."""
    import csv
    root = os.path.join(os.environ.get("TARNOVEL_CONFIG", os.path.join(ASSETS, "config")), "Scenarios", sid)
    owners, colours, links = {}, {}, {}
    try:
        with open(os.path.join(root, "Provinces.csv"), encoding="utf-8", newline="") as f:
            for r in csv.DictReader(f):
                owners[r["ID"]] = r["OWNER"]
                links[r["ID"]] = [x for x in r["CONNECTS_TO"].split(",") if x]
        with open(os.path.join(root, "Faction Members.csv"), encoding="utf-8", newline="") as f:
            for r in csv.DictReader(f):
                colours[r["ID"]] = r["COLOR"]
    except OSError:
        pass
    ov = {}
    player = "player1"
    for pid, o in owners.items():
        ov["Provinces/" + pid] = colours.get(o, "neutral")
    for pid, o in owners.items():
        if o != player:
            continue
        for q in links.get(pid, []):
            if owners.get(q) != player:
                ov["Provinces/%sArrows/%s" % (pid, q)] = "idle"
                ov["Provinces/%s/Border" % q] = "on"
    if not owners:  # no tables: show every castle in a colour of its own
        arm = s.arms[arm_name + "/Provinces"]
        names = ["red", "blue", "yellow", "cyan", "magenta", "black", "green", "neutral"]
        for i, bn in enumerate(b for b in arm["order"] if b.startswith("P") and b[1:].isdigit()):
            ov["Provinces/" + bn] = names[i % len(names)]
    img = Image.new("RGBA", (800, 480), (0, 0, 0, 255))
    s.draw(img, arm_name, None, t, (1, 0, 0, 1, 400, 240), overrides=ov, cascade=False)
    return img


def atlas_previews(out):
    """The interface atlases and tile sets on a checkerboard, tiles numbered by their local id."""
    font = ImageFont.truetype(FONT, 10)
    jobs = [("screens/textures/%s.png" % n, None) for n in ("ui", "maps", "units")]
    jobs += [("maps/terrainTiles.png", 13), ("maps/obstacleTiles.png", 12), ("maps/deployTiles.png", 12)]
    for rel, cols in jobs:
        im = Image.open(os.path.join(ASSETS, rel)).convert("RGBA")
        bg = Image.new("RGBA", im.size, (70, 74, 80, 255))
        d = ImageDraw.Draw(bg)
        for y in range(0, im.height, 16):
            for x in range(0, im.width, 16):
                if (x // 16 + y // 16) % 2:
                    d.rectangle((x, y, x + 15, y + 15), fill=(84, 88, 94, 255))
        bg.alpha_composite(im)
        if cols:
            d = ImageDraw.Draw(bg)
            for i in range((im.width // 84) * (im.height // 60)):
                d.text(((i % cols) * 84 + 3, (i // cols) * 60 + 2), str(i), font=font, fill=(255, 255, 255, 255))
        path = os.path.join(out, "atlas_" + os.path.basename(rel))
        bg.convert("RGB").save(path)
        print("wrote", path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "build", "contact_sheets"))
    ap.add_argument("--set", action="append")
    ap.add_argument("--colour", default="red")
    ap.add_argument("--frames", type=int, default=4)
    ap.add_argument("--per-page", type=int, default=10)
    ap.add_argument("--check", action="store_true", help="only check the sets")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    failed = False
    for folder in args.set or SETS:
        s = SkelSet(folder, args.colour)
        for req in REQUIRED.get(folder, []):
            if req not in s.arms:
                s.errors.append("armature %s missing" % req)
        for e in s.errors:
            print("%s: %s" % (folder, e))
        failed = failed or bool(s.errors)
        if args.check:
            continue
        if folder == "MAIN":
            for an in s.arms:
                if an.startswith("Maps/") and an.count("/") == 1:
                    img = map_scene(s, an, an.split("/")[1])
                    path = os.path.join(args.out, "MAIN_%s.png" % an.split("/")[1])
                    img.convert("RGB").save(path)
                    print("wrote", path)
            names = [n for n in s.arms if not n.startswith("Maps/")]
        else:
            names = [n for n in s.arms]
        cell, scale = LAYOUT.get(folder, ((120, 110), 1.0))
        per = args.per_page
        for page in range(0, len(names), per):
            img = sheet_for(s, names[page:page + per], args.frames, cell, scale, (48, 52, 60, 255))
            path = os.path.join(args.out, "%s_%02d.png" % (folder, page // per))
            img.convert("RGB").save(path)
            print("wrote", path)
    if not args.check and not args.set:
        atlas_previews(args.out)
        import battle_scene
        battle_scene.main(os.path.join(args.out, "battle.png"))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
