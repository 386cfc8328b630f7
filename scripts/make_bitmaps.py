#!/usr/bin/env python3
"""Draws the bitmap resources of OrnUtl.dll and writes them as res/*.bmp.

Usage: scripts/make_bitmaps.py [output folder]   (default: the res folder of this tree)

Standard library only. Shapes are described by signed distance functions and painted
with one pixel of anti-aliasing; each picture is then written at the bit depth its
resource needs, with a palette built from its most frequent colours for 1, 4 and 8 bpp.
The output is deterministic, so the files can be regenerated and compared.
"""

import math
import os
import struct
import sys

# ---------------------------------------------------------------------------------------
# Canvas and painting
# ---------------------------------------------------------------------------------------


def rgb(value):
    """0xRRGGBB -> (r, g, b)."""
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


def grey(level):
    return (level, level, level)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def clamp01(t):
    return 0.0 if t < 0.0 else 1.0 if t > 1.0 else t


class Canvas:
    """A top-down RGB picture of floats; pixel (x, y) covers [x, x+1) x [y, y+1)."""

    def __init__(self, width, height, background=(0, 0, 0)):
        self.width = width
        self.height = height
        self.px = [[tuple(background) for _ in range(width)] for _ in range(height)]

    def fill(self, colour_at):
        """Sets every pixel from colour_at(x, y) (pixel centre coordinates)."""
        for y in range(self.height):
            for x in range(self.width):
                self.px[y][x] = colour_at(x + 0.5, y + 0.5)

    def rect(self, x0, y0, x1, y1, colour):
        """Fills whole pixels x0..x1-1, y0..y1-1 with one colour."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.px[y][x] = tuple(colour)

    def paint(self, sdf, colour, opacity=1.0, soft=1.0):
        """Blends colour (a triple or a function of x, y) where sdf < 0, with a ramp of
        `soft` pixels across the edge."""
        for y in range(self.height):
            cy = y + 0.5
            for x in range(self.width):
                cx = x + 0.5
                a = clamp01(0.5 - sdf(cx, cy) / soft) * opacity
                if a <= 0.0:
                    continue
                c = colour(cx, cy) if callable(colour) else colour
                self.px[y][x] = mix(self.px[y][x], c, a)

    def supersample(self, colour_at, n=4):
        """Sets every pixel to the mean of n x n samples of colour_at (for pieces whose
        colour changes by region rather than by one shape)."""
        for y in range(self.height):
            for x in range(self.width):
                acc = [0.0, 0.0, 0.0]
                for j in range(n):
                    for i in range(n):
                        c = colour_at(x + (i + 0.5) / n, y + (j + 0.5) / n)
                        for k in range(3):
                            acc[k] += c[k]
                self.px[y][x] = tuple(v / (n * n) for v in acc)

    def blit(self, other, dx, dy):
        for y in range(other.height):
            for x in range(other.width):
                self.px[dy + y][dx + x] = other.px[y][x]

    def transposed(self):
        t = Canvas(self.height, self.width)
        for y in range(self.height):
            for x in range(self.width):
                t.px[x][y] = self.px[y][x]
        return t

    def mirrored(self):
        m = Canvas(self.width, self.height)
        for y in range(self.height):
            m.px[y] = list(reversed(self.px[y]))
        return m

    def pixels(self):
        """Integer RGB triples, top-down, row by row."""
        out = []
        for row in self.px:
            out.append([tuple(int(min(255, max(0, round(v)))) for v in c) for c in row])
        return out


# Signed distance functions: negative inside, in pixels.


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, half_width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - half_width


def segment(ax, ay, bx, by, r):
    """A stroke of radius r from a to b with round ends."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def sdf(x, y):
        t = 0.0 if length2 == 0 else clamp01(((x - ax) * dx + (y - ay) * dy) / length2)
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - r

    return sdf


def polyline(points, r):
    parts = [segment(*points[i], *points[i + 1], r) for i in range(len(points) - 1)]
    return lambda x, y: min(p(x, y) for p in parts)


def arc(cx, cy, radius, a0, a1, r, steps=32):
    """A stroke along a circle from angle a0 to a1 (degrees, y axis pointing down)."""
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return polyline(pts, r)


def round_box(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r

    return sdf


def polygon(points, rounding=0.0):
    """Convex or concave polygon; a positive rounding grows it with round corners."""
    n = len(points)

    def sdf(x, y):
        d = float("inf")
        sign = 1.0
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey))
            d = min(d, math.hypot(wx - ex * t, wy - ey * t))
            c1 = y >= ay
            c2 = y < by
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                sign = -sign
        return sign * d - rounding

    return sdf


