#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the 32 x 32 server-kind icons of the connection-folder sheet's pages and writes
# them as icon resources Source/Resources/icons/<id>.png: a database cylinder in the kind's colour
# (248 Oracle, 247 MySQL, 246 InterBase, 832 Velocis, 951 PostgreSQL, 980 SQL Server, 5254 DB2,
# 5335 Ingres, 5358 SAND Analytic Server, 5359 SAND Searchable Archiver, 5411 NORQ). Standard
# library only; shares the palette and the PNG writer of draw-menu-icons.py.
"""The connection folder's server-kind icons."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('menu', os.path.join(HERE, 'draw-menu-icons.py'))
menu = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(menu)

# Icon id, body colour and light colour (palette letters).
KINDS = [
    (248, 'R', 'r'), (247, 'B', 'b'), (246, 'Y', 'y'), (832, 'E', 'e'), (951, 'N', 'b'), (980, 'G', 'g'),
    (5254, 'C', 'c'), (5335, 'P', 'p'), (5358, 'T', 't'), (5359, 'O', 'y'), (5411, 'M', 'r'),
]


def cylinder(body, light, size=32):
    """A standing cylinder: an elliptic top in the light colour, the body with a shine and two bands."""
    grid = [['.'] * size for _ in range(size)]
    left, right = 5, size - 6
    top, bottom = 6, size - 5
    cx = (left + right) / 2.0
    rx = (right - left) / 2.0
    ry = 3.2

    def inside_ellipse(x, y, cy):
        return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0

    for y in range(size):
        for x in range(size):
            in_body = left <= x <= right and top <= y <= bottom
            in_bottom = inside_ellipse(x, y, bottom)
            in_top = inside_ellipse(x, y, top)
            if in_top:
                grid[y][x] = light
            elif in_body or in_bottom:
                grid[y][x] = body
    # Outline: every painted pixel next to an unpainted one.
    painted = [[grid[y][x] != '.' for x in range(size)] for y in range(size)]
    for y in range(size):
        for x in range(size):
            if not painted[y][x]:
                continue
            edge = any(
                not (0 <= y + dy < size and 0 <= x + dx < size and painted[y + dy][x + dx])
                for dy, dx in ((0, 1), (1, 0), (0, -1), (-1, 0)))
            if edge:
                grid[y][x] = 'K'
    # The rim of the top and two bands, and a shine down the left of the body.
    for x in range(left + 1, right):
        for band in (top, top + 9, top + 16):
            y = int(round(band + ry * (1 - ((x - cx) / rx) ** 2) ** 0.5))
            if 0 <= y < size and grid[y][x] not in ('.', 'K'):
                grid[y][x] = 'K' if band == top else 'k'
    for y in range(top + 4, bottom):
        for x in (left + 3, left + 4):
            if grid[y][x] == body:
                grid[y][x] = light
    return [''.join(row) for row in grid]


def main():
    root = os.path.dirname(HERE)
    folder = os.path.join(root, 'Source', 'Resources', 'icons')
    os.makedirs(folder, exist_ok=True)
    for icon, body, light in KINDS:
        grid = cylinder(body, light)
        with open(os.path.join(folder, '%d.png' % icon), 'wb') as out:
            out.write(menu.png_bytes(32, 32, menu.icon_rows(grid), 6))
    print('%s: %d connection-folder icons' % (os.path.relpath(folder, root), len(KINDS)))
    return 0


if __name__ == '__main__':
    raise SystemExit(main())
