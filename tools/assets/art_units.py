"""Unit armatures: one per unit id of data/units.json, each with the movements the battle plays,
drawn once per owner colour (texture_<colour>.png share one layout; texture.png is neutral)."""
import json
import math
import os

import numpy as np
from PIL import Image

from common import COLOR_NAMES, OWNER_COLORS, PAL, ROOT, Canvas, out_path, shade, write_atlas
from skel import Key, SkeletonSet

HERE = os.path.dirname(os.path.abspath(__file__))
INK = PAL["ink"]

SKINS = {"skin": (226, 180, 140), "skin_tan": (196, 142, 100), "bone": (226, 220, 196), "ogre": (120, 150, 80),
         "troll": (130, 160, 180), "giant": (170, 200, 230)}
TORSOS = {"cloth_brown": (150, 110, 70), "steel": (170, 178, 190), "gold": (214, 176, 70), "leather": (130, 90, 56),
          "leather_dark": (70, 60, 58), "black": (44, 42, 48), "robe": (90, 90, 150), "ribs": (226, 220, 196),
          "black_armor": (56, 54, 64), "white_armor": (226, 228, 236), "purple_armor": (90, 56, 110),
          "mail": (150, 156, 164), "elf": (80, 140, 70), "fur": (200, 200, 210), "bare": None, "bare_fat": None,
          "steel_fat": (150, 156, 168)}
STEEL, STEEL_D, WOOD = PAL["steel"], PAL["steel_dark"], PAL["wood"]
BASE_SCALE = 1.3  # units stand about 52 px tall on an 84 x 60 cell
HEAD_SCALE = 1.15
FEET_Y = 14


