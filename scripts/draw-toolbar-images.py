#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the toolbar button images as 18 x 18 pixel maps and writes them, one image per
# button in toolbar order, into Source/Resources/bitmaps/*.png (draw-menu-icons.py shows the same
# pictures at 16 x 16 in the menus).
# Standard library only. Run from anywhere: scripts/draw-toolbar-images.py [--preview DIR]
"""Each picture is an ASCII pixel map, one character per pixel, read through PALETTE.

Rows shorter than 18 characters are filled with '.', missing rows likewise; longer ones are an
error. A picture can be laid together from sprites with compose(base, (sprite, x, y), ...): a '.'
in a sprite keeps what lies below. White (255, 255, 255) is the toolbar's transparent colour, so
the palette never uses it inside a picture; the brightest colour is 254, 254, 254.
"""

import argparse
import os
import struct
import sys
import zlib

SIZE = 18

PALETTE = {
    '.': (255, 255, 255),  # transparent
    'K': (56, 56, 64),  # outline
    'k': (104, 104, 112),  # soft outline, text
    'G': (140, 140, 148),  # grey
    'g': (196, 196, 204),  # light grey
    'h': (228, 228, 232),  # page shade
    'W': (254, 254, 254),  # white inside a picture
    'Y': (240, 196, 48),  # yellow
    'y': (255, 234, 140),  # light yellow
    'O': (184, 128, 16),  # dark yellow
    'B': (40, 88, 200),  # blue
    'b': (128, 172, 240),  # light blue
    'N': (20, 40, 120),  # navy
    'R': (208, 32, 32),  # red
    'r': (250, 120, 100),  # light red
    'M': (128, 8, 8),  # dark red
    'E': (24, 152, 48),  # green
    'e': (128, 220, 120),  # light green
    'F': (8, 96, 24),  # dark green
    'P': (132, 72, 168),  # purple
    'p': (200, 160, 228),  # light purple
    'C': (0, 144, 168),  # cyan
    'c': (168, 228, 240),  # light cyan
    'T': (150, 96, 40),  # brown
    't': (222, 176, 116),  # tan
    'S': (244, 196, 160),  # skin
}


def pixmap(text, size=SIZE):
    """A size x size list of palette characters from a picture's text (or a copy of a grid)."""
    if isinstance(text, list):
        return [row[:] for row in text]
    rows = [line.rstrip() for line in text.strip('\n').split('\n')] if text.strip() else []
    if len(rows) > size:
        raise ValueError('picture has %d rows' % len(rows))
    grid = []
    for n, row in enumerate(rows):
        if len(row) > size:
            raise ValueError('row %d is %d wide: %r' % (n, len(row), row))
        for ch in row:
            if ch not in PALETTE:
                raise ValueError('row %d: no colour %r' % (n, ch))
        grid.append(list(row.ljust(size, '.')))
    while len(grid) < size:
        grid.append(['.'] * size)
    return grid


def sprite(text):
    """A smaller map laid over a picture by compose(); '.' is see-through."""
    return [line.rstrip() for line in text.strip('\n').split('\n')]


def compose(base, *sprites, size=SIZE):
    grid = pixmap(base, size)
    for rows, x0, y0 in sprites:
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch == '.':
                    continue
                if ch not in PALETTE:
                    raise ValueError('sprite: no colour %r' % ch)
                x, y = x0 + dx, y0 + dy
                if 0 <= x < size and 0 <= y < size:
                    grid[y][x] = ch
    return grid


# --- Shared shapes ---------------------------------------------------------------------------

PAGE = """
..................
...KKKKKKKK.......
...KWWWWWWKK......
...KWWWWWWKgK.....
...KWWWWWWKggK....
...KWWWWWWKKKKK...
...KWWWWWWWWWhK...
...KWWWWWWWWWhK...
...KWWWWWWWWWhK...
...KWWWWWWWWWhK...
...KWWWWWWWWWhK...
...KWWWWWWWWWhK...
...KWWWWWWWWWhK...
...KWWWWWWWWWhK...
...KWWWWWWWWWhK...
...KhhhhhhhhhhK...
...KKKKKKKKKKKK...
"""

TEXT_PAGE = compose(PAGE, (sprite("""
kkkk
.
kkkkkkk
.
kkkkk
.
kkkkkkkk
.
kkkkkk
"""), 5, 5))

OPEN_FOLDER = """
..................
..................
..................
.KKKKK............
KyyyyyK...........
KYYYYYYKKKKKKK....
KYYYYYYYYYYYYYK...
KYYYYYYYYYYYYYK...
KYYYKKKKKKKKKKKKKK
KYYKyyyyyyyyyyyyyK
KYYKyYYYYYYYYYYYK.
KYKyYYYYYYYYYYYYK.
KYKyYYYYYYYYYYYK..
KKyYYYYYYYYYYYYK..
KKYYYYYYYYYYYYK...
KKKKKKKKKKKKKKK...
"""

