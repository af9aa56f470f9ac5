#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the main menu's 16 x 16 command icons and writes them as icon resources
# Source/Resources/icons/<id>.png (white transparent). Standard library only; shares the palette
# and the toolbar pictures of draw-toolbar-images.py. Run: scripts/draw-menu-icons.py [--preview DIR]
"""The menu icons, one per command of the main menu's image table, in image-list order.

A command that has a toolbar button shows the button's picture, brought from 18 to 16 pixels by
fit(): its blank border goes first, then (where it is still too big) a row or column that repeats
its neighbour. The other pictures are drawn here as 16 x 16 ASCII pixel maps in the same style.
"""

import argparse
import importlib.util
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('toolbar', os.path.join(HERE, 'draw-toolbar-images.py'))
tb = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(tb)

SIZE = 16
PALETTE = tb.PALETTE


def pixmap(text):
    """A 16 x 16 grid from a picture's text (or a copy of a grid); short rows are filled with '.'."""
    return tb.pixmap(text, SIZE)


sprite = tb.sprite


def compose(base, *sprites):
    return tb.compose(base, *sprites, size=SIZE)


def recolour(rows, old, new):
    return [row.replace(old, new) for row in rows]


def _shrink(lines):
    """Drops the line that repeats its neighbour nearest the middle (else the middle one)."""
    middle = len(lines) // 2
    order = sorted(range(1, len(lines)), key=lambda n: abs(n - middle))
    for n in order:
        if lines[n] == lines[n - 1]:
            return lines[:n] + lines[n + 1:]
    return lines[:middle] + lines[middle + 1:]


def fit(picture):
    """A toolbar picture (18 x 18) at 16 x 16: cropped to its drawing, shrunk where needed, centred."""
    grid = tb.grid_of(picture)
    rows = [n for n, row in enumerate(grid) if any(ch != '.' for ch in row)]
    cols = [n for n in range(tb.SIZE) if any(row[n] != '.' for row in grid)]
    lines = [row[cols[0]:cols[-1] + 1] for row in grid[rows[0]:rows[-1] + 1]]
    while len(lines) > SIZE:
        lines = _shrink(lines)
    columns = [list(col) for col in zip(*lines)]
    while len(columns) > SIZE:
        columns = _shrink(columns)
    lines = [list(row) for row in zip(*columns)]
    x0 = (SIZE - len(lines[0])) // 2
    y0 = (SIZE - len(lines)) // 2
    return compose('', ([''.join(row) for row in lines], x0, y0))


# --- Shared shapes ---------------------------------------------------------------------------

PAGE = """
.KKKKKKKKK......
.KWWWWWWWKK.....
.KWWWWWWWKgK....
.KWWWWWWWKKKK...
.KWWWWWWWWWWK...
.KWWWWWWWWWWK...
.KWWWWWWWWWWK...
.KWWWWWWWWWWK...
.KWWWWWWWWWWK...
.KWWWWWWWWWWK...
.KWWWWWWWWWWK...
.KWWWWWWWWWWK...
.KWWWWWWWWWWK...
.KWWWWWWWWWWK...
.KhhhhhhhhhhK...
.KKKKKKKKKKKK...
"""

TEXT_LINES = sprite("""
kkkkk
.
kkkkkkkk
.
kkkkkk
.
kkkkkkkk
.
kkkkk
""")

TEXT_PAGE = compose(PAGE, (TEXT_LINES, 3, 4))

SMALL_PAGE = sprite("""
KKKKKK.
KWWWWKK
KWkkWWK
KWWWWWK
KWkkkWK
KWWWWWK
KWkkWWK
KKKKKKK
""")

RED_CROSS = sprite("""
RR...RR
RRR.RRR
.RRRRR.
..RRR..
.RRRRR.
RRR.RRR
RR...RR
""")

SMALL_RED_CROSS = sprite("""
RR.RR
.RRR.
.RRR.
.RRR.
RR.RR
""")

ARROW_RIGHT = sprite("""
...K...
...KK..
KKKKeK.
KeeeEEK
KKKKEK.
...KK..
...K...
""")

ARROW_LEFT = [row[::-1] for row in ARROW_RIGHT]

ARROW_DOWN = sprite("""
.KKK.
.KeK.
.KeK.
KKEKK
KEEEK
.KEK.
..K..
""")

ARROW_UP = ARROW_DOWN[::-1]

