#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the button images of the document windows' toolbars (AChildFrm's twelve
# toolbars but the main one's 358, and the stored-unit frame's toolbar 357) and the stored-unit
# frame's outline pictures, and writes them as bitmap resources Source/Resources/bitmaps/<id>.png.
# Standard library only; shares the palette and pictures of draw-toolbar-images.py.
# Run: scripts/draw-childframe-images.py [--preview DIR]
"""Each bitmap is a strip of pictures, one per button in the order of the BUTTON lines of its
toolbar resource (Source/Resources/scripts/childframe-toolbars.rc), separators left out. A button
that becomes a combo box, label or edit field still takes its place in the strip (a blank picture),
since the toolbar counts images when it loads the resource.

Bitmaps loaded through AToolBar::LoadButtonImages are 18 x 18 pictures on white (transparent).
The FTP toolbar keeps its resource's own bitmap (1880): 26 x 20 pictures on light grey
(192, 192, 192), the transparent colour of a toolbar's own bitmap. 30038 holds the 32-pixel
pictures of the outline bar's items on grey (128, 128, 128); 30039 the 16 x 16 pictures of the
PL/SQL outline tree on white, in the order of its element kinds.
"""

import argparse
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('toolbar', os.path.join(HERE, 'draw-toolbar-images.py'))
tb = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(tb)

PALETTE = tb.PALETTE
sprite = tb.sprite


# --- Drawing on grids of palette characters ---------------------------------------------------

def blank(width=18, height=18):
    return [['.'] * width for _ in range(height)]


def grid(picture, width=18, height=18):
    """A width x height grid from a picture text, a sprite or a grid ('.' fills the rest)."""
    if isinstance(picture, list) and picture and isinstance(picture[0], list):
        rows = [''.join(r) for r in picture]
    elif isinstance(picture, list):
        rows = picture
    else:
        rows = [line.rstrip() for line in picture.strip('\n').split('\n')] if picture.strip() else []
    out = blank(width, height)
    for y, row in enumerate(rows[:height]):
        for x, ch in enumerate(row[:width]):
            if ch not in PALETTE:
                raise ValueError('no colour %r' % ch)
            out[y][x] = ch
    return out


def put(base, piece, x0, y0):
    """Lays a sprite or grid over base at (x0, y0); '.' in the piece is see-through."""
    rows = [''.join(r) for r in piece] if piece and isinstance(piece[0], list) else piece
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != '.' and 0 <= y0 + y < len(base) and 0 <= x0 + x < len(base[0]):
                base[y0 + y][x0 + x] = ch
    return base


def draw(picture, *pieces, width=18, height=18):
    base = grid(picture, width, height)
    for piece, x, y in pieces:
        put(base, piece, x, y)
    return base


def rect(base, x0, y0, x1, y1, outline='K', fill=None):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            edge = x in (x0, x1) or y in (y0, y1)
            if edge and outline:
                base[y][x] = outline
            elif not edge and fill:
                base[y][x] = fill
    return base


def flip_h(piece):
    rows = [''.join(r) for r in piece] if piece and isinstance(piece[0], list) else piece
    width = max(len(r) for r in rows)
    return [r.ljust(width, '.')[::-1] for r in rows]


def flip_v(piece):
    rows = [''.join(r) for r in piece] if piece and isinstance(piece[0], list) else piece
    return list(reversed(rows))


def transpose(piece):
    rows = [''.join(r) for r in piece] if piece and isinstance(piece[0], list) else piece
    width = max(len(r) for r in rows)
    rows = [r.ljust(width, '.') for r in rows]
    return [''.join(rows[y][x] for y in range(len(rows))) for x in range(width)]


def scaled(picture, factor):
    return [[ch for ch in row for _ in range(factor)] for row in picture for _ in range(factor)]


# --- Small pieces ---------------------------------------------------------------------------

PLUS = sprite("""
..KKK..
..KeK..
KKKeKKK
KeeEEEK
KKKEKKK
..KEK..
..KKK..
""")

MINUS = sprite("""
KKKKKKK
KrrrrrK
KRRRRRK
KKKKKKK
""")

CROSS = sprite("""
KK...KK
KRK.KRK
.KRKRK.
..KRK..
.KRKRK.
KRK.KRK
KK...KK
""")