CLOSED_FOLDER = """
..................
..................
..................
.KKKKK............
KyyyyyK...........
KyYYYYyKKKKKKKKK..
KyyyyyyyyyyyyyyyK.
KyYYYYYYYYYYYYYOK.
KyYYYYYYYYYYYYYOK.
KyYYYYYYYYYYYYYOK.
KyYYYYYYYYYYYYYOK.
KyYYYYYYYYYYYYYOK.
KyYYYYYYYYYYYYYOK.
KyYYYYYYYYYYYYYOK.
KOOOOOOOOOOOOOOOK.
.KKKKKKKKKKKKKKK..
"""

DISK = """
..................
.KKKKKKKKKKKKKKK..
.KBKWWWWWWWWWKBK..
.KBKWWWWWWWWWKBK..
.KBKWkkkkkkkWKBK..
.KBKWWWWWWWWWKBK..
.KBKWkkkkkkkWKBK..
.KBKWWWWWWWWWKBK..
.KBBKKKKKKKKKBBK..
.KBBBBBBBBBBBBBK..
.KBBBKKKKKKKKBBK..
.KBBBKggKggggKBK..
.KBBBKggKggggKBK..
.KBBBKggKggggKBK..
.KNBBKggggggggKK..
.KKKKKKKKKKKKKKK..
"""

SMALL_DISK = sprite("""
KKKKKKKKK
KBKWWWKBK
KBKkkkKBK
KBKWWWKBK
KBBBBBBBK
KBKggKgBK
KBKggKgBK
KKKKKKKKK
""")

BOX = """
........KK........
......KKyyKK......
....KKttyyttKK....
..KKttttyyttttKK..
..KtKKttyyttKKOK..
..KtttKKyyKKOOOK..
..KtttttKKOOOOOK..
..KtttttTKOOOOOK..
..KtttttTKOOOOOK..
..KtttttTKOOOOOK..
..KtttttTKOOOOOK..
..KtttttTKOOOOOK..
..KKtttttKOOOOKK..
....KKtttKOOKK....
......KKKKKK......
"""

CYLINDER = """
..................
.....KKKKKKKK.....
...KKbbbbbbbbKK...
..KbbbbbbbbbbbbK..
..KKbbbbbbbbbbKK..
..KbKKKKKKKKKKNK..
..KbBBBBBBBBBBNK..
..KbBBBBBBBBBBNK..
..KKbBBBBBBBBNKK..
..KbKKKKKKKKKKNK..
..KbBBBBBBBBBBNK..
..KbBBBBBBBBBBNK..
..KKbBBBBBBBBNKK..
..KbKKKKKKKKKKNK..
..KbBBBBBBBBBBNK..
..KbBBBBBBBBBBNK..
...KKBBBBBBBBKK...
.....KKKKKKKK.....
"""

SMALL_CYLINDER = sprite("""
..KKKKK..
KKbbbbbKK
KbbbbbbbK
KKKbbbKKK
KbBKKKBNK
KbBBBBBNK
KKKBBBKKK
KbBKKKBNK
KbBBBBBNK
.KKBBBKK.
...KKK...
""")

SMALL_CYLINDER_LEFT = """
..................
...KKKKKKK........
.KKbbbbbbbKK......
.KbbbbbbbbbK......
.KKKbbbbbKKK......
.KbBKKKKKBNK......
.KbBBBBBBBNK......
.KKKBBBBBKKK......
.KbBKKKKKBNK......
.KbBBBBBBBNK......
.KKKBBBBBKKK......
.KbBKKKKKBNK......
.KbBBBBBBBNK......
..KKBBBBBKK.......
....KKKKK.........
"""

MAGNIFIER = """
....KKKKK.........
..KKcccccKK.......
.KcWWccccccK......
.KcWcccccccK......
.KWccccccccK......
.KWccccccccK......
.KcccccccccK......
.KcccccccccK......
.KcccccccccK......
..KKcccccKKK......
....KKKKKKTTK.....
..........KTTTK...
...........KTTTK..
............KTTTK.
.............KTTK.
..............KK..
"""

SMALL_MAGNIFIER = sprite("""
..KKKK....
.KccccK...
KcWccccK..
KcWccccK..
KccccccK..
KccccccK..
.KccccKK..
..KKKKTTK.
......KTTK
.......KTK
........K.
""")

GREEN_TRIANGLE = sprite("""
KK.....
KeKK...
KeEEKK.
KeEEEFK
KeEFKK.
KFKK...
KK.....
""")

BIG_GREEN_TRIANGLE = """
..................
..................
....KK............
....KeKK..........
....KeEEKK........
....KeEEEEKK......
....KeEEEEEEKK....
....KeEEEEEEEEKK..
....KeEEEEEEEEEEK.
....KeEEEEEEEEFFK.
....KeEEEEEEFFKK..
....KeEEEEFFKK....
....KeEEFFKK......
....KeFFKK........
....KFKK..........
....KK............
"""