CYLINDER = """
....KKKKKKK.....
..KKbbbbbbbKK...
.KbbbbbbbbbbbK..
.KKbbbbbbbbbKK..
.KBKKKKKKKKKBK..
.KBBBBBBBBBbBK..
.KBBBBBBBBBbBK..
.KBBBBBBBBBbBK..
.KBBBBBBBBBbBK..
.KBBBBBBBBBbBK..
.KBBBBBBBBBbBK..
.KBBBBBBBBBbBK..
.KKBBBBBBBbBKK..
..KKBBBBBBBKK...
....KKKKKKK.....
"""

TABLE = """
................
KKKKKKKKKKKKKKKK
KBBBBBBBBBBBBBBK
KBBBBBBBBBBBBBBK
KKKKKKKKKKKKKKKK
KWWWWKWWWWWKWWWK
KKKKKKKKKKKKKKKK
KWWWWKWWWWWKWWWK
KKKKKKKKKKKKKKKK
KWWWWKWWWWWKWWWK
KKKKKKKKKKKKKKKK
KWWWWKWWWWWKWWWK
KKKKKKKKKKKKKKKK
"""

# Letters 3 wide and 5 high, drawn in 'K'; recolour() gives them their colour.
GLYPHS = {
    'A': ['.K.', 'K.K', 'KKK', 'K.K', 'K.K'],
    'D': ['KK.', 'K.K', 'K.K', 'K.K', 'KK.'],
    'M': ['K.K', 'KKK', 'KKK', 'K.K', 'K.K'],
    'O': ['KKK', 'K.K', 'K.K', 'K.K', 'KKK'],
    'U': ['K.K', 'K.K', 'K.K', 'K.K', 'KKK'],
    'Z': ['KKK', '..K', '.K.', 'K..', 'KKK'],
    '1': ['.K.', 'KK.', '.K.', '.K.', 'KKK'],
    '2': ['KK.', '..K', '.K.', 'K..', 'KKK'],
    '3': ['KK.', '..K', '.K.', '..K', 'KK.'],
}


def glyph(ch, colour='K'):
    return recolour(GLYPHS[ch], 'K', colour)


# Larger letters, 5 wide and 7 high (the small ones sit on the same base line).
BIG = {
    'A': ['.KKK.', 'K...K', 'K...K', 'KKKKK', 'K...K', 'K...K', 'K...K'],
    'B': ['KKKK.', 'K...K', 'K...K', 'KKKK.', 'K...K', 'K...K', 'KKKK.'],
    'a': ['.....', '.....', '.KKK.', '....K', '.KKKK', 'K...K', '.KKKK'],
    'b': ['K....', 'K....', 'KKKK.', 'K...K', 'K...K', 'K...K', 'KKKK.'],
}


def big(ch, colour):
    return recolour(BIG[ch], 'K', colour)


def letter_pair(first, second, colour_first, colour_second, y=3):
    return compose('', (big(first, colour_first), 2, y), (big(second, colour_second), 9, y))


# --- Commands without a toolbar button ---------------------------------------------------------

EDIT_TEXT = compose(TEXT_PAGE, (sprite("""
......KK
.....KrrK
....KYKrK
...KYYYK.
..KYYYK.
.KtYYK..
.KttK...
KkKK....
KK......
"""), 7, 6))

COPY_TEXT = compose(PAGE, (sprite("""
KKKKKKK
KWWWWWKK
KWBBBWWK
KWWWWWWK
KWBBBBWK
KWWWWWWK
KWBBBWWK
KWWWWWWK
KKKKKKKK
"""), 6, 6), (sprite("""
BBBB
.
BBBBBB
"""), 3, 3))

# Its use is not named anywhere the menu reaches; a plain database action picture holds its place.
DATABASE_ACTION = compose(CYLINDER, (sprite("""
...Y...
...Y...
YYYOYYY
.YOOOY.
..YOY..
.YY.YY.
.Y...Y.
"""), 9, 9))

FIND_NEXT = compose('', (tb.SMALL_MAGNIFIER, 0, 0), (ARROW_DOWN, 10, 8))
FIND_PREVIOUS = compose('', (tb.SMALL_MAGNIFIER, 0, 0), (ARROW_UP, 10, 8))

USERS = pixmap("""
.........KKK....
........KSSSK...
...KKK..KSSSK...
..KSSSK.KSSSK...
..KSSSK..KKK....
..KSSSK.KEEEK...
...KKK.KEEEEEK..
..KBBBKKEEEEEEK.
.KBBBBBKEEEEEEK.
KBBBBBBBKEEEEEK.
KBBBBBBBKEEEEEK.
KBBBBBBBKKKKKKK.
KBBBBBBBK.......
KKKKKKKKK.......
""")

