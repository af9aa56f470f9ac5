#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the pictures of the main window's empty client area and of middle-button
# panning: the logo (bitmap 464, 236 x 142, 24-bit, white surround), the pan window's direction
# marks (bitmap 936, three 26 x 26 pictures) and the five pan cursors (937 right, 938 left, 939 up,
# 940 down, 941 neutral; 32 x 32, hot spot top-left, picture centred near 15, 15). Standard library
# only; shares the PNG writer of draw-menu-icons.py and the hot-spot chunk of draw-grid-icons.py.
# Run: scripts/draw-window-images.py
"""Pictures are drawn as shapes on pixel grids.

The logo is a silhouette: the window manager tints every pixel that is not pure white, so only the
shape counts; it shows a database drum beside the program's name in block letters.
"""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def _load(name, file):
    spec = importlib.util.spec_from_file_location(name, os.path.join(HERE, file))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (128, 128, 128)

# 5 x 7 block letters of the logo's name.
FONT = {
    'T': ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    'A': [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    'R': ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    'V': ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    'I': ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    'K': ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    'S': [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    'Q': [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    'L': ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
}


def canvas(width, height, colour=WHITE):
    return [[colour] * width for _ in range(height)]


def text(pixels, x, y, word, scale, colour=BLACK):
    for ch in word:
        for row, line in enumerate(FONT[ch]):
            for col, c in enumerate(line):
                if c == '#':
                    for dy in range(scale):
                        for dx in range(scale):
                            pixels[y + row * scale + dy][x + col * scale + dx] = colour
        x += 6 * scale


def in_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def drum(pixels, left, top, width, height):
    """A database drum: a cylinder with two bands, outlined, on white."""
    rx = width / 2.0
    ry = 9.0
    cx = left + rx
    for y in range(top, top + height + 1):
        for x in range(left, left + width + 1):
            body = top + ry <= y <= top + height - ry and left <= x <= left + width
            cap = in_ellipse(x + 0.5, y + 0.5, cx, top + ry, rx, ry)
            bottom = in_ellipse(x + 0.5, y + 0.5, cx, top + height - ry, rx, ry)
            if body or cap or bottom:
                pixels[y][x] = BLACK
    # White bands: the top cap's lower rim and two rings round the body.
    for band in (top + ry, top + ry + (height - 2 * ry) / 3, top + ry + 2 * (height - 2 * ry) / 3):
        for y in range(int(band - ry), int(band + ry + 2)):
            for x in range(left + 3, left + width - 2):
                inner = in_ellipse(x + 0.5, y + 0.5, cx, band + 1, rx - 3, ry - 2)
                outer = in_ellipse(x + 0.5, y + 0.5, cx, band + 1, rx - 3, ry)
                if outer and not inner and y > band:
                    pixels[y][x] = WHITE


def logo():
    width, height = 236, 142
    pixels = canvas(width, height)
    drum(pixels, 8, 24, 58, 96)
    text(pixels, 78, 36, 'TARVIK', 4)
    text(pixels, 78, 82, 'SQL', 4)
    # An underline below the name.
    for y in range(124, 128):
        for x in range(78, 228):
            pixels[y][x] = BLACK
    return width, height, pixels


def triangle(ox, oy, direction, rows):
    """The points of a filled triangle of the given rows pointing the given way, tip at (ox, oy)."""
    for i in range(rows):
        for j in range(-i, i + 1):
            yield {
                'up': (ox + j, oy + i),
                'down': (ox + j, oy - i),
                'left': (ox + i, oy + j),
                'right': (ox - i, oy + j),
            }[direction]


def arrow(pixels, ox, oy, direction):
    """A filled triangle of 5 rows pointing the given way, its tip at (ox, oy)."""
    for x, y in triangle(ox, oy, direction, 5):
        pixels[y][x] = BLACK


def mark(pixels, left, directions):
    """One 26 x 26 picture: a ringed circle with a centre dot and the arrows."""
    c = 12.5
    for y in range(26):
        for x in range(26):
            d = ((x + 0.5 - c - 0.5) ** 2 + (y + 0.5 - c - 0.5) ** 2) ** 0.5
            if 11.0 <= d <= 12.5:
                pixels[y][left + x] = GREY
    for y in range(12, 15):
        for x in range(12, 15):
            pixels[y][left + x] = BLACK
    tips = {'up': (13, 3), 'down': (13, 23), 'left': (3, 13), 'right': (23, 13)}
    for direction in directions:
        tx, ty = tips[direction]
        arrow(pixels, left + tx, ty, direction)


def marks():
    pixels = canvas(78, 26)
    mark(pixels, 0, ('up', 'down', 'left', 'right'))
    mark(pixels, 26, ('left', 'right'))
    mark(pixels, 52, ('up', 'down'))
    return 78, 26, pixels


def cursor(directions):
    """32 x 32 RGBA: a small ring with a dot at (15, 15) and the arrows, white with black edges."""
    size = 32
    rgba = [[(0, 0, 0, 0)] * size for _ in range(size)]
    shape = [[False] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            d = ((x - 15) ** 2 + (y - 15) ** 2) ** 0.5
            if 4.0 <= d <= 6.0 or d <= 1.5:
                shape[y][x] = True
    tips = {'up': (15, 2), 'down': (15, 28), 'left': (2, 15), 'right': (28, 15)}
    for direction in directions:
        tx, ty = tips[direction]
        for x, y in triangle(tx, ty, direction, 6):
            shape[y][x] = True
    for y in range(size):
        for x in range(size):
            if shape[y][x]:
                rgba[y][x] = (0, 0, 0, 255)
    # A white inner fill keeps the picture visible on dark windows: pixels of the shape whose four
    # neighbours all belong to it turn white.
    for y in range(1, size - 1):
        for x in range(1, size - 1):
            if shape[y][x] and shape[y - 1][x] and shape[y + 1][x] and shape[y][x - 1] and shape[y][x + 1]:
                rgba[y][x] = (255, 255, 255, 255)
    return [[c for px in row for c in px] for row in rgba]


CURSORS = [
    (937, ('right',)),
    (938, ('left',)),
    (939, ('up',)),
    (940, ('down',)),
    (941, ()),
]


def main():
    menu = _load('menu', 'draw-menu-icons.py')
    grid_icons = _load('grid', 'draw-grid-icons.py')
    for resource, picture in ((464, logo()), (936, marks())):
        width, height, pixels = picture
        rows = [[c for px in row for c in px] for row in pixels]
        path = os.path.join(ROOT, 'Source', 'Resources', 'bitmaps', '%d.png' % resource)
        with open(path, 'wb') as out:
            out.write(menu.png_bytes(width, height, rows, 2))
        print('%s: bitmap %d' % (os.path.relpath(path, ROOT), resource))
    for resource, directions in CURSORS:
        png = menu.png_bytes(32, 32, cursor(directions), 6)
        path = os.path.join(ROOT, 'Source', 'Resources', 'cursors', '%d.png' % resource)
        with open(path, 'wb') as out:
            out.write(grid_icons.with_hotspot(png, 0, 0))
        print('%s: cursor %d' % (os.path.relpath(path, ROOT), resource))
    return 0


if __name__ == '__main__':
    raise SystemExit(main())