def union(*sdfs):
    return lambda x, y: min(s(x, y) for s in sdfs)


def outline(sdf, half_width=0.5):
    """A line of 2 x half_width pixels centred just inside a shape's edge."""
    return lambda x, y: abs(sdf(x, y) + half_width) - half_width


def shifted(sdf, dx, dy):
    return lambda x, y: sdf(x - dx, y - dy)


def vertical_gradient(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, clamp01((y - y0) / (y1 - y0)))


def horizontal_gradient(left, right, x0, x1):
    return lambda x, y: mix(left, right, clamp01((x - x0) / (x1 - x0)))


# ---------------------------------------------------------------------------------------
# BMP output
# ---------------------------------------------------------------------------------------


def build_palette(rows, size):
    """The picture's colours if they fit, else its `size` most frequent colours. Ordered by
    frequency (then value), so the output does not depend on dictionary order."""
    counts = {}
    for row in rows:
        for c in row:
            counts[c] = counts.get(c, 0) + 1
    ordered = sorted(counts, key=lambda c: (-counts[c], c))
    return ordered[:size]


def nearest_index(palette, c, cache):
    if c in cache:
        return cache[c]
    best, best_d = 0, None
    for i, p in enumerate(palette):
        d = (p[0] - c[0]) ** 2 * 3 + (p[1] - c[1]) ** 2 * 4 + (p[2] - c[2]) ** 2 * 2
        if best_d is None or d < best_d:
            best, best_d = i, d
    cache[c] = best
    return best


def pack_row(indexes, bpp):
    out = bytearray()
    if bpp == 8:
        out.extend(indexes)
    elif bpp == 4:
        for i in range(0, len(indexes), 2):
            hi = indexes[i]
            lo = indexes[i + 1] if i + 1 < len(indexes) else 0
            out.append((hi << 4) | lo)
    elif bpp == 1:
        for i in range(0, len(indexes), 8):
            byte = 0
            for bit, v in enumerate(indexes[i:i + 8]):
                byte |= (v & 1) << (7 - bit)
            out.append(byte)
    return out


def write_bmp(path, canvas, bpp):
    rows = canvas.pixels()
    width, height = canvas.width, canvas.height
    stride = ((width * bpp + 31) // 32) * 4
    body = bytearray()
    palette_bytes = b""
    if bpp == 24:
        for row in reversed(rows):
            line = bytearray()
            for r, g, b in row:
                line.extend((b, g, r))
            body.extend(line.ljust(stride, b"\0"))
    else:
        entries = 1 << bpp
        palette = build_palette(rows, entries)
        cache = {}
        for row in reversed(rows):
            line = pack_row([nearest_index(palette, c, cache) for c in row], bpp)
            body.extend(line.ljust(stride, b"\0"))
        padded = palette + [(0, 0, 0)] * (entries - len(palette))
        palette_bytes = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in padded)
    offset = 14 + 40 + len(palette_bytes)
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    # BITMAPINFOHEADER: bottom-up, uncompressed, 72 dpi, the whole palette in use.
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, 0, len(body), 2835, 2835,
                       0, 0)
    with open(path, "wb") as f:
        f.write(header + info + palette_bytes + bytes(body))


# ---------------------------------------------------------------------------------------
# The dialog frame: caption strip, caption icon, close button and bottom corners
# ---------------------------------------------------------------------------------------

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREEN = (0, 255, 0)            # marks the part of a frame corner that lies over the client
FRAME_DARK = grey(0x50)        # outer and inner stripes of the frame border
FRAME_FACE = grey(0x79)        # middle stripe, the dialog face colour
CAPTION_HIGHLIGHT = rgb(0x95A9D6)  # the frame's top highlight line (window row 1)
CAPTION_SEPARATOR = rgb(0x0B0B0C)  # the line under the caption (window row 19)
CAPTION_TOP = grey(0x76)
CAPTION_BOTTOM = grey(0x2E)


def caption_colour(window_y):
    """Background of the caption strip at a window row, so that the tile, the icon and the
    close button join without seams."""
    if window_y < 1:
        return BLACK
    if window_y < 2:
        return CAPTION_HIGHLIGHT
    if window_y < 19:
        t = (window_y - 2) / 16.0
        return mix(CAPTION_TOP, CAPTION_BOTTOM, t ** 0.85)
    if window_y < 20:
        return CAPTION_SEPARATOR
    return FRAME_FACE


