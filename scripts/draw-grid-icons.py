#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the grid control's icons and writes them as icon resources
# Source/Resources/icons/<id>.png: 320 the empty and 321 the ticked check box (15 x 15), 322 the
# descending and 323 the ascending sort mark of a header (8 x 7), 5227 and 5228 the markers that
# show where a dragged column header will land (10 x 9); and the cursor resource
# Source/Resources/cursors/366.png shown while a column header is dragged (32 x 32, hot spot at
# the arrow's centre); 5288, the funnel of the auto filter's progress window, 5275, the picture
# of the record count's progress message, a sheet of rows with a sum badge, and 5278, that of jump
# to end's, the sheet with an arrow down to its last row on the badge (32 x 32 each).
# Standard library only; shares the palette and the PNG writer of
# draw-menu-icons.py. Run: scripts/draw-grid-icons.py
"""The grid control's icons."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('menu', os.path.join(HERE, 'draw-menu-icons.py'))
menu = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(menu)

UNCHECKED = """
...............
.KKKKKKKKKKKKK.
.KWWWWWWWWWWWK.
.KWWWWWWWWWWWK.
.KWWWWWWWWWWWK.
.KWWWWWWWWWWWK.
.KWWWWWWWWWWWK.
.KWWWWWWWWWWWK.
.KWWWWWWWWWWWK.
.KWWWWWWWWWWWK.
.KWWWWWWWWWWWK.
.KWWWWWWWWWWWK.
.KWWWWWWWWWWWK.
.KKKKKKKKKKKKK.
...............
"""

CHECKED = """
...............
.KKKKKKKKKKKKK.
.KWWWWWWWWWWWK.
.KWWWWWWWWWKWK.
.KWWWWWWWWKKWK.
.KWWWWWWWKKKWK.
.KWKWWWWKKKWWK.
.KWKKWWKKKWWWK.
.KWKKKKKKWWWWK.
.KWWKKKKWWWWWK.
.KWWWKKWWWWWWK.
.KWWWWWWWWWWWK.
.KWWWWWWWWWWWK.
.KKKKKKKKKKKKK.
...............
"""

# Sort marks: a small triangle, pointing down (descending) and up (ascending).
SORT_DESCENDING = """
........
.kkkkkk.
.kkkkkk.
..kkkk..
..kkkk..
...kk...
........
"""

SORT_ASCENDING = """
........
...kk...
..kkkk..
..kkkk..
.kkkkkk.
.kkkkkk.
........
"""

# Column drop markers: an arrow pointing down onto the border between two headers, its stem on
# the left (marker at a column's left edge) or on the right.
DROP_LEFT = """
..RR......
..RR......
..RR......
..RR......
RRRRRR....
.RRRR.....
..RR......
..........
..........
"""

DROP_RIGHT = """
......RR..
......RR..
......RR..
......RR..
....RRRRRR
.....RRRR.
......RR..
..........
..........
"""


# The column-move cursor: a column header between a left and a right arrow, white with a black
# outline so that it shows on any background ('.' transparent).
COLUMN_MOVE = """
................................
................................
................................
................................
................................
................................
................................
................................
................................
............KKKKKKKK............
............KWWWWWWK............
.......K....KWKKKKWK....K.......
......KK....KWWWWWWK....KK......
.....KWK....KWKKKKWK....KWK.....
....KWWKKKKKKWWWWWWKKKKKKWWK....
...KWWWWWWWWWWKKKKWWWWWWWWWWK...
...KWWWWWWWWWWWWWWWWWWWWWWWWK...
....KWWKKKKKKWKKKKWKKKKKKWWK....
.....KWK....KWWWWWWK....KWK.....
......KK....KWKKKKWK....KK......
.......K....KWWWWWWK....K.......
............KKKKKKKK............
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
"""
COLUMN_MOVE_HOTSPOT = (15, 15)


def funnel(size=32):
    """The auto filter's funnel: a wide blue bowl over a narrow spout, with a dark outline."""
    rows = [['.'] * size for _ in range(size)]
    top, neck, bottom = 5, 17, 28
    for y in range(top, bottom + 1):
        if y <= neck:
            # The bowl narrows from 13 to 3 pixels either side of the middle.
            half = 13 - (y - top) * 10 // (neck - top)
        else:
            half = 3
        left, right = 16 - half, 15 + half
        for x in range(left, right + 1):
            edge = x in (left, right) or y in (top, bottom)
            rows[y][x] = 'K' if edge else ('b' if y <= top + 2 else 'B')
    return [''.join(row) for row in rows]


