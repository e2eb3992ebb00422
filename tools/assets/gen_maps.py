"""Battle maps (assets/maps/*.tmx) from the descriptions in data/maps/*.txt.

A description is a list of settings, one a line ("//" starts a comment line):

  file mapP2.tmx
  size 10 x 10
  tile 84 x 60
  hexsidelength 32
  firstgids deployTiles 1, obstacleTiles 25, terrainTiles 85
  seed 7
  property objectives = attacker:destroy->defender*20,defender:destroy->attacker*20
  zone a = P2
  building A = City, objective, Ashford          (kind, owner, objectiveName)
  unit 1 = SOLDIER, player1, objectiveName Guard, iaObjective defend->Guard*10
  road 1 4 E*8                                   (first cell's column and row, then its steps)
  river 5 1 SW SE SW SE SW SE SW

A road or river runs from cell to neighbouring cell (E, W, NE, NW, SE, SW; "E*8" is eight steps
east) and bends by at most one sixth of a turn per cell; its ends run straight on. A cell on two
roads is a crossing, a cell on a road and a river a bridge.

Three grids follow, each a line with its name and then one line per row, one character per cell
followed by a blank, odd rows indented by one blank:

  terrain   '#' LIMBO, '.' grassland, ',' meadow, 'd' desert, 'b' beach, '~' sea, 'w' deep sea,
            's' snow, 't' tundra; raised terrain over grass 'f' forest, 'h' hill, 'm' mountain,
            and over snow 'F', 'H', 'M'
  deploy    a letter of "zones" (letter -> province id) on every cell of that province's zone
  objects   a letter of "buildings" or a digit of "units" where the object stands

The seed picks the tile variants. Checks here keep the data consistent with the province tables
(every own and attacking province has a zone) and with the drawing rule (every gid is drawn from the
set its layer is read with); build/release/check_maps checks the rest.
"""
import csv
import glob
import os
import random
import sys
from xml.sax.saxutils import escape

from common import ASSETS
from gen_tiles import TERRAIN_TABLE

HERE = os.path.dirname(os.path.abspath(__file__))
SETS = {"deployTiles": 24, "obstacleTiles": 120, "terrainTiles": 130}
SET_ORDER = ["deployTiles", "obstacleTiles", "terrainTiles"]

GROUND = {"#": "LIMBO", ".": "GRASSLAND", ",": "MEADOW", "d": "DESERT", "b": "BEACH", "~": "SEA", "w": "DEEPSEA",
          "s": "SNOW", "t": "TUNDRA"}
RAISED = {"f": ("GRASSLAND", "FORESTFLOOR"), "h": ("GRASSLAND", "HILLGRASS"), "m": ("GRASSLAND", "ROCK"),
          "F": ("SNOW", "SNOWFOREST"), "H": ("SNOW", "SNOWHILL"), "M": ("SNOW", "SNOWROCK")}
# The look of each terrain tile id, from the tile set generator.
LOOKS = {}
for tid, (_, look) in enumerate(TERRAIN_TABLE):
    LOOKS.setdefault(look, []).append(tid)

DIRS = ["E", "SE", "SW", "W", "NW", "NE"]
OPPOSITE = {"E": "W", "W": "E", "NE": "SW", "SW": "NE", "NW": "SE", "SE": "NW"}
# Obstacle tile ids by the edges a piece joins (the tile set generator's order).
PAIRS = [("E", "W"), ("NE", "SW"), ("NW", "SE"), ("E", "NW"), ("E", "SW"), ("W", "NE"), ("W", "SE"), ("NE", "SE"),
         ("NW", "SW")]
