#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the pictures of the module dependency graph as Windows bitmap files, which the
# graph reads as packed DIBs: the seven module pictures 5330 to 5336 (131 x 72, 24 bits: a light
# panel with a tan band across the top for the name, a dark green icon below it: function,
# procedure, table, view, package, package body, sequence) and the pan origin mark 5285 (26 x 26,
# 4 bits: a grey disc with four arrow heads on red, red being see-through when drawn). Standard
# library only. Run: scripts/draw-module-images.py
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(HERE), 'Source', 'Resources', 'bitmaps')
out = OUT
def bmp24(path, w, h, px):
    row = (w * 3 + 3) // 4 * 4
    data = bytearray()
    for y in range(h - 1, -1, -1):
        r = bytearray()
        for x in range(w):
            c = px[y][x]
            r += bytes((c[2], c[1], c[0]))
        r += b'\0' * (row - len(r))
        data += r
    hdr = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    fh = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(data), 0, 0, 14 + 40)
    open(path, 'wb').write(fh + hdr + data)

def bmp4(path, w, h, px, pal):
    row = ((w * 4 + 31) // 32) * 4
    data = bytearray()
    for y in range(h - 1, -1, -1):
        r = bytearray()
        for x in range(0, w, 2):
            a = px[y][x]
            b = px[y][x + 1] if x + 1 < w else 0
            r.append((a << 4) | b)
        r += b'\0' * (row - len(r))
        data += r
    table = b''.join(bytes((c[2], c[1], c[0], 0)) for c in pal) + b'\0' * 4 * (16 - len(pal))
    hdr = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 4, 0, len(data), 2835, 2835, 16, 0)
    off = 14 + 40 + 64
    fh = struct.pack('<2sIHHI', b'BM', off + len(data), 0, 0, off)
    open(path, 'wb').write(fh + hdr + table + data)

W, H = 131, 72
PANEL = (238, 238, 230)
EDGE = (150, 150, 140)
TAN = (214, 188, 140)
TANDARK = (184, 156, 108)
GREEN = (0, 100, 0)
LIGHT = (238, 238, 230)

class Pic:
    def __init__(s):
        s.p = [[PANEL] * W for _ in range(H)]
        for x in range(W):
            for y in range(0, 30):
                s.p[y][x] = TAN
            s.p[30][x] = TANDARK
        for x in range(W):
            s.p[0][x] = EDGE; s.p[H - 1][x] = EDGE
        for y in range(H):
            s.p[y][0] = EDGE; s.p[y][W - 1] = EDGE
    def set(s, x, y, c=GREEN):
        if 0 <= x < W and 0 <= y < H:
            s.p[y][x] = c
    def rect(s, x0, y0, x1, y1, c=GREEN):
        for y in range(y0, y1):
            for x in range(x0, x1):
                s.set(x, y, c)
    def frame(s, x0, y0, x1, y1, t=2, c=GREEN):
        s.rect(x0, y0, x1, y0 + t, c); s.rect(x0, y1 - t, x1, y1, c)
        s.rect(x0, y0, x0 + t, y1, c); s.rect(x1 - t, y0, x1, y1, c)
    def line(s, x0, y0, x1, y1, t=2, c=GREEN):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            x = x0 + (x1 - x0) * i / n; y = y0 + (y1 - y0) * i / n
            s.rect(int(round(x)), int(round(y)), int(round(x)) + t, int(round(y)) + t, c)
    def ring(s, cx, cy, r, t=2, c=GREEN):
        for y in range(cy - r - 2, cy + r + 3):
            for x in range(cx - r - 2, cx + r + 3):
                d = math.hypot(x - cx, y - cy)
                if r - t <= d <= r:
                    s.set(x, y, c)
    def text(s, x0, y0, txt, k=2, c=GREEN):
        for ch in txt:
            g = FONT[ch]
            for j, rowbits in enumerate(g):
                for i, b in enumerate(rowbits):
                    if b == '#':
                        s.rect(x0 + i * k, y0 + j * k, x0 + (i + 1) * k, y0 + (j + 1) * k, c)
            x0 += (len(g[0]) + 1) * k

FONT = {
    'f': ['.##', '#..', '###', '#..', '#..', '#..', '#..'],
    'P': ['###.', '#..#', '#..#', '###.', '#...', '#...', '#...'],
    '[': ['##', '#.', '#.', '#.', '#.', '#.', '##'],
    ']': ['##', '.#', '.#', '.#', '.#', '.#', '##'],
    '1': ['.#.', '##.', '.#.', '.#.', '.#.', '.#.', '###'],
    '2': ['###', '..#', '..#', '###', '#..', '#..', '###'],
    '3': ['###', '..#', '..#', '###', '..#', '..#', '###'],
}

def folder(pic, label):
    # a folder: tab, body
    pic.rect(46, 36, 62, 40)
    pic.frame(46, 39, 86, 68)
    pic.text(52, 45, label, k=2)

pics = {}
p = Pic(); folder(p, 'f[]'); pics[5330] = p
p = Pic(); folder(p, 'P[]'); pics[5331] = p
p = Pic()  # grid
p.frame(44, 36, 88, 68)
for x in (58, 73):
    p.rect(x, 36, x + 2, 68)
for y in (46, 57):
    p.rect(44, y, 88, y + 2)
p.rect(44, 36, 88, 41)
pics[5332] = p
p = Pic()  # spectacles
p.ring(53, 55, 10, 3); p.ring(79, 55, 10, 3)
p.line(62, 52, 69, 52, 2); p.line(44, 53, 38, 44, 2); p.line(88, 53, 94, 44, 2)
pics[5333] = p
p = Pic()  # closed box
p.frame(46, 44, 86, 68); p.frame(43, 37, 89, 45); p.rect(63, 37, 69, 68)
pics[5334] = p
p = Pic()  # open box
p.frame(46, 48, 86, 68); p.line(46, 48, 36, 38, 3); p.line(84, 48, 94, 38, 3)
p.rect(46, 48, 86, 51)
pics[5335] = p
p = Pic(); p.text(46, 40, '123', k=4); pics[5336] = p
for n, pic in pics.items():
    bmp24(f'{out}/{n}.bmp', W, H, pic.p)

# 5285: a circular grey origin mark on red (red is transparent when drawn).
pal = [(255, 0, 0), (128, 128, 128), (64, 64, 64), (255, 255, 255)]
px = [[0] * 26 for _ in range(26)]
for y in range(26):
    for x in range(26):
        d = math.hypot(x - 12.5, y - 12.5)
        if d <= 11.5:
            px[y][x] = 2 if d > 9.5 else 1
        if d <= 2.5:
            px[y][x] = 2
# four small arrow heads around the dot
for k in range(3):
    for x in range(12 - k, 14 + k):
        px[4 + k][x] = 3; px[21 - k][x] = 3
    for y in range(12 - k, 14 + k):
        px[y][4 + k] = 3; px[y][21 - k] = 3
bmp4(f'{out}/5285.bmp', 26, 26, px, pal)
