#!/usr/bin/env python3
"""An independent reader of the game's battle maps: draws a TMX file's tile layers as the game does.

It shares no code with the game: XML through the standard library, pictures through PIL. Each layer
is drawn in file order, each gid from the tile set with the largest first gid not above it, each tile
picture centred on its cell's point (row step floor(0.75 x tile height), odd rows shifted right by
half a tile), over a transparent picture covering exactly the drawn area.

    tmx_render.py MAP.tmx OUT.png [--objects]     draw (with --objects: markers for buildings and
                                                  units and a dark background, for looking at)
    tmx_render.py MAP.tmx --compare OTHER.png     draw and compare with another drawing of the map;
                                                  exit 1 when they differ beyond rounding
"""
import argparse
import base64
import gzip
import math
import os
import sys
import xml.etree.ElementTree as ET
import zlib

import numpy as np
from PIL import Image, ImageDraw

FLIPS = 0xF0000000


def read_gids(layer, count):
    data = layer.find("data")
    enc, comp = data.get("encoding"), data.get("compression")
    if enc == "csv":
        gids = [int(v) for v in data.text.replace("\n", "").split(",") if v.strip()]
    elif enc == "base64":
        raw = base64.b64decode("".join(data.text.split()))
        if comp == "zlib":
            raw = zlib.decompress(raw)
        elif comp == "gzip":
            raw = gzip.decompress(raw)
        gids = [int.from_bytes(raw[i:i + 4], "little") for i in range(0, len(raw), 4)]
    else:
        gids = [int(t.get("gid", "0")) for t in data.findall("tile")]
    if len(gids) != count:
        raise SystemExit("%s: layer %s holds %d tiles, not %d" % (layer.get("name"), layer.get("name"), len(gids), count))
    return [g & ~FLIPS for g in gids]


