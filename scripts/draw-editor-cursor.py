#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the cursor the text view shows over its selection margin and writes it as the
# cursor resource Source/Resources/cursors/22900.png: an arrow pointing up and to the right (a
# mirrored standard arrow, 32 x 32, white with a black outline, hot spot at its tip). Standard
# library only; shares the PNG writer of draw-menu-icons.py and the hot-spot chunk of
# draw-grid-icons.py. Run: scripts/draw-editor-cursor.py
"""The editor's margin cursor."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def _load(name, file):
    spec = importlib.util.spec_from_file_location(name, os.path.join(HERE, file))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


ARROW = """
..........K
.........KK
........KWK
.......KWWK
......KWWWK
.....KWWWWK
....KWWWWWK
...KWWWWWWK
..KWWWWWWWK
.KWWWWWWWWK
KWWWWWWWWWK
KKKKKKWWWWK
.....KWWKWK
.....KWK.KK
....KWWK..K
....KWK....
...KWWK....
...KKK.....
"""
HOTSPOT = (10, 0)


def main():
    menu = _load('menu', 'draw-menu-icons.py')
    grid_icons = _load('grid', 'draw-grid-icons.py')
    lines = ARROW.strip('\n').split('\n')
    width = max(len(line) for line in lines)
    # Placed in a 32 x 32 cell with the tip at (HOTSPOT[0] + 10, 1).
    left, top = 10, 1
    cell = []
    for y in range(32):
        row = ['.'] * 32
        if top <= y < top + len(lines):
            line = lines[y - top].ljust(width, '.')
            for x, c in enumerate(line):
                row[left + x] = c
        cell.append(''.join(row))
    root = os.path.dirname(HERE)
    path = os.path.join(root, 'Source', 'Resources', 'cursors', '22900.png')
    png = menu.png_bytes(32, 32, menu.icon_rows(cell), 6)
    with open(path, 'wb') as out:
        out.write(grid_icons.with_hotspot(png, HOTSPOT[0] + left, HOTSPOT[1] + top))
    print('%s: cursor 22900' % os.path.relpath(path, root))
    return 0


if __name__ == '__main__':
    raise SystemExit(main())