def load_units():
    """Looks from data/units.json; the unit table, when the repository holds it, adds its rows and
    decides the armature names, so a unit added to the table still gets a body."""
    path = os.path.join(HERE, "data", "units.json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    data.pop("_comment", None)
    table = os.path.join(ROOT, "assets", "config", "Units.csv")
    if os.path.exists(table):
        import csv
        with open(table, encoding="utf-8", newline="") as f:
            for row in csv.DictReader(f):
                desc = data.setdefault(row["ID"], {"torso": "leather", "team": ["tunic"], "head": "cap",
                                                   "weapon": "sword", "attack": "melee"})
                if row.get("ARMATURE"):
                    desc["armature"] = row["ARMATURE"]
    return data


def col(desc, key, default):
    v = desc.get(key, default)
    if isinstance(v, str):
        return SKINS.get(v) or TORSOS.get(v) or default
    return tuple(v) if v is not None else None


class Look:
    def __init__(self, uid, desc, team):
        self.id, self.desc, self.team = uid, desc, team
        self.k = desc.get("scale", 1.0) * BASE_SCALE
        self.skin = col(desc, "skin", SKINS["skin"])
        self.torso = TORSOS.get(desc.get("torso", "steel"), (150, 150, 150)) if isinstance(desc.get("torso", "steel"), str) else tuple(desc["torso"])
        if desc.get("torso") == "robe":
            self.torso = tuple(desc.get("robe", (90, 90, 150)))
        self.legs = col(desc, "legs", (90, 80, 76)) if desc.get("legs") != "bone" else SKINS["bone"]
        self.hair = tuple(desc.get("hair", (90, 60, 36)))
        self.teamparts = set(desc.get("team", []))

    def tc(self, part, fallback):
        return self.team if part in self.teamparts else fallback


# ------------------------------------------------------------------ parts
def part(w, h, k):
    return Canvas(int(math.ceil(w * k)), int(math.ceil(h * k)), ss=4, k=k)


def draw_torso(L):
    k = L.k
    fat = L.desc.get("torso", "").endswith("fat") or L.desc.get("kind") == "big"
    stocky = L.desc.get("stocky", False)
    W = 26 if fat else (22 if stocky else 20)
    c = part(W + 8, 30, k)
    cx = (W + 8) / 2
    hip = 26
    t = L.desc.get("torso")
    body = L.torso if L.torso else L.skin
    sh = W / 2
    top = hip - 20
    pts = [(cx - sh, top + 2), (cx + sh, top + 2), (cx + sh * 0.8, hip), (cx - sh * 0.8, hip)]
    if fat:
        pts = [(cx - sh, top + 2), (cx + sh, top + 2), (cx + sh + 2, hip - 8), (cx + sh * 0.8, hip), (cx - sh * 0.8, hip),
               (cx - sh - 2, hip - 8)]
    if t == "robe":
        pts = [(cx - sh * 0.9, top + 2), (cx + sh * 0.9, top + 2), (cx + sh * 1.1, hip + 4), (cx - sh * 1.1, hip + 4)]
    c.poly(pts, body, INK, 1.4)
    if t in ("bare", "bare_fat"):
        c.line([(cx - 4, top + 8), (cx, top + 10), (cx + 4, top + 8)], shade(L.skin, 0.75), 1)
        c.line([(cx, top + 12), (cx, hip - 4)], shade(L.skin, 0.8), 1)
    elif t == "ribs":
        c.poly(pts, (60, 50, 46), INK, 1.4)
        for y in range(top + 5, hip - 4, 4):
            c.line([(cx - sh + 3, y), (cx + sh - 3, y)], L.skin, 1.8)
        c.line([(cx, top + 3), (cx, hip)], L.skin, 2)
    elif t in ("steel", "gold", "black_armor", "white_armor", "purple_armor", "steel_fat"):
        c.poly([(cx - sh + 2, top + 4), (cx + sh - 2, top + 4), (cx + sh * 0.6, top + 12), (cx - sh * 0.6, top + 12)],
               shade(body, 1.25))
        c.line([(cx, top + 4), (cx, hip - 2)], shade(body, 0.7), 1)
    elif t == "mail":
        for y in range(top + 4, hip, 3):
            for x in range(int(cx - sh + 2), int(cx + sh - 1), 3):
                c.circle(x, y, 0.6, shade(body, 0.7))
    elif t == "fur":
        for x in range(int(cx - sh), int(cx + sh), 3):
            c.line([(x, top + 3), (x + 1, top + 7)], shade(body, 0.8), 1)
    # team coloured cloth
    if "tunic" in L.teamparts:
        c.poly([(cx - sh * 0.8, hip - 9), (cx + sh * 0.8, hip - 9), (cx + sh * 0.95, hip + 3), (cx - sh * 0.95, hip + 3)],
               L.team, INK, 1.2)
        c.line([(cx - sh * 0.8, hip - 9), (cx + sh * 0.8, hip - 9)], shade(L.team, 1.3), 1)
    if "sash" in L.teamparts:
        c.line([(cx - sh + 1, top + 3), (cx + sh - 2, hip - 3)], L.team, 4)
    if "skirt" in L.teamparts:
        c.poly([(cx - sh * 0.8, hip - 4), (cx + sh * 0.8, hip - 4), (cx + sh * 1.1, hip + 6), (cx - sh * 1.1, hip + 6)],
               L.team, INK, 1.2)
    if "loincloth" in L.teamparts:
        c.rect((cx - sh * 0.8, hip - 5, cx + sh * 0.8, hip), shade(L.team, 0.8), INK, 1)
        c.poly([(cx - 4, hip - 1), (cx + 4, hip - 1), (cx + 3, hip + 6), (cx - 3, hip + 6)], L.team, INK, 1)
    else:
        c.rect((cx - sh * 0.8, hip - 4, cx + sh * 0.8, hip - 1), (80, 56, 34), INK, 0.8)
        c.rect((cx - 1.5, hip - 4, cx + 1.5, hip - 1), PAL["gold"])
    if "band" in L.teamparts:
        c.line([(cx - sh, top + 4), (cx + sh, top + 4)], L.team, 2.5)
    return c.image(), (cx * k, hip * k)


def draw_leg(L, front):
    k = L.k
    wide = 9 if L.desc.get("kind") == "big" or L.desc.get("stocky") else 7
    c = part(wide + 4, 22, k)
    cx = (wide + 4) / 2
    leg = shade(L.legs, 1.0 if front else 0.8)
    if L.desc.get("legs") == "bone":
        c.line([(cx, 1), (cx, 16)], INK, 3.4)
        c.line([(cx, 1), (cx, 16)], leg, 2)
    else:
        c.rect((cx - wide / 2, 1, cx + wide / 2, 16), leg, INK, 1.2, radius=2)
    boot = (70, 48, 30) if L.desc.get("kind") != "big" else shade(L.skin, 0.8)
    c.rect((cx - wide / 2 - 0.5, 14, cx + wide / 2 + 2.5, 20), shade(boot, 1.0 if front else 0.8), INK, 1.2, radius=1.5)
    return c.image(), (cx * k, 2 * k)


def draw_arm(L, front):
    k = L.k
    wide = 8 if L.desc.get("kind") == "big" else 6
    c = part(wide + 4, 20, k)
    cx = (wide + 4) / 2
    t = L.desc.get("torso")
    bare = t in ("bare", "bare_fat", None) or L.desc.get("kind") == "big" and t != "steel_fat"
    sleeve = L.skin if bare else (L.torso if t != "ribs" else L.skin)
    if t == "ribs":
        c.line([(cx, 1), (cx, 14)], INK, 3.4)
        c.line([(cx, 1), (cx, 14)], L.skin, 2)
    else:
        c.rect((cx - wide / 2, 1, cx + wide / 2, 14), shade(sleeve, 1.0 if front else 0.8), INK, 1.2, radius=2.5)
    c.circle(cx, 15.5, wide / 2 + 0.3, shade(L.skin, 1.0 if front else 0.85), INK, 1.1)
    return c.image(), (cx * k, 2 * k)


def draw_head(L):
    k = L.k * HEAD_SCALE  # slightly large heads read better at battle size
    c = part(30, 36, k)
    cx, cy = 15, 23
    h = L.desc.get("head", "none")
    skin = L.skin
    r = 7
    big = h in ("ogre", "ogrehelm", "troll", "giant")
    if L.desc.get("longhair") and h not in ("hood", "mask"):
        c.poly([(cx - 8, cy - 3), (cx + 6, cy - 6), (cx + 4, cy + 9), (cx - 9, cy + 11)], L.hair, INK, 1.2)
    if h == "skull" or h == "lichcrown":
        c.circle(cx, cy, r, skin, INK, 1.4)
        c.circle(cx + 2.5, cy - 0.5, 2, (30, 20, 30))
        c.circle(cx - 2.5, cy - 0.5, 2, (30, 20, 30))
        if L.desc.get("glow"):
            c.circle(cx + 2.5, cy - 0.5, 1, tuple(L.desc["glow"]))
            c.circle(cx - 2.5, cy - 0.5, 1, tuple(L.desc["glow"]))
        c.rect((cx - 3, cy + 4, cx + 4, cy + 7), skin, INK, 1)
        if h == "lichcrown":
            c.poly([(cx - 7, cy - 5), (cx - 7, cy - 12), (cx - 4, cy - 8), (cx, cy - 14), (cx + 4, cy - 8), (cx + 7, cy - 12),
                    (cx + 7, cy - 5)], (180, 160, 60), INK, 1.2)
        return c.image(), (cx * k, (cy + 7) * k)
    face = (cx, cy, r + (1.5 if big else 0))
    c.circle(face[0], face[1], face[2], skin, INK, 1.4)
    # nose and eye, facing right
    c.circle(cx + 6.5 + (1 if big else 0), cy + 1, 1.6, shade(skin, 0.9), INK, 0.8)
    c.circle(cx + 3.5, cy - 1.5, 1.1, INK)
    if big:
        c.line([(cx + 1, cy - 4), (cx + 6, cy - 3)], INK, 1.3)
        c.poly([(cx + 4, cy + 5), (cx + 5, cy + 2.5), (cx + 6, cy + 5)], (250, 250, 240))
    if L.desc.get("beard"):
        c.poly([(cx - 2, cy + 2), (cx + 7, cy + 2), (cx + 5, cy + 10), (cx, cy + 11), (cx - 4, cy + 6)], L.hair, INK, 1.2)
    tc = L.team
    if h == "none" or h == "ogre" or h == "troll":
        c.poly([(cx - 7, cy - 2), (cx - 5, cy - 7), (cx + 2, cy - 8.5), (cx + 7, cy - 5), (cx + 1, cy - 4)],
               L.hair if h == "none" else shade(skin, 0.8), INK, 1.1)
        if h == "troll":
            c.poly([(cx - 3, cy - 7), (cx - 1, cy - 14), (cx + 2, cy - 7)], (230, 236, 240), INK, 1)
    elif h == "giant":
        c.poly([(cx - 9, cy - 1), (cx - 6, cy - 9), (cx + 3, cy - 10), (cx + 8, cy - 6), (cx, cy - 5)], L.hair, INK, 1.1)
    elif h == "cap":
        c.poly([(cx - 8, cy - 2), (cx - 7, cy - 7), (cx, cy - 9.5), (cx + 7, cy - 6), (cx + 11, cy - 3), (cx + 7, cy - 2)],
               L.tc("hat", (110, 80, 50)), INK, 1.2)
    elif h == "strawhat":
        c.ellipse((cx - 11, cy - 8, cx + 11, cy - 3), (220, 190, 110), INK, 1.2)
        c.ellipse((cx - 5, cy - 13, cx + 5, cy - 4), (220, 190, 110), INK, 1.2)
        c.line([(cx - 5, cy - 6), (cx + 5, cy - 6)], L.tc("hat", (170, 60, 40)), 1.6)
    elif h in ("helm", "gladhelm", "plumedhelm", "dwarfhelm"):
        hc = STEEL if h != "plumedhelm" else PAL["gold"]
        c.poly([(cx - 8, cy - 1), (cx - 7, cy - 7), (cx, cy - 10), (cx + 7, cy - 7), (cx + 8, cy - 1)], hc, INK, 1.3)
        c.line([(cx - 8, cy - 1), (cx + 8, cy - 1)], shade(hc, 0.7), 1.5)
        if h == "helm":
            c.line([(cx + 6, cy - 1), (cx + 6, cy + 3)], shade(hc, 0.7), 1.5)
            c.poly([(cx - 1, cy - 10), (cx + 1, cy - 14), (cx + 3, cy - 10)], tc, INK, 1)
        if h in ("gladhelm", "plumedhelm"):
            plume = tc if "plume" in L.teamparts or h == "gladhelm" else (200, 40, 40)
            c.poly([(cx - 6, cy - 9), (cx - 2, cy - 15), (cx + 6, cy - 14), (cx + 4, cy - 9)], plume, INK, 1.1)
        if h == "dwarfhelm":
            c.poly([(cx - 9, cy - 5), (cx - 12, cy - 11), (cx - 7, cy - 8)], (230, 226, 210), INK, 1)
            c.poly([(cx + 9, cy - 5), (cx + 12, cy - 11), (cx + 7, cy - 8)], (230, 226, 210), INK, 1)
    elif h in ("hornedhelm", "vikinghelm", "vikingcrown", "ogrehelm"):
        hc = (60, 58, 66) if h == "hornedhelm" else STEEL
        c.poly([(cx - 8, cy - 1), (cx - 7, cy - 7), (cx, cy - 10), (cx + 7, cy - 7), (cx + 8, cy - 1)], hc, INK, 1.3)
        horn = (236, 226, 200) if h != "hornedhelm" else (140, 30, 30)
        c.poly([(cx - 7, cy - 6), (cx - 13, cy - 12), (cx - 11, cy - 16), (cx - 4, cy - 8)], horn, INK, 1.1)
        c.poly([(cx + 6, cy - 6), (cx + 12, cy - 12), (cx + 11, cy - 16), (cx + 3, cy - 8)], horn, INK, 1.1)
        if h == "vikingcrown":
            c.poly([(cx - 5, cy - 9), (cx - 4, cy - 13), (cx - 1, cy - 10), (cx + 1, cy - 14), (cx + 3, cy - 10), (cx + 5, cy - 13),
                    (cx + 5, cy - 8)], PAL["gold"], INK, 1)
        if h == "hornedhelm":
            c.rect((cx + 1, cy - 3, cx + 7, cy - 1), (200, 40, 30))
    elif h == "greathelm":
        c.rect((cx - 8, cy - 9, cx + 8, cy + 6), (220, 222, 230), INK, 1.4, radius=3)
        c.line([(cx, cy - 1), (cx + 8, cy - 1)], INK, 1.6)
        c.line([(cx + 3, cy - 5), (cx + 3, cy + 4)], PAL["gold"], 1.4)
    elif h == "wingedhelm":
        c.poly([(cx - 8, cy - 1), (cx - 7, cy - 7), (cx, cy - 10), (cx + 7, cy - 7), (cx + 8, cy - 1)], STEEL, INK, 1.3)
        for s in (-1, 1):
            c.poly([(cx + s * 6, cy - 5), (cx + s * 14, cy - 12), (cx + s * 12, cy - 8), (cx + s * 15, cy - 7),
                    (cx + s * 8, cy - 2)], (250, 250, 250), INK, 1)
    elif h == "hood":
        hc = tuple(L.desc.get("hoodcolor", (70, 110, 50)))
        c.poly([(cx - 9, cy + 6), (cx - 9, cy - 4), (cx - 2, cy - 11), (cx + 6, cy - 9), (cx + 9, cy - 2), (cx + 3, cy - 4),
                (cx - 2, cy + 2), (cx - 2, cy + 8)], hc, INK, 1.3)
    elif h == "mask":
        c.circle(cx, cy, r, (40, 38, 46), INK, 1.4)
        c.rect((cx + 1, cy - 3, cx + 7, cy), skin)
        c.circle(cx + 4, cy - 1.5, 1, INK)
        c.line([(cx - 7, cy - 4), (cx - 12, cy - 1)], tc, 2.2)
        c.line([(cx - 7, cy - 4), (cx + 7, cy - 4)], tc, 2)
    elif h == "wizardhat":
        hat = L.tc("hat", (80, 60, 140))
        c.ellipse((cx - 11, cy - 7, cx + 11, cy - 3), hat, INK, 1.2)
        c.poly([(cx - 7, cy - 5), (cx - 3, cy - 19), (cx + 4, cy - 22), (cx + 1, cy - 17), (cx + 7, cy - 5)], hat, INK, 1.2)
        c.circle(cx - 1, cy - 11, 1.4, PAL["gold"])
    elif h == "elf":
        c.poly([(cx - 4, cy - 2), (cx - 12, cy - 7), (cx - 5, cy + 1)], skin, INK, 1)
        c.poly([(cx - 7, cy - 2), (cx - 5, cy - 8), (cx + 3, cy - 9), (cx + 7, cy - 5), (cx + 1, cy - 5)], L.hair, INK, 1.1)
    elif h == "wolfhood":
        c.poly([(cx - 9, cy + 4), (cx - 8, cy - 6), (cx - 4, cy - 13), (cx - 2, cy - 8), (cx + 3, cy - 10), (cx + 12, cy - 6),
                (cx + 10, cy - 3), (cx + 2, cy - 4), (cx - 4, cy + 6)], (120, 116, 110), INK, 1.2)
        c.circle(cx + 6, cy - 6.5, 0.9, INK)
    return c.image(), (cx * k, (cy + 7) * k)


def draw_weapon(L, kind):
    """Weapons point up (-y) from the grip at the pivot."""
    k = L.k
    if kind in ("sword", "katana"):
        c = part(12, 34, k)
        blade = (220, 226, 236)
        c.poly([(4.5, 8), (7.5, 8), (7.5, 28), (6, 32) if kind == "sword" else (8, 31), (4.5, 28)][::-1], blade, INK, 1.1)
        c.rect((1, 26, 11, 28.5), PAL["gold"] if kind == "sword" else (40, 40, 40), INK, 1)
        c.rect((4.5, 28.5, 7.5, 33), (90, 60, 36), INK, 1)
        return c.image(), (6 * k, 30.5 * k)
    if kind == "greatsword":
        c = part(14, 46, k)
        c.poly([(5, 2), (7, 0), (9, 2), (9, 34), (5, 34)], (224, 230, 240), INK, 1.2)
        c.line([(7, 4), (7, 32)], (170, 176, 190), 1)
        c.rect((1, 34, 13, 37), PAL["gold"], INK, 1)
        c.rect((5.5, 37, 8.5, 45), (70, 40, 30), INK, 1)
        return c.image(), (7 * k, 40 * k)
    if kind in ("axe", "bigaxe"):
        big = kind == "bigaxe"
        c = part(22 if big else 18, 34 if big else 28, k)
        hx = 8
        top = 3
        bottom = 33 if big else 27
        c.rect((hx - 1.5, top, hx + 1.5, bottom), WOOD, INK, 1)
        s = 1.3 if big else 1.0
        c.poly([(hx + 1, top + 2), (hx + 9 * s, top - 1 + 0), (hx + 12 * s, top + 7 * s), (hx + 9 * s, top + 14 * s),
                (hx + 1, top + 10 * s)], STEEL, INK, 1.1)
        if big:
            c.poly([(hx - 1, top + 2), (hx - 7, top), (hx - 8, top + 9), (hx - 1, top + 11)], STEEL, INK, 1.1)
        return c.image(), (hx * k, (bottom - 4) * k)
    if kind in ("hammer", "mjolnir", "icehammer"):
        c = part(20, 30, k)
        hx = 10
        c.rect((hx - 1.5, 8, hx + 1.5, 29), (110, 80, 50), INK, 1)
        head = STEEL if kind != "icehammer" else (170, 220, 250)
        w = 9 if kind == "mjolnir" else 8
        c.rect((hx - w, 1, hx + w, 10), head, INK, 1.3, radius=1.5)
        c.line([(hx - w + 2, 3), (hx + w - 2, 3)], shade(head, 1.3), 1.2)
        return c.image(), (hx * k, 25 * k)
    if kind in ("club", "iceclub"):
        c = part(16, 30, k)
        wood = (130, 90, 56) if kind == "club" else (170, 220, 250)
        c.poly([(6, 28), (10, 28), (13, 6), (10, 1), (4, 2), (3, 8)], wood, INK, 1.3)
        for y in (8, 14):
            c.circle(5 if y == 8 else 11, y, 1.4, shade(wood, 0.7))
        return c.image(), (8 * k, 25 * k)
    if kind in ("spear", "trident", "pitchfork"):
        c = part(12, 44, k)
        c.rect((5, 8, 7, 43), WOOD, INK, 0.9)
        if kind == "spear":
            c.poly([(6, 0), (9, 8), (6, 11), (3, 8)], STEEL, INK, 1)
        else:
            tc = STEEL if kind == "trident" else (120, 110, 90)
            c.line([(2, 9), (10, 9)], INK, 2.6)
            c.line([(2, 9), (10, 9)], tc, 1.4)
            for x in ((2, 6, 10) if kind == "trident" else (3, 9)):
                c.line([(x, 10), (x, 1)], INK, 2.4)
                c.line([(x, 10), (x, 1)], tc, 1.2)
        return c.image(), (6 * k, 32 * k)
    if kind in ("staff", "orbstaff"):
        c = part(14, 44, k)
        c.line([(7, 6), (7, 43)], INK, 3.2)
        c.line([(7, 6), (7, 43)], (120, 84, 50), 1.8)
        glow = tuple(L.desc.get("spell", (150, 200, 255)))
        if kind == "orbstaff":
            c.circle(7, 5, 4.5, glow, INK, 1.2)
            c.circle(6, 4, 1.5, (255, 255, 255))
        else:
            c.poly([(7, 0), (10, 5), (7, 9), (4, 5)], glow, INK, 1)
        return c.image(), (7 * k, 30 * k)
    if kind == "scythe":
        c = part(24, 46, k)
        c.line([(8, 4), (8, 45)], INK, 3.2)
        c.line([(8, 4), (8, 45)], (60, 50, 46), 1.8)
        c.poly([(8, 3), (16, 2), (23, 8), (22, 14), (17, 7), (8, 7)], (200, 210, 214), INK, 1.1)
        return c.image(), (8 * k, 32 * k)
    if kind == "daggers":
        c = part(8, 18, k)
        c.poly([(4, 0), (6, 4), (6, 12), (2, 12), (2, 4)], (220, 226, 236), INK, 1)
        c.rect((0.5, 12, 7.5, 13.5), (60, 50, 40))
        c.rect((3, 13.5, 5, 17), (60, 40, 30))
        return c.image(), (4 * k, 15 * k)
    if kind in ("bow", "longbow"):
        long = kind == "longbow"
        hgt = 40 if long else 32
        c = part(14, hgt, k)
        pts = [(3 + 9 * math.sin(math.pi * i / 20), 1 + (hgt - 2) * i / 20) for i in range(21)]
        c.line(pts, INK, 3.4)
        c.line(pts, (150, 100, 50) if not long else (190, 170, 110), 2)
        c.line([(3, 1), (3, hgt - 1)], (230, 230, 220), 0.8)
        return c.image(), (12 * k, hgt / 2 * k)
    if kind == "gun":
        c = part(34, 16, k)
        c.rect((2, 5, 30, 11), (90, 90, 96), INK, 1.3, radius=2)
        c.rect((27, 3.5, 33, 12.5), (70, 70, 76), INK, 1.2)
        c.rect((4, 9, 12, 15), WOOD, INK, 1)
        c.line([(6, 5), (26, 5)], (150, 150, 156), 1)
        return c.image(), (10 * k, 10 * k)
    return Image.new("RGBA", (2, 2)), (1, 1)


def draw_shield(L, kind):
    k = L.k
    tcol = L.tc("shield", (150, 60, 50))
    if kind == "kite":
        c = part(16, 22, k)
        c.poly([(1, 2), (15, 2), (15, 10), (8, 21), (1, 10)], tcol, INK, 1.3)
        c.line([(8, 3), (8, 18)], (240, 230, 200), 2)
        c.line([(2, 8), (14, 8)], (240, 230, 200), 2)
        return c.image(), (8 * k, 9 * k)
    if kind in ("tower", "tower_dark"):
        c = part(18, 26, k)
        base = tcol
        c.rect((1, 1, 17, 25), base, INK, 1.4, radius=3)
        c.rect((3, 3, 15, 23), shade(base, 1.15), None, radius=2)
        rim = PAL["gold"] if kind == "tower" else (60, 40, 70)
        c.line([(9, 4), (9, 22)], rim, 2.2)
        c.line([(4, 10), (14, 10)], rim, 2.2)
        return c.image(), (9 * k, 12 * k)
    c = part(18, 18, k)
    c.circle(9, 9, 8, tcol, INK, 1.4)
    c.circle(9, 9, 5.5, shade(tcol, 1.2))
    c.circle(9, 9, 2.2, STEEL, INK, 0.9)
    return c.image(), (9 * k, 9 * k)


def draw_cape(L):
    k = L.k
    c = part(18, 28, k)
    tcol = L.tc("cape", (150, 40, 40))
    c.poly([(4, 1), (14, 1), (17, 26), (9, 24), (1, 26)], shade(tcol, 0.85), INK, 1.3)
    c.line([(9, 3), (10, 23)], shade(tcol, 0.65), 1)
    return c.image(), (9 * k, 2 * k)


def draw_wing(L, front):
    k = L.k
    c = part(26, 22, k)
    col = (250, 250, 250) if front else (215, 220, 230)
    c.poly([(2, 20), (6, 8), (14, 2), (25, 1), (20, 6), (24, 8), (17, 12), (20, 15), (10, 18)], col, INK, 1.2)
    return c.image(), (3 * k, 19 * k)


def draw_shadow(L):
    """Shadow under the feet with a ring in the owner's colour: every unit shows its side at a glance."""
    k = max(1.0, L.k * 0.85)
    c = part(34, 12, k)
    c.ellipse((1.5, 1.5, 32.5, 10.5), (0, 0, 0, 90), L.team + (235,), 2.2)
    c.ellipse((4, 3, 30, 9), None, shade(L.team, 1.35) + (150,), 0.8)
    return c.image(), (17 * k, 6 * k)


def draw_fx(L, attack):
    k = L.k
    if attack in ("melee", "smash"):
        c = part(34, 34, k)
        pts = [(17 + 15 * math.cos(a), 17 + 15 * math.sin(a)) for a in np.linspace(-1.9, 0.9, 16)]
        c.line(pts, (255, 255, 255, 200), 4)
        c.line(pts, (255, 240, 180, 255), 1.6)
        return c.image(), (17 * k, 17 * k)
    if attack == "ranged":
        c = part(24, 6, k)
        c.line([(1, 3), (20, 3)], (110, 80, 50), 1.5)
        c.poly([(19, 0.5), (24, 3), (19, 5.5)], STEEL, INK, 0.8)
        c.line([(1, 1), (4, 3), (1, 5)], (230, 230, 230), 1)
        return c.image(), (12 * k, 3 * k)
    if attack == "cannon":
        c = part(26, 26, k)
        c.circle(13, 13, 10, (255, 200, 80, 230))
        c.circle(13, 13, 5, (255, 250, 220))
        return c.image(), (13 * k, 13 * k)
    glow = tuple(L.desc.get("spell", (150, 200, 255)))
    c = part(26, 26, k)
    c.circle(13, 13, 11, glow + (120,))
    c.circle(13, 13, 6, glow + (255,))
    c.circle(13, 13, 2.5, (255, 255, 255))
    return c.image(), (13 * k, 13 * k)


def blank():
    return Image.new("RGBA", (2, 2), (0, 0, 0, 0)), (1, 1)


# ------------------------------------------------------------------ machines and monsters
def draw_ballista_parts(L):
    parts = {}
    k = L.k
    c = part(56, 30, k)
    c.rect((6, 10, 50, 18), (130, 90, 54), INK, 1.4)
    for x in (14, 42):
        c.circle(x, 22, 7, (110, 76, 46), INK, 1.4)
        c.circle(x, 22, 2, STEEL)
    c.line([(28, 10), (28, 2)], INK, 3)
    c.poly([(28, 2), (40, 5), (28, 8)], L.tc("banner", (150, 60, 50)), INK, 1)
    parts["Body"] = (c.image(), (28 * k, 26 * k))
    c = part(50, 14, k)
    c.rect((2, 5, 46, 9), (150, 106, 64), INK, 1.2)
    parts["Rail"] = (c.image(), (14 * k, 7 * k))
    c = part(14, 40, k)
    pts = [(10 - 8 * math.sin(math.pi * i / 20), 1 + 38 * i / 20) for i in range(21)]
    c.line(pts, INK, 4)
    c.line(pts, (110, 76, 46), 2.4)
    c.line([(10, 1), (10, 39)], (230, 230, 220), 0.8)
    parts["Bow"] = (c.image(), (6 * k, 20 * k))
    c = part(36, 6, k)
    c.line([(1, 3), (30, 3)], (120, 90, 60), 2)
    c.poly([(29, 0.5), (36, 3), (29, 5.5)], STEEL, INK, 0.8)
    parts["Bolt"] = (c.image(), (18 * k, 3 * k))
    return parts


def draw_mortar_parts(L):
    parts = {}
    k = L.k
    c = part(44, 24, k)
    c.rect((4, 8, 40, 16), (120, 84, 50), INK, 1.4)
    for x in (10, 34):
        c.circle(x, 18, 5, (100, 70, 44), INK, 1.3)
    c.poly([(20, 8), (24, 2), (30, 8)], L.tc("banner", (150, 60, 50)), INK, 1)
    parts["Body"] = (c.image(), (22 * k, 20 * k))
    c = part(30, 16, k)
    c.rect((2, 3, 26, 13), (80, 80, 88), INK, 1.5, radius=3)
    c.rect((24, 1, 29, 15), (60, 60, 66), INK, 1.3)
    c.line([(5, 5), (22, 5)], (140, 140, 150), 1)
    parts["Rail"] = (c.image(), (8 * k, 8 * k))
    parts["Bow"] = (Image.new("RGBA", (2, 2), (0, 0, 0, 0)), (1, 1))
    c = part(12, 12, k)
    c.circle(6, 6, 5, (40, 40, 44), INK, 1.2)
    c.circle(4.5, 4.5, 1.5, (120, 120, 130))
    parts["Bolt"] = (c.image(), (6 * k, 6 * k))
    return parts


def draw_kraken_parts(L):
    parts = {}
    k = L.k
    body = (150, 70, 110)
    spots = L.tc("spots", (200, 120, 160))
    c = part(44, 46, k)
    c.ellipse((4, 2, 40, 40), body, INK, 1.6)
    for x, y, r in ((14, 12, 3), (28, 10, 2.5), (32, 22, 3), (12, 26, 2.5)):
        c.circle(x, y, r, spots)
    c.circle(28, 28, 5, (250, 240, 200), INK, 1.2)
    c.circle(29, 28, 2.5, INK)
    parts["Body"] = (c.image(), (22 * k, 40 * k))
    c = part(12, 34, k)
    pts = [(6 + 3 * math.sin(i / 3), 2 + i * 1.5) for i in range(21)]
    c.line(pts, INK, 6.5)
    c.line(pts, body, 4.5)
    for i in range(3, 20, 4):
        c.circle(pts[i][0] + 1.5, pts[i][1], 1, spots)
    parts["Tentacle"] = (c.image(), (6 * k, 3 * k))
    c = part(70, 18, k)
    c.ellipse((1, 2, 69, 17), (40, 90, 150, 200), L.team + (240,), 2.2)
    parts["Water"] = (c.image(), (35 * k, 9 * k))
    return parts


# ------------------------------------------------------------------ armatures
def humanoid(s, uid, desc, L, regs):
    """Bones of a person (facing right) and the six movements."""
    k = L.k
    a = s.armature(desc.get("armature", "Sprites/Units/" + uid))
    hip_y = FEET_Y - 20 * k
    a.bone("Shadow", x=0, y=FEET_Y, z=0, displays=[regs["Shadow"]])
    if desc.get("wings"):
        a.bone("WingBack", x=-2 * k, y=hip_y - 16 * k, z=1, displays=regs["WingBack"])
    if desc.get("cape"):
        a.bone("Cape", x=-1 * k, y=hip_y - 18 * k, z=2, displays=regs["Cape"])
    a.bone("Body", x=0, y=hip_y, z=10, displays=regs["Torso"])
    a.bone("LegBack", "Body", x=-3 * k, y=0, z=5, displays=regs["LegBack"])
    a.bone("LegFront", "Body", x=3 * k, y=0, z=8, displays=regs["LegFront"])
    a.bone("ArmBack", "Body", x=-5 * k, y=-18 * k, rot=15, z=4, displays=regs["ArmBack"])
    if desc.get("offhand"):
        a.bone("OffWeapon", "ArmBack", x=0, y=15 * k, rot=40, z=3, displays=regs["OffWeapon"])
    if desc.get("shield"):
        a.bone("Shield", "ArmBack", x=2 * k, y=14 * k, rot=-15, z=15, displays=regs["Shield"])
    a.bone("Head", "Body", x=1 * k, y=-19 * k, z=14, displays=regs["Head"])
    if desc.get("wings"):
        a.bone("WingFront", "Body", x=-2 * k, y=-16 * k, z=13, displays=regs["WingFront"])
    wk = desc.get("weapon")
    ranged = wk in ("bow", "longbow")
    gun = wk == "gun"
    arm_rot = -80 if (ranged or gun) else -25
    a.bone("ArmFront", "Body", x=5 * k, y=-18 * k, rot=arm_rot, z=16, displays=regs["ArmFront"])
    wrot = {"bow": 80, "longbow": 80, "gun": 80, "staff": 35, "orbstaff": 35, "scythe": 30, "spear": 70,
            "trident": 70, "pitchfork": 70, "daggers": 80}.get(wk, 55)
    a.bone("Weapon", "ArmFront", x=0, y=15 * k, rot=wrot, z=17, displays=regs["Weapon"])
    atk = desc.get("attack", "melee")
    fx_at = {"melee": (14 * k, -14 * k), "smash": (18 * k, 4 * k), "ranged": (22 * k, -18 * k),
             "cannon": (34 * k, -18 * k), "spell": (26 * k, -26 * k)}[atk]
    fx_at = (fx_at[0], fx_at[1] + hip_y + 8 * k)
    a.bone("Fx", x=fx_at[0], y=fx_at[1], z=20, displays=[regs["Fx"]])
    a.bone("HealthPanel", x=-max(24, 19 * k), y=6, z=25, displays=[regs["HealthPanel"]])
    bones = [b.name for b in a.bones]

    def track(d=None, dim=False, hide_fx=True):
        """A still pose for every bone; d maps bone -> list of Key."""
        d = d or {}
        out = {}
        for b in bones:
            if b in d:
                out[b] = d[b]
            elif b == "Fx":
                out[b] = [Key(0, dI=-1)]
            elif b in ("HealthPanel", "Shadow"):
                out[b] = [Key(0)]
            else:
                out[b] = [Key(0, dI=1 if dim else 0)]
        if dim:
            for b, ks in out.items():
                if b not in ("Fx", "HealthPanel", "Shadow"):
                    for kk in ks:
                        kk.dI = 1
        return out

    def breathe(period, dim=False, lowered=False):
        aw = 10 if lowered else 0
        d = {"Body": [Key(0, ease=2), Key(period // 2, dy=-1 * k, ease=2)],
             "Head": [Key(0, ease=2), Key(period // 2, dy=-0.5 * k, drot=-2 if not lowered else 6, ease=2)],
             "ArmFront": [Key(0, drot=aw + (35 if lowered and (ranged or gun) else 0), ease=2),
                          Key(period // 2, drot=aw + 3 + (35 if lowered and (ranged or gun) else 0), ease=2)],
             "ArmBack": [Key(0, ease=2), Key(period // 2, drot=-3, ease=2)]}
        if desc.get("cape"):
            d["Cape"] = [Key(0, ease=2), Key(period // 2, drot=4, ease=2)]
        if desc.get("wings"):
            d["WingBack"] = [Key(0, ease=2), Key(period // 2, drot=-10, ease=2)]
            d["WingFront"] = [Key(0, ease=2), Key(period // 2, drot=-12, ease=2)]
        return track(d, dim)

    a.movement("idle", 24, loop=True, tracks=breathe(24))
    a.movement("inactive", 40, loop=True, tracks=breathe(40, dim=True))
    # walking: legs and arms swing against each other
    sw = 26
    walk = {"LegFront": [Key(0, drot=-sw), Key(6, drot=sw)], "LegBack": [Key(0, drot=sw), Key(6, drot=-sw)],
            "ArmBack": [Key(0, drot=-18), Key(6, drot=18)],
            "Body": [Key(0, dy=0), Key(3, dy=-2 * k), Key(6, dy=0), Key(9, dy=-2 * k)],
            "ArmFront": [Key(0, drot=6), Key(6, drot=-6)]}
    if desc.get("cape"):
        walk["Cape"] = [Key(0, drot=10), Key(6, drot=16)]
    a.movement("move", 12, loop=True, tracks=track(walk))
    # attack: wind up, strike, recover
    if atk in ("melee", "smash"):
        big = atk == "smash"
        # wind up overhead (the shorter way turns forward and up), then strike down in front
        d = {"ArmFront": [Key(0, ease=1), Key(5, drot=-125, ease=-1), Key(8, drot=30 if big else 20, ease=1),
                          Key(14, drot=0)],
             "Body": [Key(0), Key(5, drot=-6, dx=-2 * k), Key(8, drot=10, dx=5 * k), Key(14)],
             "Head": [Key(0), Key(5, drot=-4), Key(8, drot=6), Key(14)],
             "Fx": [Key(0, dI=-1), Key(7, dI=0, sx=0.6, sy=0.6), Key(9, dI=0, sx=1.1, sy=1.1, alpha=0.6),
                    Key(11, dI=-1)]}
        if desc.get("offhand"):
            d["ArmBack"] = [Key(0), Key(7, drot=-140), Key(10, drot=10), Key(14)]
        if big:
            d["Shadow"] = [Key(0), Key(8, sx=1.3), Key(14)]
    elif atk in ("ranged", "cannon"):
        d = {"ArmFront": [Key(0), Key(4, drot=-6), Key(8, drot=6), Key(14)],
             "ArmBack": [Key(0), Key(4, drot=-70, dx=3 * k), Key(7, drot=-70, dx=3 * k), Key(8, drot=10), Key(14)],
             "Body": [Key(0), Key(8, dx=-2 * k, drot=-4), Key(14)],
             "Fx": [Key(0, dI=-1), Key(7, dI=0, alpha=1), Key(12, dI=0, dx=40 if atk == "ranged" else 10,
                                                            sx=1 if atk == "ranged" else 1.6, sy=1 if atk == "ranged" else 1.6,
                                                            alpha=0.2), Key(13, dI=-1)]}
    else:  # spell
        d = {"ArmFront": [Key(0, ease=1), Key(6, drot=-60, ease=1), Key(10, drot=-70), Key(14)],
             "Body": [Key(0), Key(6, drot=-4), Key(10, dx=2 * k), Key(14)],
             "Head": [Key(0), Key(6, drot=-6), Key(14)],
             "Fx": [Key(0, dI=-1), Key(4, dI=0, sx=0.3, sy=0.3, alpha=0.6), Key(9, dI=0, sx=1.4, sy=1.4, alpha=1),
                    Key(12, dI=0, dx=16, sx=1.8, sy=1.8, alpha=0), Key(13, dI=-1)]}
    a.movement("attack", 14, loop=False, blend=2, tracks=track(d))
    # death: topple backwards and fade
    d = {"Body": [Key(0, ease=-1), Key(10, drot=-80, dy=6 * k, ease=0), Key(16, drot=-88, dy=8 * k, alpha=0.9),
                  Key(22, drot=-88, dy=8 * k, alpha=0)],
         "Shadow": [Key(0), Key(16, alpha=0.5), Key(22, alpha=0)]}
    die = track(d)
    for b in bones:
        if b not in d and b not in ("Fx", "HealthPanel"):
            die[b] = [Key(0), Key(16, alpha=0.9), Key(22, alpha=0)]
    if "ArmFront" in die:
        die["ArmFront"] = [Key(0), Key(8, drot=50), Key(16, drot=60, alpha=0.9), Key(22, drot=60, alpha=0)]
    a.movement("die", 22, loop=False, blend=2, tracks=die)
    a.movement("inactive_unready", 40, loop=True, tracks=breathe(40, dim=True, lowered=True))


def ballista(s, uid, desc, L, regs):
    a = s.armature(desc.get("armature", "Sprites/Units/" + uid))
    k = L.k
    a.bone("Shadow", x=0, y=FEET_Y, z=0, displays=[regs["Shadow"]])
    a.bone("Body", x=0 * k, y=8 * k, z=5, displays=regs["Body"])
    mortar = desc.get("kind") == "mortar"
    a.bone("Rail", "Body", x=-4 * k, y=-14 * k if not mortar else -10 * k, rot=-12 if not mortar else -40, z=6,
           displays=regs["Rail"])
    a.bone("Bow", "Rail", x=22 * k, y=0 * k, z=7, displays=regs["Bow"])
    a.bone("Bolt", "Rail", x=14 * k, y=-3 * k, z=8, displays=regs["Bolt"])
    a.bone("HealthPanel", x=-20, y=4, z=25, displays=[regs["HealthPanel"]])
    bones = [b.name for b in a.bones]

    def tr(d=None, dim=False):
        d = d or {}
        out = {}
        for b in bones:
            ks = d.get(b, [Key(0)])
            if dim and b not in ("HealthPanel", "Shadow"):
                for kk in ks:
                    kk.dI = 1 if kk.dI >= 0 else kk.dI
            out[b] = ks
        return out

    a.movement("idle", 24, loop=True, tracks=tr({"Bow": [Key(0, ease=2), Key(12, sx=0.96, ease=2)]}))
    a.movement("inactive", 24, loop=True, tracks=tr({}, dim=True))
    a.movement("move", 12, loop=True, tracks=tr({"Body": [Key(0), Key(3, dy=-1.5, drot=-2), Key(6), Key(9, dy=-1.5, drot=2)]}))
    a.movement("attack", 14, blend=2, tracks=tr({
        "Bow": [Key(0), Key(5, sx=0.7), Key(7, sx=1.15), Key(14)],
        "Bolt": [Key(0), Key(5, dx=-6), Key(7, dx=-6), Key(11, dx=60, alpha=0.3), Key(12, dx=60, dI=-1), Key(13, dI=-1),
                 Key(14, dI=0)],
        "Body": [Key(0), Key(8, dx=-3), Key(14)]}))
    d = {b: [Key(0), Key(12, alpha=0.8, dy=4), Key(22, alpha=0, dy=6)] for b in bones if b != "HealthPanel"}
    d["Rail"] = [Key(0), Key(10, drot=30), Key(22, drot=34, alpha=0)]
    a.movement("die", 22, blend=2, tracks=tr(d))
    a.movement("inactive_unready", 24, loop=True, tracks=tr({"Rail": [Key(0, drot=14)], "Bolt": [Key(0, dI=-1)]}, dim=True))


def kraken(s, uid, desc, L, regs):
    a = s.armature(desc.get("armature", "Sprites/Units/" + uid))
    k = L.k
    a.bone("Water", x=0 * k, y=10 * k, z=0, displays=[regs["Water"]])
    ts = [(-30, 6, 25), (-21, 8, 10), (21, 8, -10), (30, 6, -25)]
    for i, (x, y, r) in enumerate(ts):
        a.bone("Tentacle%d" % i, x=x * k, y=y * k, rot=180 + r, z=2 if i in (1, 2) else 6, displays=regs["Tentacle"])
    a.bone("Body", x=0 * k, y=8 * k, z=4, displays=regs["Body"])
    a.bone("HealthPanel", x=-22, y=4, z=25, displays=[regs["HealthPanel"]])
    bones = [b.name for b in a.bones]

    def tr(d=None, dim=False):
        d = d or {}
        out = {}
        for b in bones:
            ks = d.get(b, [Key(0)])
            if dim and b not in ("HealthPanel", "Water"):
                for kk in ks:
                    kk.dI = 1 if kk.dI >= 0 else kk.dI
            out[b] = ks
        return out

    def wave(n, amp, dim=False):
        d = {"Body": [Key(0, ease=2), Key(n // 2, dy=-2, ease=2)]}
        for i in range(4):
            ph = (i * n // 4) % n
            d["Tentacle%d" % i] = [Key(0, drot=amp if i % 2 else -amp, ease=2), Key(n // 2, drot=-amp if i % 2 else amp, ease=2)]
        return tr(d, dim)

    a.movement("idle", 24, loop=True, tracks=wave(24, 10))
    a.movement("inactive", 40, loop=True, tracks=wave(40, 5, dim=True))
    a.movement("move", 12, loop=True, tracks=wave(12, 18))
    d = {"Body": [Key(0), Key(5, dy=-6), Key(8, dx=4), Key(14)]}
    for i in range(4):
        d["Tentacle%d" % i] = [Key(0), Key(5, drot=40 if i < 2 else -40), Key(8, drot=-60 if i < 2 else 60), Key(14)]
    a.movement("attack", 14, blend=2, tracks=tr(d))
    d = {b: [Key(0), Key(10, dy=10, alpha=0.8), Key(22, dy=18, alpha=0)] for b in bones if b != "HealthPanel"}
    a.movement("die", 22, blend=2, tracks=tr(d))
    a.movement("inactive_unready", 40, loop=True, tracks=wave(40, 3, dim=True))


# ------------------------------------------------------------------ pictures per colour
def dim(img):
    """The look of a unit that has acted: darker and greyer."""
    a = np.array(img).astype(float)
    grey = a[..., :3].mean(axis=2, keepdims=True)
    a[..., :3] = (a[..., :3] * 0.45 + grey * 0.55) * 0.62
    return Image.fromarray(a.clip(0, 255).astype(np.uint8), "RGBA")


def unit_parts(uid, desc, team):
    """name -> (picture, pivot) for one unit in one team colour."""
    L = Look(uid, desc, team)
    kind = desc.get("kind", "human")
    p = {"Shadow": draw_shadow(L), "HealthPanel": blank()}
    if kind == "machine":
        p.update(draw_ballista_parts(L))
        return p
    if kind == "mortar":
        p.update(draw_mortar_parts(L))
        return p
    if kind == "kraken":
        p.update(draw_kraken_parts(L))
        return p
    p["Torso"] = draw_torso(L)
    p["LegBack"] = draw_leg(L, False)
    p["LegFront"] = draw_leg(L, True)
    p["ArmBack"] = draw_arm(L, False)
    p["ArmFront"] = draw_arm(L, True)
    p["Head"] = draw_head(L)
    p["Weapon"] = draw_weapon(L, desc.get("weapon", "sword"))
    if desc.get("offhand"):
        p["OffWeapon"] = draw_weapon(L, desc["offhand"])
    if desc.get("shield"):
        p["Shield"] = draw_shield(L, desc["shield"])
    if desc.get("cape"):
        p["Cape"] = draw_cape(L)
    if desc.get("wings"):
        p["WingBack"] = draw_wing(L, False)
        p["WingFront"] = draw_wing(L, True)
    p["Fx"] = draw_fx(L, desc.get("attack", "melee"))
    return p


NO_DIM = {"Shadow", "HealthPanel", "Fx", "Water"}


def build_units():
    units = load_units()
    s = SkeletonSet("units", "units_output")
    neutral = OWNER_COLORS["neutral"]
    variants = {n: {} for n in COLOR_NAMES if n != "neutral"}
    boxes = {}
    for uid, desc in units.items():
        base = unit_parts(uid, desc, neutral)
        per_col = {n: unit_parts(uid, desc, OWNER_COLORS[n]) for n in variants}
        regs = {}
        safe = uid.replace(" ", "_")
        for pname, (img, piv) in base.items():
            rname = "%s/%s" % (safe, pname)
            # one crop box for all colours so the layouts agree
            from common import trim
            _, l, t = trim(img)
            cropped, _, _ = trim(img)
            box = (l, t, l + cropped.width, t + cropped.height)
            s.region(rname, img.crop(box), (piv[0] - l, piv[1] - t), do_trim=False)
            for n in variants:
                variants[n][rname] = per_col[n][pname][0].crop(box)
            if pname in NO_DIM:
                regs[pname] = rname
                continue
            dname = rname + "_dim"
            s.region(dname, dim(img.crop(box)), (piv[0] - l, piv[1] - t), do_trim=False)
            for n in variants:
                variants[n][dname] = dim(variants[n][rname])
            regs[pname] = [rname, dname]
        kind = desc.get("kind", "human")
        {"machine": ballista, "mortar": ballista, "kraken": kraken}.get(kind, humanoid)(s, uid, desc, Look(uid, desc, neutral), regs)
    # the neutral picture is texture.png; every other colour has its own picture with the same layout
    s.write(variants={n: v for n, v in variants.items()})
    import shutil
    d = os.path.dirname(out_path("img", "units_output", "x"))
    shutil.copyfile(os.path.join(d, "texture.png"), os.path.join(d, "texture_neutral.png"))
    write_unit_icons(units)


def write_unit_icons(units):
    """The interface atlas "units": one 96 x 96 portrait per unit id for the deploy list."""
    import contact_sheet as cs
    sset = cs.SkelSet("units", "blue")
    items = []
    for uid, desc in units.items():
        name = desc.get("armature", "Sprites/Units/" + uid)
        big = Image.new("RGBA", (400, 400), (0, 0, 0, 0))
        sset.draw(big, name, "idle", 0.0, (2, 0, 0, 2, 200, 260))
        box = big.getchannel("A").point(lambda v: 255 if v > 10 else 0).getbbox()
        crop = big.crop(box)
        f = min(88 / crop.width, 88 / crop.height)
        crop = crop.resize((max(1, int(crop.width * f)), max(1, int(crop.height * f))), Image.LANCZOS)
        canvas = Image.new("RGBA", (96, 96), (0, 0, 0, 0))
        canvas.alpha_composite(crop, ((96 - crop.width) // 2, 92 - crop.height))
        items.append((uid, canvas))
    d = os.path.dirname(out_path("screens", "textures", "x"))
    write_atlas("units", items, os.path.join(d, "units.png"), os.path.join(d, "units.xml"))