RED_DOT = """
..................
..................
..................
......KKKKKK......
....KKrrrrRRKK....
...KrrWrrRRRRRK...
...KrWrRRRRRRRK...
..KrrrRRRRRRRRMK..
..KrRRRRRRRRRRMK..
..KRRRRRRRRRRRMK..
..KRRRRRRRRRRMMK..
...KRRRRRRRRMMK...
...KRRRRRRRMMMK...
....KKMMMMMMKK....
......KKKKKK......
"""

SMALL_RED_DOT = sprite("""
.KKK.
KrRRK
KRRMK
KRMMK
.KKK.
""")

WINDOW = """
..................
..................
.KKKKKKKKKKKKKKKK.
.KBBBBBBBBBBBWgWK.
.KKKKKKKKKKKKKKKK.
.KWWWWWWWWWWWWWWK.
.KWWWWWWWWWWWWWWK.
.KWWWWWWWWWWWWWWK.
.KWWWWWWWWWWWWWWK.
.KWWWWWWWWWWWWWWK.
.KWWWWWWWWWWWWWWK.
.KWWWWWWWWWWWWWWK.
.KWWWWWWWWWWWWWWK.
.KWWWWWWWWWWWWWWK.
.KWWWWWWWWWWWWWWK.
.KKKKKKKKKKKKKKKK.
"""

GEAR = sprite("""
.....KKK.....
..KK.KgK.KK..
.KgGKKgKKgGK.
.KGgggggggGK.
..KggKKKggK..
KKKgK...KgKKK
KgggK...KgGGK
KKKgK...KGKKK
..KggKKKGGK..
.KGgGGGGGGGK.
.KGGKKGKKGGK.
..KK.KGK.KK..
.....KKK.....
""")


# --- Main toolbar (toolbar 99, bitmap 352) -----------------------------------------------------

NEW_FILE = compose(PAGE, (sprite("""
.y.
yYy
.y.
"""), 13, 0))

OPEN_FILE = pixmap(OPEN_FOLDER)

SAVE = pixmap(DISK)

SAVE_DOCUMENT = compose(PAGE, (SMALL_DISK, 9, 10), (sprite("""
kkkk
.
kkkkkk
.
kkkkk
"""), 5, 6))

NEW_PROJECT = compose(BOX, (sprite("""
...y...
...Y...
.yYWYy.
...Y...
...y...
"""), 11, 0))

OPEN_PROJECT = compose(BOX, (sprite("""
KKKK......
KyyyKKKKK.
KYKKKKKKKK
KYKyyyyyyK
KKyYYYYYK.
KKKKKKKKK.
"""), 0, 11))

SAVE_PROJECT = compose(BOX, (SMALL_DISK, 9, 10))

CONNECT = compose(SMALL_CYLINDER_LEFT, (sprite("""
......K.K.
......K.K.
.....KKKKK
.....KgggK
.....KgGGK
......KGK.
.......K..
.......K..
......K...
KKKKKK....
"""), 8, 5), (sprite("""
KKK
"""), 11, 15))

CONNECTION_FOLDER = compose(CLOSED_FOLDER, (SMALL_CYLINDER, 9, 7))

DISCONNECT = compose(CONNECT, (sprite("""
KKK..KKK
KrRKKrRK
.KrRrRK.
..KRRK..
.KrRMRK.
KrRKKRMK
KKK..KKK
"""), 10, 11))

SQL_EDITOR = compose(PAGE, (sprite("""
KKKKKKKKKKKKKKKK
KBBBBBBBBBBBBBBK
KBWWWBBWWBBWBBBK
KBWBBBWBBWBWBBBK
KBWWWBWBBWBWBBBK
KBBBWBWBWBBWBBBK
KBWWWBBWBWBWWWBK
KBBBBBBBBBBBBBBK
KKKKKKKKKKKKKKKK
"""), 1, 8))

EXECUTE = pixmap(BIG_GREEN_TRIANGLE)

CANCEL = pixmap("""
..................
.....KKKKKKK......
....KrrrrrrRK.....
...KrRRRRRRRRK....
..KrRRRRRRRRRMK...
.KrRRRRRRRRRRRMK..
.KrRRRRRRRRRRRMK..
.KrRWWWWWWWWWRMK..
.KrRWWWWWWWWWRMK..
.KrRRRRRRRRRRRMK..
.KrRRRRRRRRRRRMK..
..KRRRRRRRRRRMK...
...KRRRRRRRRMK....
....KMMMMMMMK.....
.....KKKKKKK......
""")

EXPLAIN_PLAN = pixmap("""
..................
.KKKKKK...........
.KbbbbK...........
.KBBBBK...........
.KKKKKK...........
...K..............
...K...KKKKKK.....
...KKKKKeeeeK.....
...K...KEEEEK.....
...K...KKKKKK.....
...K.......K......
...K.......K..KKKK
...KKKKK...KKKKyyK
...K...KKKK...KYYK
...K...KrrK...KKKK
...KKKKKRRK.......
.......KKKK.......
""")