CHECK = sprite("""
.......K
......KE
.....KEK
K...KEK.
EK.KEK..
KEKEK...
.KEK....
..K.....
""")

ARROW_DOWN = sprite("""
..KKKKK..
..KbBBK..
..KbBBK..
..KbBBK..
KKKbBBKKK
.KbBBBBK.
..KbBBK..
...KBK...
....K....
""")
ARROW_UP = flip_v(ARROW_DOWN)
ARROW_RIGHT = transpose(ARROW_DOWN)
ARROW_LEFT = flip_h(ARROW_RIGHT)

GREEN_ARROW_RIGHT = [row.replace('b', 'e').replace('B', 'E') for row in ARROW_RIGHT]
GREEN_ARROW_DOWN = [row.replace('b', 'e').replace('B', 'E') for row in ARROW_DOWN]
GREEN_ARROW_UP = flip_v(GREEN_ARROW_DOWN)

BAR = sprite("""
KKKKKKKKK
KNNNNNNNK
KKKKKKKKK
""")

QUESTION = sprite("""
.KKKKK.
KbBBBBK
KBKKKBK
KKK.KBK
...KBBK
..KBKK.
..KBK..
..KKK..
..KBK..
..KKK..
""")

ARROW_CURSOR = sprite("""
K.......
KK......
KWK.....
KWWK....
KWWWK...
KWWWWK..
KWWWWWK.
KWWWWWWK
KWWWKKKK
KWKWK...
KK.KWK..
K..KWK..
....KWK.
....KK..
""")

PENCIL = sprite("""
......KK
.....KrK
....KyKK
...KyYK.
..KyYK..
.KyYK...
KtYK....
KkK.....
KK......
""")

CLOCK = sprite("""
...KKKKK...
..KWWWWWK..
.KWWWKWWWK.
KWWWWKWWWWK
KWWWWKWWWWK
KWWWWKKKWWK
KWWWWWWWWWK
KWWWWWWWWWK
.KWWWWWWWK.
..KWWWWWK..
...KKKKK...
""")

EYE = sprite("""
....KKKKKK....
..KKWWWWWWKK..
.KWWWKKKKWWWK.
KWWWKBBBbKWWWK
KWWWKBKKBKWWWK
KWWWKBBBBKWWWK
.KWWWKKKKWWWK.
..KKWWWWWWKK..
....KKKKKK....
""")

BUBBLE = sprite("""
.KKKKKKKKKKKK.
KyyyyyyyyyyyyK
KyYYYYYYYYYYyK
KyYkkkkkkkkYyK
KyYYYYYYYYYYyK
KyYkkkkkkYYYyK
KyYYYYYYYYYYyK
.KKKKyyKKKKKK.
....KyK.......
....KK........
....K.........
""")

PERSON = sprite("""
...KKKK...
..KSSSSK..
..KSSSSK..
..KSSSSK..
...KKKK...
..KKbbKK..
.KbBBBBbK.
KbBBBBBBbK
KbBBBBBBbK
KKKKKKKKKK
""")

ENVELOPE = sprite("""
KKKKKKKKKKKKK
KKWWWWWWWWWKK
KWKWWWWWWWKWK
KWWKWWWWWKWWK
KWWWKWWWKWWWK
KWWKWKKKWKWWK
KWKWWWWWWWKWK
KKWWWWWWWWWKK
KKKKKKKKKKKKK
""")

LOCK_BODY = sprite("""
KKKKKKKKKK
KyyyyyyyyK
KyYYYYYYOK
KyYYKKYYOK
KyYYKKYYOK
KyYYYKYYOK
KyYYYYYYOK
KOOOOOOOOK
KKKKKKKKKK
""")

SHACKLE_CLOSED = sprite("""
..KKKKKK..
.KgKKKKgK.
.KgK..KgK.
.KgK..KgK.
.KgK..KgK.
""")

SHACKLE_OPEN = sprite("""
.......KKKKKK
......KgKKKKgK
......KgK..KgK
......KgK..KKK
......KgK.....
""")

GLOBE = tb.FTP


