#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the pictures of the step wizards: the wizard's side picture (bitmap 320,
# 123 x 263, 24-bit: a teal-to-purple band with a database drum, an arrow and a sheet) and the
# NORQ page's bulbs (IDB_NORQ_BULB_ON lit yellow with rays, IDB_NORQ_BULB_OFF grey; 56 x 60,
# 24-bit on the button face grey). Standard library only; shares the PNG writer of
# draw-menu-icons.py. Run: scripts/draw-wizard-images.py
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
FACE = (212, 208, 200)


def _load(name, file):
    spec = importlib.util.spec_from_file_location(name, os.path.join(HERE, file))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def canvas(width, height, colour):
    return [[colour] * width for _ in range(height)]


def fill_ellipse(pixels, cx, cy, rx, ry, colour):
    for y in range(len(pixels)):
        for x in range(len(pixels[0])):
            if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                pixels[y][x] = colour


def fill_rect(pixels, left, top, right, bottom, colour):
    for y in range(max(0, top), min(len(pixels), bottom)):
        for x in range(max(0, left), min(len(pixels[0]), right)):
            pixels[y][x] = colour


def side_picture():
    width, height = 123, 263
    pixels = canvas(width, height, (0, 0, 0))
    for y in range(height):
        t = y / (height - 1)
        colour = (int(0 + 128 * t), int(128 - 128 * t), 128)
        for x in range(width):
            pixels[y][x] = colour
    # A database drum.
    fill_rect(pixels, 31, 60, 92, 110, (230, 230, 230))
    fill_ellipse(pixels, 61, 110, 31, 9, (200, 200, 200))
    fill_ellipse(pixels, 61, 60, 31, 9, (250, 250, 250))
    # An arrow down to a sheet.
    fill_rect(pixels, 57, 126, 66, 160, (255, 255, 255))
    for row in range(14):
        fill_rect(pixels, 48 + row // 1 * 1 - 0 + row // 2, 160 + row, 75 - row // 2, 161 + row, (255, 255, 255))
    fill_rect(pixels, 36, 180, 87, 235, (255, 255, 255))
    for line in range(5):
        fill_rect(pixels, 42, 190 + line * 9, 81, 193 + line * 9, (0, 128, 128))
    return width, height, pixels


def bulb(lit):
    width, height = 56, 60
    pixels = canvas(width, height, FACE)
    glass = (255, 230, 60) if lit else (170, 170, 170)
    if lit:
        for angle in range(0, 360, 30):
            for r in range(21, 27):
                x = int(28 + r * math.cos(math.radians(angle)))
                y = int(23 + r * math.sin(math.radians(angle)))
                if 0 <= x < width and 0 <= y < height and (angle < 10 or angle > 170):
                    pixels[y][x] = (255, 200, 0)
    fill_ellipse(pixels, 28, 23, 17, 17, (90, 90, 90))
    fill_ellipse(pixels, 28, 23, 15, 15, glass)
    fill_rect(pixels, 21, 38, 36, 42, glass)
    for band in range(4):
        fill_rect(pixels, 20, 42 + band * 4, 37, 44 + band * 4, (110, 110, 110))
        fill_rect(pixels, 20, 44 + band * 4, 37, 46 + band * 4, (160, 160, 160))
    fill_rect(pixels, 24, 58, 33, 60, (60, 60, 60))
    return width, height, pixels


def main():
    menu = _load('menu', 'draw-menu-icons.py')
    folder = os.path.join(ROOT, 'Source', 'Resources', 'bitmaps')
    for name, picture in (('320', side_picture()), ('IDB_NORQ_BULB_ON', bulb(True)),
                          ('IDB_NORQ_BULB_OFF', bulb(False))):
        width, height, pixels = picture
        rows = [[c for px in row for c in px] for row in pixels]
        path = os.path.join(folder, '%s.png' % name)
        with open(path, 'wb') as out:
            out.write(menu.png_bytes(width, height, rows, 2))
        print('%s: bitmap %s' % (os.path.relpath(path, ROOT), name))
    return 0


if __name__ == '__main__':
    raise SystemExit(main())