WORK_BAR = compose(WINDOW, (sprite("""
KKKKK
bbbbK
BBBBK
bbbbK
BBBBK
bbbbK
BBBBK
bbbbK
BBBBK
bbbbK
"""), 2, 5))

OUTPUT_BAR = compose(WINDOW, (sprite("""
KKKKKKKKKKKKKK
ggggggggggggGg
kkkkkkk.......
ggggggggggggGg
kkkkk.........
"""), 2, 10))

FULL_SCREEN = compose("""
..................
KKKKKK......KKKKKK
KBBBK........KBBBK
KBBK..........KBBK
KBKBK........KBKBK
KK.KBK......KBK.KK
K...KBK....KBK...K
.....K......K.....
..................
..................
.....K......K.....
K...KBK....KBK...K
KK.KBK......KBK.KK
KBKBK........KBKBK
KBBK..........KBBK
KBBBK........KBBBK
KKKKKK......KKKKKK
""", (sprite("""
KKKKKK
KbbbbK
KWWWWK
KKKKKK
"""), 6, 7))

PRINT = pixmap("""
..................
.....KKKKKKKK.....
.....KWWWWWWK.....
.....KWkkkkWK.....
.....KWWWWWWK.....
...KKKWkkkkWKKK...
..KgggggggggggGK..
.KggggggggggggGGK.
.KWWWWWWWWWWWeWGK.
.KgggggggggggggGK.
.KGGGGGGGGGGGGGGK.
.KGKKKKKKKKKKKKGK.
.KGKWWWWWWWWWWKGK.
.KKKWkkkkkkkkWKKK.
....WWWWWWWWWW....
....KKKKKKKKKK....
""")

CUT = pixmap("""
..................
....K.......K.....
....KK.....KK.....
....KgK...KgK.....
.....KgK.KgK......
.....KgGKGgK......
......KgGgK.......
.......KGK........
......KKGKK.......
.....KBKKKBK......
....KBK...KBK.....
..KKBBK...KBBKK...
.KBBKBK...KBKBBK..
KBK..KBK.KBK..KBK.
KBK..KBK.KBK..KBK.
KBK..KBK.KBK..KBK.
.KBBBK.....KBBBK..
..KKK.......KKK...
""")

COPY = pixmap("""
KKKKKKKK..........
KWWWWWWKK.........
KWkkkkWKgK........
KWWWWWWKKKK.......
KWkkkkkKKKKKKKK...
KWWWWWWKWWWWWWKK..
KWkkkkkKWkkkkWKgK.
KWWWWWWKWWWWWWKKKK
KWkkkkkKWkkkkkkWhK
KWWWWWWKWWWWWWWWhK
KKKKKKKKWkkkkkkWhK
.......KWWWWWWWWhK
.......KWkkkkkkWhK
.......KWWWWWWWWhK
.......KWkkkkWWWhK
.......KhhhhhhhhhK
.......KKKKKKKKKKK
""")

PASTE = pixmap("""
......KKKK........
..KKKKgGGgKKKK....
.KTTKgKKKKgKTTK...
.KTtKKKKKKKKtTK...
.KTtttttttttTTK...
.KTtttKKKKKKKKKK..
.KTtttKWWWWWWWKK..
.KTtttKWkkkkWWKgK.
.KTtttKWWWWWWWKKKK
.KTtttKWkkkkkkkWhK
.KTtttKWWWWWWWWWhK
.KTtttKWkkkkkkkWhK
.KTtttKWWWWWWWWWhK
.KTTTTKWkkkkkWWWhK
.KKKKKKWWWWWWWWWhK
......KhhhhhhhhhhK
......KKKKKKKKKKKK
""")

UNDO = pixmap("""
..................
..................
..................
.....K............
....KK............
...KbKKKKKKKK.....
..KbbBBBBBBBBKK...
.KbbBBBBBBBBBBBK..
..KBBBKKKKKKKBBBK.
...KBKK......KBBK.
....KK........KBBK
.....K........KBBK
..............KBBK
.............KBBK.
............KBBK..
...........KBK....
...........KK.....
""")

REDO = pixmap("""
..................
..................
..................
............K.....
............KK....
.....KKKKKKKKbK...
...KKBBBBBBBBbbK..
..KBBBBBBBBBBBbbK.
.KBBBKKKKKKKBBBK..
.KBBK......KKBK...
KBBK........KK....
KBBK........K.....
KBBK..............
.KBBK.............
..KBBK............
....KBK...........
.....KK...........
""")

FIND_IN_FILES = compose(CLOSED_FOLDER, (SMALL_MAGNIFIER, 8, 6))

FIND = pixmap(MAGNIFIER)

