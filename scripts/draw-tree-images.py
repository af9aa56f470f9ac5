#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the 269 node pictures of the work tree (20 x 20, white transparent) and writes
# them as icon resources Source/Resources/icons/<id>.png, one per step of the object-kind
# catalogue (AWorkBarDlg::GetStepIconId gives the ids: 7000 + step, the project items their own).
# Standard library only; shares the palette of draw-toolbar-images.py.
# Run: scripts/draw-tree-images.py [--preview FILE]
"""One colour per server family; a folder for every catalogue kind (with a small sign of what it
holds), a database cylinder for connection roots, small object pictures for the other steps, and
the pictures of the project tree (project, folder, files), the placeholder and the two clone
overlays (drawn in the lower left corner only, since they are painted over a node's picture).
"""

import argparse
import importlib.util
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('toolbar', os.path.join(HERE, 'draw-toolbar-images.py'))
tb = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(tb)

SIZE = 20
STEPS = 270
ICON_BASE = 7000
OWN_IDS = {42: 198, 43: 224, 56: 251, 130: 868, 131: 869}

PALETTE = dict(tb.PALETTE)
PALETTE.update({
    'A': (196, 40, 150),  # magenta
    'a': (240, 168, 220),  # light magenta
    'L': (118, 122, 20),  # olive
    'l': (214, 214, 120),  # light olive
    'Q': (0, 104, 100),  # teal
    'q': (140, 212, 200),  # light teal
})

# Server families (database kind 1 .. 11): main, dark and light colour.
FAMILY = {
    1: 'RMr',  # Oracle
    2: 'BNb',  # MySQL
    3: 'TKt',  # Velocis
    4: 'OTy',  # InterBase
    5: 'CNc',  # PostgreSQL
    6: 'kKg',  # SQL Server
    7: 'EFe',  # DB2
    8: 'PNp',  # Ingres
    9: 'AKa',  # SAND Analytic Server
    10: 'LKl',  # SAND Searchable Archiver
    11: 'QKq',  # NORQ
}

# Catalogue steps: kind -> (database kind, label string id), as AWorkBarDlgCatalogue.cpp lists them.
CATALOGUE = {
    0: (1, 665), 1: (1, 518), 2: (1, 602), 3: (1, 645), 4: (1, 643), 9: (1, 520), 10: (1, 521),
    11: (1, 387), 12: (1, 575), 13: (1, 522), 14: (1, 669), 15: (1, 675), 16: (1, 671), 17: (1, 586),
    18: (1, 383), 19: (1, 681), 20: (1, 604), 21: (1, 589), 22: (1, 588), 25: (1, 614), 26: (1, 890),
    27: (1, 888), 28: (1, 892), 29: (1, 891), 34: (1, 702), 35: (1, 700), 36: (1, 615), 37: (1, 576),
    38: (1, 608), 39: (1, 610), 40: (1, 609), 41: (1, 593), 47: (2, 385), 49: (1, 603), 64: (1, 682),
    65: (1, 587), 66: (1, 662), 67: (1, 661), 68: (1, 689), 69: (1, 670), 70: (1, 594), 71: (1, 659),
    73: (1, 660), 84: (4, 516), 89: (1, 617), 92: (2, 520), 93: (4, 520), 94: (2, 660), 96: (4, 383),
    97: (2, 387), 98: (4, 387), 99: (4, 742), 103: (3, 847), 105: (4, 522), 106: (4, 518),
    107: (4, 521), 108: (4, 669), 110: (3, 660), 111: (3, 520), 112: (3, 522), 113: (3, 518),
    114: (3, 848), 115: (3, 849), 116: (3, 850), 117: (3, 851), 118: (4, 588), 119: (4, 888),
    120: (4, 681), 121: (4, 890), 122: (4, 891), 123: (4, 892), 127: (4, 589), 128: (4, 887),
    133: (5, 985), 134: (5, 981), 135: (5, 986), 136: (5, 983), 137: (5, 987), 139: (5, 988),
    140: (5, 989), 141: (5, 984), 142: (5, 990), 143: (5, 982), 144: (5, 991), 149: (5, 1033),
    150: (5, 1034), 152: (5, 1035), 153: (5, 1036), 154: (5, 1037), 155: (6, 1056), 156: (6, 1058),
    157: (6, 1053), 158: (6, 1054), 159: (6, 1055), 160: (6, 1057), 161: (6, 1070), 162: (6, 1052),
    165: (1, 1260), 168: (6, 1296), 169: (6, 1297), 176: (6, 1298), 177: (6, 1366), 178: (6, 1381),
    185: (7, 665), 186: (7, 520), 187: (7, 522), 188: (7, 521), 189: (7, 387), 190: (7, 682),
    191: (7, 1441), 192: (7, 1442), 193: (7, 660), 194: (7, 1443), 195: (7, 518), 196: (7, 602),
    197: (7, 645), 198: (7, 669), 199: (6, 1538), 202: (2, 602), 203: (1, 898), 204: (6, 1783),
    205: (8, 1791), 207: (8, 1795), 209: (8, 1796), 211: (8, 1797), 213: (8, 1804), 215: (8, 1805),
    216: (8, 681), 217: (8, 890), 218: (8, 1806), 219: (8, 1807), 220: (8, 892), 221: (8, 1808),
    222: (8, 888), 223: (8, 1266), 224: (8, 861), 227: (9, 520), 228: (9, 522), 230: (10, 520),
    232: (9, 385), 233: (9, 516), 234: (9, 383), 235: (9, 665), 236: (9, 1917), 237: (9, 681),
    238: (9, 888), 239: (9, 891), 240: (9, 890), 241: (9, 603), 242: (9, 604), 243: (9, 589),
    244: (9, 588), 246: (10, 665), 247: (10, 1917), 248: (10, 1932), 249: (10, 383), 250: (10, 516),
    251: (7, 383), 252: (7, 681), 253: (7, 888), 254: (7, 891), 255: (7, 892), 256: (7, 890),
    257: (7, 604), 258: (7, 604), 259: (7, 603), 260: (7, 589), 261: (7, 588), 265: (11, 520),
    266: (11, 383), 268: (11, 522), 269: (11, 675),
}