ROAD = {frozenset(p): i for i, p in enumerate(PAIRS)}
ROAD[frozenset(["E", "W", "NE", "SW"])] = 9
ROAD[frozenset(DIRS)] = 10
RIVER = {frozenset(p): 12 + i for i, p in enumerate(PAIRS)}
_STRAIGHT = [("E", "W"), ("NE", "SW"), ("NW", "SE")]
BRIDGE = {}
_ids = iter(range(24, 30))
for rv in _STRAIGHT:
    for rd in _STRAIGHT:
        if rv != rd:
            BRIDGE[(frozenset(rv), frozenset(rd))] = next(_ids)
for tid, rv, rd in ((36, ("E", "NW"), ("NE", "SW")), (37, ("W", "SE"), ("NE", "SW")), (38, ("NE", "SE"), ("E", "W")),
                    (39, ("NW", "SW"), ("E", "W")), (40, ("E", "SW"), ("NW", "SE"))):
    BRIDGE[(frozenset(rv), frozenset(rd))] = tid
DETAILS = list(range(41, 60))
OWNERS_ALWAYS = {"objective", "neutral"}


class MapError(Exception):
    pass


def neighbour(c, r, d):
    """Odd rows shifted right: the cell beside (c, r) across edge d."""
    odd = r & 1
    return {"E": (c + 1, r), "W": (c - 1, r),
            "NE": (c + odd, r - 1), "NW": (c - 1 + odd, r - 1),
            "SE": (c + odd, r + 1), "SW": (c - 1 + odd, r + 1)}[d]


def parse_description(text, source):
    """The settings and grids of a description file as a dict (see the module's comment)."""
    d = {"properties": {}, "zones": {}, "buildings": {}, "units": {}}
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        line = lines[i].rstrip()
        i += 1
        if not line.strip() or line.startswith("//"):
            continue
        key, _, rest = line.partition(" ")
        try:
            if key in ("terrain", "deploy", "objects") and not rest:
                d[key] = lines[i:i + d["size"][1]]
                i += d["size"][1]
            elif key in ("road", "river"):
                col, row, *steps = rest.split()
                moves = []
                for step in steps:
                    way, _, n = step.partition("*")
                    if way not in DIRS:
                        raise MapError("%s line %d: %r is no direction" % (source, i, way))
                    moves += [way] * (int(n) if n else 1)
                d.setdefault("paths", []).append((key, (int(col), int(row)), moves))
            elif key == "file":
                d["file"] = rest.strip()
            elif key in ("size", "tile"):
                a, b = rest.split("x")
                d[key] = [int(a), int(b)]
            elif key in ("hexsidelength", "seed"):
                d[key] = int(rest)
            elif key == "firstgids":
                d["firstgids"] = {n: int(v) for n, v in (item.split() for item in rest.split(","))}
            elif key == "property":
                name, _, value = rest.partition(" = ")
                d["properties"][name.strip()] = value.strip()
            elif key == "zone":
                letter, _, prov = rest.partition(" = ")
                d["zones"][letter.strip()] = prov.strip()
            elif key == "building":
                letter, _, spec = rest.partition(" = ")
                kind, owner, name = (p.strip() for p in spec.split(",", 2))
                d["buildings"][letter.strip()] = {"name": kind, "owner": owner, "objectiveName": name}
            elif key == "unit":
                letter, _, spec = rest.partition(" = ")
                parts = [p.strip() for p in spec.split(",")]
                u = {"id": parts[0], "owner": parts[1]}
                for extra in parts[2:]:
                    k, _, v = extra.partition(" ")
                    u[k] = v
                d["units"][letter.strip()] = u
            else:
                raise MapError("unknown setting %r" % key)
        except (ValueError, KeyError) as e:
            raise MapError("%s line %d: cannot read %r (%s)" % (source, i, line, e))
    for need in ("file", "size", "tile", "firstgids", "terrain", "deploy", "objects"):
        if need not in d:
            raise MapError("%s has no %s" % (source, need))
    return d