def table(highlight_row=None, highlight_col=None):
    """A small table 15 x 13: a header row, four rows, three columns."""
    base = blank()
    rect(base, 1, 2, 15, 14, 'K', 'W')
    for x in range(2, 15):
        base[3][x] = 'b'
        base[4][x] = 'b'
    for y in (5, 8, 11):
        for x in range(1, 16):
            base[y][x] = 'K'
    for x in (6, 11):
        for y in range(2, 15):
            base[y][x] = 'K'
    if highlight_row is not None:
        y0 = 6 + 3 * highlight_row
        for y in (y0, y0 + 1):
            for x in range(2, 15):
                if base[y][x] == 'W':
                    base[y][x] = 'y'
    if highlight_col is not None:
        x0 = 2 + 5 * highlight_col
        for y in range(6, 14):
            for x in range(x0, x0 + 4):
                if base[y][x] == 'W':
                    base[y][x] = 'y'
    return base


def two_pages():
    base = blank()
    rect(base, 0, 1, 6, 16, 'K', 'W')
    rect(base, 11, 1, 17, 16, 'K', 'W')
    for y in (3, 5, 11, 13):
        for x in (2, 3, 4):
            base[y][x] = 'k'
            base[y][x + 11] = 'k'
    for x in range(1, 6):
        base[8][x] = 'r'
        base[8][x + 11] = 'e'
    return base


BLANK = blank()
SAVE_OBJECT = tb.SAVE_OBJECT
CANCEL = tb.CANCEL
REFRESH = tb.REFRESH

NEW_ENTRY = draw(table(), (PLUS, 11, 11))
DELETE_RECORD = draw(table(highlight_row=1), (CROSS, 11, 11))
CONTEXT_HELP = draw('', (ARROW_CURSOR, 1, 1), (QUESTION, 10, 6))
ADD_COLUMN = draw(table(highlight_col=1), (PLUS, 11, 11))
DROP_COLUMN = draw(table(highlight_col=1), (MINUS, 11, 13))

EXECUTE = tb.EXECUTE
EXECUTE_SCRIPT = draw(tb.TEXT_PAGE, (tb.GREEN_TRIANGLE, 9, 8))
COMMIT = draw(tb.CYLINDER, (CHECK, 10, 9))
ROLLBACK = draw(tb.CYLINDER, (sprite("""
..KKKKK.
.KRRRRRK
KRKKKKRK
KK...KRK
.....KRK
.K..KRRK
KRKKRRK.
KRRRRK..
KKKKK...
"""), 10, 9))
WATCHDOG = draw('', (EYE, 2, 4))
FIRST_LINE = draw(tb.TEXT_PAGE, (BAR, 8, 1), (ARROW_UP, 8, 4))
LAST_LINE = draw(tb.TEXT_PAGE, (ARROW_DOWN, 8, 5), (BAR, 8, 14))
DELETE_ALL = draw(tb.TEXT_PAGE, (CROSS, 10, 10))
SQL_HISTORY = draw(tb.TEXT_PAGE, (CLOCK, 7, 7))
UPDATEABLE = draw(table(highlight_row=0), (PENCIL, 9, 8))
NORQ = draw('', (sprite("""
KKKKK
KbbbK
KBBBK
KKKKK
"""), 0, 6), (sprite("""
KKKKK
KeeeK
KEEEK
KKKKK
"""), 13, 6), (sprite("""
.KKKKKKK.
KPpPpPpPK
.KKKKKKK.
"""), 5, 6), (sprite("""
K...K
KK..K
K.K.K
K..KK
K...K
"""), 7, 11))

NEW_THREAD = draw('', (BUBBLE, 0, 1), (PLUS, 11, 11))
OPEN_THREAD = draw('', (BUBBLE, 0, 1), (GREEN_ARROW_RIGHT, 10, 9))
MARK_ALL_VIEWED = draw('', (BUBBLE, 0, 1), (CHECK, 6, 9), (CHECK, 10, 9))
REGISTER = draw('', (PERSON, 1, 4), (PLUS, 11, 11))
SEND_THREAD = draw('', (ENVELOPE, 0, 4), (GREEN_ARROW_RIGHT, 9, 9))

REFRESH_ON_OFF = draw('', (CLOCK, 0, 2), (sprite("""
.KKKKK.
KeeeeeK
KeEEEEK
KeEEEFK
KeEEEFK
KFFFFFK
.KKKKK.
"""), 11, 10))