def sheet_with_badge(mark):
    """A sheet with a blue header and ruled rows, a blue badge holding the white mark (rows of
    'W' and '.', 7 wide and 9 high)."""
    g = [['.'] * 32 for _ in range(32)]
    for y in range(2, 28):
        for x in range(2, 23):
            edge = y in (2, 27) or x in (2, 22)
            g[y][x] = 'K' if edge else 'W'
    for y in range(3, 7):
        for x in range(3, 22):
            g[y][x] = 'b'
    for y in range(10, 27, 4):
        for x in range(3, 22):
            g[y][x] = 'g'
    cx, cy, r = 23, 22, 8
    for y in range(32):
        for x in range(32):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if d <= r * r:
                g[y][x] = 'K' if d > (r - 1) * (r - 1) else 'B'
    for dy, line in enumerate(mark):
        for dx, ch in enumerate(line):
            if ch == 'W':
                g[cy - 4 + dy][cx - 3 + dx] = 'W'
    return '\n'.join(''.join(row) for row in g)


def count_records():
    """5275: the sheet, a sum sign on its badge."""
    return sheet_with_badge(['WWWWWWW', 'WW.....', '.WW....', '..WW...', '...WW..', '..WW...', '.WW....',
                             'WW.....', 'WWWWWWW'])


def jump_to_end():
    """5278: the sheet, on its badge an arrow down onto the last row."""
    return sheet_with_badge(['..WWW..', '..WWW..', '..WWW..', 'WWWWWWW', '.WWWWW.', '..WWW..', '...W...',
                             '.......', 'WWWWWWW'])


def with_hotspot(png, x, y):
    """The PNG with a tEXt chunk "HotSpot" = "x,y" after its header, as cursors carry it."""
    import struct
    import zlib
    body = b'tEXt' + b'HotSpot\x00' + ('%d,%d' % (x, y)).encode()
    chunk = struct.pack('>I', len(body) - 4) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)
    end_of_header = 8 + 25
    return png[:end_of_header] + chunk + png[end_of_header:]


def grid_of(text, width, height):
    lines = [line for line in text.strip('\n').split('\n')]
    assert len(lines) == height, (len(lines), height)
    for line in lines:
        assert len(line) == width, (line, width)
    return lines


def main():
    root = os.path.dirname(HERE)
    folder = os.path.join(root, 'Source', 'Resources', 'icons')
    os.makedirs(folder, exist_ok=True)
    icons = ((320, UNCHECKED, 15, 15), (321, CHECKED, 15, 15), (322, SORT_DESCENDING, 8, 7),
             (323, SORT_ASCENDING, 8, 7), (5227, DROP_LEFT, 10, 9), (5228, DROP_RIGHT, 10, 9),
             (5275, count_records(), 32, 32), (5278, jump_to_end(), 32, 32))
    for icon, text, width, height in icons:
        grid = grid_of(text, width, height)
        with open(os.path.join(folder, '%d.png' % icon), 'wb') as out:
            out.write(menu.png_bytes(width, height, menu.icon_rows(grid), 6))
    with open(os.path.join(folder, '5288.png'), 'wb') as out:
        out.write(menu.png_bytes(32, 32, menu.icon_rows(funnel()), 6))
    print('%s: %d grid icons' % (os.path.relpath(folder, root), len(icons) + 1))
    cursors = os.path.join(root, 'Source', 'Resources', 'cursors')
    grid = grid_of(COLUMN_MOVE, 32, 32)
    with open(os.path.join(cursors, '366.png'), 'wb') as out:
        out.write(with_hotspot(menu.png_bytes(32, 32, menu.icon_rows(grid), 6), *COLUMN_MOVE_HOTSPOT))
    print('%s: cursor 366' % os.path.relpath(cursors, root))
    return 0


if __name__ == '__main__':
    raise SystemExit(main())