REPLACE = compose(TEXT_PAGE, (sprite("""
......KK.
.....KyrK
....KyYK.
...KyYK..
..KyYK...
.KtYK....
.KttK....
KkKK.....
KK.......
"""), 8, 8), (SMALL_MAGNIFIER, 0, 0))

PREFERENCES = compose("", (GEAR, 2, 2))

ABOUT = pixmap("""
..................
......KKKKKK......
....KKbbbbbbKK....
...KbbWWWWWbbbK...
..KbbWBBBBBWbbBK..
..KbbBBbbbBBbbBK..
.KbbbbbbbbBBbbbBK.
.KbbbbbbbBBbbbbBK.
.KbbbbbbBBbbbbbBK.
.KbbbbbbBBbbbbbBK.
.KbbbbbbbbbbbbbBK.
..KbbbbbBBbbbbBK..
..KbbbbbBBbbbbBK..
...KBbbbbbbbbBK...
....KKBBBBBBKK....
......KKKKKK......
""")

# --- Debugger toolbar (toolbar 317, bitmap 397) ------------------------------------------------

CODE_LINES = """
..................
..................
..................
...kkkkkkk........
..................
.....kkkkkkkkk....
..................
.....kkkkkk.......
..................
...kkkkkkkk.......
..................
.....kkkkkkkkkk...
..................
...kkkkk..........
"""

RUN_DEBUGGER = compose(BIG_GREEN_TRIANGLE, (sprite("""
.K.....K.
..K...K..
...KKK...
..KkkkK..
KKRRKRRKK
.KrRKRRK.
KKRRKRMKK
.KRRKRMK.
..KKKKK..
"""), 9, 9))

RUN_TO_CURSOR = pixmap("""
..................
..................
...kkkkkkkkkkk....
..................
...kkkkkkkk.......
..................
...........KK.KK..
KK...........K....
KeKK.........K....
KeEEKK.......K....
KeEEEEKKKKKK.K....
KeEEEFKKKKKK.K....
KeEFKK.......K....
KFKK.........K....
KK...........K....
...........KK.KK..
..................
...kkkkkkkkk......
""")

STEP_OVER = compose(CODE_LINES, (sprite("""
....KKKKKK....
..KKbbbbbbKK..
.KbbBKKKKBBbK.
KbBK......KBK.
KbK.....KKKBKK
KBK.....KBBBBK
.........KBBK.
..........KK..
"""), 1, 0))

STEP_INTO = pixmap("""
......KKKK........
......KbBK........
......KbBK........
......KbBK........
......KbBK........
...KKKKbBKKKK.....
...KbbbbBBBBK.....
....KbbBBBBK......
.....KbBBBK.......
......KbBK........
.......KK.........
..................
..kkkkkkkkkkkk....
..................
....kkkkkkkkkkkk..
..................
..kkkkkkkk........
""")

STOP_DEBUGGER = pixmap("""
..................
..................
..................
...KKKKKKKKKKKK...
...KrrrrrrrrrRK...
...KrRRRRRRRRMK...
...KrRRRRRRRRMK...
...KrRRRRRRRRMK...
...KrRRRRRRRRMK...
...KrRRRRRRRRMK...
...KrRRRRRRRRMK...
...KrRRRRRRRRMK...
...KrRRRRRRRRMK...
...KRMMMMMMMMMK...
...KKKKKKKKKKKK...
""")

AUTO_STEP_OVER = compose(STEP_OVER, (GREEN_TRIANGLE, 11, 10))

AUTO_STEP_INTO = compose(STEP_INTO, (GREEN_TRIANGLE, 11, 10))

EVALUATE = compose("", (sprite("""
..KKKKKKK..
.KccccccccK
KcWWcccccccK
KcWcKcccKccK
KccccKcKcccK
KcccccKccccK
KccccKcKcccK
KcccKcccKccK
KccccccccccK
.KcccccccccK.
..KKKKKKKKKTTK
...........KTTK
............KTTK
.............KTTK
..............KK
"""), 1, 1))

TOGGLE_BREAKPOINT = pixmap(RED_DOT)

WATCH_WINDOW = compose(WINDOW, (sprite("""
.KKK...KKK.
KcWcKKKcWcK
KccckKKcccK
KcccK.KcccK
.KKK...KKK.
"""), 3, 7))

BREAKPOINT_WINDOW = compose(WINDOW, (SMALL_RED_DOT, 2, 5), (SMALL_RED_DOT, 2, 10), (sprite("""
kkkkkkk
.
.
.
.
kkkkkk
"""), 8, 7))

CALL_STACK = pixmap("""
..................
..................
....KKKKKKKKKKKKK.
....KbbbbbbbbbbbK.
..KKKKKKKKKKKKKKK.
..KbbbbbbbbbbbbK..
KKKKKKKKKKKKKKKK..
KWWWWWWWWWWWWWWK..
KWkkkkkkkkkkWWWK..
KWWWWWWWWWWWWWWK..
KKKKKKKKKKKKKKKK..
KWWWWWWWWWWWWWWK..
KWkkkkkkkWWWWWWK..
KWWWWWWWWWWWWWWK..
KKKKKKKKKKKKKKKK..
KWWWWWWWWWWWWWWK..
KWkkkkkkkkkWWWWK..
KKKKKKKKKKKKKKKK..
""")

