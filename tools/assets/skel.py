"""Builds skeleton sets (skeleton.xml, texture.xml, texture.png) from armatures described in Python.

Bones are authored in their parent's space (x, y, rotation in degrees, scale); the writer stores bind
poses in armature space as the file format wants and keyframes in the parent's space."""
import math
import os
import xml.sax.saxutils as su

from PIL import Image

from common import extrude, out_path, pack, trim

FRAME_RATE = 24


class Region:
    def __init__(self, name, image, pivot):
        self.name, self.image, self.pivot = name, image, pivot


class Bone:
    def __init__(self, name, parent=None, x=0.0, y=0.0, rot=0.0, sx=1.0, sy=1.0, z=0, displays=()):
        self.name, self.parent = name, parent
        self.x, self.y, self.rot, self.sx, self.sy, self.z = x, y, rot, sx, sy, z
        # displays: list of region names, or ("arm", armature name) for nested armatures
        self.displays = list(displays)


class Key:
    """One keyframe at frame t; pose values are deltas from the bind pose unless abs_ is set."""

    def __init__(self, t, dx=0.0, dy=0.0, drot=0.0, sx=None, sy=None, dI=0, alpha=None, visible=True,
                 mov=None, evt=None, ease=0.0):
        self.t, self.dx, self.dy, self.drot = t, dx, dy, drot
        self.sx, self.sy, self.dI, self.alpha = sx, sy, dI, alpha
        self.visible, self.mov, self.evt, self.ease = visible, mov, evt, ease


class Movement:
    def __init__(self, name, frames, loop=False, blend=4, play=None, tracks=None):
        self.name, self.frames, self.loop = name, frames, loop
        self.blend = blend  # blend-in frames when it follows another movement
        self.play = frames if play is None else play
        self.tracks = tracks or {}


class Armature:
    def __init__(self, name):
        self.name = name
        self.bones = []
        self.movements = []

    def bone(self, *a, **k):
        b = Bone(*a, **k)
        self.bones.append(b)
        return b

    def get(self, name):
        for b in self.bones:
            if b.name == name:
                return b
        raise KeyError(name)

    def movement(self, name, frames, loop=False, **k):
        """Adds a movement; every bone gets a track (a still pose unless given)."""
        m = Movement(name, frames, loop, **k)
        self.movements.append(m)
        return m


