"""Battle HUD effects (tactic-ui) and campaign effects (ui): health panels, numbers, markers, banners."""
import math

from PIL import Image, ImageDraw, ImageFont

import icons
from common import PAL, Canvas, shade
from skel import Key, SkeletonSet

INK = PAL["ink"]
BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"
SANS_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def text_img(text, size, fill, stroke=(28, 22, 18), sw=3, font=BOLD):
    f = ImageFont.truetype(font, size * 4)
    x0, y0, x1, y1 = f.getbbox(text, stroke_width=sw * 4)
    img = Image.new("RGBA", (x1 - x0 + 8, y1 - y0 + 8), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.text((4 - x0, 4 - y0), text, font=f, fill=fill + (255,), stroke_width=sw * 4, stroke_fill=stroke + (255,))
    return img.resize((max(1, img.width // 4), max(1, img.height // 4)), Image.LANCZOS)


def icon_img(name, size, **kw):
    c = Canvas(64, 64)
    fn = icons.ICONS[name]
    fn(c, **kw) if kw else fn(c)
    return c.image().resize((size, size), Image.LANCZOS)


def pop(a, bone, frames=18, rise=22, y0=0):
    """show: pop in, float up, fade; the common cycle of short effects."""
    tr = {bone: [Key(0, dy=y0, sx=0.3, sy=0.3, alpha=0, ease=1), Key(4, dy=y0 - 4, sx=1.2, sy=1.2, alpha=1),
                 Key(7, dy=y0 - 6, sx=1, sy=1, alpha=1), Key(frames - 6, dy=y0 - rise * 0.8, alpha=1),
                 Key(frames, dy=y0 - rise, alpha=0)]}
    return tr


def cycle(a, show_tracks, frames, idle_tracks=None, idle_frames=24, idle_loop=True, hide_frames=8, hide_tracks=None):
    a.movement("show", frames, tracks=show_tracks)
    bones = [b.name for b in a.bones]
    a.movement("idle", idle_frames, loop=idle_loop, tracks=idle_tracks or {b: [Key(0)] for b in bones})
    a.movement("hide", hide_frames, tracks=hide_tracks or {b: [Key(0, alpha=1), Key(hide_frames, alpha=0, sx=0.8, sy=0.8)]
                                                             for b in bones})


def number_armature(s, name, prefix, values, size, fill, first=None):
    """An armature whose movements are named by numbers; each shows that number's picture."""
    regs = []
    for v in values:
        regs.append(s.region("%s/%s" % (prefix, v), text_img(v if v != "none" else " ", size, fill)))
    a = s.armature(name)
    a.bone("Digits", displays=regs)
    order = list(values)
    if first is not None:
        order.remove(first)
        order.insert(0, first)
    for v in order:
        i = values.index(v)
        a.movement(v, 1, tracks={"Digits": [Key(0, dI=-1 if v == "none" else i)]})
    return a


def health_badge(active, tab_right):
    c = Canvas(30, 24)
    base = (60, 110, 60) if active else (70, 70, 70)
    if tab_right:
        c.poly([(22, 7), (29, 12), (22, 17)], shade(base, 0.8), INK, 1.2)
    else:
        c.poly([(8, 7), (1, 12), (8, 17)], shade(base, 0.8), INK, 1.2)
    c.rect((5, 2, 25, 22), base, INK, 1.6, radius=5)
    c.rect((7, 4, 23, 9), shade(base, 1.3), None, radius=3)
    return c.image()


def add_health_panels(s):
    # the number's colour follows the health: white, amber, red
    digits = []
    for n in range(11):
        col = (255, 255, 255)
        if n <= 3:
            col = (255, 120, 100)
        elif n <= 6:
            col = (255, 220, 110)
        digits.append(s.region("HealthPanel/%d" % n, text_img(str(n), 13, col, sw=2, font=SANS_BOLD)))
    for side, tab_right in (("Left", True), ("Right", False)):
        bname = "Sprites/UI/HealthPanelBackground" + side
        b = s.armature(bname)
        b.bone("Badge", displays=[s.region("HealthPanel/%s/active" % side, health_badge(True, tab_right)),
                                  s.region("HealthPanel/%s/inactive" % side, health_badge(False, tab_right))])
        b.movement("inactive", 1, tracks={"Badge": [Key(0, dI=1)]})
        b.movement("active", 24, loop=True, tracks={"Badge": [Key(0, dI=0, ease=2), Key(12, dI=0, sx=1.06, sy=1.06, ease=2)]})
        a = s.armature("Sprites/UI/HealthPanel" + side)
        a.bone("Background", z=0, displays=[("arm", bname)])
        a.bone("Number", z=1, displays=digits)
        for n in range(10, -1, -1):
            a.movement(str(n), 1, tracks={"Background": [Key(0)], "Number": [Key(0, dI=n)]})


def target_img():
    c = Canvas(56, 40)
    col = (255, 70, 50)
    c.ellipse((4, 6, 52, 34), None, col, 3)
    for x0, y0, x1, y1 in ((28, 0, 28, 10), (28, 30, 28, 40), (0, 20, 10, 20), (46, 20, 56, 20)):
        c.line([(x0, y0), (x1, y1)], INK, 4.5)
        c.line([(x0, y0), (x1, y1)], col, 2.5)
    return c.image()


def add_target(s):
    a = s.armature("Sprites/UI/Target")
    a.bone("Ring", y=-14, displays=[s.region("Target/Ring", target_img())])
    cycle(a, {"Ring": [Key(0, sx=1.8, sy=1.8, alpha=0, ease=1), Key(8, alpha=1)]}, 8,
          idle_tracks={"Ring": [Key(0, ease=2), Key(12, sx=1.12, sy=1.12, ease=2)]},
          hide_tracks={"Ring": [Key(0), Key(6, sx=0.5, sy=0.5, alpha=0)]}, hide_frames=6)


DIRS = {"E": (42, 0), "W": (-42, 0), "NE": (21, -23), "NW": (-21, -23), "SE": (21, 23), "SW": (-21, 23)}


def arrow_img(dx, dy):
    c = Canvas(100, 80)
    cx, cy = 50, 40
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    px, py = -uy, ux
    tip = (cx + dx * 0.95, cy + dy * 0.95)
    base = (cx + ux * 6, cy + uy * 6)
    neck = (tip[0] - ux * 12, tip[1] - uy * 12)
    w, hw = 5, 11
    pts = [(base[0] + px * w, base[1] + py * w), (neck[0] + px * w, neck[1] + py * w), (neck[0] + px * hw, neck[1] + py * hw),
           tip, (neck[0] - px * hw, neck[1] - py * hw), (neck[0] - px * w, neck[1] - py * w), (base[0] - px * w, base[1] - py * w)]
    c.poly(pts, (255, 236, 140), INK, 2)
    c.circle(cx, cy, 6, (255, 236, 140), INK, 2)
    return c.image()


def end_img():
    c = Canvas(100, 80)
    c.circle(50, 40, 13, None, INK, 5)
    c.circle(50, 40, 13, None, (255, 236, 140), 3)
    c.circle(50, 40, 5, (255, 236, 140), INK, 1.5)
    return c.image()


def add_path(s):
    a = s.armature("Sprites/UI/Path/Step")
    names = ["E", "W", "NW", "SE", "NE", "SW", "End"]
    regs = [s.region("Path/" + n, arrow_img(*DIRS[n]), (50, 40)) for n in names[:6]]
    regs.append(s.region("Path/End", end_img(), (50, 40)))
    a.bone("Arrow", displays=regs)
    for i, n in enumerate(names):
        a.movement(n, 1, tracks={"Arrow": [Key(0, dI=i)]})


def add_damage(s):
    vals = [str(v) for v in range(-10, 11)]
    number_armature(s, "Sprites/UI/DamageNumbers", "Damage", vals, 20, (255, 90, 70), first="0")
    a = s.armature("Sprites/UI/DamageTaken")
    burst = Canvas(44, 44)
    pts = []
    for i in range(16):
        r = 20 if i % 2 == 0 else 12
        ang = i * math.pi / 8
        pts.append((22 + r * math.cos(ang), 22 + r * math.sin(ang)))
    burst.poly(pts, (200, 40, 30, 200), INK, 1.5)
    a.bone("Burst", y=-34, z=0, displays=[s.region("Damage/Burst", burst.image())])
    a.bone("Numbers", y=-34, z=1, displays=[("arm", "Sprites/UI/DamageNumbers")])
    show = pop(a, "Numbers", 22, 26, 0)
    show.update(pop(a, "Burst", 22, 26, 0))
    show["Burst"] = [Key(0, sx=0.2, sy=0.2, alpha=0, ease=1), Key(4, sx=1.1, sy=1.1, alpha=0.9), Key(10, sx=1.2, sy=1.2, alpha=0)]
    cycle(a, show, 22)


def add_icon_effects(s):
    def effect(name, parts, frames=22):
        a = s.armature(name)
        show = {}
        for i, (bn, img, dx) in enumerate(parts):
            a.bone(bn, x=dx, y=-40, z=i, displays=[s.region("%s/%s" % (name.split("UI/")[1], bn), img)])
            show.update(pop(a, bn, frames, 20, 0))
        cycle(a, show, frames)
        return a

    heal = Canvas(36, 36)
    heal.rect((13, 3, 23, 33), (80, 210, 90), INK, 2, radius=2)
    heal.rect((3, 13, 33, 23), (80, 210, 90), INK, 2, radius=2)
    effect("Sprites/UI/BuildingHeal", [("Cross", heal.image(), -10), ("Text", text_img("+2", 16, (140, 255, 140)), 14)])
    effect("Sprites/UI/DefenseBonus/Normal", [("Icon", icon_img("shield", 44), 0)])
    for level, n in (("High", 3), ("Medium", 2), ("Low", 1)):
        c = Canvas(20, 30)
        for k in range(n):
            y = 24 - k * 9
            c.line([(3, y), (10, y - 6), (17, y)], INK, 5)
            c.line([(3, y), (10, y - 6), (17, y)], (120, 240, 90), 2.6)
        effect("Sprites/UI/AttackBonus/" + level, [("Icon", icon_img("sword", 46), -10), ("Arrows", c.image(), 16)])
    effect("Sprites/UI/FirstAttack", [("Text", text_img("First Strike!", 14, (255, 230, 120)), 0)])
    star = icon_img("star", 40)
    effect("Sprites/UI/CriticalDamage", [("Star", star, 0), ("Text", text_img("Critical!", 13, (255, 120, 80)), 0)])


def banner_img():
    c = Canvas(340, 90)
    red = (150, 36, 30)
    for sx in (1, -1):
        x0 = 0 if sx == 1 else 340
        c.poly([(x0, 26), (x0 + sx * 50, 26), (x0 + sx * 50, 80), (x0, 80), (x0 + sx * 16, 53)], shade(red, 0.6), INK, 3)
    c.rect((30, 12, 310, 70), red, INK, 3, radius=6)
    c.rect((36, 18, 304, 24), shade(red, 1.4), None)
    c.line([(36, 64), (304, 64)], PAL["gold"], 2)
    return c.image()


def add_turn_message(s):
    vals = [str(v) for v in range(10)] + ["none"]
    number_armature(s, "Sprites/UI/TurnDigits", "TurnDigits", vals, 40, PAL["gold"], first="0")
    a = s.armature("Sprites/UI/TurnMessage")
    a.bone("Banner", z=0, displays=[s.region("TurnMessage/Banner", banner_img(), (170, 45))])
    a.bone("Title", x=-30, y=-4, z=1, displays=[s.region("TurnMessage/Title", text_img("Turn", 40, PAL["gold"]))])
    a.bone("FirstNumber", x=66, y=-4, z=2, displays=[("arm", "Sprites/UI/TurnDigits")])
    a.bone("SecondNumber", x=96, y=-4, z=2, displays=[("arm", "Sprites/UI/TurnDigits")])
    bones = ["Banner", "Title", "FirstNumber", "SecondNumber"]
    show = {b: [Key(0, sx=0.4, sy=0.4, alpha=0, ease=1), Key(8, sx=1.05, sy=1.05, alpha=1), Key(11, alpha=1)] for b in bones}
    for b in ("Title", "FirstNumber", "SecondNumber"):
        x = a.get(b).x
        for kk in show[b]:
            kk.dx = x * ((kk.sx or 1) - 1)
    hide = {b: [Key(0), Key(8, dy=-30, alpha=0)] for b in bones}
    cycle(a, show, 11, idle_tracks={b: [Key(0), Key(30)] for b in bones}, idle_frames=30, idle_loop=False,
          hide_frames=8, hide_tracks=hide)


def add_prediction(s):
    vals = [str(v) for v in range(0, 31)]
    number_armature(s, "Sprites/UI/PredictionNumbers", "Prediction", vals, 16, (255, 255, 255), first="0")
    a = s.armature("Sprites/UI/AttackPrediction")
    panel = Canvas(110, 40)
    panel.rect((1, 1, 109, 39), (30, 24, 20, 210), PAL["gold_dark"], 2, radius=8)
    a.bone("Panel", y=-60, z=0, displays=[s.region("Prediction/Panel", panel.image())])
    a.bone("SwordIcon", x=-40, y=-60, z=1, displays=[s.region("Prediction/Sword", icon_img("sword", 24))])
    a.bone("Attacker", x=-16, y=-60, z=1, displays=[("arm", "Sprites/UI/PredictionNumbers")])
    a.bone("ShieldIcon", x=14, y=-60, z=1, displays=[s.region("Prediction/Shield", icon_img("shield", 24))])
    a.bone("Defender", x=38, y=-60, z=1, displays=[("arm", "Sprites/UI/PredictionNumbers")])
    bones = [b.name for b in a.bones]
    cycle(a, {b: [Key(0, alpha=0), Key(6, alpha=1)] for b in bones}, 6)


def build_tactic_ui():
    s = SkeletonSet("tactic-ui", "tactic-ui_output")
    add_health_panels(s)
    add_target(s)
    add_path(s)
    add_damage(s)
    add_icon_effects(s)
    add_turn_message(s)
    add_prediction(s)
    return s


def battle_icon():
    c = Canvas(48, 48)
    c.circle(24, 24, 22, (150, 36, 30), INK, 2.5)
    c.circle(24, 24, 18, (190, 60, 44))
    sub = Canvas(64, 64)
    icons.training(sub)
    c.img.alpha_composite(sub.image().resize((48 * 4, 48 * 4), Image.LANCZOS).resize((40 * 4, 40 * 4)), (16, 16))
    return c.image()


def gauge_img(n):
    c = Canvas(58, 14)
    c.rect((1, 1, 57, 13), (30, 24, 20, 220), INK, 1.5, radius=4)
    for i in range(10):
        x = 4 + i * 5
        col = (70, 60, 50)
        if i < n:
            col = (90, 200, 80) if n <= 4 else ((240, 200, 60) if n <= 7 else (240, 80, 50))
        c.rect((x, 4, x + 3.6, 10), col)
    return c.image()


def build_ui():
    s = SkeletonSet("ui", "ui_output")
    a = s.armature("Sprites/UI/BattleIcon")
    a.bone("Icon", y=-10, displays=[s.region("BattleIcon/Icon", battle_icon())])
    cycle(a, {"Icon": [Key(0, sx=0.2, sy=0.2, alpha=0, ease=1), Key(6, sx=1.25, sy=1.25, alpha=1), Key(10)]}, 10,
          idle_tracks={"Icon": [Key(0, ease=2), Key(10, sx=1.15, sy=1.15, ease=2)]}, idle_frames=20)
    g = s.armature("Sprites/UI/CastleActivity")
    g.bone("Gauge", displays=[s.region("CastleActivity/%d" % n, gauge_img(n)) for n in range(11)])
    for n in range(11):
        g.movement(str(n), 1, tracks={"Gauge": [Key(0, dI=n)]})
    g.movement("show", 6, tracks={"Gauge": [Key(0, alpha=0), Key(6, alpha=1)]})
    g.movement("idle", 1, tracks={"Gauge": [Key(0)]})
    g.movement("hide", 6, tracks={"Gauge": [Key(0), Key(6, alpha=0)]})
    return s


def build_hud():
    return [build_tactic_ui(), build_ui()]