# Connection roots among the picture-only steps (connected and, where a family has one, not).
ROOTS = {23: 1, 54: 2, 91: 4, 102: 3, 132: 5, 145: 6, 146: 4, 147: 3, 183: 7, 206: 8, 226: 9,
         229: 10, 231: 9, 245: 10, 263: 11}
UNCONNECTED_ROOTS = {146, 147, 231, 245}

# What a folder holds, by label string: the sign drawn on it.
SIGN_OF_LABEL = {
    520: 'table', 615: 'table', 1795: 'table', 1056: 'table', 984: 'table', 1932: 'table',
    383: 'columns', 848: 'columns', 1033: 'columns', 1070: 'columns', 1805: 'columns',
    387: 'index', 849: 'index', 1036: 'index', 1298: 'index', 1797: 'index',
    888: 'key', 891: 'key', 1266: 'key', 892: 'key', 681: 'key', 890: 'key', 1034: 'key', 1297: 'key',
    660: 'user', 982: 'user', 1057: 'user', 983: 'user', 1443: 'user', 659: 'user', 742: 'user',
    1054: 'user', 1917: 'user',
    518: 'code', 602: 'code', 645: 'code', 643: 'code', 986: 'code', 1053: 'code', 850: 'code',
    1804: 'code', 702: 'code', 700: 'code',
    521: 'bolt', 1035: 'bolt', 1296: 'bolt', 898: 'bolt',
    522: 'eye', 991: 'eye', 1058: 'eye', 1796: 'eye',
    385: 'db', 847: 'db', 981: 'db', 1052: 'db', 1791: 'db', 665: 'db',
    604: 'in', 603: 'out', 589: 'up', 588: 'down',
}

SIGNS = {
    'table': ["KKKKKK", "KWKWWK", "KKKKKK", "KWKWWK", "KKKKKK"],
    'columns': ["K.K.K.", "K.K.K.", "K.K.K.", "K.K.K.", "K.K.K."],
    'index': ["KKKKK.", "......", "KKKK..", "......", "KKKKKK"],
    'key': [".KK...", "K..KKK", ".KK.K.", "......", "......"],
    'user': ["..KK..", "..KK..", ".KKKK.", "KKKKKK", "......"],
    'code': ["K.....", ".K.KK.", "K.....", ".KKK..", "......"],
    'bolt': ["...K..", "..K...", ".KKKK.", "...K..", "..K..."],
    'eye': [".KKKK.", "K.KK.K", ".KKKK.", "......", "......"],
    'db': [".KKKK.", "KKKKKK", "K....K", "KKKKKK", "......"],
    'in': ["..K...", ".KK...", "KKKKKK", ".KK...", "..K..."],
    'out': ["...K..", "...KK.", "KKKKKK", "...KK.", "...K.."],
    'up': ["..KK..", ".KKKK.", "KKKKKK", "..KK..", "..KK.."],
    'down': ["..KK..", "..KK..", "KKKKKK", ".KKKK.", "..KK.."],
}

OBJECT_SHAPES = ['page', 'table', 'gear', 'diamond', 'ball', 'tag']