def read_grid(rows, w, h, what):
    if len(rows) != h:
        raise MapError("%s has %d rows, the map %d" % (what, len(rows), h))
    grid = []
    for r, line in enumerate(rows):
        line = line.rstrip()
        if r % 2:
            if not line.startswith(" "):
                raise MapError("%s row %d: odd rows start with a blank" % (what, r))
            line = line[1:]
        cells = line[0::2]
        gaps = line[1::2]
        if len(cells) != w or gaps.strip():
            raise MapError("%s row %d: %d cells, the map %d (one character and one blank each)" % (what, r, len(cells), w))
        grid.append(cells)
    return grid


def province_links():
    """Every scenario's provinces using each map file, and every province that can attack them."""
    uses = {}
    for sc in sorted(os.listdir(os.path.join(ASSETS, "config", "Scenarios"))):
        path = os.path.join(ASSETS, "config", "Scenarios", sc, "Provinces.csv")
        members_path = os.path.join(ASSETS, "config", "Scenarios", sc, "Faction Members.csv")
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            rows = list(csv.DictReader(f))
        with open(members_path, encoding="utf-8") as f:
            members = {m["ID"] for m in csv.DictReader(f)}
        links = {row["ID"]: [p for p in row["CONNECTS_TO"].split(",") if p] for row in rows}
        for row in rows:
            attackers = set(links[row["ID"]]) | {p for p, n in links.items() if row["ID"] in n}
            u = uses.setdefault(os.path.basename(row["MAP"]), {"own": set(), "attackers": set(), "members": []})
            u["own"].add(row["ID"])
            u["attackers"] |= attackers
            u["members"].append(members)
    return uses


