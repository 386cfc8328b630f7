#!/usr/bin/env python3
"""Draws the bitmap resources of AppFramework.dll and writes them as framework/res/*.bmp.

Usage: scripts/make_framework_bitmaps.py [output folder]   (default: framework/res)

The canvas and the writer are the ones of make_bitmaps.py; see there.
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("make_bitmaps", os.path.join(HERE, "make_bitmaps.py"))
mb = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(mb)

# The check list box's strip: three 13 x 13 boxes side by side, unchecked, checked and
# indeterminate, in the flat look of a classic check box.
CHECK_SIZE = 13
BOX_FRAME = mb.grey(0x80)
BOX_FACE = mb.WHITE
MIXED_FACE = mb.grey(0xC0)
MARK = mb.BLACK
MIXED_MARK = mb.grey(0x80)


def check_box(state):
    c = mb.Canvas(CHECK_SIZE, CHECK_SIZE, BOX_FRAME)
    c.rect(1, 1, CHECK_SIZE - 1, CHECK_SIZE - 1, MIXED_FACE if state == 2 else BOX_FACE)
    if state:
        tick = mb.polyline([(3.5, 6.5), (5.5, 8.5), (9.5, 4.0)], 0.9)
        c.paint(tick, MIXED_MARK if state == 2 else MARK)
    return c


def check_strip():
    strip = mb.Canvas(3 * CHECK_SIZE, CHECK_SIZE)
    for state in range(3):
        strip.blit(check_box(state), state * CHECK_SIZE, 0)
    return strip


BITMAPS = [
    (30996, "CheckListBox.bmp", 24, check_strip),
]


def main(argv):
    out_dir = argv[1] if len(argv) > 1 else os.path.join(HERE, "..", "framework", "res")
    os.makedirs(out_dir, exist_ok=True)
    for res_id, name, bpp, painter in BITMAPS:
        canvas = painter()
        mb.write_bmp(os.path.join(out_dir, name), canvas, bpp)
        print("%d %-22s %3d x %-3d %2d bpp" % (res_id, name, canvas.width, canvas.height, bpp))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