def blank():
    return [['.'] * SIZE for _ in range(SIZE)]


def put(grid, x, y, ch):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        grid[y][x] = ch


def rect(grid, x0, y0, x1, y1, fill, outline=None):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            edge = outline and (y in (y0, y1) or x in (x0, x1))
            put(grid, x, y, outline if edge else fill)


def stamp(grid, rows, x0, y0, colour=None):
    for dy, row in enumerate(rows):
        for dx, ch in enumerate(row):
            if ch != '.':
                put(grid, x0 + dx, y0 + dy, colour or ch)


def folder(main, dark, light):
    g = blank()
    rect(g, 1, 3, 8, 5, light, dark)  # the tab
    rect(g, 1, 5, 18, 16, light, dark)
    for x in range(2, 18):
        put(g, x, 6, 'W')  # the paper edge
    return g


def cylinder(main, dark, light, unconnected=False):
    g = blank()
    body = 'g' if unconnected else main
    top = 'h' if unconnected else light
    edge = 'G' if unconnected else dark
    for y in range(4, 16):
        for x in range(4, 16):
            put(g, x, y, body)
        put(g, 3, y, edge)
        put(g, 16, y, edge)
    for x in range(4, 16):
        put(g, x, 2, edge)
        put(g, x, 3, top)
        put(g, x, 4, top)
        put(g, x, 5, edge)
        put(g, x, 16, body)
        put(g, x, 17, edge)
    for y in (3, 4):
        put(g, 3, y, edge)
        put(g, 16, y, edge)
    for x in range(5, 14, 2):
        put(g, x, 9, top)  # a band of light
    if unconnected:
        stamp(g, ["R...R", ".R.R.", "..R..", ".R.R.", "R...R"], 13, 13)
    return g


def object_picture(shape, main, dark, light):
    g = blank()
    if shape == 'page':
        rect(g, 4, 2, 15, 17, 'W', dark)
        for y in range(5, 16, 3):
            for x in range(6, 14):
                put(g, x, y, main)
    elif shape == 'table':
        rect(g, 2, 4, 17, 15, 'W', dark)
        for x in range(3, 17):
            put(g, x, 5, main)
            put(g, x, 6, main)
        for y in range(7, 15):
            put(g, 7, y, dark)
            put(g, 12, y, dark)
        for x in range(3, 17):
            put(g, x, 10, light)
    elif shape == 'gear':
        for y in range(SIZE):
            for x in range(SIZE):
                d = ((x - 9.5) ** 2 + (y - 9.5) ** 2) ** 0.5
                if d < 2.5:
                    put(g, x, y, 'W')
                elif d < 5.5:
                    put(g, x, y, main)
                elif d < 7.5 and (abs(x - 9.5) < 1.6 or abs(y - 9.5) < 1.6):
                    put(g, x, y, dark)
    elif shape == 'diamond':
        for y in range(SIZE):
            for x in range(SIZE):
                d = abs(x - 9.5) + abs(y - 9.5)
                if d < 7:
                    put(g, x, y, light if x + y < 19 else main)
                elif d < 8:
                    put(g, x, y, dark)
    elif shape == 'ball':
        for y in range(SIZE):
            for x in range(SIZE):
                d = ((x - 9.5) ** 2 + (y - 9.5) ** 2) ** 0.5
                if d < 6.5:
                    put(g, x, y, light if (x - 7.5) ** 2 + (y - 7.5) ** 2 < 5 else main)
                elif d < 7.5:
                    put(g, x, y, dark)
    elif shape == 'tag':
        rect(g, 3, 5, 16, 14, light, dark)
        rect(g, 5, 8, 7, 10, 'W', dark)
        for x in range(9, 15):
            put(g, x, 8, main)
            put(g, x, 11, main)
    return g


def project():
    g = blank()
    rect(g, 7, 2, 12, 5, '.', 'T')  # handle
    rect(g, 1, 5, 18, 17, 'Y', 'O')
    for x in range(2, 18):
        put(g, x, 10, 'O')
    rect(g, 8, 9, 11, 12, 'y', 'K')
    return g


def page(picture=None):
    g = blank()
    rect(g, 4, 1, 15, 18, 'W', 'k')
    stamp(g, ["kkkk", ".khk", "..kk", "...k"], 12, 1)
    for x in range(12, 16):
        put(g, x, 0, '.')
    if picture == 'lines':
        for y in range(6, 17, 2):
            for x in range(6, 14):
                put(g, x, y, 'G')
    elif picture == 'image':
        rect(g, 6, 7, 13, 15, 'b', 'N')
        stamp(g, ["..Y..", ".YYY.", "..Y.."], 9, 8)
        stamp(g, ["......", "...E..", "..EEE.", "EEEEEE"], 7, 11)
    elif picture == 'sound':
        stamp(g, ["....KK", "..KKKK", "..KK.K", "..K..K", "..K..K", "..K.KK",
                  "KKK.KK", "KKK...", "KK...."], 6, 6)
    return g