ENCRYPT = draw('', (SHACKLE_CLOSED, 4, 1), (LOCK_BODY, 4, 6), (sprite("""
KKKKKK
KWkkWK
KWWWWK
KWkkWK
KKKKKK
"""), 12, 12))
DECRYPT = draw('', (SHACKLE_OPEN, 1, 1), (LOCK_BODY, 4, 6))

NEXT_DIFF = draw('', (ARROW_DOWN, 4, 4))
PREV_DIFF = draw('', (ARROW_UP, 4, 4))
LAST_DIFF = draw('', (ARROW_DOWN, 4, 3), (BAR, 4, 13))
FIRST_DIFF = draw('', (BAR, 4, 2), (ARROW_UP, 4, 5))
CURRENT_DIFF = draw(two_pages(), (sprite("""
KKKKKK
KyyyyK
KKKKKK
"""), 6, 7))
COPY_RIGHT = draw(two_pages(), (GREEN_ARROW_RIGHT, 5, 4))
COPY_LEFT = flip_h(COPY_RIGHT)
ALL_RIGHT = draw('', (GREEN_ARROW_RIGHT, 0, 4), (GREEN_ARROW_RIGHT, 8, 4))
ALL_LEFT = flip_h(ALL_RIGHT)


# --- The FTP toolbar's own bitmap: 26 x 20 ----------------------------------------------------

def ftp(picture, *pieces):
    """An 18 x 18 picture centred in a 26 x 20 cell, with more pieces laid over the cell."""
    cell = blank(26, 20)
    put(cell, grid(picture), 4, 1)
    for piece, x, y in pieces:
        put(cell, piece, x, y)
    return cell


def icons_view(size, count):
    base = blank()
    step = 16 // count
    for row in range(count):
        for col in range(count):
            x, y = 1 + col * step, 1 + row * step
            rect(base, x, y, x + size - 1, y + size - 1, 'K', 'b')
    return base


LIST_VIEW = blank()
for _row in range(4):
    rect(LIST_VIEW, 1, 2 + 4 * _row, 3, 4 + 4 * _row, 'K', 'y')
    for _x in range(5, 15):
        LIST_VIEW[3 + 4 * _row][_x] = 'k'

DETAILS_VIEW = blank()
rect(DETAILS_VIEW, 1, 1, 16, 16, 'K', 'W')
for _x in range(2, 16):
    DETAILS_VIEW[2][_x] = 'g'
    DETAILS_VIEW[3][_x] = 'g'
for _row in range(4):
    for _x in list(range(3, 8)) + list(range(10, 14)):
        DETAILS_VIEW[6 + 3 * _row][_x] = 'k'
for _y in range(1, 17):
    DETAILS_VIEW[_y][9] = 'K'

FTP_IMAGES = [
    ftp(GLOBE, (sprite("""
KKKK
KeeK
KEEK
KKKK
"""), 20, 14)),
    ftp(GLOBE, (CROSS, 18, 12)),
    ftp(CANCEL),
    ftp(tb.OPEN_FOLDER, (GREEN_ARROW_UP, 16, 0)),
    ftp(tb.CLOSED_FOLDER, (GREEN_ARROW_RIGHT, 15, 10)),
    ftp(REFRESH),
    ftp(GLOBE, (GREEN_ARROW_DOWN, 17, 10)),
    ftp(GLOBE, (GREEN_ARROW_UP, 17, 10)),
    ftp(CROSS, (CROSS, 0, 0)),
    ftp(tb.PROPERTIES),
    ftp(icons_view(7, 2)),
    ftp(icons_view(4, 3)),
    ftp(LIST_VIEW),
    ftp(DETAILS_VIEW),
]

def big_cross(size=12):
    """A red X of two thick diagonals, outlined."""
    base = blank(size + 2, size + 2)
    for i in range(size):
        for x, y in ((1 + i, 1 + i), (size - i, 1 + i)):
            for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                if base[y + dy][x + dx] == '.':
                    base[y + dy][x + dx] = 'K'
    for i in range(size):
        for x, y in ((1 + i, 1 + i), (size - i, 1 + i)):
            base[y][x] = 'R'
            if x + 1 <= size:
                base[y][x + 1] = 'r' if base[y][x + 1] != 'R' else 'R'
    return base