MACRO_TAPE = pixmap("""
................
................
KKKKKKKKKKKKKKKK
KGGGGGGGGGGGGGGK
KGWWWWWWWWWWWWGK
KGWKKKWWWWKKKWGK
KGKkgkKKKKkgkKGK
KGKgKgKTTKgKgKGK
KGKkgkKKKKkgkKGK
KGWKKKWWWWKKKWGK
KGWWWWWWWWWWWWGK
KGGGKKKKKKKKGGGK
KGGKggggggggKGGK
KKKKKKKKKKKKKKKK
""")

HISTORY = pixmap("""
.....KKKKKK.....
...KKWWWWWWKK...
..KWWWWkWWWWWK..
.KWWWWWKWWWWWWK.
.KWWWWWKWWWWWWK.
KWkWWWWKWWWWWkWK
KWWWWWWKWWWWWWWK
KWWWWWWKKKKKWWWK
KWWWWWWWWWWWWWWK
KWkWWWWWWWWWWkWK
.KWWWWWWWWWWWWK.
.KWWWWWWWWWWWWK.
..KWWWWWkWWWWK..
...KKWWWWWWKK...
.....KKKKKK.....
""")
HISTORY = compose(HISTORY, (sprite("""
KKKKKK
KbBBbK
KBbbBK
KKKKKK
"""), 10, 12))

SELECTION = sprite("""
BBBBBBBBBB
BWWWWWWWWB
BBBBBBBBBB
""")

SELECT_ALL = compose(PAGE, (sprite("""
BBBBBBBBBB
BWWWWBBBBB
BBBBBBBBBB
BWWWWWWWBB
BBBBBBBBBB
BWWWWWBBBB
BBBBBBBBBB
BWWWWWWWBB
BBBBBBBBBB
BWWWWBBBBB
BBBBBBBBBB
"""), 2, 3))

SELECT_LINE = compose(TEXT_PAGE, (sprite("""
BBBBBBBBBB
BWWWWWWWWB
BBBBBBBBBB
"""), 2, 7))

SELECT_PART = compose(TEXT_PAGE, (sprite("""
.....BBBBB
.....BWWWB
BBBBBBBBBB
BWWWWWBBBB
BBBBBBBBBB
"""), 2, 5))

LOWER_CASE = letter_pair('a', 'b', 'N', 'N', 5)
UPPER_CASE = letter_pair('A', 'B', 'N', 'N', 3)
INVERT_CASE = compose('', (big('a', 'B'), 1, 0), (big('A', 'R'), 10, 0), (sprite("""
..K........K..
.KeK......KeK.
KeEEKKKKKKEEEK
.KEK......KEK.
..K........K..
"""), 1, 10))
CAPITALIZE = letter_pair('A', 'b', 'R', 'N', 4)

DELETE = compose('', (sprite("""
MM.......MM
MRR.....RRM
.MRR...RRM.
..MRR.RRM..
...MRRRM...
....MRM....
...MRRRM...
..MRR.RRM..
.MRR...RRM.
MRR.....RRM
MM.......MM
"""), 2, 2))

CURSOR = sprite("""
KKK
.K.
.K.
.K.
.K.
.K.
.K.
.K.
KKK
""")

DELETE_AFTER = compose('', (sprite("""
kkkkk
.
kkkkk
"""), 0, 5), (CURSOR, 5, 3), (RED_CROSS, 9, 4))
DELETE_BEFORE = compose('', (RED_CROSS, 0, 4), (CURSOR, 8, 3), (sprite("""
kkkkk
.
kkkkk
"""), 11, 5))

DELETE_LINE = compose(TEXT_PAGE, (sprite("""
RRRRRRRRRRR
RRRRRRRRRRR
"""), 1, 7))

FIND_BRACKETS = pixmap("""
...KK......KK...
..KBK......KBK..
..KBK......KBK..
.KBK........KBK.
.KBK........KBK.
KBK..........KBK
KBK..KK..KK..KBK
KBK.KRRK.RRK.KBK
KBK.KRRK.RRK.KBK
KBK..KK..KK..KBK
.KBK........KBK.
.KBK........KBK.
..KBK......KBK..
..KBK......KBK..
...KK......KK...
""")

COUNT_WORDS = compose(TEXT_PAGE, (sprite("""
KKKKKKKKKKKK
KWWWWWWWWWWK
KWWWWWWWWWWK
KWWWWWWWWWWK
KWWWWWWWWWWK
KWWWWWWWWWWK
KWWWWWWWWWWK
KKKKKKKKKKKK
"""), 2, 8), (glyph('1', 'B'), 3, 9), (glyph('2', 'B'), 6, 9), (glyph('3', 'B'), 9, 9))