def placeholder():
    g = blank()
    for y in range(SIZE):
        for x in range(SIZE):
            d = ((x - 9.5) ** 2 + (y - 9.5) ** 2) ** 0.5
            if d < 7.5:
                put(g, x, y, 'R')
            elif d < 8.5:
                put(g, x, y, 'M')
    stamp(g, ["WW", "WW", "WW", "WW", "WW", "WW", "..", "WW", "WW"], 9, 5)
    return g


def overlay(broken):
    """Drawn in the lower left only: it is painted over a node's own picture."""
    g = blank()
    rect(g, 0, 11, 8, 19, 'W', 'K')
    colour = 'R' if broken else 'B'
    stamp(g, ["..CCCC", "...CCC", "..C.CC", ".C...C", "C....."], 2, 13, colour)
    if broken:
        stamp(g, ["R...R", ".R.R.", "..R..", ".R.R.", "R...R"], 1, 12)
    return g


def family_of(step):
    """The family of a picture-only step: that of the nearest catalogue kind below it."""
    for k in range(step, -1, -1):
        if k in CATALOGUE:
            return CATALOGUE[k][0]
    return 1


def picture(step):
    if step == 42:
        return project()
    if step == 43:
        return folder('Y', 'O', 'y')
    if step == 44:
        return placeholder()
    if step == 56:
        return page('lines')
    if step == 130:
        return page('image')
    if step == 131:
        return page('sound')
    if step == 72:
        return overlay(False)
    if step == 79:
        return overlay(True)
    if step in ROOTS:
        main, dark, light = FAMILY[ROOTS[step]]
        return cylinder(main, dark, light, step in UNCONNECTED_ROOTS)
    if step in CATALOGUE:
        family, label = CATALOGUE[step]
        main, dark, light = FAMILY[family]
        g = folder(main, dark, light)
        sign = SIGN_OF_LABEL.get(label)
        if sign:
            stamp(g, SIGNS[sign], 9, 9, dark)
        else:
            rect(g, 11, 10, 15, 14, main, dark)
        return g
    main, dark, light = FAMILY[family_of(step)]
    return object_picture(OBJECT_SHAPES[step % len(OBJECT_SHAPES)], main, dark, light)


def icon_id(step):
    if step in OWN_IDS:
        return OWN_IDS[step]
    if step == 258:
        return ICON_BASE + 257
    return ICON_BASE + step


def png_bytes(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    raw = b''.join(b'\x00' + bytes(row) for row in rows)
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) +
            chunk(b'IEND', b''))


def rgba_rows(grid, scale=1):
    rows = []
    for line in grid:
        row = []
        for ch in line:
            rgb = PALETTE[ch]
            row.extend((rgb + ((0,) if ch == '.' else (255,))) * scale)
        for _ in range(scale):
            rows.append(row)
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--preview', help='also write all pictures side by side (x3) into this PNG')
    args = parser.parse_args()
    root = os.path.dirname(HERE)
    folder_path = os.path.join(root, 'Source', 'Resources', 'icons')
    os.makedirs(folder_path, exist_ok=True)
    written = {}
    for step in range(STEPS):
        if step == 258:
            continue  # shares the icon of 257
        grid = picture(step)
        written[step] = grid
        with open(os.path.join(folder_path, '%d.png' % icon_id(step)), 'wb') as out:
            out.write(png_bytes(SIZE, SIZE, rgba_rows(grid)))
    if args.preview:
        per_row, scale = 20, 3
        steps = sorted(written)
        cell = SIZE + 2
        lines = (len(steps) + per_row - 1) // per_row
        canvas = [['W'] * (per_row * cell) for _ in range(lines * cell)]
        for n, step in enumerate(steps):
            ox, oy = (n % per_row) * cell + 1, (n // per_row) * cell + 1
            for y, line in enumerate(written[step]):
                for x, ch in enumerate(line):
                    if ch != '.':
                        canvas[oy + y][ox + x] = ch
        with open(args.preview, 'wb') as out:
            out.write(png_bytes(per_row * cell * scale, lines * cell * scale, rgba_rows(canvas, scale)))
    print('%s: %d tree images' % (os.path.relpath(folder_path, root), len(written)))
    return 0


if __name__ == '__main__':
    raise SystemExit(main())