# --- Object toolbar (toolbar 277, bitmap 358) ------------------------------------------------

ADD_OBJECT = compose("", (sprite("""
.....KKKKKK.....
.....KeEEEK.....
.....KeEEEK.....
.....KeEEEK.....
.....KeEEEK.....
KKKKKKeEEEKKKKKK
KeeeeeeEEEEEEEEK
KeEEEEEEEEEEEEFK
KeEEEEEEEEEEEEFK
KEFFFFFEEEFFFFFK
KKKKKKKEEFKKKKKK
.....KeEEFK.....
.....KeEEFK.....
.....KeEEFK.....
.....KEFFFK.....
.....KKKKKK.....
"""), 1, 1))

ALTER_OBJECT = pixmap("""
..................
.............KK...
............KrrK..
...........KrRRMK.
..........KgKRMK..
.........KyYgKK...
........KyYYYK....
.......KyYYYK.....
......KyYYYK......
.....KyYYYK.......
....KyYYYK........
...KtYYYK.........
...KttYK..........
..KttttK..........
..KkKKK...........
..KKK.............
""")

DROP_OBJECT = compose("", (sprite("""
KKKK......KKKK
KrRRK....KrRRK
KrRRRK..KrRRMK
.KrRRRKKrRRMK.
..KrRRRrRRMK..
...KrRRRRMK...
....KRRRRK....
...KrRRRRMK...
..KrRRRMRRMK..
.KrRRMKKRRRMK.
KrRRMK..KRRRMK
KRRMK....KRRMK
KMMK......KMMK
KKKK......KKKK
"""), 2, 2))

SAVE_OBJECT = pixmap(DISK)

REFRESH = pixmap("""
..................
......KKKKK.......
....KKeEEEEKK.K...
...KeEKKKKKEEKEK..
..KeEK.....KEEEK..
..KEK.....KEEEEK..
.KeEK.....KKKKKK..
.KEK..............
.KKK..............
..............KKK.
..............KEK.
..KKKKKK.....KEFK.
..KEEEEK.....KEK..
..KEEEK.....KEFK..
..KEKEEK...KEFK...
...K.KKEEEEEFKK...
.......KKKKKK.....
""")

PROPERTIES = pixmap("""
..................
.KKKKKKKKKKKKKKK..
.KBBBBBBBBBBBBBK..
.KKKKKKKKKKKKKKK..
.KWWWWWWWWWWWWWK..
.KWKKKWkkkkkkWWK..
.KWKEKWWWWWWWWWK..
.KWKKKWkkkkkWWWK..
.KWWWWWWWWWWWWWK..
.KWKKKWkkkkkkkWK..
.KWKEKWWWWWWWWWK..
.KWKKKWkkkkWWWWK..
.KWWWWWWWWWWWWWK..
.KWKKKWkkkkkkWWK..
.KWKWKWWWWWWWWWK..
.KWKKKWWWWWWWWWK..
.KKKKKKKKKKKKKKK..
""")

BROWSER = pixmap("""
..................
..................
KKKKKKKKKKKKKKKKK.
KBBBBKBBBBBKBBBBK.
KKKKKKKKKKKKKKKKK.
KWWWWKWWWWWKWWWWK.
KKKKKKKKKKKKKKKKK.
KWWWWKWWWWWKWWWWK.
KKKKKKKKKKKKKKKKK.
KccccKcccccKccccK.
KKKKKKKKKKKKKKKKK.
KWWWWKWWWWWKWWWWK.
KKKKKKKKKKKKKKKKK.
KWWWWKWWWWWKWWWWK.
KKKKKKKKKKKKKKKKK.
""")

EXTRACT = compose(TEXT_PAGE, (sprite("""
....K...
....KK..
KKKKKeK.
KeeeeEEK
KEEEEEFK
KKKKKFK.
....KK..
....K...
"""), 10, 9))

OBJECT_FINDER = compose(CYLINDER, (SMALL_MAGNIFIER, 7, 7))

COMPILE = compose("", (GEAR, 0, 5), (sprite("""
..KKKK....
.KgggGKK..
KgWggGGGK.
.KKgGGKKK.
..KtTK....
..KtTK....
..KtTK....
..KtTK....
..KtTK....
..KKKK....
"""), 8, 0))

# --- Tools toolbar (toolbar 350, bitmap 359) --------------------------------------------------

SOURCE_CHECK = compose(CODE_LINES, (sprite("""
...........KK
..........KeK
.........KeEK
........KeEK.
KK.....KeEK..
KeK...KeEK...
KEEK.KeEK....
.KEEKeEK.....
..KEEEK......
...KEK.......
....K........
"""), 4, 5))

