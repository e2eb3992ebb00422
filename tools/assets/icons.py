"""Small vector icons drawn on a Canvas; every icon fits a 64 x 64 box."""
import math

from common import PAL, shade

INK = PAL["ink"]


def _star(cx, cy, r1, r2, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = rot + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def ok(c):
    c.line([(14, 34), (27, 47), (51, 18)], INK, 11)
    c.line([(14, 34), (27, 47), (51, 18)], (120, 220, 90), 6)


def cancel(c):
    for a, b in (((16, 16), (48, 48)), ((48, 16), (16, 48))):
        c.line([a, b], INK, 11)
    for a, b in (((16, 16), (48, 48)), ((48, 16), (16, 48))):
        c.line([a, b], (230, 80, 60), 6)


def end_turn(c):
    # hourglass
    c.poly([(18, 10), (46, 10), (34, 32), (46, 54), (18, 54), (30, 32)], PAL["parchment"], INK, 3)
    c.poly([(22, 14), (42, 14), (32, 28)], PAL["gold"])
    c.poly([(32, 38), (42, 50), (22, 50)], PAL["gold"])
    c.rect((14, 6, 50, 11), PAL["wood"], INK, 2)
    c.rect((14, 53, 50, 58), PAL["wood"], INK, 2)


def pause(c):
    c.rect((16, 12, 28, 52), PAL["parchment"], INK, 3, radius=2)
    c.rect((36, 12, 48, 52), PAL["parchment"], INK, 3, radius=2)


def objectives(c):
    # scroll with a check list
    c.rect((14, 10, 50, 54), PAL["parchment"], INK, 3, radius=3)
    for i, y in enumerate((20, 32, 44)):
        c.rect((19, y - 3, 25, y + 3), PAL["gold"], INK, 1.5)
        c.line([(29, y), (45, y)], INK, 2.5)


def next_unit(c):
    c.poly([(12, 20), (34, 20), (34, 10), (54, 32), (34, 54), (34, 44), (12, 44)], PAL["parchment"], INK, 3)


def explore(c):
    c.circle(27, 27, 15, (190, 220, 240), INK, 4)
    c.line([(38, 38), (52, 52)], INK, 9)
    c.line([(38, 38), (52, 52)], PAL["wood_light"], 5)


def deploy(c):
    # banner on a pole
    c.line([(18, 8), (18, 56)], INK, 6)
    c.line([(18, 8), (18, 56)], PAL["wood_light"], 3)
    c.poly([(20, 10), (50, 16), (40, 24), (50, 32), (20, 32)], PAL["red"], INK, 3)


def gear(c, col=None):
    col = col or PAL["steel"]
    pts = []
    for i in range(16):
        r = 24 if i % 2 == 0 else 18
        a = i * math.pi / 8
        pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    c.poly(pts, col, INK, 3)
    c.circle(32, 32, 7, shade(col, 0.5), INK, 2)


def share(c):
    for (x, y) in ((18, 32), (46, 16), (46, 48)):
        c.circle(x, y, 7, PAL["parchment"], INK, 2.5)
    c.line([(24, 29), (40, 19)], INK, 3)
    c.line([(24, 35), (40, 45)], INK, 3)


def fast_timer(c):
    c.circle(32, 34, 20, PAL["parchment"], INK, 3)
    c.line([(32, 34), (32, 20)], INK, 3)
    c.line([(32, 34), (42, 38)], INK, 3)
    c.rect((28, 8, 36, 14), PAL["gold"], INK, 2)


def infrastructure(c):
    # pick and hammer over a stone
    c.poly([(10, 50), (54, 50), (46, 36), (18, 36)], (150, 146, 136), INK, 3)
    c.line([(20, 12), (44, 40)], INK, 6)
    c.line([(20, 12), (44, 40)], PAL["wood_light"], 3)
    c.poly([(10, 18), (22, 6), (34, 10), (22, 18)], PAL["steel"], INK, 2.5)


def factory(c):
    c.poly([(8, 54), (8, 26), (22, 34), (22, 26), (36, 34), (36, 14), (48, 14), (48, 26), (56, 26), (56, 54)],
           PAL["wood"], INK, 3)
    c.rect((14, 42, 22, 54), PAL["gold_dark"], INK, 2)
    c.rect((30, 42, 38, 50), PAL["gold"], INK, 2)


def training(c):
    # crossed swords
    for flip in (1, -1):
        x0, x1 = (14, 50) if flip == 1 else (50, 14)
        c.line([(x0, 50), (x1, 12)], INK, 7)
        c.line([(x0, 50), (x1, 12)], PAL["steel"], 4)
        hx = x0 + (x1 - x0) * 0.2
        c.line([(hx - 6 * flip, 39), (hx + 6 * flip, 47)], INK, 6)
        c.line([(hx - 6 * flip, 39), (hx + 6 * flip, 47)], PAL["gold"], 3)


def army(c):
    # helmet
    c.poly([(14, 44), (14, 28), (22, 14), (42, 14), (50, 28), (50, 44), (40, 44), (40, 34), (24, 34), (24, 44)],
           PAL["steel"], INK, 3)
    c.line([(32, 8), (32, 16)], PAL["red"], 6)
    c.rect((22, 48, 42, 54), PAL["leather"], INK, 2)


def star(c, col=None):
    c.poly(_star(32, 34, 26, 11), col or PAL["gold"], INK, 3)


def shield(c, col=None):
    c.poly([(12, 12), (52, 12), (52, 30), (32, 56), (12, 30)], col or PAL["blue"], INK, 3)
    c.line([(32, 14), (32, 50)], PAL["parchment"], 4)


def heart(c):
    pts = []
    for i in range(60):
        t = i / 60 * 2 * math.pi
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((32 + x * 1.5, 30 + y * 1.5))
    c.poly(pts, (210, 50, 60), INK, 3)


def sword(c):
    c.poly([(20, 40), (46, 12), (54, 10), (52, 18), (24, 44)], PAL["steel"], INK, 3)
    c.line([(24, 40), (48, 14)], shade(PAL["steel"], 1.3), 2)
    c.line([(12, 36), (28, 52)], INK, 9)
    c.line([(12, 36), (28, 52)], PAL["gold"], 5)
    c.line([(20, 44), (10, 54)], INK, 8)
    c.line([(20, 44), (10, 54)], PAL["leather"], 4)


def coin(c):
    c.circle(32, 32, 22, PAL["gold"], INK, 3)
    c.circle(32, 32, 15, shade(PAL["gold"], 0.8))
    c.line([(32, 20), (32, 44)], PAL["gold_dark"], 4)


ICONS = {
    "ok": ok, "cancel": cancel, "endTurn": end_turn, "pause": pause, "objectives": objectives,
    "nextUnit": next_unit, "explore": explore, "deploy": deploy, "config": gear, "settings": gear,
    "share": share, "fastTimer": fast_timer, "infrastructure": infrastructure, "factory": factory,
    "training": training, "army": army, "star": star, "shield": shield, "heart": heart, "sword": sword,
    "money": coin,
}