EXPORT = compose(TEXT_PAGE, (recolour(recolour(ARROW_RIGHT, 'e', 'b'), 'E', 'B'), 9, 8))

SORT_ASCENDING = compose('', (glyph('A', 'B'), 2, 1), (glyph('Z', 'R'), 2, 10), (sprite("""
.KK.
.Ke.
.Ke.
.Ke.
.Ke.
.Ke.
.Ke.
KKEKK
KEEEK
.KEK.
..K..
"""), 9, 2))
SORT_DESCENDING = compose('', (glyph('Z', 'R'), 2, 1), (glyph('A', 'B'), 2, 10), (sprite("""
.KK.
.Ke.
.Ke.
.Ke.
.Ke.
.Ke.
.Ke.
KKEKK
KEEEK
.KEK.
..K..
"""), 9, 2))

INSERT_FILE = compose('', (sprite("""
....KKKKKKKK
....KWWWWWWK
....KWkkkkWK
....KWWWWWWK
....KWkkkWWK
....KWWWWWWK
....KWWWWWWK
....KWkkkkWK
....KWWWWWWK
....KWkkWWWK
....KWWWWWWK
....KWkkkkWK
....KKKKKKKK
"""), 4, 2), (SMALL_PAGE, 0, 0), (ARROW_DOWN, 2, 8))

TRAILING_SPACES = compose('', (sprite("""
kkkkkk.g.g.g
.
kkkk.g.g.g.g
.
kkkkkkkk.g.g
.
kkk.g.g.g.g.
"""), 0, 1), (RED_CROSS, 9, 9))

CURSOR_COLUMN = compose(TEXT_PAGE, (sprite("""
BBBB
BccB
BbbB
BccB
BbbB
BccB
BbbB
BccB
BbbB
BBBB
"""), 5, 3))


def conversion(left, right, left_colour, right_colour):
    """Letters, an arrow, a letter: a text converted from one form into another."""
    sprites = []
    if len(left) == 1:
        sprites.append((glyph(left, left_colour), 0, 5))
    else:
        sprites.append((glyph(left[0], left_colour), 0, 2))
        sprites.append((glyph(left[1], left_colour), 0, 9))
    sprites.append((ARROW_RIGHT, 4, 4))
    sprites.append((glyph(right, right_colour), 12, 5))
    return compose('', *sprites)


ANSI_TO_OEM = conversion('A', 'O', 'B', 'F')
DOS_TO_MAC = conversion('D', 'M', 'N', 'P')
DOS_TO_UNIX = conversion('D', 'U', 'N', 'T')
OEM_TO_ANSI = conversion('O', 'A', 'F', 'B')
TO_DOS = conversion('UM', 'D', 'T', 'N')

TRUNCATE = compose(TABLE, (sprite("""
MM...MM
MRR.RRM
.MRRRM.
..MRM..
.MRRRM.
MRR.RRM
MM...MM
"""), 9, 8))

COMMENT = compose('', (sprite("""
..E..E
.E..E.
E..E..
"""), 0, 2), (sprite("""
kkkkkkkk
.
.
.
kkkkkk
.
kkkkkkkkk
.
kkkk
"""), 7, 3), (sprite("""
..E..E
.E..E.
E..E..
"""), 0, 6), (sprite("""
..E..E
.E..E.
E..E..
"""), 0, 10))

UNCOMMENT = compose('', (sprite("""
..g..g
.g..g.
g..g..
"""), 0, 2), (sprite("""
kkkkkkkk
.
.
.
kkkkkk
.
kkkkkkkkk
.
kkkk
"""), 7, 3), (sprite("""
..g..g
.g..g.
g..g..
"""), 0, 6), (sprite("""
..g..g
.g..g.
g..g..
"""), 0, 10), (SMALL_RED_CROSS, 0, 11))

ADAPTOR_SCRIPT = compose(TEXT_PAGE, (sprite("""
..K..K.
..K..K.
.KKKKKK
.KGGGGK
.KGgGGK
..KGGK.
...KK..
...KT..
...KT..
"""), 9, 7))


