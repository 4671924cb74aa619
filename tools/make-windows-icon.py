#!/usr/bin/env python3
"""Writes the program's Windows icon: for each of 16, 32 and 48 pixels, a 16-colour, a
256-colour and a 32-bit entry with alpha, each with the transparency mask that older displays
use. Pixels come from ImageMagick (`convert`), which also reduces the colours; the icon file
itself is written here, as ImageMagick stores every entry in 32 bits.

    tools/make-windows-icon.py PICTURES_DIR OUTPUT.ico
"""

import struct
import subprocess
import sys


def rgba(png, size, colours=None):
    args = ["convert", png, "-background", "none"]
    if colours:
        args += ["-dither", "None", "-colors", str(colours)]
    args += ["-depth", "8", "rgba:-"]
    data = subprocess.run(args, check=True, capture_output=True).stdout
    assert len(data) == size * size * 4, png
    return [tuple(data[i:i + 4]) for i in range(0, len(data), 4)]


def row_bytes(bits_per_pixel, width):
    return (bits_per_pixel * width + 31) // 32 * 4


def and_mask(pixels, size):
    out = bytearray()
    for y in reversed(range(size)):
        row = bytearray(row_bytes(1, size))
        for x in range(size):
            if pixels[y * size + x][3] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def entry(pixels, size, bits):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, 0, 0, 0, 0, 0)
    if bits == 32:
        body = bytearray()
        for y in reversed(range(size)):
            for x in range(size):
                r, g, b, a = pixels[y * size + x]
                body += bytes((b, g, r, a))
        return header + bytes(body) + and_mask(pixels, size)
    opaque = [(r, g, b) if a >= 128 else (0, 0, 0) for r, g, b, a in pixels]
    palette = sorted(set(opaque))
    limit = 1 << bits
    assert len(palette) <= limit, (size, bits, len(palette))
    palette += [(0, 0, 0)] * (limit - len(palette))
    index = {colour: i for i, colour in enumerate(palette)}
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    body = bytearray()
    for y in reversed(range(size)):
        row = bytearray(row_bytes(bits, size))
        for x in range(size):
            i = index[opaque[y * size + x]]
            if bits == 8:
                row[x] = i
            else:
                row[x // 2] |= i << (4 if x % 2 == 0 else 0)
        body += row
    return header + table + bytes(body) + and_mask(pixels, size)


def main():
    pictures, output = sys.argv[1], sys.argv[2]
    images = []
    for size in (16, 32, 48):
        png = f"{pictures}/icon-{size}.png"
        images.append((size, 4, entry(rgba(png, size, 16), size, 4)))
        images.append((size, 8, entry(rgba(png, size, 256), size, 8)))
        images.append((size, 32, entry(rgba(png, size), size, 32)))
    offset = 6 + 16 * len(images)
    directory = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    for size, bits, data in images:
        colours = 16 if bits == 4 else 0
        directory += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    with open(output, "wb") as f:
        f.write(bytes(directory) + b"".join(data for _, _, data in images))


if __name__ == "__main__":
    main()
