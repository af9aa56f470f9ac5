#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the dialog framework's icons and writes them as icon resources
# Source/Resources/icons/<id>.png: 5195 the hint dialog's information sign (32 x 32), 5197 the
# pinned and 5198 the unpinned push pin of dialogs with a pin (16 x 16), 5243 the open folder of
# the folder buttons of the Preferences sheet and of Find in Files, 5246 the text file of the rows
# of Find in Files' result list (16 x 16), 5200 the progress window's picture of the extract and
# compile runs, objects read from the database onto a script (32 x 32). Standard library only;
# shares the palette and the PNG writer of draw-menu-icons.py. Run: scripts/draw-dialog-icons.py
"""The dialog framework's icons."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('menu', os.path.join(HERE, 'draw-menu-icons.py'))
menu = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(menu)

# A push pin seen from the top: the round head with its shine, the point hidden below it.
PINNED = """
................
................
.....KKKKKK.....
....KRRRRRRK....
...KRrrRRRRRK...
..KRrrRRRRRRRK..
..KRrRRRRRRRRK..
..KRRRRRRRRRRK..
..KRRRRRRRRRRK..
..KRRRRRRRRRMK..
..KRRRRRRRRRMK..
...KRRRRRRRMK...
....KMMMMMMK....
.....KKKKKK.....
................
................
"""

# A push pin seen from the side, lying: head on the left, the needle to the right.
UNPINNED = """
................
................
..KK............
..KRK...........
..KRRKKKKKK.....
..KrRRRRRRK.....
..KRRRRRRRKKKKKK
..KrRRRRRRKGGGGG
..KRRRRRRRKKKKKK
..KRRRRRRRK.....
..KRRKKKKKK.....
..KRK...........
..KK............
................
................
................
"""

# An open yellow folder: the choose-a-folder buttons of the Preferences sheet.
OPEN_FOLDER = """
................
................
................
.KKKK...........
KyyyyK..........
KyYYYYKKKKKK....
KyYYYYYYYYYK....
KyYKKKKKKKKKKKK.
KyKyyyyyyyyyyyK.
KyKyYYYYYYYYYK..
KKyYYYYYYYYYYK..
KKyYYYYYYYYYK...
KyYYYYYYYYYYK...
KKKKKKKKKKKKK...
................
................
"""

# A text file with a folded corner: the rows of the Find in Files result list.
TEXT_FILE = """
................
...KKKKKKKK.....
...KWWWWWWKK....
...KWWWWWWKhK...
...KWkkkkWKKKK..
...KWWWWWWWWWK..
...KWkkkkkkkWK..
...KWWWWWWWWWK..
...KWkkkkkkWWK..
...KWWWWWWWWWK..
...KWkkkkkkkWK..
...KWWWWWWWWWK..
...KWkkkkkWWWK..
...KWWWWWWWWWK..
...KKKKKKKKKKK..
................
"""


def info_sign(size=32):
    """A blue disc with a white 'i' (the information sign)."""
    centre = (size - 1) / 2.0
    radius = size / 2.0 - 1
    grid = []
    for y in range(size):
        row = ''
        for x in range(size):
            d = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            if d > radius:
                row += '.'
            elif d > radius - 1.2:
                row += 'N'
            elif d < radius * 0.55 and (x - centre) + (y - centre) < -radius * 0.2:
                row += 'b'
            else:
                row += 'B'
        grid.append(row)
    # The letter: a dot and a stem with a foot.
    def paint(x0, y0, x1, y1):
        for y in range(y0, y1):
            grid[y] = grid[y][:x0] + 'W' * (x1 - x0) + grid[y][x1:]
    paint(14, 7, 18, 11)
    paint(14, 13, 18, 24)
    paint(12, 13, 14, 15)
    paint(12, 22, 20, 25)
    return grid


# 5200: a database whose objects go, along a green arrow, onto a script page (32 x 32).
DATABASE_AND_SCRIPT = """
................................
................................
................................
.................KKKKKKKKK......
....KKKKKK.......KWWWWWWWKK.....
..KKbbbbbbKK.....KWWWWWWWKhK....
.KbbbbbbbbbbK....KWWWWWWWKhhK...
.KbbbbbbbbbbK....KWWWWWWWKKKKK..
.KKbbbbbbbbKK....KWWWWWWWWWWWK..
.KbKKbbbbKKNK....KWkkkkkkkkWWK..
.KbBBKKKKBBNK....KWWWWWWWWWWWK..
.KbBBBBBBBBNK....KWkkkkkkWWWWK..
.KbBBBBBBBBNK....KWWWWWWWWWWWK..
.KKbBBBBBBNKK....KWkkkkkkkkkWK..
.KbKKBBBBKKNK....KWWWWWWWWWWWK..
.KbBBKKKKBBNK....KWkkkkkWWWWWK..
.KbBBBBBBBBNK....KWWWWWWWWWWWK..
.KbBBBBBBBBNK....KWkkkkkkkkWWK..
.KKbBBBBBBNKK....KWWWWWWWWWWWK..
.KbKKBBBBKKNK....KWkkkkkkkWWWK..
.KbBBKKKKBBNK....KWWWWWWWWWWWK..
.KbBBBBBBBBNK....KWkkkkkkkkkWK..
.KbBBBBBBBBNK....KWWWWWWWWWWWK..
.KKbBBBBBBNKK....KWkkkkkWWWWWK..
..KKBBBBBBKK.....KWWWWWWWWWWWK..
....KKKKKK.......KWkkkkkkkWWWK..
.................KWWWWWWWWWWWK..
.................KKKKKKKKKKKKK..
................................
................................
................................
................................
"""

ARROW_RIGHT = menu.tb.sprite("""
.........F....
.........FF...
FFFFFFFFFFEF..
FEEEEEEEEEEEF.
FEEEEEEEEEEEEF
FEEEEEEEEEEEF.
FFFFFFFFFFEF..
.........FF...
.........F....
""")


def read_objects():
    return menu.tb.compose(DATABASE_AND_SCRIPT, (ARROW_RIGHT, 7, 12), size=32)


def main():
    root = os.path.dirname(HERE)
    folder = os.path.join(root, 'Source', 'Resources', 'icons')
    os.makedirs(folder, exist_ok=True)
    for icon, text in ((5197, PINNED), (5198, UNPINNED), (5243, OPEN_FOLDER), (5246, TEXT_FILE)):
        grid = menu.pixmap(text)
        with open(os.path.join(folder, '%d.png' % icon), 'wb') as out:
            out.write(menu.png_bytes(16, 16, menu.icon_rows(grid), 6))
    for icon, grid in ((5195, info_sign()), (5200, read_objects())):
        with open(os.path.join(folder, '%d.png' % icon), 'wb') as out:
            out.write(menu.png_bytes(32, 32, menu.icon_rows(grid), 6))
    print('%s: 6 dialog icons' % os.path.relpath(folder, root))
    return 0


if __name__ == '__main__':
    raise SystemExit(main())