FTP_IMAGES[8] = ftp(draw('', (big_cross(), 2, 2)))


# --- The stored-unit frame's outline pictures ----------------------------------------------

FORMATTER_SMALL = draw(grid("""
.KKKKKKKKK......
.KWWWWWWWKK.....
.KWkkkkWWKgK....
.KWWWWWWWKKKK...
.KWWkkkkkWWWK...
.KWWWWWWWWWWK...
.KWWWkkkkkWWK...
.KWWWWWWWWWWK...
.KWWkkkkWWWWK...
.KWWWWWWWWWWK...
.KWkkkWWWWWWK...
.KWWWWWWWWWWK...
.KKKKKKKKKKKK...
""", 16, 16), (sprite("""
....KK
...KtK
..KtK.
.KPK..
KPPK..
KKK...
"""), 10, 10), width=16, height=16)
FORMATTER = scaled(FORMATTER_SMALL, 2)


def outline(text):
    return grid(text, 16, 16)


OUTLINE_IMAGES = [
    outline("""
................
................
....KKKKKKKK....
...KbbbbbbbbK...
..KbBBBBBBBBNK..
..KbBKBBBKBBNK..
..KbBBKBKBBBNK..
..KbBBBKBBBBNK..
..KbBBKBKBBBNK..
..KbBKBBBKBBNK..
..KbBBBBBBBBNK..
...KNNNNNNNNK...
....KKKKKKKK....
"""),  # variable
    outline("""
................
................
...KKKKKKKKKK...
...KppppppppK...
...KpPPKKKPPK...
...KpPKPPPPPK...
...KpPKKKPPPK...
...KpPKPPPPPK...
...KpPKPPPPPK...
...KpPKPPPPPK...
...KpPPPPPPPK...
...KKKKKKKKKK...
"""),  # function
    outline("""
................
................
...KKKKKKKKKK...
...KeeeeeeeeK...
...KeEKKKEEEK...
...KeEKEEKEEK...
...KeEKKKEEEK...
...KeEKEEEEEK...
...KeEKEEEEEK...
...KeEEEEEEEK...
...KFFFFFFFFK...
...KKKKKKKKKK...
"""),  # procedure
    outline("""
................
................
.KKKKK..........
KyyyyyKKKKKKKK..
KyYYYYyyyyyyyK..
KyYYYYYYYYYYOK..
KyYYYYYYYYYYOK..
KyYYYYYYYYYYOK..
KyYYYYYYYYYYOK..
KyYYYYYYYYYYOK..
KyYYYYYYYYYYOK..
KOOOOOOOOOOOOK..
KKKKKKKKKKKKKK..
"""),  # folder
    outline("""
................
......KKKKK.....
......KrRRK.....
.....KrRRK......
.....KrRK.......
....KrRRKKKK....
....KrRRRRRK....
....KKKKRRK.....
......KRRK......
.....KRRK.......
.....KRK........
....KRK.........
....KK..........
"""),  # exception
    outline("""
................
.......KK.......
......KyyK......
......KYYK......
.....KyKKYK.....
.....KYKKYK.....
....KyYKKYYK....
....KYYKKYYK....
...KyYYYYYYYK...
...KYYYKKYYYK...
..KyYYYKKYYYYK..
..KOOOOOOOOOOK..
..KKKKKKKKKKKK..
"""),  # warning mark
    outline("""
................
................
.....KKKKKKKKKK.
....KttttttttTK.
...KtTKKTTTTTTK.
..KtTKWWKTTTTTK.
...KtTKKTTTTTTK.
....KTTTTTTTTTK.
.....KKKKKKKKKK.
"""),  # label
    outline("""
................
................
...KKKKKKKKKK...
...KccccccccK...
...KcKKKKKKCK...
...KcCCKKCCCK...
...KcCCKKCCCK...
...KcCCKKCCCK...
...KcCCKKCCCK...
...KcCCKKCCCK...
...KcCCCCCCCK...
...KKKKKKKKKK...
"""),  # type
    outline("""
................
................
...KK.....KK....
..KgK.....KgK...
..KK.......KK...
..K..........K..
..K...KKK....K..
.K....KGK.....K.
..K...KKK....K..
..K..........K..
..KK.......KK...
..KgK.....KgK...
...KK.....KK....
"""),  # anonymous block
    outline("""
................
................
...KKKKKKKKKK...
...KggggggggK...
...KgGKKKGGGK...
...KgGKGGKGGK...
...KgGKKKGGGK...
...KgGKGGGGGK...
...KgGKGGGGGK...
...KgGGGGGGGK...
...KGGGGGGGGK...
...KKKKKKKKKK...
"""),  # gray procedure
]


