#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the icon strips of the DBA toolbox's outlook bar and writes them as bitmap
# resources Source/Resources/bitmaps/<id>.png: 926 (32 pixels) and 927 (16 pixels) for the toolbox
# base, 31000 / 31001 for the Oracle, 31002 / 31003 for the SQL Server and 31007 / 31008 for the
# MySQL toolbox. Standard library only; shares the palette and pictures of
# draw-toolbar-images.py, the 16-pixel fitting of draw-menu-icons.py and the strip writer of
# draw-childframe-images.py. Run: scripts/draw-toolbox-images.py [--preview DIR]
"""Every strip holds ten pictures, one per image number the toolbox's folders and items name:
0 a report page, 1 sessions, 2 locks, 3 performance (a stopwatch), 4 a list, 5 a chart,
6 a tablespace (a database cylinder), 7 a rollback segment (the cylinder with an undo arrow),
8 a user-defined report (a page with a pencil), 9 the data dictionary (a book).

The 32-pixel strips lie on grey (128, 128, 128), the 16-pixel ones on teal (0, 128, 128): the
mask colours the toolbox window gives its image lists. A server's strips draw its database
pictures (6 and 7) in the server kind's colour of the connection folder's icons; the base strips
keep the toolbar's blue.
"""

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
menu = _load('menu', 'draw-menu-icons.py')
cf = _load('childframe', 'draw-childframe-images.py')


def small(picture):
    """A toolbar picture (18 x 18) as a 16 x 16 grid."""
    return cf.grid(menu.fit(picture), 16, 16)


CHART = cf.grid("""
................
................
..K.............
..K.........KK..
..K.........KK..
..K.....KK..KEK.
..K.....KRK.KEK.
..K..KK.KRK.KEK.
..K..KBKKRK.KEK.
..K..KBKKRK.KEK.
..K..KBKKRK.KEK.
..K..KBKKRK.KEK.
..K..KBKKRK.KEK.
..KKKKKKKKKKKKKK
................
................
""", 16, 16)

BOOK = cf.grid("""
................
...KKKKKKKKKK...
..KMRRRRRRRRK...
..KMRRRRRRRRK...
..KMRRyyyyRRK...
..KMRRRRRRRRK...
..KMRRyyyyRRK...
..KMRRRRRRRRK...
..KMRRRRRRRRK...
..KMRRRRRRRRK...
..KMRRRRRRRRK...
..KMKKKKKKKKK...
..KMWWWWWWWWK...
...KKKKKKKKKK...
................
................
""", 16, 16)

UNDO_MARK = cf.sprite("""
..KKKKK..
.KWWWWWK.
KWWEEEWWK
KWEWWWEWK
KEEEWWEWK
KWEWWWEWK
KWWWWEWWK
.KWWWWWK.
..KKKKK..
""")

REPORT = small(tb.TEXT_PAGE)
SESSIONS = small(tb.SESSIONS)
LOCKS = small(tb.LOCKS)
PERFORMANCE = small(tb.PROFILER)
LIST = small(cf.table())
DATABASE = small(tb.CYLINDER)
ROLLBACK = cf.draw(DATABASE, (UNDO_MARK, 7, 7), width=16, height=16)
USER_DEFINED = cf.draw(REPORT, (cf.PENCIL, 6, 5), width=16, height=16)

PICTURES = [REPORT, SESSIONS, LOCKS, PERFORMANCE, LIST, CHART, DATABASE, ROLLBACK, USER_DEFINED, BOOK]
DATABASE_PICTURES = (6, 7)


def tinted(picture, body, light, dark):
    """The picture with the toolbar's blue, light blue and navy in the given colours."""
    colours = {'B': body, 'b': light, 'N': dark}
    return [[colours.get(ch, ch) for ch in row] for row in cf.grid(picture, 16, 16)]


# The strips: (large id, small id, what, body, light and dark colour of the database pictures).
STRIPS = [
    (926, 927, 'toolbox base', 'B', 'b', 'N'),
    (31000, 31001, 'Oracle toolbox', 'R', 'r', 'M'),
    (31002, 31003, 'SQL Server toolbox', 'G', 'g', 'k'),
    (31007, 31008, 'MySQL toolbox', 'B', 'b', 'N'),
]
LARGE_MASK = (128, 128, 128)
SMALL_MASK = (0, 128, 128)


def pictures_of(body, light, dark):
    return [tinted(p, body, light, dark) if n in DATABASE_PICTURES else p for n, p in enumerate(PICTURES)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--preview', metavar='DIR', help='also write enlarged previews into DIR')
    args = parser.parse_args()
    root = os.path.dirname(HERE)
    folder = os.path.join(root, 'Source', 'Resources', 'bitmaps')
    for large, small_id, what, body, light, dark in STRIPS:
        pictures = pictures_of(body, light, dark)
        for bitmap, size, mask, cells in ((large, 32, LARGE_MASK, [cf.scaled(p, 2) for p in pictures]),
                                         (small_id, 16, SMALL_MASK, pictures)):
            path = os.path.join(folder, '%d.png' % bitmap)
            tb.write_png(path, cf.strip_rows(cells, size, size, mask))
            print('%s: %d images of %d pixels, %s' % (os.path.relpath(path, root), len(cells), size, what))
            if args.preview:
                os.makedirs(args.preview, exist_ok=True)
                tb.write_png(os.path.join(args.preview, '%d.png' % bitmap),
                             cf.strip_rows(cells, size, size, mask, scale=4, gap=2))
    return 0


if __name__ == '__main__':
    sys.exit(main())