# The image list in order: the picture of each command of the main menu's image table.
ICONS = [
    (426, 32847, fit(tb.OBJECT_FINDER)),
    (427, 32833, fit(tb.CONNECTION_FOLDER)),
    (428, 32837, fit(tb.BROWSER)),
    (429, 57600, fit(tb.NEW_FILE)),
    (430, 57601, fit(tb.OPEN_FILE)),
    (431, 32857, fit(tb.SAVE_DOCUMENT)),
    (432, 32829, fit(tb.PREFERENCES)),
    (433, 32827, EDIT_TEXT),
    (434, 32828, COPY_TEXT),
    (435, 32848, fit(tb.REFRESH)),
    (436, 32840, fit(tb.EXECUTE)),
    (437, 32852, fit(tb.DISCONNECT)),
    (438, 32771, DATABASE_ACTION),
    (953, 8719, fit(tb.DATABASE_MONITOR)),
    (440, 32773, fit(tb.SOURCE_CHECK)),
    (952, 8718, fit(tb.INSTANCE_INFO)),
    (442, 32834, fit(tb.LOCKS)),
    (443, 32934, fit(tb.SESSIONS)),
    (444, 32842, fit(tb.FULL_SCREEN)),
    (445, 32776, fit(tb.OUTPUT_BAR)),
    (446, 57635, fit(tb.CUT)),
    (447, 57634, fit(tb.COPY)),
    (448, 57637, fit(tb.PASTE)),
    (449, 57643, fit(tb.UNDO)),
    (450, 57644, fit(tb.REDO)),
    (451, 57636, fit(tb.FIND)),
    (452, 57640, FIND_NEXT),
    (453, 32791, FIND_PREVIOUS),
    (454, 57641, fit(tb.REPLACE)),
    (754, 32953, USERS),
    (751, 32854, fit(tb.EXPLAIN_PLAN)),
    (982, 8741, MACRO_TAPE),
    (5196, 8751, HISTORY),
    (5245, 8796, fit(tb.FIND_IN_FILES)),
    (5291, 8822, fit(tb.PROPERTIES)),
    (5293, 57642, SELECT_ALL),
    (5294, 8825, SELECT_LINE),
    (5295, 8827, SELECT_PART),
    (5297, 8726, LOWER_CASE),
    (5296, 8727, UPPER_CASE),
    (5299, 8730, INVERT_CASE),
    (5298, 8728, CAPITALIZE),
    (5300, 32798, DELETE),
    (5303, 8830, DELETE_AFTER),
    (5302, 8831, DELETE_BEFORE),
    (5301, 8828, DELETE_LINE),
    (5304, 8832, FIND_BRACKETS),
    (5305, 8833, COUNT_WORDS),
    (5289, 8810, EXPORT),
    (5306, 8835, SORT_ASCENDING),
    (5307, 8836, SORT_DESCENDING),
    (5308, 8837, INSERT_FILE),
    (5309, 8844, TRAILING_SPACES),
    (5313, 8852, ANSI_TO_OEM),
    (5314, 8847, DOS_TO_MAC),
    (5311, 8848, DOS_TO_UNIX),
    (5312, 8851, OEM_TO_ANSI),
    (5310, 8853, TO_DOS),
    (5332, 8870, TRUNCATE),
    (5357, 8838, CURSOR_COLUMN),
    (5280, 8806, COMMENT),
    (5281, 8807, UNCOMMENT),
    (5326, 8823, fit(tb.FTP)),
    (5382, 8774, ADAPTOR_SCRIPT),
    (5383, 8864, fit(tb.COMPARE_FILES)),
]


# --- The command menu's own pictures (16 x 15) ---------------------------------------------------
# The command menu (AMenu) keeps 97 pictures of 16 x 15; those of its commands that the main menu
# shows as well are the icons above, which the menu fits itself. The others are drawn here at
# 16 x 16 and fitted by the same rule: a blank bottom or top row goes, else the row that repeats
# its neighbour nearest the middle, else the middle one.

HEIGHT = 15


def to15(grid):
    """A 16 x 16 picture at 16 x 15 (see above)."""
    rows = [''.join(row) for row in grid]
    blank = '.' * SIZE
    if rows[-1] == blank:
        drop = len(rows) - 1
    elif rows[0] == blank:
        drop = 0
    else:
        middle = len(rows) // 2
        drop = middle
        for distance in range(len(rows)):
            found = [n for n in (middle - distance, middle + distance)
                     if 1 <= n < len(rows) and rows[n] == rows[n - 1]]
            if found:
                drop = found[0]
                break
    return [list(row) for n, row in enumerate(rows) if n != drop]