class TileSet:
    def __init__(self, ref, folder):
        self.first = int(ref.get("firstgid"))
        node, base = ref, folder
        if ref.get("source"):
            path = os.path.join(folder, ref.get("source"))
            node, base = ET.parse(path).getroot(), os.path.dirname(path)
        self.name = node.get("name")
        self.tw, self.th = int(node.get("tilewidth")), int(node.get("tileheight"))
        self.count, self.columns = int(node.get("tilecount")), int(node.get("columns"))
        self.spacing, self.margin = int(node.get("spacing", 0)), int(node.get("margin", 0))
        self.picture = Image.open(os.path.join(base, node.find("image").get("source"))).convert("RGBA")
        self.tiles = {}

    def tile(self, local):
        if local not in self.tiles:
            x = self.margin + (local % self.columns) * (self.tw + self.spacing)
            y = self.margin + (local // self.columns) * (self.th + self.spacing)
            self.tiles[local] = self.picture.crop((x, y, x + self.tw, y + self.th))
        return self.tiles[local]


class TileMap:
    def __init__(self, path):
        root = ET.parse(path).getroot()
        self.w, self.h = int(root.get("width")), int(root.get("height"))
        self.tw, self.th = int(root.get("tilewidth")), int(root.get("tileheight"))
        self.odd = root.get("staggerindex", "odd") == "odd"
        if root.get("staggeraxis", "y") != "y":
            raise SystemExit("%s: only maps staggered by rows are drawn" % path)
        folder = os.path.dirname(path)
        self.sets = [TileSet(t, folder) for t in root.findall("tileset")]
        self.layers = [(l.get("name"), l.get("visible", "1") != "0", float(l.get("opacity", 1)),
                        read_gids(l, self.w * self.h)) for l in root.iter("layer")]
        self.groups = {g.get("name"): g.findall("object") for g in root.iter("objectgroup")}

    def point(self, c, r):
        shifted = (r % 2 == 1) == self.odd
        return (c * self.tw + self.tw / 2 + (self.tw / 2 if shifted else 0),
                r * math.floor(0.75 * self.th) + self.th / 2)

    def set_for(self, gid):
        best = None
        for s in self.sets:
            if s.first <= gid and (best is None or s.first >= best.first):
                best = s
        return best

    def area(self):
        mw = max([s.tw for s in self.sets] or [self.tw])
        mh = max([s.th for s in self.sets] or [self.th])
        boxes = []
        for r in range(self.h):
            for c in range(self.w):
                x, y = self.point(c, r)
                boxes.append((math.floor(x - mw / 2), math.floor(y - mh / 2)))
        l, t = min(b[0] for b in boxes), min(b[1] for b in boxes)
        return l, t, max(b[0] for b in boxes) + mw - l, max(b[1] for b in boxes) + mh - t

    def draw(self):
        l, t, w, h = self.area()
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        for _, visible, opacity, gids in self.layers:
            if not visible or opacity <= 0:
                continue
            for r in range(self.h):
                for c in range(self.w):
                    gid = gids[r * self.w + c]
                    s = self.set_for(gid) if gid else None
                    if s is None or gid - s.first >= s.count:
                        continue
                    tile = s.tile(gid - s.first)
                    if opacity < 1:
                        tile = tile.copy()
                        tile.putalpha(tile.getchannel("A").point(lambda a: round(a * opacity)))
                    x, y = self.point(c, r)
                    img.alpha_composite(tile, (math.floor(x - s.tw / 2) - l, math.floor(y - s.th / 2) - t))
        return img

    def nearest(self, x, y):
        best, cell = 1e8, None
        for r in range(self.h):
            for c in range(self.w):
                px, py = self.point(c, r)
                d = (px - x) ** 2 + (py - y) ** 2
                if d < best:
                    best, cell = d, (c, r)
        return cell

    def markers(self, img):
        """Buildings as houses and units as discs on the cells the game puts them on."""
        l, t, _, _ = self.area()
        out = Image.new("RGBA", img.size, (24, 20, 28, 255))
        out.alpha_composite(img)
        d = ImageDraw.Draw(out)
        for o in self.groups.get("Buildings", []):
            x = float(o.get("x", 0)) + float(o.get("width", 0)) / 2
            y = float(o.get("y", 0)) + float(o.get("height", 0))
            px, py = self.point(*self.nearest(x, y))
            px, py = px - l, py - t
            fill = (120, 120, 120) if o.get("type") == "neutral" else (230, 200, 60)
            d.polygon([(px - 14, py + 8), (px - 14, py - 6), (px, py - 18), (px + 14, py - 6), (px + 14, py + 8)],
                      fill=fill, outline=(20, 16, 12))
            d.text((px - 12, py - 4), o.get("name", "")[:3], fill=(20, 16, 12))
        for o in self.groups.get("Units", []):
            px, py = self.point(*self.nearest(float(o.get("x", 0)), float(o.get("y", 0))))
            px, py = px - l, py - t
            d.ellipse((px - 9, py - 9, px + 9, py + 9), fill=(60, 110, 220), outline=(255, 255, 255), width=2)
        return out


def compare(a, b):
    """Largest channel difference and the share of pixels off by more than 2."""
    if a.size != b.size:
        return None, 1.0
    d = np.abs(np.asarray(a, np.int16) - np.asarray(b, np.int16)).max(axis=2)
    return int(d.max()), float((d > 2).mean())


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("map")
    ap.add_argument("out", nargs="?")
    ap.add_argument("--objects", action="store_true")
    ap.add_argument("--compare")
    args = ap.parse_args()
    m = TileMap(args.map)
    img = m.draw()
    if args.compare:
        other = Image.open(args.compare).convert("RGBA")
        worst, share = compare(img, other)
        if worst is None:
            print("%s: sizes differ: %s here, %s in %s" % (args.map, img.size, other.size, args.compare))
            return 1
        print("%s: largest difference %d, %.4f%% of pixels off by more than 2" % (args.map, worst, share * 100))
        return 0 if worst <= 2 else 1
    if args.objects:
        img = m.markers(img)
    img.save(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