PROFILER = pixmap("""
.......KKKKK......
.......KgggK......
.........K........
......KKKKKKK.....
....KKWWWkWWWKK...
...KWWWWWWWWWWWK..
..KWWWWWWKWWWRWWK.
..KWWWWWWKWWRWWWK.
..KWWWWWWKWRWWWWK.
..KWWWWWWKRWWWWWK.
..KkWWWWWKWWWWWkK.
..KWWWWWWWWWWWWWK.
..KWWWWWWWWWWWWWK.
..KhWWWWWWWWWWWhK.
...KhWWWWWWWWWhK..
....KKhhhkhhhKK...
......KKKKKKK.....
""")

DEBUGGER = compose("", (sprite("""
..K.........K..
...K.......K...
....KKKKKKK....
....KkkkkkK....
.K..KKKKKKK..K.
..KKRRRKrRRKK..
....KRRKrRRK...
.KKKRRRKRRRKKK.
....KRRKRRRK...
..KKRRRKRRRKK..
.K..KRRKRRMK.K.
....KRRKRRMK...
...KKRRKRMKKK..
..K..KKKKKK..K.
"""), 1, 2))

LOCKS = pixmap("""
..................
......KKKKK.......
.....KgGGGgK......
....KgK...KgK.....
....KGK...KGK.....
....KGK...KGK.....
....KGK...KGK.....
..KKKKKKKKKKKKK...
..KyyyyyyyyyyOK...
..KyYYYYYYYYYOK...
..KyYYYYKKYYYOK...
..KyYYYKKKKYYOK...
..KyYYYYKKYYYOK...
..KyYYYYKKYYYOK...
..KyYYYYYYYYYOK...
..KOOOOOOOOOOOK...
..KKKKKKKKKKKKK...
""")

SESSIONS = pixmap("""
..................
...........KKK....
..........KSSSK...
....KKK..KSSSSSK..
...KSSSK.KSSSSSK..
..KSSSSSKKSSSSSK..
..KSSSSSK.KSSSK...
..KSSSSSK..KKK....
...KSSSK.KKbbbKK..
....KKK.KbbbbbbbK.
..KKBBBKKbbbbbbbK.
.KBBBBBBBKbbbbbbK.
KBBBBBBBBBKKKKKKK.
KBBBBBBBBBK.......
KBBBBBBBBBK.......
KKKKKKKKKKK.......
""")

DATABASE_SIZE = compose(CYLINDER, (sprite("""
KKKKK
KyyyK
KYkkK
KYYYK
KYkYK
KYYYK
KYkkK
KYYYK
KYkYK
KYYYK
KYkkK
KYYYK
KYkYK
KOOOK
KKKKK
"""), 13, 2))

INSTANCE_INFO = pixmap("""
..................
......KKKKKK......
....KKbbbbbbKK....
...KbbbbWWbbbbK...
..KbbbbWBBBbbbBK..
..KbbbbbBBbbbbBK..
.KbbbbbbbbbbbbbBK.
.KbbbbWBBBbbbbbBK.
.KbbbbbbBBbbbbbBK.
.KbbbbbbBBbbbbbBK.
.KbbbbbbBBbbbbbBK.
..KbbbbbBBbbbbBK..
..KbbbbBBBBbbbBK..
...KBbbbbbbbbBK...
....KKBBBBBBKK....
......KKKKKK......
""")

DATABASE_MONITOR = pixmap("""
..................
.KKKKKKKKKKKKKKKK.
.KNNNNNNNNNNNNNNK.
.KNNNNNNNNNNNReNK.
.KNNNNNNNNNNNeeNK.
.KNNNNNNNNNNeNNNK.
.KNNNNeNNNNeNNNNK.
.KNNNeNeNNeNNNNNK.
.KNNeNNNeeNNNNNNK.
.KNeNNNNNNNNNNNNK.
.KNNNNNNNNNNNNNNK.
.KKKKKKKKKKKKKKKK.
.KggggggggggggGGK.
.KKKKKKKKKKKKKKKK.
......KgggGK......
....KKKKKKKKKK....
""")

DEPENDENCIES = pixmap("""
.....KKKKKK.......
.....KbbbbK.......
.....KBBBBK.......
.....KKKKKK.......
......K...K.......
.....K.....K......
....K.......K.....
...K.........K....
.KKKKK.....KKKKKK.
.KeeeK.....KyyyyK.
.KEEEK.....KYYYYK.
.KKKKK.....KKKKKK.
...K.......K......
....K.....K.......
.....K...K........
.....KKKKKK.......
.....KrrrrK.......
.....KRRRRK.......
""")