GLYPHS.update({
    'B': ['KK.', 'K.K', 'KK.', 'K.K', 'KK.'],
    'E': ['KKK', 'K..', 'KK.', 'K..', 'KKK'],
    'G': ['.KK', 'K..', 'K.K', 'K.K', '.KK'],
    'I': ['KKK', '.K.', '.K.', '.K.', 'KKK'],
    'N': ['KKK', 'K.K', 'K.K', 'K.K', 'K.K'],
    'P': ['KK.', 'K.K', 'KK.', 'K..', 'K..'],
    'Q': ['KKK', 'K.K', 'K.K', 'KKK', '..K'],
    'R': ['KK.', 'K.K', 'KK.', 'K.K', 'K.K'],
    'S': ['.KK', 'K..', '.K.', '..K', 'KK.'],
    'V': ['K.K', 'K.K', 'K.K', 'K.K', '.K.'],
    'Y': ['K.K', 'K.K', '.K.', '.K.', '.K.'],
})

STAR = sprite("""
..O..
.OyO.
OyyyO
.OyO.
..O..
""")

WINDOW = sprite("""
KKKKKKKKKKKKKK
KBBBBBBBBBBWgK
KKKKKKKKKKKKKK
KWWWWWWWWWWWWK
KWWWWWWWWWWWWK
KWWWWWWWWWWWWK
KWWWWWWWWWWWWK
KWWWWWWWWWWWWK
KWWWWWWWWWWWWK
KWWWWWWWWWWWWK
KKKKKKKKKKKKKK
""")

SMALL_WINDOW = sprite("""
KKKKKKKKKKK
KBBBBBBBBBK
KKKKKKKKKKK
KWWWWWWWWWK
KWWWWWWWWWK
KWWWWWWWWWK
KWWWWWWWWWK
KWWWWWWWWWK
KKKKKKKKKKK
""")

WIDE_WINDOW = sprite("""
KKKKKKKKKKKKKK
KBBBBBBBBBBBBK
KWWWWWWWWWWWWK
KWWWWWWWWWWWWK
KWWWWWWWWWWWWK
KKKKKKKKKKKKKK
""")

TALL_WINDOW = sprite("""
KKKKKKK
KBBBBBK
KWWWWWK
KWWWWWK
KWWWWWK
KWWWWWK
KWWWWWK
KWWWWWK
KWWWWWK
KWWWWWK
KWWWWWK
KWWWWWK
KKKKKKK
""")

NOTE = sprite("""
..KKKKKK
..KNNNNK
..K....K
..K....K
..K....K
KKK..KKK
NNK..NNK
KKK..KKK
""")

STOP_SQUARE = sprite("""
KKKKKK
KrRRRK
KRRRRK
KRRRMK
KRRMMK
KKKKKK
""")

# A column of a grid under its header, and the double arrow of the column fits.
GRID_COLUMN = """
KKKKKKKKKKKKKKKK
KggggggKgggggggK
KggggggKgggggggK
KKKKKKKKKKKKKKKK
KWWWWWWKWWWWWWWK
KKKKKKKKKKKKKKKK
KWWWWWWKWWWWWWWK
KKKKKKKKKKKKKKKK
KWWWWWWKWWWWWWWK
KKKKKKKKKKKKKKKK
"""

DOUBLE_ARROW = sprite("""
..K.........K..
.KeK.......KeK.
KeEEEEEEEEEEEeK
.KEK.......KEK.
..K.........K..
""")


def fit_column(header, cells, arrow_old, arrow_new):
    grid = pixmap(GRID_COLUMN)
    for y in (1, 2):
        for x in range(1, 15):
            if grid[y][x] == 'g':
                grid[y][x] = header
    for y in (4, 6, 8):
        for x in range(1, 15):
            if grid[y][x] == 'W':
                grid[y][x] = cells
    arrow = recolour(recolour(DOUBLE_ARROW, 'e', arrow_old), 'E', arrow_new)
    return compose(grid, (arrow, 0, 11))


FIT_BEST = fit_column('g', 'W', 'e', 'E')
FIT_HEADER = fit_column('y', 'W', 'b', 'B')
FIT_VALUES = fit_column('g', 'y', 'b', 'B')
FIT_CONSTANT = compose(fit_column('g', 'W', 'g', 'G'), (sprite("""
K.............K
K.............K
K.............K
K.............K
K.............K
"""), 0, 10))


def new_connection(code, colour):
    return compose('', (tb.SMALL_CYLINDER, 0, 0), (STAR, 11, 0), (glyph(code[0], colour), 9, 9),
                   (glyph(code[1], colour), 13, 9))


def tree_boxes(sign):
    box = ['KKKKKKK', 'KWWWWWK', 'KWWWWWK', 'KWWWWWK', 'KWWWWWK', 'KWWWWWK', 'KKKKKKK']
    box = [list(row) for row in box]
    for x in range(2, 5):
        box[3][x] = sign
    if sign == 'B':
        box[2][3] = box[4][3] = 'B'
    box = [''.join(row) for row in box]
    return compose('', (box, 0, 0), (['kkkkkkkk'], 7, 3), (['k'] * 5, 3, 7), (['kkk'], 3, 11),
                   (box, 6, 8), (['kkk'], 13, 11))


