#!/usr/bin/env python3
"""Draws the toolbar's image strip, toolbar.png: fifteen images of 16 x 15 pixels side by side,
in the order the toolbar's buttons use them, on the button-face grey. Every pixel is one of the
sixteen colours of the classic VGA palette and the file is written with that palette, so the
images look the same on any screen. Needs only Python's standard library; writes next to itself.
"""

import math
import os
import struct
import zlib

W, H = 16, 15
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, GREY, FACE, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE = 0, 8, 7, 9, 10, 11, 12, 13, 14, 15
BARS = [WHITE, YELLOW, CYAN, GREEN, MAGENTA, RED, BLUE, BLACK]

# Small glyphs, '#' is ink.
DIGITS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "5": ["###", "#..", "###", "..#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
}
LETTER_A = [
    "....##....",
    "....##....",
    "...####...",
    "...####...",
    "..##..##..",
    "..##..##..",
    "..##..##..",
    ".########.",
    ".########.",
    "##......##",
    "##......##",
    "##......##",
]
QUESTION = [
    "..#####..",
    ".##...##.",
    "##.....##",
    ".......##",
    "......##.",
    ".....##..",
    "....##...",
    "....##...",
    "....##...",
    ".........",
    "....##...",
    "....##...",
]


class Image:
    def __init__(self):
        self.px = [[FACE] * W for _ in range(H)]

    def set(self, x, y, c):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c

    def fill(self, x0, y0, x1, y1, c):  # inclusive corners
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def glyph(self, rows, x0, y0, c):
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch == "#":
                    self.set(x0 + dx, y0 + dy, c)

    def line(self, x0, y0, x1, y1, c):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.set(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), c)

    def bars(self, y0, y1):
        for x in range(W):
            self.fill(x, y0, x, y1, BARS[x // 2])


def grid(img):
    img.fill(1, 1, 13, 13, GREY)
    for v in (1, 5, 9, 13):
        img.line(v, 1, v, 13, BLACK)
    for v in (1, 5, 9, 13):
        img.line(1, v, 13, v, BLACK)


def grid_circle(img):
    grid(img)
    for y in range(H):
        for x in range(W):
            if abs(math.hypot(x - 7, y - 7) - 5.0) < 0.5:
                img.set(x, y, WHITE)


def test_card(img):
    cx, cy, r = 7.5, 7.0, 7.3
    greys = [WHITE, FACE, GREY]
    for y in range(H):
        for x in range(W):
            d = math.hypot(x - cx, y - cy)
            if d < r - 1.0:
                if y < 7:
                    img.set(x, y, BARS[min(7, max(0, (x - 2) * 8 // 12))])
                else:
                    img.set(x, y, greys[min(2, max(0, (x - 2) * 3 // 12))])
            elif d < r:
                img.set(x, y, BLACK)


def text(img, digits, x, y):
    # A white plate under the figures keeps them readable on the darker bars.
    img.fill(x - 1, y - 1, x + 4 * len(digits) - 1, y + 5, WHITE)
    for d in digits:
        img.glyph(DIGITS[d], x, y, BLACK)
        x += 4


def bars75(img):
    img.bars(0, 14)
    text(img, "75", 1, 9)


def bars100(img):
    img.bars(0, 14)
    text(img, "100", 1, 9)


def bars_grey(img):
    img.fill(0, 0, 15, 4, GREY)
    img.bars(5, 14)


def bars_red(img):
    img.bars(0, 6)
    img.fill(0, 7, 15, 14, RED)


def saw(img):
    img.line(0, 13, 7, 2, BLACK)
    img.line(7, 2, 8, 13, BLACK)
    img.line(8, 13, 15, 2, BLACK)


def staircase(img):
    for step in range(5):
        x0, top = step * 3, 11 - step * 2
        img.fill(x0, top, x0 + 3, 13, BLACK)
        img.fill(x0 + 1, top + 1, x0 + 2, 12, GREY if step < 4 else WHITE)


def arrows(img):
    for sx, sy, ex, ey in ((6, 6, 1, 1), (9, 6, 14, 1), (6, 8, 1, 13), (9, 8, 14, 13)):
        img.line(sx, sy, ex, ey, BLACK)
        dx = 1 if sx > ex else -1
        dy = 1 if sy > ey else -1
        for i in (1, 2):
            img.set(ex + dx * i, ey, BLACK)
            img.set(ex, ey + dy * i, BLACK)


def letter_a(img):
    img.glyph(LETTER_A, 3, 2, BLACK)


def swatch(colour):
    def draw(img):
        img.fill(1, 1, 14, 13, BLACK)
        img.fill(2, 2, 13, 12, colour)
    return draw


def question(img):
    # A dark outline keeps the yellow readable on the grey button.
    for dx, dy in ((1, 0), (0, 1), (1, 1)):
        img.glyph(QUESTION, 4 + dx, 1 + dy, BLACK)
    img.glyph(QUESTION, 4, 1, YELLOW)


# The buttons' order.
IMAGES = [grid, grid_circle, test_card, bars75, bars100, bars_grey, bars_red, saw, staircase,
          arrows, letter_a, swatch(RED), swatch(GREEN), swatch(BLUE), question]


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
            + chunk(b"PLTE", bytes(v for rgb in PALETTE for v in rgb))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    strip = [[FACE] * (W * len(IMAGES)) for _ in range(H)]
    for i, draw in enumerate(IMAGES):
        img = Image()
        draw(img)
        for y in range(H):
            strip[y][i * W:(i + 1) * W] = img.px[y]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "toolbar.png")
    with open(out, "wb") as f:
        f.write(png(W * len(IMAGES), H, strip))


if __name__ == "__main__":
    main()
