"""Checks a 10-bit copy of an output against the 10-bit gradients.

    check_ten_bit_gradient.py RAW WIDTH HEIGHT STRIDE

RAW holds the output in xRGB words of 2:10:10:10 bits (the machine's order). Four bands, grey,
red, green and blue, on rows [floor(j*H/4), floor((j+1)*H/4)); column x has the level
v = floor(1024*x/W), its upper half v itself, its lower half v with the two lowest bits cleared.
Every pixel must be the model's but those under the legend, which sits at the bottom left within
60 % of the width and 64 rows. Prints the levels a row of each half holds; exits 1 on the first
difference.
"""

import array
import sys

raw, width, height, stride = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
with open(raw, "rb") as f:
    data = f.read()
if len(data) < stride * height:
    sys.exit(f"{raw} holds {len(data)} bytes, not {stride * height}")

MASK = 0x3FFFFFFF  # the two top bits carry nothing
SHIFTS = {"grey": (20, 10, 0), "red": (20,), "green": (10,), "blue": (0,)}
legend_right = (6 * width + 9) // 10
legend_top = height - 64


def row_of(y):
    words = array.array("I", data[y * stride : y * stride + width * 4])
    if sys.byteorder != "little":
        words.byteswap()
    return [w & MASK for w in words]


def model_row(band, lower):
    row = []
    for x in range(width):
        v = 1024 * x // width
        if lower:
            v &= ~3
        word = 0
        for shift in SHIFTS[band]:
            word |= v << shift
        row.append(word)
    return row


failed = False
for j, band in enumerate(SHIFTS):
    top, bottom = j * height // 4, (j + 1) * height // 4
    middle = top + (bottom - top) // 2
    for lower, first, last in ((False, top, middle), (True, middle, bottom)):
        expected = model_row(band, lower)
        levels = len(set(row_of(first)))
        half = "lower" if lower else "upper"
        print(f"{band} {half} half: {levels} levels")
        wanted_levels = 256 if lower else min(width, 1024)
        if levels != wanted_levels:
            print(f"FAIL: {band} {half} half has {levels} levels, not {wanted_levels}")
            failed = True
        for y in range(first, last):
            row = row_of(y)
            start = legend_right if y >= legend_top else 0
            if row[start:] != expected[start:]:
                x = next(x for x in range(start, width) if row[x] != expected[x])
                print(f"FAIL: pixel ({x}, {y}) is {row[x]:#010x}, not {expected[x]:#010x}")
                sys.exit(1)
sys.exit(1 if failed else 0)