JUMP_FIRST = pixmap("""
.KKKKKKKKKKKKK..
.KNNNNNNNNNNNK..
.KKKKKKKKKKKKK..
.......K........
......KeK.......
.....KeEEK......
....KeEEEEK.....
...KKKKEEKKK....
......KEEK......
......KEEK......
......KEEK......
......KEEK......
......KFFK......
......KKKK......
""")

JUMP_LAST = [row[:] for row in JUMP_FIRST[:14][::-1]] + [['.'] * SIZE for _ in range(2)]

WHATS_THIS = pixmap("""
K...............
KK..............
KWK......BBBB...
KWWK....BB..BB..
KWWWK.......BB..
KWWWWK.....BB...
KWWWWWK...BB....
KWWWWWWK..BB....
KWWWWKKKK.......
KWKKWK....BB....
KK..KWK...BB....
K...KWK.........
.....KWK........
.....KKK........
""")

DBA_TOOLBOX = pixmap("""
................
.....KKKKKK.....
.....K....K.....
.KKKKKKKKKKKKKK.
.KrrrrrrrrrrrrK.
.KRRRRRRRRRRRRK.
.KKKKKKKKKKKKKK.
.KMMMMMKKMMMMMK.
.KRRRRKggKRRRRK.
.KRRRRRKKRRRRRK.
.KRRRRRRRRRRRRK.
.KRRRRRRRRRRRRK.
.KMMMMMMMMMMMMK.
.KKKKKKKKKKKKKK.
""")

COUNT_RECORDS = compose("""
KKKKKKKKKKKKKKKK
KBBBBBBBBBBBBBBK
KKKKKKKKKKKKKKKK
KWWWWKWWWWWKWWWK
KKKKKKKKKKKKKKKK
KWWWWKWWWWWKWWWK
KKKKKKKKKKKKKKKK
""", (glyph('1', 'R'), 3, 9), (glyph('2', 'R'), 7, 9), (glyph('3', 'R'), 11, 9))

# The command menu's pictures that are not icons of the main menu: icon, first command, picture.
COMMAND_ICONS = [
    (417, 295, pixmap('')),
    (455, 32843, fit(tb.ADD_OBJECT)),
    (456, 32844, fit(tb.ALTER_OBJECT)),
    (457, 32845, fit(tb.DROP_OBJECT)),
    (739, 32952, compose('', (WINDOW, 0, 1), (RED_CROSS, 9, 8))),
    (741, 32971, fit(tb.PRINT)),
    (742, 299, compose('', (SMALL_WINDOW, 0, 0), (SMALL_WINDOW, 4, 4), (SMALL_RED_CROSS, 11, 10))),
    (743, 313, compose('', (SMALL_WINDOW, 0, 0), (SMALL_WINDOW, 4, 4), (RED_CROSS, 5, 5))),
    (744, 300, compose('', (tb.SMALL_DISK, 0, 0), (tb.SMALL_DISK, 6, 6))),
    (745, 57648, compose('', (WINDOW, 0, 3), (STAR, 11, 0))),
    (746, 57650, compose('', (SMALL_WINDOW, 0, 0), (SMALL_WINDOW, 2, 2), (SMALL_WINDOW, 4, 4))),
    (747, 57651, compose('', (WIDE_WINDOW, 1, 1), (WIDE_WINDOW, 1, 8))),
    (748, 57652, compose('', (TALL_WINDOW, 1, 1), (TALL_WINDOW, 8, 1))),
    (749, 297, compose('', (SMALL_WINDOW, 0, 0), (ARROW_RIGHT, 9, 7))),
    (750, 298, compose('', (SMALL_WINDOW, 5, 0), (ARROW_LEFT, 0, 7))),
    (857, 33010, WHATS_THIS),
    (870, 32947, compose('', (NOTE, 0, 0), (tb.GREEN_TRIANGLE, 8, 7))),
    (871, 32948, compose('', (NOTE, 0, 0), (STOP_SQUARE, 9, 8))),
    (966, 32787, new_connection('OR', 'R')),
    (967, 32826, new_connection('MY', 'B')),
    (968, 32898, new_connection('IB', 'T')),
    (969, 32892, new_connection('VE', 'P')),
    (970, 32983, new_connection('PG', 'N')),
    (971, 33007, new_connection('MS', 'M')),
    (5199, 32846, fit(tb.EXTRACT)),
    (5201, 1147, compose('', (SMALL_PAGE, 0, 0), (ARROW_RIGHT, 0, 8), (tb.SMALL_CYLINDER, 7, 3))),
    (5202, 1148, tree_boxes('B')),
    (5203, 1149, tree_boxes('R')),
    (5204, 1153, compose(TEXT_PAGE, (RED_CROSS, 9, 8))),
    (5229, 8734, JUMP_FIRST),
    (5230, 8735, JUMP_LAST),
    (5250, 33008, new_connection('DB', 'F')),
    (5251, 33009, new_connection('IN', 'C')),
    (5269, 8773, DBA_TOOLBOX),
    (5271, 32856, fit(tb.COMPILE)),
    (5270, 1182, compose(fit(tb.COMPILE), (SMALL_PAGE, 9, 0))),
    (5274, 32839, fit(tb.DATABASE_SIZE)),
    (5276, 1185, COUNT_RECORDS),
    (5279, 1186, compose('', (SMALL_PAGE, 0, 0), (ARROW_RIGHT, 7, 0), (SMALL_WINDOW, 5, 6))),
    (5284, 8904, FIT_BEST),
    (5285, 8905, FIT_HEADER),
    (5286, 8906, FIT_VALUES),
    (5287, 8907, FIT_CONSTANT),
    (5372, 33015, new_connection('SA', 'O')),
    (5373, 33016, new_connection('SR', 'O')),
    (5410, 33018, new_connection('NQ', 'E')),
]
COMMAND_ICONS = [(icon, command, to15(grid)) for icon, command, grid in COMMAND_ICONS]


