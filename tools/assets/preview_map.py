"""Renders a small sample battlefield from the tile sets (for reviewing how tiles join)."""
import sys

from PIL import Image

from common import out_path

TW, TH, STEP = 84, 60, 46


def tile(sheet, cols, i):
    x, y = (i % cols) * TW, (i // cols) * TH
    return sheet.crop((x, y, x + TW, y + TH))


def render(layers, w, h, path):
    terr = Image.open(out_path("maps", "terrainTiles.png")).convert("RGBA")
    obst = Image.open(out_path("maps", "obstacleTiles.png")).convert("RGBA")
    dep = Image.open(out_path("maps", "deployTiles.png")).convert("RGBA")
    img = Image.new("RGBA", (w * TW + TW // 2, (h - 1) * STEP + TH), (0, 0, 0, 255))
    for sheet, cols, grid in ((terr, 13, layers[0]), (terr, 13, layers[1]), (obst, 12, layers[2]), (dep, 12, layers[3])):
        for r in range(h):
            for c in range(w):
                g = grid[r][c]
                if g is None:
                    continue
                x = c * TW + (TW // 2 if r % 2 else 0)
                img.alpha_composite(tile(sheet, cols, g), (x, r * STEP))
    img.save(path)


if __name__ == "__main__":
    import random
    random.seed(2)
    w, h = 10, 9
    ground = [[random.choice([0, 1, 2, 3, 17, 18, 19]) for _ in range(w)] for _ in range(h)]
    for r in range(h):
        ground[r][0] = 13
        ground[r][w - 1] = 13
        ground[r][7] = 36
        ground[r][8] = 37
    for c in range(1, 4):
        ground[7][c] = 32
        ground[8][c] = 33
        ground[6][c] = 29
    ground[1][4] = 26
    ground[2][4] = 27
    upper = [[None] * w for _ in range(h)]
    upper[2][2] = 43
    upper[3][2] = 44
    upper[2][6] = 46
    upper[4][8] = 52
    upper[5][8] = 58
    obst = [[None] * w for _ in range(h)]
    for c in range(1, 7):
        obst[4][c] = 0
    obst[0][5] = 14
    obst[1][5] = 14
    dep = [[None] * w for _ in range(h)]
    dep[1][1] = 0
    dep[1][2] = 0
    dep[2][1] = 0
    render([ground, upper, obst, dep], w, h, sys.argv[1] if len(sys.argv) > 1 else "/tmp/map.png")