COMPARE_FILES = pixmap("""
..................
KKKKKKK...KKKKKKK.
KWWWWWK...KWWWWWK.
KWkkkWK...KWkkkWK.
KWWWWWK...KWWWWWK.
KrrrrrK...KeeeeeK.
KWWWWWK...KWWWWWK.
KWkkkWKKKKKWkkWWK.
KWWWWWKbBbKWWWWWK.
KrrrrrKKKKKeeeeeK.
KWWWWWK...KWWWWWK.
KWkkWWK...KWkkkWK.
KWWWWWK...KWWWWWK.
KWkkkWK...KWkkWWK.
KWWWWWK...KWWWWWK.
KKKKKKK...KKKKKKK.
""")

FTP = compose("", (sprite("""
....KKKKK....
..KKbEEbbKK..
.KbEEEEbbbbK.
.KbEEEbbbEEK.
KbbbEEbbbEEbK
KbbbbbbbEEEbK
KEbbbbbbbEbbK
KEEbbbbbbbbbK
KEEEbbbbbbbbK
.KEEbbbbbbbK.
.KbEbbbbbbbK.
..KKbbbbbKK..
....KKKKK....
"""), 0, 1), (sprite("""
..K..
.KeK.
KeEEK
KKEKK
.KEK.
.KEK.
.KEK.
.KKK.
"""), 8, 9), (sprite("""
.KKK.
.KbK.
.KBK.
.KBK.
KKBKK
KbBBK
.KBK.
..K..
"""), 13, 9))


# The pictures follow the BUTTON lines of the toolbar resources in Source/Resources/scripts/99.rc,
# separators left out; a button added there needs its picture here at the same place.
TOOLBARS = [
    # (bitmap, toolbar resource, images in button order)
    (352, 99, [
        NEW_FILE, OPEN_FILE, SAVE, SAVE_DOCUMENT,
        NEW_PROJECT, OPEN_PROJECT, SAVE_PROJECT,
        CONNECT, CONNECTION_FOLDER, DISCONNECT,
        SQL_EDITOR, EXECUTE, CANCEL, EXPLAIN_PLAN,
        WORK_BAR, OUTPUT_BAR, FULL_SCREEN,
        PRINT,
        CUT, COPY, PASTE,
        UNDO, REDO,
        FIND_IN_FILES, FIND, REPLACE,
        PREFERENCES, ABOUT,
    ]),
    (397, 317, [
        RUN_DEBUGGER, RUN_TO_CURSOR, STEP_OVER, STEP_INTO, STOP_DEBUGGER,
        AUTO_STEP_OVER, AUTO_STEP_INTO,
        EVALUATE, TOGGLE_BREAKPOINT,
        WATCH_WINDOW, BREAKPOINT_WINDOW, CALL_STACK,
    ]),
    (358, 277, [
        ADD_OBJECT, ALTER_OBJECT, DROP_OBJECT, SAVE_OBJECT,
        REFRESH, PROPERTIES,
        BROWSER, EXTRACT, OBJECT_FINDER, COMPILE,
    ]),
    (359, 350, [
        SOURCE_CHECK, PROFILER,
        DEBUGGER,
        LOCKS, SESSIONS, DATABASE_SIZE, INSTANCE_INFO, DATABASE_MONITOR, DEPENDENCIES,
        COMPARE_FILES, FTP,
    ]),
    (361, 274, [FULL_SCREEN]),
    (460, 356, [EXECUTE, CANCEL]),
]


# --- PNG output ------------------------------------------------------------------------------

def grid_of(picture):
    return picture if isinstance(picture, list) else pixmap(picture)


def png_bytes(width, height, rgb_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    raw = b''.join(b'\x00' + bytes(row) for row in rgb_rows)
    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) +
            chunk(b'IEND', b''))


def strip_rows(pictures, scale=1, gap=0):
    """RGB rows of the pictures side by side, each pixel scale x scale, gap pixels between."""
    grids = [grid_of(p) for p in pictures]
    rows = []
    for y in range(SIZE):
        row = []
        for n, grid in enumerate(grids):
            if n and gap:
                row.extend((160, 160, 160) * gap)
            for ch in grid[y]:
                row.extend(PALETTE[ch] * scale)
        for _ in range(scale):
            rows.append(row)
    return rows


def write_png(path, rgb_rows):
    with open(path, 'wb') as out:
        out.write(png_bytes(len(rgb_rows[0]) // 3, len(rgb_rows), rgb_rows))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--preview', metavar='DIR',
                        help='also write enlarged previews of each bitmap into DIR')
    args = parser.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, 'Source', 'Resources', 'bitmaps')
    for bitmap, toolbar, pictures in TOOLBARS:
        path = os.path.join(folder, '%d.png' % bitmap)
        write_png(path, strip_rows(pictures))
        print('%s: %d image(s) for toolbar %d' % (os.path.relpath(path, root), len(pictures), toolbar))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            for first in range(0, len(pictures), 8):
                write_png(os.path.join(args.preview, '%d-%02d.png' % (bitmap, first)),
                          strip_rows(pictures[first:first + 8], scale=6, gap=3))
    return 0


if __name__ == '__main__':
    sys.exit(main())
