#!/usr/bin/env python3
"""Draws gallery/MenuImages.bmp: the image strip of the owner-drawn menu page's toolbar.

Four 16 x 15 images side by side (open, save, print, zoom) on the toolbar mask colour
(0xC0C0C0), which the menu's image list leaves transparent. 24 bits per pixel.
Run it again after changing a picture: python3 gallery/make_menu_images.py
"""
import os
import struct

W, H, N = 16, 15, 4
MASK = (0xC0, 0xC0, 0xC0)


def blank():
    return [[MASK for _ in range(W)] for _ in range(H)]


def rect(img, x0, y0, x1, y1, colour):
    for y in range(max(y0, 0), min(y1, H)):
        for x in range(max(x0, 0), min(x1, W)):
            img[y][x] = colour


def frame(img, x0, y0, x1, y1, colour):
    rect(img, x0, y0, x1, y0 + 1, colour)
    rect(img, x0, y1 - 1, x1, y1, colour)
    rect(img, x0, y0, x0 + 1, y1, colour)
    rect(img, x1 - 1, y0, x1, y1, colour)


def open_folder():
    img = blank()
    rect(img, 1, 4, 7, 6, (0xD8, 0xA8, 0x30))
    rect(img, 1, 5, 15, 13, (0xF0, 0xC8, 0x50))
    frame(img, 1, 5, 15, 13, (0x80, 0x60, 0x10))
    rect(img, 3, 8, 15, 13, (0xF8, 0xE0, 0x88))
    return img


def save_disk():
    img = blank()
    rect(img, 2, 1, 14, 14, (0x28, 0x40, 0x90))
    rect(img, 4, 1, 12, 6, (0xF0, 0xF0, 0xF0))
    rect(img, 9, 2, 11, 5, (0x28, 0x40, 0x90))
    rect(img, 4, 9, 12, 14, (0x90, 0xA0, 0xC8))
    frame(img, 2, 1, 14, 14, (0x10, 0x18, 0x40))
    return img


def printer():
    img = blank()
    rect(img, 4, 1, 12, 6, (0xFF, 0xFF, 0xFF))
    frame(img, 4, 1, 12, 6, (0x50, 0x50, 0x50))
    rect(img, 1, 6, 15, 12, (0x78, 0x78, 0x78))
    frame(img, 1, 6, 15, 12, (0x30, 0x30, 0x30))
    rect(img, 12, 8, 14, 9, (0x30, 0xC0, 0x30))
    rect(img, 4, 10, 12, 14, (0xFF, 0xFF, 0xFF))
    frame(img, 4, 10, 12, 14, (0x50, 0x50, 0x50))
    return img


def zoom():
    img = blank()
    for y in range(H):
        for x in range(W):
            d = (x - 6) ** 2 + (y - 6) ** 2
            if 16 <= d <= 30:
                img[y][x] = (0x30, 0x30, 0x30)
            elif d < 16:
                img[y][x] = (0xB8, 0xD8, 0xF0)
    for i in range(4):
        rect(img, 10 + i, 10 + i, 12 + i, 12 + i, (0x60, 0x40, 0x20))
    return img


def main():
    images = [open_folder(), save_disk(), printer(), zoom()]
    width = W * N
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(H - 1, -1, -1):  # bottom-up
        row = bytearray()
        for img in images:
            for x in range(W):
                r, g, b = img[y][x]
                row += bytes((b, g, r))
        row += bytes(stride - len(row))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    header = struct.pack("<IiiHHIIiiII", 40, width, H, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    file_header = struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(pixels), 0, 0, 14 + len(header))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "MenuImages.bmp")
    with open(out, "wb") as f:
        f.write(file_header + header + pixels)
    print(out)


if __name__ == "__main__":
    main()
