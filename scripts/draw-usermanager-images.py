#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws bitmap 22904, the cell images of the MySQL user manager, and writes it as
# Source/Resources/bitmaps/22904.png: five 16 x 16 pictures side by side on magenta (the mask
# colour): 0 a user head, 1 a ticked box with a grey frame (granted), 2 an empty box with a grey
# frame (not granted), 3 a ticked box with a red frame (to be granted), 4 an empty box with a red
# frame (to be revoked). Standard library only. Run: scripts/draw-usermanager-images.py
"""The user manager's cell images."""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'Source', 'Resources', 'bitmaps', '22904.png')

PALETTE = {
    '.': (255, 0, 255),  # mask
    'K': (56, 56, 64),  # outline
    'G': (140, 140, 148),  # grey frame
    'W': (254, 254, 254),  # white
    'R': (208, 32, 32),  # red frame
    'E': (24, 152, 48),  # tick
    'S': (240, 200, 160),  # skin
    'B': (40, 88, 200),  # shirt
}

HEAD = """
................
......KKKK......
.....KSSSSK.....
....KSSSSSSK....
....KSSSSSSK....
....KSSSSSSK....
.....KSSSSK.....
......KSSK......
....KKBBBBKK....
...KBBBBBBBBK...
..KBBBBBBBBBBK..
..KBBBBBBBBBBK..
..KBBBBBBBBBBK..
..KKKKKKKKKKKK..
................
................
"""

TICK = [(4, 8), (5, 9), (6, 10), (7, 9), (8, 8), (9, 7), (10, 6), (11, 5)]


def box(frame, ticked):
    rows = [['.'] * 16 for _ in range(16)]
    for y in range(2, 14):
        for x in range(2, 14):
            edge = x in (2, 13) or y in (2, 13)
            rows[y][x] = frame if edge else 'W'
    if ticked:
        for x, y in TICK:
            rows[y][x] = 'E'
            rows[y + 1][x] = 'E'
    return rows


def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)


def main():
    head = [list(line) for line in HEAD.strip('\n').split('\n')]
    pictures = [head, box('G', True), box('G', False), box('R', True), box('R', False)]
    raw = b''
    for y in range(16):
        raw += b'\x00'
        for picture in pictures:
            for ch in picture[y]:
                raw += bytes(PALETTE[ch])
    width, height = 16 * len(pictures), 16
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(OUT, 'wb') as out:
        out.write(png)


if __name__ == '__main__':
    main()