def caption_background(width, height, first_window_row):
    c = Canvas(width, height)
    for y in range(height):
        c.rect(0, y, width, y + 1, caption_colour(first_window_row + y))
    return c


def caption_tile():
    # Drawn at window row 2; its last rows fall on the separator and the client edge.
    return caption_background(30, 21, 2)


def caption_icon():
    c = caption_background(22, 19, 1)
    chevron = polyline([(6.0, 7.5), (11.0, 12.5), (16.0, 7.5)], 1.3)
    c.paint(shifted(chevron, 0.0, 1.0), BLACK, opacity=0.5)
    c.paint(chevron, grey(0xF4))
    return c


def close_button(pressed):
    c = caption_background(21, 19, 1)
    box = round_box(2.0, 2.0, 19.0, 17.0, 3.0)
    if pressed:
        c.paint(box, vertical_gradient(grey(0xD4), grey(0xA6), 2.0, 17.0))
        c.paint(outline(box), grey(0x2A))
        cross_colour, dx, dy = grey(0x1E), 0.5, 0.5
    else:
        c.paint(box, vertical_gradient(grey(0x5E), grey(0x38), 2.0, 17.0))
        c.paint(outline(box), grey(0x22))
        cross_colour, dx, dy = grey(0xFA), 0.0, 0.0
    cx, cy, arm = 10.5 + dx, 9.5 + dy, 3.6
    cross = union(segment(cx - arm, cy - arm, cx + arm, cy + arm, 1.15),
                  segment(cx + arm, cy - arm, cx - arm, cy + arm, 1.15))
    if not pressed:
        c.paint(shifted(cross, 0.0, 1.0), BLACK, opacity=0.45)
    c.paint(cross, cross_colour)
    return c


def frame_corner(right):
    """Bottom corner of the frame, 21 x 21. The border is three stripes of two pixels
    (dark, face, dark) running along the outer edges and turning round the corner; outside
    the round it is black (the frame's background), and the square beyond the stripes,
    which the client area covers, is pure green. Built as the left corner, mirrored for
    the right one."""
    size, stripe, radius = 21, 2, 10.0
    border = 3 * stripe
    ccx, ccy = radius, size - radius   # centre of the round corner (left corner)

    def colour_at(x, y):
        if x >= border and y < size - border:
            return GREEN
        if x < ccx and y > ccy:
            depth = radius - math.hypot(x - ccx, y - ccy)
        else:
            depth = min(x, size - y)
        if depth < 0:
            return BLACK
        if depth < stripe:
            return FRAME_DARK
        if depth < 2 * stripe:
            return FRAME_FACE
        return FRAME_DARK

    c = Canvas(size, size)
    c.supersample(colour_at)
    # The green square must stay exact: re-set it after the anti-aliasing.
    c.rect(border, 0, size, size - border, GREEN)
    return c.mirrored() if right else c


# ---------------------------------------------------------------------------------------
# Window buttons kept for the host: maximise and minimise, shaded and flat
# ---------------------------------------------------------------------------------------

SYMBOL = grey(0x10)
FLAT_FACE = grey(0xC0)


def shaded_button():
    c = Canvas(21, 19)
    c.fill(vertical_gradient(grey(0xF2), grey(0xC2), 0.0, 19.0))
    c.rect(0, 0, 21, 1, WHITE)
    c.rect(0, 0, 1, 19, WHITE)
    c.rect(0, 18, 21, 19, grey(0x6A))
    c.rect(20, 0, 21, 19, grey(0x6A))
    c.rect(1, 17, 20, 18, grey(0xA0))
    c.rect(19, 1, 20, 18, grey(0xA0))
    return c


def flat_button():
    c = Canvas(21, 19)
    c.rect(0, 0, 21, 19, FLAT_FACE)
    return c


def maximise_symbol(c):
    # A window outline, 9 x 9 pixels, with a caption bar of two pixels.
    c.rect(6, 5, 15, 7, SYMBOL)
    c.rect(6, 7, 7, 14, SYMBOL)
    c.rect(14, 7, 15, 14, SYMBOL)
    c.rect(6, 13, 15, 14, SYMBOL)
    return c


def minimise_symbol(c):
    c.rect(6, 12, 14, 14, SYMBOL)
    return c


# ---------------------------------------------------------------------------------------
# Message box icons, 40 x 40 on the message box face
# ---------------------------------------------------------------------------------------

