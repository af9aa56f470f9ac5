#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the font combo's two font-kind marks and writes them as bitmap resource
# Source/Resources/bitmaps/264.png (30 x 12, two images of 15 x 12 on magenta, the mask colour):
# image 0 marks a printer font (a small printer), image 1 a scalable outline font (two
# overlapping T's). Standard library only; shares the palette and the PNG writer of
# draw-menu-icons.py. Run: scripts/draw-font-marks.py
"""The font combo's font-kind marks."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('menu', os.path.join(HERE, 'draw-menu-icons.py'))
menu = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(menu)

MAGENTA = (255, 0, 255)

PRINTER = """
...............
....KKKKKKK....
....KWWWWWK....
....KWkkkWK....
..KKKKKKKKKKK..
.KgggggggggggK.
.KgggggggggEgK.
.KGGGGGGGGGGGK.
.KKKKKKKKKKKKK.
...KWWWWWWWK...
...KKKKKKKKK...
...............
"""

TRUETYPE = """
...............
.GGGGGGG.......
.G..G..G.......
....G..........
....G.KKKKKKK..
....G.K..K..K..
....G....K.....
...GGG...K.....
.........K.....
.........K.....
........KKK....
...............
"""


def grid_of(text, width, height):
    lines = text.strip('\n').split('\n')
    assert len(lines) == height, (len(lines), height)
    for line in lines:
        assert len(line) == width, (line, width)
    return lines


def rgb_rows(grids):
    rows = []
    for y in range(len(grids[0])):
        row = []
        for grid in grids:
            for ch in grid[y]:
                row.extend(MAGENTA if ch == '.' else menu.PALETTE[ch])
        rows.append(row)
    return rows


def main():
    root = os.path.dirname(HERE)
    folder = os.path.join(root, 'Source', 'Resources', 'bitmaps')
    os.makedirs(folder, exist_ok=True)
    grids = [grid_of(PRINTER, 15, 12), grid_of(TRUETYPE, 15, 12)]
    with open(os.path.join(folder, '264.png'), 'wb') as out:
        out.write(menu.png_bytes(30, 12, rgb_rows(grids), 2))
    print('%s: bitmap 264' % os.path.relpath(folder, root))
    return 0


if __name__ == '__main__':
    raise SystemExit(main())
