"""The board grid as the game sees it, for the level tool.

Cells are (column, row), row 0 at the top. Every level the tool writes has an
even row offset, so the game's stagger flag is 1: odd rows are the shifted
ones (half a cell to the right) and hold 10 cells; even rows hold 11.
Screen measures are those of the 720 x 1280 design screen.
"""

import math

W, H = 720.0, 1280.0
CELL = W / 11.0
ROW_SPACING = CELL - 7.0
RADIUS = CELL / 2.0
BOARD_TOP = 0.90625 * H - 0.75 * CELL

# Wheel levels put the hub at this file cell: the board node then sits at the
# screen's centre line, with room above and below for a wheel of radius 4.
HUB_FILE_CELL = (5, 6)


def shifted(row):
    return row % 2 == 1


def row_width(row):
    return 10 if shifted(row) else 11


def inside_board(cell):
    col, row = cell
    return row >= 0 and 0 <= col < row_width(row)


def neighbours(cell):
    """The six neighbours in the game's ring order, unclipped."""
    x, y = cell
    if shifted(y):
        return [(x + 1, y - 1), (x, y - 1), (x - 1, y), (x, y + 1), (x + 1, y + 1), (x + 1, y)]
    return [(x, y - 1), (x - 1, y - 1), (x - 1, y), (x - 1, y + 1), (x, y + 1), (x + 1, y)]


def board_neighbours(cell):
    return [n for n in neighbours(cell) if inside_board(n)]


def to_cube(cell):
    col, row = cell
    q = col - (row - (row & 1)) // 2
    return q, row, -q - row


def hex_distance(a, b):
    qa, ra, sa = to_cube(a)
    qb, rb, sb = to_cube(b)
    return max(abs(qa - qb), abs(ra - rb), abs(sa - sb))


def centre(cell):
    """Cell centre in board pixels relative to cell (0, 0)'s row line (y up)."""
    col, row = cell
    x = CELL * col + (CELL / 2 if shifted(row) else 0.0)
    return x, -ROW_SPACING * row


def wheel_screen(cell, col_offset, row_offset):
    """Screen centre of a wheel cell (after the offsets) at rotation 0."""
    node_x = CELL / 2 + col_offset * CELL
    node_y = BOARD_TOP - (row_offset - 2) * CELL
    col, row = cell
    x = CELL * col + (CELL / 2 if shifted(row) else 0.0)
    y = CELL - 10 - ROW_SPACING * (row + 1)
    return node_x + x, node_y + y


def inside_wheel_area(cell, col_offset, row_offset):
    """The wall check's play area at rotation 0."""
    x, y = wheel_screen(cell, col_offset, row_offset)
    return x - RADIUS > 0 and x + RADIUS < W and y + RADIUS < 0.90625 * H and y - RADIUS > 0.375 * H


def wheel_safe_radius(col_offset, row_offset):
    """Largest hub distance (pixels) a bubble centre may have so that no
    turn of the wheel carries it into the walls."""
    hx, hy = wheel_screen((0, 0), col_offset, row_offset)
    room = min(hx, W - hx, 0.90625 * H - hy, hy - 0.375 * H)
    return room - RADIUS


def hub_distance(cell):
    x, y = centre(cell)
    return math.hypot(x, y)


def flower(centre_cell):
    """A block of seven: the cell and its ring."""
    return [centre_cell] + neighbours(centre_cell)


def triangle(top_cell):
    """A block of three: the cell and the two below it that touch each other."""
    below = neighbours(top_cell)[3:5]
    return [top_cell] + below


def connected_to(cells, anchors_touch):
    """The cells reachable from those for which anchors_touch(cell) holds."""
    cells = set(cells)
    seen = {c for c in cells if anchors_touch(c)}
    frontier = list(seen)
    while frontier:
        nxt = []
        for c in frontier:
            for n in neighbours(c):
                if n in cells and n not in seen:
                    seen.add(n)
                    nxt.append(n)
        frontier = nxt
    return seen


def components(cells):
    """Connected blocks of the given cells, each sorted."""
    left = set(cells)
    blocks = []
    while left:
        start = min(left)
        block = connected_to(left, lambda c, s=start: c == s)
        left -= block
        blocks.append(sorted(block))
    return blocks
