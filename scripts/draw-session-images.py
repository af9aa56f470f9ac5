#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws bitmap 22903, the state images of the session monitors, and writes it as
# Source/Resources/bitmaps/22903.png: three 16 x 16 pictures side by side on magenta (the mask
# colour): 0 blank (an idle session), 1 a small grey square (any other state), 2 a round green
# light (a working session). Standard library only. Run: scripts/draw-session-images.py
"""The session monitors' state images."""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'Source', 'Resources', 'bitmaps', '22903.png')

PALETTE = {
    '.': (255, 0, 255),  # mask
    'K': (56, 56, 64),  # outline
    'G': (150, 150, 158),  # grey mark
    'L': (96, 208, 96),  # light green
    'D': (24, 152, 48),  # dark green
    'W': (230, 255, 230),  # highlight
}

BLANK = ['.' * 16] * 16

MARK = """
................
................
................
................
................
......KKKK......
......KGGK......
......KGGK......
......KKKK......
................
................
................
................
................
................
................
"""

LIGHT = """
................
................
.....KKKKKK.....
....KDLLLLDK....
...KDLWWLLLDK...
..KDLWWLLLLLDK..
..KDLWLLLLLLDK..
..KDLLLLLLLLDK..
..KDLLLLLLLLDK..
..KDLLLLLLLLDK..
..KDDLLLLLLDDK..
...KDDLLLLDDK...
....KDDDDDDK....
.....KKKKKK.....
................
................
"""


def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)


def picture(text):
    return [list(line) for line in text.strip('\n').split('\n')]


def main():
    pictures = [[list(line) for line in BLANK], picture(MARK), picture(LIGHT)]
    raw = b''
    for y in range(16):
        raw += b'\x00'
        for image in pictures:
            for ch in image[y]:
                raw += bytes(PALETTE[ch])
    width, height = 16 * len(pictures), 16
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(OUT, 'wb') as out:
        out.write(png)


if __name__ == '__main__':
    main()