# --- PNG output ------------------------------------------------------------------------------

def png_bytes(width, height, rows, colour_type):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    raw = b''.join(b'\x00' + bytes(row) for row in rows)
    header = struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) +
            chunk(b'IEND', b''))


def icon_rows(grid):
    """RGBA rows: white is transparent."""
    rows = []
    for line in grid:
        row = []
        for ch in line:
            rgb = PALETTE[ch]
            row.extend(rgb + ((0,) if rgb == (255, 255, 255) else (255,)))
        rows.append(row)
    return rows


def preview_rows(grids, scale=6, gap=3):
    rows = []
    for y in range(SIZE):
        row = []
        for n, grid in enumerate(grids):
            if n:
                row.extend((160, 160, 160) * gap)
            for ch in grid[y]:
                row.extend(PALETTE[ch] * scale)
        for _ in range(scale):
            rows.append(row)
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--preview', metavar='DIR', help='also write enlarged previews into DIR')
    args = parser.parse_args()
    root = os.path.dirname(HERE)
    folder = os.path.join(root, 'Source', 'Resources', 'icons')
    os.makedirs(folder, exist_ok=True)
    for icon, command, grid in ICONS:
        if len(grid) != SIZE or any(len(row) != SIZE for row in grid):
            raise ValueError('icon %d is not %d x %d' % (icon, SIZE, SIZE))
        with open(os.path.join(folder, '%d.png' % icon), 'wb') as out:
            out.write(png_bytes(SIZE, SIZE, icon_rows(grid), 6))
    print('%s: %d menu icons' % (os.path.relpath(folder, root), len(ICONS)))
    for icon, command, grid in COMMAND_ICONS:
        if len(grid) != HEIGHT or any(len(row) != SIZE for row in grid):
            raise ValueError('command picture %d is not %d x %d' % (icon, SIZE, HEIGHT))
        with open(os.path.join(folder, '%d.png' % icon), 'wb') as out:
            out.write(png_bytes(SIZE, HEIGHT, icon_rows(grid), 6))
    print('%s: %d command menu pictures' % (os.path.relpath(folder, root), len(COMMAND_ICONS)))
    # The program's own icon (resource 99: the main window, the about dialog): the database
    # picture at twice the menu size.
    program = [[ch for ch in row for _ in (0, 1)] for row in fit(tb.CYLINDER) for _ in (0, 1)]
    with open(os.path.join(folder, '99.png'), 'wb') as out:
        out.write(png_bytes(2 * SIZE, 2 * SIZE, icon_rows(program), 6))
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        grids = [grid + [['.'] * SIZE] * (SIZE - len(grid)) for _, _, grid in ICONS + COMMAND_ICONS]
        for first in range(0, len(grids), 8):
            rows = preview_rows(grids[first:first + 8])
            with open(os.path.join(args.preview, 'menu-%02d.png' % first), 'wb') as out:
                out.write(png_bytes(len(rows[0]) // 3, len(rows), rows, 2))
    return 0


if __name__ == '__main__':
    sys.exit(main())
