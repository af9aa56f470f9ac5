#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the pictures of the tutorial window and of the DBA statistic dialog's tab
# pages and writes them as bitmap resources Source/Resources/bitmaps/<id>.png: 921, the tutorial
# list's five 16-pixel images, and 31004 / 31005, the move up and move down buttons (four 16 x 14
# state images each: normal, pressed, mouse over, disabled). Magenta (255, 0, 255) is the
# transparent colour of all three. Standard library only; shares the palette and the strip writer
# of draw-childframe-images.py. Run: scripts/draw-tutorial-images.py [--preview DIR]
"""921: 0 empty, 1 a globe with two arrows (an update on the server), 2 a globe with one arrow
(new on the server), 3 an empty box (not marked), 4 a crossed box (marked).
31004 / 31005: an arrow up / down on a button face."""

import argparse
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def _load(name, file):
    spec = importlib.util.spec_from_file_location(name, os.path.join(HERE, file))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


tb = _load('toolbar', 'draw-toolbar-images.py')
cf = _load('childframe', 'draw-childframe-images.py')

MAGENTA = (255, 0, 255)

GLOBE = """
.....KKKKK......
...KKbEEbbKK....
..KbEEEbbbbbK...
.KbbEEEEbbbbbK..
.KbbbEEbbbEEbK..
KbbbbbbbbEEEEbK.
KbbbbbbbbEEEEbK.
KbbbbbbbbbEEbbK.
KbEEbbbbbbbbbbK.
KbEEEbbbbbbbbbK.
.KbEEEbbbbbbbK..
.KbbEEbbbbbbbK..
..KbbbbbbbbbK...
...KKbbbbbKK....
.....KKKKK......
................
"""

ARROW_DOWN = cf.sprite("""
.KRRK.
.KRRK.
KKRRKK
KRRRRK
.KRRK.
..KK..
""")

ARROW_UP = cf.sprite("""
..KK..
.KRRK.
KRRRRK
KKRRKK
.KRRK.
.KRRK.
""")

BOX = """
................
................
..KKKKKKKKKKK...
..KWWWWWWWWWK...
..KWWWWWWWWWK...
..KWWWWWWWWWK...
..KWWWWWWWWWK...
..KWWWWWWWWWK...
..KWWWWWWWWWK...
..KWWWWWWWWWK...
..KWWWWWWWWWK...
..KWWWWWWWWWK...
..KKKKKKKKKKK...
................
................
................
"""

CROSS = cf.sprite("""
KK.....KK
.KK...KK.
..KK.KK..
...KKK...
..KK.KK..
.KK...KK.
KK.....KK
""")


def tutorial_images():
    empty = cf.grid('', 16, 16)
    update = cf.draw(GLOBE, (ARROW_DOWN, 9, 9), (ARROW_UP, 0, 9), width=16, height=16)
    new = cf.draw(GLOBE, (ARROW_DOWN, 10, 9), width=16, height=16)
    box = cf.grid(BOX, 16, 16)
    crossed = cf.draw(BOX, (CROSS, 3, 3), width=16, height=16)
    return [empty, update, new, box, crossed]


def button_images(arrow_up):
    """Normal, pressed, mouse over and disabled faces of a 16 x 14 button with the arrow."""
    big_up = """
.....KK.....
....KRRK....
...KRRRRK...
..KRRRRRRK..
.KRRRRRRRRK.
KKKKRRRRKKKK
...KRRRRK...
...KRRRRK...
...KKKKKK...
"""
    rows = big_up.strip('\n').split('\n')
    arrow = rows if arrow_up else cf.flip_v(rows)

    def face(fill, light, dark, dx, arrow_colour):
        base = cf.grid('', 16, 14)
        cf.rect(base, 0, 0, 15, 13, outline=dark, fill=fill)
        for x in range(15):
            base[0][x] = light
        for y in range(13):
            base[y][0] = light
        cf.put(base, [r.replace('R', arrow_colour) for r in arrow], 2 + dx, 2 + dx)
        return base

    return [face('g', 'W', 'K', 0, 'R'), face('G', 'K', 'W', 1, 'R'), face('h', 'W', 'K', 0, 'r'),
            face('g', 'W', 'G', 0, 'G')]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--preview', metavar='DIR', help='also write enlarged previews into DIR')
    args = parser.parse_args()
    root = os.path.dirname(HERE)
    folder = os.path.join(root, 'Source', 'Resources', 'bitmaps')
    strips = [(921, 'tutorial list', 16, 16, tutorial_images()),
              (31004, 'move up button', 16, 14, button_images(True)),
              (31005, 'move down button', 16, 14, button_images(False))]
    for bitmap, what, width, height, cells in strips:
        path = os.path.join(folder, '%d.png' % bitmap)
        tb.write_png(path, cf.strip_rows(cells, width, height, MAGENTA))
        print('%s: %d images of %d x %d pixels, %s' % (os.path.relpath(path, root), len(cells), width,
                                                         height, what))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            tb.write_png(os.path.join(args.preview, '%d.png' % bitmap),
                         cf.strip_rows(cells, width, height, MAGENTA, scale=4, gap=2))
    return 0


if __name__ == '__main__':
    sys.exit(main())
