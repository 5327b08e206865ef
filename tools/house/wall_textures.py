#!/usr/bin/env python3
"""Draws the garage wall's two broken looks as PNG textures (standard library only).

    python3 tools/house/wall_textures.py     writes content/textures/brick_cracked.png, brick_caved.png

Bricks in courses of mortar; the cracked look adds dark cracks running from the middle, the caved
look a black hole where the car has knocked the bricks in.
"""
import math
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "content", "textures"))
SIZE = 128
BRICK, MORTAR, CRACK, HOLE = (150, 70, 48), (120, 112, 100), (30, 20, 16), (8, 6, 6)


def bricks(x, y):
    course = y // 16
    shift = 16 if course % 2 else 0
    if y % 16 < 2 or (x + shift) % 32 < 2:
        return MORTAR
    return BRICK


def cracks(rng, count):
    lines = []
    for _ in range(count):
        a = rng.uniform(0, 2 * math.pi)
        x, y = SIZE / 2, SIZE / 2
        for _ in range(40):
            a += rng.uniform(-0.5, 0.5)
            x += math.cos(a) * 1.8
            y += math.sin(a) * 1.8
            lines.append((int(x), int(y)))
    return set(lines) | {(x + 1, y) for x, y in lines}


def image(crack_count, hole_radius, seed):
    rng = random.Random(seed)
    cracked = cracks(rng, crack_count)
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            r = math.hypot(x - SIZE / 2, y - SIZE / 2)
            if r < hole_radius + rng.uniform(-3, 3):
                px = HOLE
            elif (x, y) in cracked:
                px = CRACK
            else:
                px = bricks(x, y)
            row += bytes(px)
        rows.append(bytes(row))
    return b"".join(rows)


def png(raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    for name, crack_count, hole, seed in (("brick_cracked", 6, 0, 3), ("brick_caved", 12, 34, 5)):
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(png(image(crack_count, hole, seed)))


if __name__ == "__main__":
    main()
