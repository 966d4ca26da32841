"""Named board shapes for the level tool.

A board shape takes the number of rows h and a random source and returns the
cells it covers (columns and rows of the board grid, row 0 at the top). A
wheel shape takes a radius r and returns cells relative to the hub (0, 0).
Shapes are drawn as figures in a unit square (u across, v down, both 0..1)
so that each reads as what its name says, whatever its size.
"""

import math

from grid import hex_distance, neighbours, row_width, shifted


def _board(h, inside):
    cells = set()
    for row in range(h):
        v = row / max(h - 1, 1)
        for col in range(row_width(row)):
            u = (col + (0.5 if shifted(row) else 0.0)) / 10.0
            if inside(u, v, col, row):
                cells.add((col, row))
    return cells


def block(h, rng):
    return _board(h, lambda u, v, c, r: True)


def funnel(h, rng):
    return _board(h, lambda u, v, c, r: abs(u - 0.5) <= 0.55 - 0.42 * v)


def pyramid(h, rng):
    return _board(h, lambda u, v, c, r: r == 0 or abs(u - 0.5) <= 0.12 + 0.42 * v)


def diamond(h, rng):
    return _board(h, lambda u, v, c, r: r == 0 or abs(u - 0.5) * 1.9 + abs(v - 0.5) * 2 <= 1.05)


def heart(h, rng):
    def inside(u, v, c, r):
        if r == 0:
            return True
        x = (u - 0.5) * 2.6
        y = (0.55 - v) * 2.5
        return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0
    return _board(h, inside)


def disc(h, rng):
    return _board(h, lambda u, v, c, r: r == 0 or (u - 0.5) ** 2 + (v - 0.55) ** 2 <= 0.2)


def ring(h, rng):
    def inside(u, v, c, r):
        d = (u - 0.5) ** 2 + (v - 0.55) ** 2
        return r == 0 or 0.05 <= d <= 0.21
    return _board(h, inside)


def columns(h, rng):
    return _board(h, lambda u, v, c, r: r <= 1 or (c % 4) in (0, 1) or v > 0.85)


def chandelier(h, rng):
    def inside(u, v, c, r):
        if r <= 1:
            return True
        strand = min(abs(u - p) for p in (0.15, 0.5, 0.85))
        blob = min((u - p) ** 2 + ((v - 0.82) * 0.7) ** 2 for p in (0.15, 0.5, 0.85))
        return strand <= 0.06 or blob <= 0.018
    return _board(h, inside)


def zigzag(h, rng):
    def inside(u, v, c, r):
        line = 0.15 + 0.7 * abs(((u * 2.0) % 1.0) - 0.5) * 2
        return r == 0 or abs(v - line) <= 0.22 or v < line
    return _board(h, inside)


def wave(h, rng):
    return _board(h, lambda u, v, c, r: v <= 0.62 + 0.3 * math.sin(u * 2 * math.pi * 1.5))


def bridge(h, rng):
    def inside(u, v, c, r):
        if v <= 0.35:
            return True
        leg = u <= 0.22 or u >= 0.78
        arch = ((u - 0.5) / 0.3) ** 2 + ((v - 1.0) / 0.62) ** 2 >= 1
        return leg or arch
    return _board(h, inside)


def hourglass(h, rng):
    return _board(h, lambda u, v, c, r: abs(u - 0.5) <= 0.12 + 0.45 * abs(v - 0.5) * 2)


def vee(h, rng):
    def inside(u, v, c, r):
        return r == 0 or abs(abs(u - 0.5) - 0.45 * (1 - v)) <= 0.11
    return _board(h, inside)


def cross(h, rng):
    return _board(h, lambda u, v, c, r: r == 0 or abs(u - 0.5) <= 0.14 or abs(v - 0.55) <= 0.16)


def lattice(h, rng):
    return _board(h, lambda u, v, c, r: r == 0 or (c + 2 * r) % 5 != 2)


def stripes(h, rng):
    return _board(h, lambda u, v, c, r: r <= 1 or c % 3 != 2)