MSG_FACE = grey(0x3C)
GLYPH_BLUE = rgb(0x1E5AB4)


def drop_shadow(c, shape):
    c.paint(shifted(shape, 1.0, 1.5), BLACK, opacity=0.55, soft=3.0)


def error_icon():
    c = Canvas(40, 40, MSG_FACE)
    badge = circle(20.0, 20.0, 17.0)
    drop_shadow(c, badge)
    c.paint(badge, vertical_gradient(grey(0xAE), grey(0x5A), 3.0, 37.0))
    # A soft gloss over the upper half.
    gloss = round_box(8.0, 5.0, 32.0, 19.0, 7.0)
    c.paint(gloss, WHITE, opacity=0.16, soft=2.5)
    c.paint(outline(badge, 0.6), grey(0x24))
    arm = 6.8
    cross = union(segment(20 - arm, 20 - arm, 20 + arm, 20 + arm, 2.6),
                  segment(20 + arm, 20 - arm, 20 - arm, 20 + arm, 2.6))
    c.paint(shifted(cross, 0.0, 1.0), BLACK, opacity=0.35, soft=1.5)
    c.paint(cross, WHITE)
    return c


def speech_bubble(c):
    bubble = union(round_box(3.5, 4.0, 36.5, 29.5, 8.0),
                   polygon([(9.0, 25.0), (18.0, 28.0), (6.0, 36.5)]))
    drop_shadow(c, bubble)
    c.paint(bubble, vertical_gradient(grey(0xFC), rgb(0xCBD3DE), 4.0, 36.0))
    c.paint(outline(bubble, 0.5), rgb(0x7C8696), opacity=0.8)


def info_icon():
    c = Canvas(40, 40, MSG_FACE)
    speech_bubble(c)
    glyph = union(circle(20.0, 10.2, 2.4),
                  segment(20.0, 15.5, 20.0, 23.5, 2.0),
                  segment(17.0, 24.6, 23.0, 24.6, 1.0),
                  segment(18.0, 15.0, 20.0, 15.0, 1.0))
    c.paint(glyph, GLYPH_BLUE)
    return c


def question_icon():
    c = Canvas(40, 40, MSG_FACE)
    speech_bubble(c)
    hook = arc(20.0, 12.5, 4.6, 175.0, 400.0, 1.9)
    stem = polyline([(20.0 + 4.6 * math.cos(math.radians(40)),
                      12.5 + 4.6 * math.sin(math.radians(40))),
                     (20.0, 18.6), (20.0, 20.2)], 1.9)
    glyph = union(hook, stem, circle(20.0, 24.8, 2.2))
    c.paint(glyph, GLYPH_BLUE)
    return c


def warning_icon():
    c = Canvas(40, 40, MSG_FACE)
    triangle = polygon([(20.0, 7.0), (34.2, 31.6), (5.8, 31.6)], rounding=2.4)
    drop_shadow(c, triangle)
    c.paint(triangle, vertical_gradient(rgb(0xFFDC55), rgb(0xEE9A1A), 5.0, 34.0))
    c.paint(outline(triangle, 0.6), rgb(0x7A4E00))
    mark = union(polygon([(18.2, 13.0), (21.8, 13.0), (20.9, 24.0), (19.1, 24.0)],
                         rounding=0.6),
                 circle(20.0, 28.0, 1.9))
    c.paint(mark, grey(0x22))
    return c


# ---------------------------------------------------------------------------------------
# Default scroll bar skin: 9 columns x 3 rows of 16 x 16 cells
# ---------------------------------------------------------------------------------------

CELL = 16


def track_colour(x):
    """Across a vertical track: darker edges, a flat groove in between."""
    if x < 1 or x >= CELL - 1:
        return grey(0x30)
    if x < 2 or x >= CELL - 2:
        return grey(0x3C)
    return grey(0x46)


def track_cell():
    c = Canvas(CELL, CELL)
    c.fill(lambda x, y: track_colour(x))
    return c


ARROW_STATES = [
    # face from the left, face to the right, edge, glyph, glyph offset
    (grey(0x6C), grey(0x54), grey(0x26), grey(0xE4), 0.0),  # normal
    (grey(0x88), grey(0x6C), grey(0x2A), WHITE, 0.0),       # hot
    (grey(0x40), grey(0x4E), grey(0x1E), grey(0xC8), 1.0),  # pressed
]