class Builder:
    def __init__(self, desc, uses):
        self.d = desc
        self.w, self.h = desc["size"]
        self.tw, self.th = desc["tile"]
        self.first = desc["firstgids"]
        if sorted(self.first) != sorted(SETS):
            raise MapError("firstgids must name %s" % ", ".join(SET_ORDER))
        self.rng = random.Random(desc.get("seed", 1))
        self.uses = uses

    def allowed(self, set_name, local):
        """The gid is drawn from the set its layer is read with (largest first gid not above it)."""
        gid = self.first[set_name] + local
        drawn = max((f, n) for n, f in self.first.items() if f <= gid)[1]
        return drawn == set_name and local < SETS[set_name]

    def gid(self, set_name, local):
        if not self.allowed(set_name, local):
            raise MapError("%s tile %d would be drawn from another set" % (set_name, local))
        return self.first[set_name] + local

    def pick(self, look):
        ids = [i for i in LOOKS[look] if self.allowed("terrainTiles", i)]
        return self.gid("terrainTiles", self.rng.choice(ids))

    def point(self, c, r):
        step = (self.th * 3) // 4
        return (c * self.tw + self.tw / 2 + (self.tw / 2 if r % 2 else 0), r * step + self.th / 2)

    def build(self):
        w, h = self.w, self.h
        terrain = read_grid(self.d["terrain"], w, h, "terrain")
        deploy = read_grid(self.d["deploy"], w, h, "deploy")
        objects = read_grid(self.d["objects"], w, h, "objects")
        ground, upper, obst, dep = ([0] * (w * h) for _ in range(4))

        for r in range(h):
            for c in range(w):
                ch = terrain[r][c]
                edge = r in (0, h - 1) or c in (0, w - 1)
                if edge and ch != "#":
                    raise MapError("cell (%d, %d) on the rim is %r, not LIMBO" % (c, r, ch))
                if ch in GROUND:
                    ground[r * w + c] = self.pick(GROUND[ch])
                elif ch in RAISED:
                    base, look = RAISED[ch]
                    ground[r * w + c] = self.pick(base)
                    upper[r * w + c] = self.pick(look)
                else:
                    raise MapError("terrain (%d, %d): unknown character %r" % (c, r, ch))

        joins = {"road": {}, "river": {}}  # cell -> edges its pieces join
        for kind, (c, r), moves in self.d.get("paths", []):
            cells, steps = [(c, r)], []
            for m in moves:
                c, r = neighbour(c, r, m)
                cells.append((c, r))
                steps.append(m)
            for k, (c, r) in enumerate(cells):
                if not (0 <= c < w and 0 <= r < h):
                    raise MapError("%s from %s leaves the map at (%d, %d)" % (kind, cells[0], c, r))
                t = terrain[r][c]
                if t in "#~w" or (kind == "river" and t in RAISED):
                    raise MapError("%s at (%d, %d) on terrain %r" % (kind, c, r, t))
                into = OPPOSITE[steps[k - 1]] if k > 0 else None
                out = steps[k] if k < len(steps) else None
                if into is None and out is None:
                    raise MapError("%s at (%d, %d) has no steps" % (kind, c, r))
                into = into or OPPOSITE[out]
                out = out or OPPOSITE[into]
                joins[kind].setdefault((c, r), set()).update((into, out))
        for (c, r), edges in joins["road"].items():
            river = joins["river"].get((c, r))
            tile = BRIDGE.get((frozenset(river), frozenset(edges))) if river else ROAD.get(frozenset(edges))
            if tile is None:
                raise MapError("no %s piece at (%d, %d) joins %s%s" % (
                    "bridge" if river else "road", c, r, "+".join(sorted(river or edges)),
                    (" under a road " + "+".join(sorted(edges))) if river else ""))
            obst[r * w + c] = self.gid("obstacleTiles", tile)
        for (c, r), edges in joins["river"].items():
            if (c, r) in joins["road"]:
                continue
            tile = RIVER.get(frozenset(edges))
            if tile is None:
                raise MapError("no river piece at (%d, %d) joins %s" % (c, r, "+".join(sorted(edges))))
            obst[r * w + c] = self.gid("obstacleTiles", tile)

        # Small ground details on some plain cells, for a less even look.
        for r in range(1, h - 1):
            for c in range(1, w - 1):
                i = r * w + c
                if not obst[i] and not upper[i] and terrain[r][c] in ".,dt" and self.rng.random() < 0.08:
                    obst[i] = self.gid("obstacleTiles", self.rng.choice(DETAILS))

        zones = self.d["zones"]
        uses = self.uses.get(self.d["file"])
        need = (uses["own"] | uses["attackers"]) if uses else set(zones.values())
        seen = set()
        for r in range(h):
            for c in range(w):
                z = deploy[r][c]
                if z == ".":
                    continue
                if z not in zones:
                    raise MapError("deploy (%d, %d): %r is not in zones" % (c, r, z))
                if terrain[r][c] in "#~w":
                    raise MapError("deploy (%d, %d) on %s, where no unit may deploy" % (c, r, terrain[r][c]))
                prov = zones[z]
                local = 23 if prov == "PTutorial" else int(prov[1:]) - 1
                dep[r * w + c] = self.gid("deployTiles", local)
                seen.add(prov)
        if seen != need:
            raise MapError("deploy zones %s, the province tables need %s" % (sorted(seen), sorted(need)))

        members = set.intersection(*uses["members"]) if uses else None
        buildings, units = [], []
        for r in range(h):
            for c in range(w):
                o = objects[r][c]
                if o == ".":
                    continue
                x, y = self.point(c, r)
                if o in self.d.get("buildings", {}):
                    b = self.d["buildings"][o]
                    if members is not None and b["owner"] not in OWNERS_ALWAYS | members:
                        raise MapError("building %r: owner %s is missing from a scenario" % (o, b["owner"]))
                    buildings.append((b, x, y))
                elif o in self.d.get("units", {}):
                    u = self.d["units"][o]
                    if members is not None and u["owner"] not in members:
                        raise MapError("unit %r: owner %s is missing from a scenario" % (o, u["owner"]))
                    units.append((u, x, y))
                else:
                    raise MapError("objects (%d, %d): %r is neither a building nor a unit" % (c, r, o))
        return ground, upper, obst, dep, buildings, units

    def write(self, path):
        ground, upper, obst, dep, buildings, units = self.build()
        w, h = self.w, self.h
        attr = lambda s: escape(str(s), {'"': "&quot;"})
        n_objects = len(buildings) + len(units)
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<map version="1.10" tiledversion="1.10.2" orientation="hexagonal" renderorder="right-down" '
               'width="%d" height="%d" tilewidth="%d" tileheight="%d" infinite="0" hexsidelength="%d" '
               'staggeraxis="y" staggerindex="odd" nextlayerid="7" nextobjectid="%d">'
               % (w, h, self.tw, self.th, self.d.get("hexsidelength", 32), n_objects + 1)]
        props = self.d["properties"]
        out.append(" <properties>")
        for name in sorted(props):
            out.append('  <property name="%s" value="%s"/>' % (attr(name), attr(props[name])))
        out.append(" </properties>")
        for name in sorted(SET_ORDER, key=lambda n: self.first[n]):
            out.append(' <tileset firstgid="%d" source="%s.tsx"/>' % (self.first[name], name))
        for lid, (name, gids) in enumerate((("Terrain", ground), ("UpperTerrain", upper), ("Obstacles", obst),
                                            ("Deploy", dep)), start=1):
            out.append(' <layer id="%d" name="%s" width="%d" height="%d">' % (lid, name, w, h))
            out.append('  <data encoding="csv">')
            rows = [",".join(str(g) for g in gids[r * w:(r + 1) * w]) for r in range(h)]
            out.append(",\n".join(rows))
            out.append("</data>")
            out.append(" </layer>")
        oid = 1
        out.append(' <objectgroup id="5" name="Buildings">')
        for b, x, y in buildings:
            # The building's picture rises from its cell's centre: the box's lower edge is on it.
            out.append('  <object id="%d" name="%s" type="%s" x="%g" y="%g" width="%d" height="%d">'
                       % (oid, attr(b["name"]), attr(b["owner"]), x - self.tw / 2, y - self.th, self.tw, self.th))
            out.append("   <properties>")
            out.append('    <property name="objectiveName" value="%s"/>' % attr(b["objectiveName"]))
            out.append("   </properties>")
            out.append("  </object>")
            oid += 1
        out.append(" </objectgroup>")
        out.append(' <objectgroup id="6" name="Units">')
        for u, x, y in units:
            extra = {k: u[k] for k in ("objectiveName", "iaObjective") if k in u}
            out.append('  <object id="%d" name="%s" type="%s" x="%g" y="%g">' % (oid, attr(u["id"]), attr(u["owner"]), x, y))
            if extra:
                out.append("   <properties>")
                for k in sorted(extra):
                    out.append('    <property name="%s" value="%s"/>' % (k, attr(extra[k])))
                out.append("   </properties>")
            out.append("   <point/>")
            out.append("  </object>")
            oid += 1
        out.append(" </objectgroup>")
        out.append("</map>")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")


def main():
    uses = province_links()
    sources = sorted(glob.glob(os.path.join(HERE, "data", "maps", "*.txt")))
    failed = False
    written = set()
    for src in sources:
        try:
            with open(src, encoding="utf-8") as f:
                desc = parse_description(f.read(), os.path.relpath(src, HERE))
            Builder(desc, uses).write(os.path.join(ASSETS, "maps", desc["file"]))
            written.add(desc["file"])
        except MapError as e:
            print("%s: %s" % (os.path.relpath(src, HERE), e), file=sys.stderr)
            failed = True
    for name in sorted(set(uses) - written):
        print("no description for maps/%s, which the province tables name" % name, file=sys.stderr)
        failed = True
    if failed:
        sys.exit(1)
    print("wrote %d maps" % len(written))


if __name__ == "__main__":
    main()