def castle(h, rng):
    def inside(u, v, c, r):
        tooth = int(u * 5.5) % 2 == 0
        return v <= 0.7 or (tooth and v <= 1.0)
    return _board(h, inside)


def tree(h, rng):
    def inside(u, v, c, r):
        trunk = v <= 0.4 and abs(u - 0.5) <= 0.1
        crown = ((u - 0.5) / 0.48) ** 2 + ((v - 0.72) / 0.3) ** 2 <= 1
        return r == 0 or trunk or crown
    return _board(h, inside)


def face(h, rng):
    def inside(u, v, c, r):
        if r == 0:
            return True
        x, y = u - 0.5, v - 0.55
        if x * x + y * y > 0.21:
            return False
        eye = min((x - e) ** 2 + ((y + 0.14) * 1.2) ** 2 for e in (-0.16, 0.16)) <= 0.006
        mouth = 0.035 <= x * x + (y + 0.05) ** 2 <= 0.065 and y > 0.08
        return not (eye or mouth)
    return _board(h, inside)


def stairs(h, rng):
    return _board(h, lambda u, v, c, r: r == 0 or u <= 1.05 - 0.8 * v)


def twins(h, rng):
    def inside(u, v, c, r):
        if v <= 0.2:
            return True
        return min((u - p) ** 2 + (v - 0.58) ** 2 for p in (0.25, 0.75)) <= 0.055
    return _board(h, inside)


def drips(h, rng):
    depth = [0.25 + 0.75 * rng.random() for _ in range(6)]
    return _board(h, lambda u, v, c, r: v <= 0.2 or v <= depth[min(int(u * 6), 5)])


BOARD_SHAPES = {
    f.__name__: f
    for f in (block, funnel, pyramid, diamond, heart, disc, ring, columns, chandelier, zigzag, wave, bridge,
              hourglass, vee, cross, lattice, stripes, castle, tree, face, stairs, twins, drips)
}


# Wheel shapes: cells around the hub (0, 0), the hub itself excluded.

def _around(r, inside):
    cells = set()
    for row in range(-r, r + 1):
        for col in range(-r - 1, r + 2):
            d = hex_distance((0, 0), (col, row))
            if 1 <= d <= r and inside(col, row, d):
                cells.add((col, row))
    return cells


def _angle(col, row):
    x = col + (0.5 if shifted(row) else 0.0)
    return math.atan2(-row * 0.89, x)


def hexagon(r, rng):
    return _around(r, lambda c, w, d: True)


def halo(r, rng):
    return _around(r, lambda c, w, d: d == r or d == 1 or abs(math.sin(3 * _angle(c, w))) < 0.3)


def star(r, rng):
    return _around(r, lambda c, w, d: d <= 1 or abs(math.sin(3 * _angle(c, w))) < 0.45)


def petals(r, rng):
    return _around(r, lambda c, w, d: d <= 1 or math.cos(3 * _angle(c, w)) > 1.6 * d / r - 1.05)


def pinwheel(r, rng):
    def inside(c, w, d):
        a = (_angle(c, w) + 0.3 * d) % (math.pi / 1.5)
        return d <= 1 or a < 0.8
    return _around(r, inside)


def plus(r, rng):
    return _around(r, lambda c, w, d: d <= 1 or abs(math.sin(2 * _angle(c, w))) < 0.42)


def snowflake(r, rng):
    def inside(c, w, d):
        s = abs(math.sin(3 * _angle(c, w)))
        return d <= 1 or s < 0.22 or (d == r - 1 and s < 0.75)
    return _around(r, inside)


def gearwheel(r, rng):
    return _around(r, lambda c, w, d: d < r or math.cos(6 * _angle(c, w)) > 0)


WHEEL_SHAPES = {f.__name__: f for f in (hexagon, halo, star, petals, pinwheel, plus, snowflake, gearwheel)}


def is_wheel_shape(name):
    return name in WHEEL_SHAPES


def wheel_ring(cells):
    """The cells of a wheel shape that touch the hub."""
    return [c for c in neighbours((0, 0)) if c in cells]