def arrow_cell(state, down):
    left, right, edge, glyph, off = ARROW_STATES[state]
    c = track_cell()
    box = round_box(1.0, 1.0, 15.0, 15.0, 2.5)
    c.paint(box, horizontal_gradient(left, right, 1.0, 15.0))
    c.paint(outline(box), edge)
    if down:
        tri = polygon([(4.3 + off, 6.3 + off), (11.7 + off, 6.3 + off),
                       (8.0 + off, 10.3 + off)], rounding=0.7)
    else:
        tri = polygon([(8.0 + off, 5.7 + off), (11.7 + off, 9.7 + off),
                       (4.3 + off, 9.7 + off)], rounding=0.7)
    c.paint(tri, glyph)
    return c


THUMB_STATES = [
    (grey(0x82), grey(0x5C), grey(0x24)),  # normal
    (grey(0xA0), grey(0x76), grey(0x28)),  # hot
    (grey(0x6E), grey(0x4C), grey(0x1C)),  # pressed (while dragged)
]


def thumb_cell(state):
    # Rounded only within the top and bottom three rows: the bar stretches a thumb by
    # tiling rows 3 to 12, which therefore must all be the same.
    light, dark, edge = THUMB_STATES[state]
    c = track_cell()
    box = round_box(1.5, 0.5, 14.5, 15.5, 2.5)

    def shade(x, y):
        # Lit from the left: brightest a third of the way across.
        t = abs(x - 6.0) / 8.5
        return mix(light, dark, clamp01(t))

    c.paint(box, shade)
    c.paint(outline(box), edge)
    return c


def corner_cell(grip_side):
    """The square where a vertical and a horizontal bar meet; a few grip dots towards the
    window's outer corner (+1: right, -1: left, 0: none)."""
    c = Canvas(CELL, CELL)
    c.rect(0, 0, CELL, CELL, grey(0x3C))
    if grip_side:
        for row in range(3):
            for k in range(row + 1):
                gx = 12.5 - 3.5 * k
                gy = 12.5 - 3.5 * (row - k)
                if grip_side < 0:
                    gx = CELL - gx
                c.paint(circle(gx + 0.6, gy + 0.6, 0.9), BLACK, opacity=0.6)
                c.paint(circle(gx, gy, 0.9), grey(0x8C))
    return c


def scroll_skin():
    skin = Canvas(9 * CELL, 3 * CELL)
    for state in range(3):
        vertical = [arrow_cell(state, False), arrow_cell(state, True), thumb_cell(state),
                    track_cell()]
        for k, cell in enumerate(vertical):
            skin.blit(cell, k * CELL, state * CELL)
            # The horizontal pieces are the vertical ones turned about the diagonal: an up
            # arrow becomes a left arrow, a vertical thumb a horizontal one.
            skin.blit(cell.transposed(), (k + 4) * CELL, state * CELL)
        skin.blit(corner_cell([1, -1, 0][state]), 8 * CELL, state * CELL)
    return skin


# ---------------------------------------------------------------------------------------

BITMAPS = [
    # id, file, bits per pixel, painter
    (7000, "FrameBottomLeft.bmp", 4, lambda: frame_corner(right=False)),
    (7001, "FrameBottomRight.bmp", 4, lambda: frame_corner(right=True)),
    (7002, "CaptionTile.bmp", 24, caption_tile),
    (7003, "CloseNormal.bmp", 8, lambda: close_button(pressed=False)),
    (7004, "ClosePressed.bmp", 8, lambda: close_button(pressed=True)),
    (7005, "Maximize.bmp", 8, lambda: maximise_symbol(shaded_button())),
    (7006, "MaximizeFlat.bmp", 1, lambda: maximise_symbol(flat_button())),
    (7007, "CaptionIcon.bmp", 8, caption_icon),
    (7008, "Minimize.bmp", 8, lambda: minimise_symbol(shaded_button())),
    (7009, "MinimizeFlat.bmp", 4, lambda: minimise_symbol(flat_button())),
    (7010, "MsgError.bmp", 24, error_icon),
    (7011, "MsgInfo.bmp", 24, info_icon),
    (7012, "MsgQuestion.bmp", 24, question_icon),
    (7013, "MsgWarning.bmp", 24, warning_icon),
    (7014, "ScrollSkin.bmp", 8, scroll_skin),
]


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "res")
    os.makedirs(out_dir, exist_ok=True)
    for res_id, name, bpp, painter in BITMAPS:
        canvas = painter()
        write_bmp(os.path.join(out_dir, name), canvas, bpp)
        print("%d %-22s %3d x %-3d %2d bpp" % (res_id, name, canvas.width, canvas.height, bpp))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
