#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the button images of the script workbench's toolbar 101 (CBasicEditWnd) and
# writes them as the toolbar's own bitmap resource Source/Resources/bitmaps/101.png. Standard
# library only; shares the palette and pictures of draw-menu-icons.py and draw-toolbar-images.py
# and the strip writer of draw-childframe-images.py.
# Run: scripts/draw-workbench-images.py [--preview DIR]
"""One 16 x 15 picture per button, in the order of the BUTTON lines of toolbar 101
(Source/Resources/scripts/101.rc), separators left out, on light grey (192, 192, 192): the
transparent colour of a toolbar's own bitmap.

New, Open, Save, Cut, Copy, Paste, Undo and Redo show the command menu's pictures of those
commands; Run, Stop, the steps and the breakpoint show the debugger toolbar's pictures fitted to
16 pixels, and Step out and the three pane commands (Errors, Variables, Terminal) are drawn here.
"""

import argparse
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('menu', os.path.join(HERE, 'draw-menu-icons.py'))
menu = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(menu)
tb = menu.tb
_spec = importlib.util.spec_from_file_location('childframe', os.path.join(HERE, 'draw-childframe-images.py'))
childframe = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(childframe)

WIDTH = menu.SIZE
HEIGHT = menu.HEIGHT
BACKGROUND = (192, 192, 192)

# Code lines left, an arrow that climbs out of them to the right: leaves the current sub.
STEP_OUT = menu.pixmap("""
..........KK....
.........KeeK...
........KeEEFK..
.......KeEEEEFK.
......KKKKEEKKKK
..........EEK...
kkkkkk....EEK...
..........EEK...
kkkkkkkkk.EEK...
..........EEK...
kkkkkkk...KK....
................
kkkkkkkkkkkk....
................
kkkkkk..........
""")

# A window whose lower pane lists an error.
ERRORS = menu.pixmap("""
................
.KKKKKKKKKKKKKK.
.KBBBBBBBBBBWgK.
.KKKKKKKKKKKKKK.
.KWWWWWWWWWWWWK.
.KWkkkkkkWWWWWK.
.KWWWWWWWWWWWWK.
.KWkkkkWWWWWWWK.
.KKKKKKKKKKKKKK.
.KWWWWWWWWWWWWK.
.KWRRWRRWkkkkWK.
.KWWRRRWWWWWWWK.
.KWRRWRRWkkkWWK.
.KWWWWWWWWWWWWK.
.KKKKKKKKKKKKKK.
""")

# A window whose right-hand column holds name and value rows.
VARIABLES = menu.pixmap("""
................
.KKKKKKKKKKKKKK.
.KBBBBBBBBBBWgK.
.KKKKKKKKKKKKKK.
.KWWWWWWKWWWWWK.
.KWkkkkWKWNNWWK.
.KWWWWWWKWWWWWK.
.KWkkkkWKWNWBBK.
.KWWWWWWKWWWWWK.
.KWkkkWWKWNNWBK.
.KWWWWWWKWWWWWK.
.KWkkkkWKWNWBBK.
.KWWWWWWKWWWWWK.
.KWWWWWWKWWWWWK.
.KKKKKKKKKKKKKK.
""")

# A console: a dark page with a prompt and the caret.
TERMINAL = menu.pixmap("""
................
................
.KKKKKKKKKKKKKK.
.KBBBBBBBBBBWgK.
.KKKKKKKKKKKKKK.
.KKKKKKKKKKKKKK.
.KKWKKKKKKKKKKK.
.KKKWKKKKKKKKKK.
.KKKKWKKKKKKKKK.
.KKKWKKKKKKKKKK.
.KKWKKKWWWWKKKK.
.KKKKKKKKKKKKKK.
.KKKKKKKKKKKKKK.
.KKKKKKKKKKKKKK.
................
""")

# The pictures in the order of the toolbar's buttons (separators left out).
BUTTONS = [
    (40006, 'New', menu.fit(tb.NEW_FILE)),
    (40001, 'Open', menu.fit(tb.OPEN_FILE)),
    (40002, 'Save', menu.fit(tb.SAVE)),
    (57635, 'Cut', menu.fit(tb.CUT)),
    (57634, 'Copy', menu.fit(tb.COPY)),
    (57637, 'Paste', menu.fit(tb.PASTE)),
    (57643, 'Undo', menu.fit(tb.UNDO)),
    (57644, 'Redo', menu.fit(tb.REDO)),
    (40003, 'Run', menu.fit(tb.BIG_GREEN_TRIANGLE)),
    (40005, 'Stop', menu.fit(tb.STOP_DEBUGGER)),
    (40019, 'Step over', menu.fit(tb.STEP_OVER)),
    (40020, 'Step into', menu.fit(tb.STEP_INTO)),
    (40021, 'Step out', STEP_OUT),
    (40022, 'Run to cursor', menu.fit(tb.RUN_TO_CURSOR)),
    (40023, 'Toggle breakpoint', menu.fit(tb.TOGGLE_BREAKPOINT)),
    (40013, 'Errors', ERRORS),
    (40012, 'Variables', VARIABLES),
    (40024, 'Terminal', TERMINAL),
]


def picture(grid):
    """A picture at 16 x 15: 16-row pictures lose a row by the command menu's rule."""
    return menu.to15(grid) if len(grid) == menu.SIZE else [list(row) for row in grid]


def toolbar_buttons(root):
    """The command ids of the BUTTON lines of toolbar 101, in order."""
    ids = []
    inside = False
    with open(os.path.join(root, 'Source', 'Resources', 'scripts', '101.rc')) as rc:
        for line in rc:
            words = line.split()
            if words[:2] == ['101', 'TOOLBAR']:
                inside = True
            elif inside and words and words[0] == 'END':
                break
            elif inside and len(words) == 2 and words[0] == 'BUTTON':
                ids.append(int(words[1]))
    return ids


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--preview', metavar='DIR', help='also write an enlarged preview into DIR')
    args = parser.parse_args()
    root = os.path.dirname(HERE)
    if toolbar_buttons(root) != [command for command, _, _ in BUTTONS]:
        raise ValueError('the pictures do not follow the BUTTON lines of toolbar 101')
    grids = []
    for command, name, grid in BUTTONS:
        grid = picture(grid)
        if len(grid) != HEIGHT or any(len(row) != WIDTH for row in grid):
            raise ValueError('%s (%d) is not %d x %d' % (name, command, WIDTH, HEIGHT))
        grids.append(grid)
    path = os.path.join(root, 'Source', 'Resources', 'bitmaps', '101.png')
    tb.write_png(path, childframe.strip_rows(grids, WIDTH, HEIGHT, BACKGROUND))
    print('%s: %d images for toolbar 101' % (os.path.relpath(path, root), len(grids)))
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        tb.write_png(os.path.join(args.preview, '101.png'),
                     childframe.strip_rows(grids, WIDTH, HEIGHT, BACKGROUND, scale=6, gap=3))
    return 0


if __name__ == '__main__':
    sys.exit(main())