class SkeletonSet:
    def __init__(self, name, folder):
        self.name, self.folder = name, folder
        self.armatures = []
        self.regions = {}

    def region(self, name, image, pivot=None, do_trim=True):
        """Registers a picture; pivot is given in the untrimmed picture's pixels."""
        if name in self.regions:
            return name
        px, py = pivot if pivot is not None else (image.width / 2, image.height / 2)
        if do_trim:
            image, l, t = trim(image)
            px, py = px - l, py - t
        self.regions[name] = Region(name, image, (px, py))
        return name

    def armature(self, name):
        a = Armature(name)
        self.armatures.append(a)
        return a

    # ---------------------------------------------------------------- writing
    def write(self, variants=None):
        """Writes the three files; variants maps a suffix to {region name: picture} of the same size."""
        d = os.path.dirname(out_path("img", self.folder, "x"))
        items = [(n, r.image) for n, r in self.regions.items()]
        (w, h), places = pack(items, max_width=2048, gap=4)
        self._write_png(os.path.join(d, "texture.png"), (w, h), places, {n: r.image for n, r in self.regions.items()})
        for suffix, images in (variants or {}).items():
            self._write_png(os.path.join(d, "texture_%s.png" % suffix), (w, h), places, images)
        lines = ['<?xml version="1.0" encoding="UTF-8"?>',
                 '<TextureAtlas name=%s width="%d" height="%d">' % (su.quoteattr(self.name), w, h)]
        for n, r in self.regions.items():
            x, y, iw, ih = places[n]
            lines.append('  <SubTexture name=%s x="%d" y="%d" width="%d" height="%d" pX="%s" pY="%s"/>'
                         % (su.quoteattr(n), x, y, iw, ih, fmt(r.pivot[0]), fmt(r.pivot[1])))
        lines.append("</TextureAtlas>")
        with open(os.path.join(d, "texture.xml"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        with open(os.path.join(d, "skeleton.xml"), "w", encoding="utf-8") as f:
            f.write(self.skeleton_xml())

    def _write_png(self, path, size, places, images):
        sheet = Image.new("RGBA", size, (0, 0, 0, 0))
        for n, (x, y, iw, ih) in places.items():
            im = images.get(n, self.regions[n].image)
            if im.size != (iw, ih):
                raise ValueError("variant picture %s has another size" % n)
            extrude(sheet, im, x, y)
            sheet.alpha_composite(im, (x, y))
        sheet.save(path, optimize=True)

    def skeleton_xml(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<skeleton name=%s frameRate="%d" version="2.1">' % (su.quoteattr(self.name), FRAME_RATE),
               " <armatures>"]
        for a in self.armatures:
            out.append('  <armature name=%s>' % su.quoteattr(a.name))
            glob = world_poses(a)
            for b in a.bones:
                gx, gy, grot = glob[b.name]
                attrs = 'name=%s' % su.quoteattr(b.name)
                if b.parent:
                    attrs += ' parent=%s' % su.quoteattr(b.parent)
                attrs += ' x="%s" y="%s" kX="%s" kY="%s" cX="%s" cY="%s" pX="0" pY="0" z="%d"' % (
                    fmt(gx), fmt(gy), fmt(grot), fmt(grot), fmt(b.sx), fmt(b.sy), b.z)
                out.append('   <b %s>' % attrs)
                for disp in b.displays:
                    if isinstance(disp, tuple):
                        out.append('    <d name=%s isArmature="1"/>' % su.quoteattr(disp[1]))
                    else:
                        r = self.regions[disp]
                        out.append('    <d name=%s pX="%s" pY="%s"/>' % (su.quoteattr(disp), fmt(r.pivot[0]),
                                                                        fmt(r.pivot[1])))
                out.append('   </b>')
            out.append('  </armature>')
        out.append(" </armatures>")
        out.append(" <animations>")
        for a in self.armatures:
            if not a.movements:
                continue
            out.append('  <animation name=%s>' % su.quoteattr(a.name))
            for m in a.movements:
                dr = max(1, int(m.frames))
                out.append('   <mov name=%s dr="%d" to="%s" drTW="%s" lp="%d" twE="NaN">' % (
                    su.quoteattr(m.name), dr, fmt(m.blend), fmt(m.play), 1 if m.loop else 0))
                for b in a.bones:
                    keys = m.tracks.get(b.name) or [Key(0)]
                    out.append('    <b name=%s sc="1" dl="0">' % su.quoteattr(b.name))
                    keys = sorted(keys, key=lambda k: k.t)
                    for i, k in enumerate(keys):
                        if i + 1 < len(keys):
                            kdr = keys[i + 1].t - k.t
                        else:
                            kdr = (dr - k.t) if m.loop else 1
                        kdr = max(kdr, 1) if len(keys) > 1 else 1
                        sx = b.sx if k.sx is None else k.sx
                        sy = b.sy if k.sy is None else k.sy
                        rot = b.rot + k.drot
                        attrs = 'x="%s" y="%s" kX="%s" kY="%s" cX="%s" cY="%s" z="%d" dr="%s" twE="%s" dI="%d"' % (
                            fmt(b.x + k.dx), fmt(b.y + k.dy), fmt(rot), fmt(rot), fmt(sx), fmt(sy), b.z, fmt(kdr),
                            "NaN" if k.ease is None else fmt(k.ease), k.dI)
                        if not k.visible:
                            attrs += ' visible="0"'
                        if k.mov:
                            attrs += ' mov=%s' % su.quoteattr(k.mov)
                        if k.evt:
                            attrs += ' evt=%s' % su.quoteattr(k.evt)
                        if k.alpha is not None:
                            out.append('     <f %s><colorTransform a="0" r="0" g="0" b="0" aM="%s" rM="100" '
                                       'gM="100" bM="100"/></f>' % (attrs, fmt(k.alpha * 100)))
                        else:
                            out.append('     <f %s/>' % attrs)
                    out.append('    </b>')
                out.append('   </mov>')
            out.append('  </animation>')
        out.append(" </animations>")
        out.append("</skeleton>")
        return "\n".join(out) + "\n"


def world_poses(a):
    """Armature-space (x, y, rotation) of every bone from the parent-space authoring values."""
    by = {b.name: b for b in a.bones}
    done = {}

    def solve(b):
        if b.name in done:
            return done[b.name]
        if b.parent and b.parent in by:
            px, py, prot = solve(by[b.parent])
            pb = by[b.parent]
            r = math.radians(prot)
            # the parent's matrix: scales times rotation
            x = pb.sx * math.cos(r) * b.x - pb.sy * math.sin(r) * b.y + px
            y = pb.sx * math.sin(r) * b.x + pb.sy * math.cos(r) * b.y + py
            res = (x, y, prot + b.rot)
        else:
            res = (b.x, b.y, b.rot)
        done[b.name] = res
        return res

    for b in a.bones:
        solve(b)
    return done


def fmt(v):
    if isinstance(v, float) and math.isnan(v):
        return "NaN"
    s = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def still(armature, pose=None):
    """Track dict with one keyframe per bone (deltas from pose dict of bone -> Key kwargs)."""
    pose = pose or {}
    return {b.name: [Key(0, **pose.get(b.name, {}))] for b in armature.bones}