# The bitmaps: (bitmap id, what it is for, cell width, cell height, background, pictures).
WHITE = (255, 255, 255)
BITMAPS = [
    (5196, 'alternate main toolbar 372', 18, 18, WHITE, [SAVE_OBJECT]),
    (31009, 'edit toolbar 5350', 18, 18, WHITE, [SAVE_OBJECT, NEW_ENTRY, DELETE_RECORD]),
    (854, 'context help toolbar 265', 18, 18, WHITE, [CONTEXT_HELP]),
    (859, 'plus/minus toolbar 354', 18, 18, WHITE, [ADD_COLUMN, DROP_COLUMN]),
    (360, 'browse edit toolbar 266', 18, 18, WHITE, [
        BLANK, EXECUTE, EXECUTE_SCRIPT, CANCEL, COMMIT, ROLLBACK, WATCHDOG, FIRST_LINE, LAST_LINE,
        DELETE_ALL, SQL_HISTORY, UPDATEABLE, NORQ, BLANK, BLANK]),
    (931, 'forum toolbar 351', 18, 18, WHITE, [BLANK, NEW_THREAD, OPEN_THREAD, MARK_ALL_VIEWED, REGISTER]),
    (933, 'forum information toolbar 370', 18, 18, WHITE, [BLANK] * 5),
    (5190, 'edit-thread toolbar 371', 18, 18, WHITE, [SEND_THREAD] + [BLANK] * 5),
    (30040, 'interval toolbar 373', 18, 18, WHITE, [REFRESH, REFRESH_ON_OFF, BLANK, BLANK]),
    (5279, 'encrypt toolbar 374', 18, 18, WHITE, [ENCRYPT, DECRYPT]),
    (1880, 'FTP toolbar 1880 (its own bitmap)', 26, 20, (192, 192, 192), FTP_IMAGES),
    (5351, 'merge toolbar 5349', 18, 18, WHITE, [
        NEXT_DIFF, PREV_DIFF, LAST_DIFF, CURRENT_DIFF, FIRST_DIFF, COPY_RIGHT, COPY_LEFT, ALL_RIGHT, ALL_LEFT]),
    (461, 'stored-unit frame toolbar 357', 18, 18, WHITE, [SAVE_OBJECT, CANCEL]),
    (30038, 'outline bar items, 32 pixels', 32, 32, (128, 128, 128), [FORMATTER]),
    (30039, 'PL/SQL outline tree, 16 pixels', 16, 16, WHITE, OUTLINE_IMAGES),
]


def strip_rows(pictures, width, height, background, scale=1, gap=0):
    cells = [grid(p, width, height) for p in pictures]
    rows = []
    for y in range(height):
        row = []
        for n, cell in enumerate(cells):
            if n and gap:
                row.extend((160, 160, 160) * gap)
            for ch in cell[y]:
                row.extend((background if ch == '.' else PALETTE[ch]) * scale)
        for _ in range(scale):
            rows.append(row)
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--preview', metavar='DIR', help='also write enlarged previews into DIR')
    args = parser.parse_args()
    root = os.path.dirname(HERE)
    folder = os.path.join(root, 'Source', 'Resources', 'bitmaps')
    for bitmap, what, width, height, background, pictures in BITMAPS:
        path = os.path.join(folder, '%d.png' % bitmap)
        tb.write_png(path, strip_rows(pictures, width, height, background))
        print('%s: %d image(s), %s' % (os.path.relpath(path, root), len(pictures), what))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            tb.write_png(os.path.join(args.preview, '%d.png' % bitmap),
                         strip_rows(pictures, width, height, background, scale=4, gap=2))
    return 0


if __name__ == '__main__':
    sys.exit(main())
