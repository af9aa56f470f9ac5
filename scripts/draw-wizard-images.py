#!/usr/bin/env python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Build tool: draws the pictures of the step wizards: the wizard's side picture (bitmap 320,
# 123 x 263, 24-bit: a teal-to-purple band with a database drum, an arrow and a sheet) and the
# NORQ page's bulbs (IDB_NORQ_BULB_ON lit yellow with rays, IDB_NORQ_BULB_OFF grey; 56 x 60,
# 24-bit on the button face grey), and the FTP connection wizard's header (bitmap 1755, 49 x 49:
# a globe with a folder) and watermark (bitmap 1756, 164 x 314: a blue band with a globe, a
# folder and a transfer arrow). Standard library only; shares the PNG writer of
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


def globe(pixels, cx, cy, r, sea, land, line):
    fill_ellipse(pixels, cx, cy, r, r, line)
    fill_ellipse(pixels, cx, cy, r - 1, r - 1, sea)
    # Two land masses and the meridian and equator lines.
    fill_ellipse(pixels, cx - r // 3, cy - r // 4, r // 3, r // 4, land)
    fill_ellipse(pixels, cx + r // 3, cy + r // 3, r // 4, r // 3, land)
    for y in range(cy - r + 1, cy + r):
        for x in range(cx - r + 1, cx + r):
            inside = (x - cx) ** 2 + (y - cy) ** 2 < (r - 1) ** 2
            on_meridian = abs(((x - cx) / max(1.0, (r * r - (y - cy) ** 2) ** 0.5)) * r) < 0.6 * 2
            if inside and (y == cy or on_meridian and abs(x - cx) <= r // 2):
                pixels[y][x] = line


def folder_picture(pixels, left, top, width, height, body, edge):
    fill_rect(pixels, left, top, left + width // 2, top + height // 5, edge)
    fill_rect(pixels, left, top + height // 6, left + width, top + height, edge)
    fill_rect(pixels, left + 1, top + height // 6 + 1, left + width - 1, top + height - 1, body)


def ftp_header():
    width, height = 49, 49
    pixels = canvas(width, height, (255, 255, 255))
    globe(pixels, 20, 20, 17, (70, 130, 210), (80, 170, 90), (20, 60, 120))
    folder_picture(pixels, 24, 28, 22, 17, (250, 210, 90), (170, 120, 30))
    return width, height, pixels


def ftp_watermark():
    width, height = 164, 314
    pixels = canvas(width, height, (0, 0, 0))
    for y in range(height):
        t = y / (height - 1)
        colour = (int(20 + 30 * t), int(70 + 60 * t), int(150 + 70 * t))
        for x in range(width):
            pixels[y][x] = colour
    globe(pixels, 82, 90, 46, (90, 150, 230), (90, 185, 100), (230, 240, 255))
    # An arrow down from the globe to the folder.
    fill_rect(pixels, 77, 146, 88, 180, (255, 255, 255))
    for row in range(12):
        fill_rect(pixels, 70 + row // 2, 180 + row, 95 - row // 2, 181 + row, (255, 255, 255))
    folder_picture(pixels, 47, 200, 70, 52, (250, 210, 90), (170, 120, 30))
    return width, height, pixels


def main():
    menu = _load('menu', 'draw-menu-icons.py')
    folder = os.path.join(ROOT, 'Source', 'Resources', 'bitmaps')
    for name, picture in (('320', side_picture()), ('IDB_NORQ_BULB_ON', bulb(True)),
                          ('IDB_NORQ_BULB_OFF', bulb(False)), ('1755', ftp_header()),
                          ('1756', ftp_watermark())):
        width, height, pixels = picture
        rows = [[c for px in row for c in px] for row in pixels]
        path = os.path.join(folder, '%s.png' % name)
        with open(path, 'wb') as out:
            out.write(menu.png_bytes(width, height, rows, 2))
        print('%s: bitmap %s' % (os.path.relpath(path, ROOT), name))
    return 0


if __name__ == '__main__':
    raise SystemExit(main())
