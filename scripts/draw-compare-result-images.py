#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the nine 16 x 16 result pictures of the folder compare window and writes them
# as Source/Resources/bitmaps/5339.png ... 5347.png, one per result code: 0 a page with a red arrow
# pointing left (only on the left), 1 the same pointing right, 2 a red page with a not-equal sign,
# 3 a page with a green equal sign, 4 a blue-green question mark (could not compare), 5 black
# digits "1010" over "0101" (binary identical), 6 the digits in red (binary different), 7 and 8 a
# yellow folder with a red arrow pointing left or right. White is the transparent colour. Standard
# library only; shares the PNG writer of draw-toolbar-images.py. Run: scripts/draw-compare-result-images.py
"""The folder compare window's result pictures."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('toolbar', os.path.join(HERE, 'draw-toolbar-images.py'))
toolbar = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(toolbar)
OUT = os.path.join(HERE, '..', 'Source', 'Resources', 'bitmaps')

PALETTE = {
    '.': (255, 255, 255),  # transparent
    'K': (56, 56, 64),  # outline
    'W': (254, 254, 254),  # page inside
    'h': (220, 220, 228),  # page fold
    'R': (208, 32, 32),  # red
    'p': (250, 170, 160),  # red page inside
    'E': (24, 150, 48),  # green
    'T': (0, 150, 150),  # blue-green
    'k': (16, 16, 16),  # black digits
    'Y': (240, 200, 56),  # folder
    'O': (170, 120, 16),  # folder outline
}

PAGE = """
..KKKKKKKK......
..KWWWWWWKK.....
..KWWWWWWKhK....
..KWWWWWWKKKK...
..KWWWWWWWWWK...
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
"""

FOLDER = """
................
................
................
.OOOOO..........
OYYYYYO.........
OYYYYYYOOOOOOO..
OYYYYYYYYYYYYO..
OYYYYYYYYYYYYO..
OYYYYYYYYYYYYO..
OYYYYYYYYYYYYO..
OYYYYYYYYYYYYO..
OYYYYYYYYYYYYO..
OYYYYYYYYYYYYO..
OOOOOOOOOOOOOO..
................
................
"""

ARROW_LEFT = """
.....R.......
....RR.......
...RRRRRRRRR.
..RRRRRRRRRR.
...RRRRRRRRR.
....RR.......
.....R.......
"""

EQUAL = """
EEEEEEE
EEEEEEE
.......
.......
EEEEEEE
EEEEEEE
"""

NOT_EQUAL = """
.....R.
RRRRRRR
....R..
...R...
RRRRRRR
.R.....
"""

QUESTION = """
....TTTTT....
...TTTTTTT...
..TTT...TTT..
..TT.....TT..
.........TT..
........TTT..
.......TTT...
......TTT....
.....TTT.....
.....TT......
.....TT......
.............
.....TT......
.....TT......
"""

DIGITS = {
    '0': ["XXX", "X.X", "X.X", "X.X", "XXX"],
    '1': [".X.", "XX.", ".X.", ".X.", "XXX"],
}


def picture(text):
    rows = [list(line.ljust(16, '.')) for line in text.strip('\n').split('\n')]
    while len(rows) < 16:
        rows.append(['.'] * 16)
    return rows


def blank():
    return [['.'] * 16 for _ in range(16)]


def put(base, sprite, x, y, colour=None):
    for dy, line in enumerate(sprite.strip('\n').split('\n') if isinstance(sprite, str) else sprite):
        for dx, ch in enumerate(line):
            if ch != '.':
                base[y + dy][x + dx] = colour or ch
    return base


def mirror(sprite):
    return '\n'.join(line[::-1] for line in sprite.strip('\n').split('\n'))


def digits(colour):
    image = blank()
    for row, text in ((2, "1010"), (9, "0101")):
        for n, digit in enumerate(text):
            put(image, DIGITS[digit], n * 4, row, colour)
    return image


def red_page():
    image = picture(PAGE)
    return [['p' if ch == 'W' else ch for ch in line] for line in image]


def main():
    pictures = [
        put(picture(PAGE), ARROW_LEFT, 1, 7),
        put(picture(PAGE), mirror(ARROW_LEFT), 2, 7),
        put(red_page(), NOT_EQUAL, 4, 6),
        put(picture(PAGE), EQUAL, 4, 6),
        put(blank(), QUESTION, 1, 1),
        digits('k'),
        digits('R'),
        put(picture(FOLDER), ARROW_LEFT, 1, 8),
        put(picture(FOLDER), mirror(ARROW_LEFT), 2, 8),
    ]
    for code, image in enumerate(pictures):
        rows = [[value for ch in image[y] for value in PALETTE[ch]] for y in range(16)]
        toolbar.write_png(os.path.join(OUT, '%d.png' % (5339 + code)), rows)


if __name__ == '__main__':
    main()
