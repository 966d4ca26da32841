#!/usr/bin/env python3
"""Writes the 200 level files, the level headers, the level map table and the
level summary from the design in design.py, and checks them.

    python3 tools/levels/make_levels.py           write everything
    python3 tools/levels/make_levels.py --check   verify the committed files
                                                  equal what the design gives
    python3 tools/levels/make_levels.py --show 7  draw level 7 as text

Everything is drawn from one seeded generator per level (splitmix64, not
Python's random), so the output is the same on every machine.
"""

import argparse
import math
import os
import sys

import design
import grid
import shapes

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "pycommon"))
import generated_files  # noqa: E402

LEVEL_COUNT = 200

MODES = {"C": 0, "S": 1, "W": 2, "H": 3}
MODE_WORDS = {0: "classic", 1: "save", 2: "wheel", 3: "hit"}

# Kind codes of the level file.
BOSS, HUB, ANIMAL = 50, 51, 53
KINDS = {
    "bomb": 58, "light": 52, "add": 61, "black": 55, "cloud": 56, "hole": 54, "lava": 5,
    "zombie": 62, "disco": 64, "gear": 63, "eye": 57, "bat": 60,
}
KIND_NAMES = {v: k for k, v in KINDS.items()}
# How the summary names the kinds.
KIND_TITLES = {
    "bomb": "bomb", "light": "lightning", "add": "add-three", "black": "black", "cloud": "cloud",
    "hole": "black hole", "lava": "lava", "zombie": "zombie", "disco": "colour-changing", "gear": "gear",
    "eye": "three-eyed monster", "bat": "bat carrier", "animal": "animals", "boss": "bosses",
}
COLOUR_LETTERS = {"b": 0, "g": 1, "r": 2, "y": 3, "v": 4}
BIG_KINDS = {BOSS, HUB, ANIMAL, KINDS["gear"]}
# Codes the loader turns into a random colour with an overlay.
COLOUR_CODES = {KINDS["cloud"], KINDS["disco"], KINDS["bat"]}

GATE_LEVELS = (13, 39, 61, 79, 100, 113, 134, 152, 172, 186)

# Kinds whose effect removes bubbles (negative) or adds work (positive),
# in bubbles, for the shot estimate.
KIND_WORK = {
    "bomb": -3, "light": -4, "add": 0, "black": 1.5, "cloud": 0.5, "hole": 4, "lava": 1,
    "zombie": 2, "disco": 1, "gear": 5, "eye": 8, "bat": 1.5,
}
MIN_SHOTS, MAX_SHOTS = 10, 45
# Shots and star scores measured by play-testing (tools/levelcheck); they
# replace the estimates of the levels they list.
CALIBRATION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "calibration.csv")
CLEAR_RATE = {3: 4.6, 4: 4.0, 5: 3.4}  # bubbles a shot removes, pops and drops together


class Rng:
    """splitmix64: small, fast and the same everywhere."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def random(self):
        return self.next() / 2.0 ** 64

    def choice(self, items):
        return items[self.below(len(items))]

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]


class DesignError(Exception):
    pass


# ---------------------------------------------------------------- design

class LevelPlan:
    def __init__(self, n, mode, shape, size, colours, diff, rest):
        self.n, self.mode, self.shape, self.size = n, mode, shape, size
        self.colours, self.diff = colours, diff
        self.kinds, self.animals, self.bosses, self.fixed = {}, [], 0, {}
        self.cage_bombs = 0
        for token in rest:
            if token == "-":
                continue
            if token.startswith("cagebomb"):
                self.cage_bombs = int(token[8:])
                continue
            if "=" in token:
                key, value = token.split("=")
                self.fixed[key] = int(value)
            elif token.startswith("boss"):
                self.bosses = int(token[4:])
            elif token in ("a1", "a3", "a7"):
                self.animals.append(int(token[1:]))
            else:
                name = token.rstrip("0123456789")
                if name not in KINDS or name == token:
                    raise DesignError("level %d: unknown item %r" % (n, token))
                self.kinds[name] = int(token[len(name):])

    @property
    def mode_number(self):
        return MODES[self.mode]


def parse_design():
    plans = []
    for line in design.LEVELS.splitlines():
        line = line.split("#")[0].strip()
        if not line:
            continue
        f = line.split()
        plans.append(LevelPlan(int(f[0]), f[1], f[2], int(f[3]), int(f[4]), float(f[5]), f[6:]))
    if [s.n for s in plans] != list(range(1, LEVEL_COUNT + 1)):
        raise DesignError("the design must list levels 1..%d in order" % LEVEL_COUNT)
    return plans


# ---------------------------------------------------------------- board

def art_cells(name):
    cells, colours = set(), {}
    for row, text in enumerate(design.ART[name]):
        for col in range(grid.row_width(row)):
            pos = 2 * col + (1 if grid.shifted(row) else 0)
            ch = text[pos] if pos < len(text) else "."
            if ch == ".":
                continue
            cells.add((col, row))
            if ch in COLOUR_LETTERS:
                colours[(col, row)] = COLOUR_LETTERS[ch]
            elif ch != "o":
                raise DesignError("art %s: unknown mark %r" % (name, ch))
    return cells, colours


def hang(cells, anchored, allowed):
    """Adds the fewest cells that tie every loose part of the shape to an
    anchor, so nothing falls when play starts."""
    cells = set(cells)
    while True:
        held = grid.connected_to(cells, anchored)
        loose = cells - held
        if not loose:
            return cells
        part = grid.connected_to(loose, lambda c, s=min(loose): c == s)
        came = {c: None for c in part}
        frontier = sorted(part)
        end = None
        while frontier and end is None:
            nxt = []
            for c in frontier:
                for n in grid.neighbours(c):
                    if n in came or not allowed(n):
                        continue
                    came[n] = c
                    if n in held or (n not in cells and anchored(n)):
                        end = n
                        break
                    if n not in cells:
                        nxt.append(n)
                if end is not None:
                    break
            frontier = nxt
        if end is None:
            raise DesignError("a part of the shape cannot be tied to an anchor")
        c = end if end not in held else came[end]
        while c is not None and c not in part:
            cells.add(c)
            c = came[c]


def block_cells(size, cell):
    if size == 1:
        return [cell]
    if size == 3:
        return grid.triangle(cell)
    return grid.flower(cell)


def block_options(size, cells, taken, min_row):
    options = []
    for cell in sorted(cells):
        block = block_cells(size, cell)
        if any(c not in cells or c in taken or c[1] < min_row for c in block):
            continue
        if any(n in taken for c in block for n in grid.neighbours(c)):
            continue
        options.append((max(c[1] for c in block), block))
    options.sort(key=lambda o: -o[0])
    return options


def place_blocks(sizes, cells, rng, min_row, name):
    """Puts blocks of 1, 3 or 7 cells into the shape, deep ones preferred,
    never touching another block. Tries again with wider choices when an
    early pick leaves no room for a later block."""
    for attempt in range(40):
        blocks, taken = [], set()
        for size in sorted(sizes, reverse=True):
            options = block_options(size, cells, taken, min_row)
            if not options:
                break
            share = 3 if attempt < 10 else 1
            pick = options[rng.below(max(1, (len(options) + share - 1) // share))][1]
            blocks.append(sorted(pick))
            taken.update(pick)
        else:
            return blocks
    raise DesignError("no room for %d %s blocks of %s cells" % (len(sizes), name, sizes))


def special_options(kind, free, cells, big, placed, lowest, strict):
    """Cells that suit the kind; `strict` adds the wishes that a small board
    may not be able to grant (a full ring for a gear, a low row for a
    monster)."""
    options = []
    for c in sorted(free):
        ring = grid.neighbours(c)
        around = [n for n in ring if n in cells]
        if kind == "gear" and (any(n in big for n in ring) or c[1] < 1):
            continue
        if strict and kind in ("gear", "hole") and (len(around) < (6 if kind == "gear" else 5) or c[1] < 2):
            continue
        if strict and kind in ("eye", "bat") and c[1] < lowest - 6:
            continue
        if kind == "light" and any(p[1] == c[1] for p, k in placed.items() if k == "light"):
            continue
        near = [placed[n] for n in ring if n in placed]
        if kind == "zombie":
            if any(k != "zombie" for k in near):
                continue
        elif near:
            continue
        options.append(c)
    return options


def place_specials(plan, cells, free, big, rng, lowest):
    placed = {}
    for kind in sorted(plan.kinds, key=lambda k: -KINDS[k]):
        for _ in range(plan.kinds[kind]):
            options = (special_options(kind, free, cells, big, placed, lowest, True) or
                       special_options(kind, free, cells, big, placed, lowest, False))
            if kind == "zombie":
                # Viruses come in a clump, so that a few more make them burst.
                clump = [c for c in options if any(placed.get(n) == "zombie" for n in grid.neighbours(c))]
                options = clump or options
            if not options:
                raise DesignError("level %d: no room for %s" % (plan.n, kind))
            cell = options[rng.below(len(options))]
            placed[cell] = kind
            free.discard(cell)
            if kind == "gear":
                big.add(cell)
    return placed


def cage_halos(blocks, cells, count, rng):
    """Each cage sits in a ring of one colour and of nothing else: one match
    there cuts its animal loose, as a player reads the board."""
    halos = {}
    in_block = {c for b in blocks for c in b}
    for block in blocks:
        ring = sorted({n for c in block for n in grid.neighbours(c) if n in cells and n not in in_block})
        # Cages close together share a ring, and then its colour.
        shared = [halos[n] for n in ring if n in halos]
        colour = shared[0] if shared else rng.below(count)
        for n in ring:
            halos[n] = colour
    return halos


def cage_bombs(blocks, cells, count, rng):
    """A bomb under each of the `count` biggest cages, on the lowest cell of
    its ring: its blast frees the animal whatever the colours around it."""
    bombs = set()
    in_block = {c for b in blocks for c in b}
    for block in sorted(blocks, key=len, reverse=True)[:count]:
        ring = sorted({n for c in block for n in grid.neighbours(c) if n in cells and n not in in_block})
        if any(n in bombs for n in ring):
            continue
        lowest = max(r for _, r in ring)
        options = [c for c in ring if c[1] == lowest]
        bombs.add(options[rng.below(len(options))])
    return bombs


def assign_colours(cells, count, fixed, rng):
    """Colour patches: every cell takes the colour of its nearest patch seed."""
    open_cells = sorted(c for c in cells if c not in fixed)
    for _ in range(100):
        colours = dict(fixed)
        if open_cells:
            seeds = [open_cells[rng.below(len(open_cells))] for _ in range(max(2 * count, len(cells) // 7))]
            order = list(range(count))
            rng.shuffle(order)
            for c in open_cells:
                best = min(range(len(seeds)), key=lambda i: (grid.hex_distance(c, seeds[i]), i))
                colours[c] = order[best % count]
        tally = [list(colours.values()).count(k) for k in range(count)]
        if len(cells) < 3 * count or min(tally) >= 3:
            return colours
    raise DesignError("cannot spread %d colours over %d cells" % (count, len(cells)))


# ---------------------------------------------------------------- levels

class Level:
    def __init__(self, plan):
        self.plan = plan
        self.n = plan.n
        self.mode = plan.mode_number
        self.colours = plan.colours
        self.col_offset = self.row_offset = 0
        self.balls = []  # (kind, col, row) in file cells
        self.calibrated = False

    @property
    def file_shots(self):
        # Above level 26 the game takes 5 from a file count above 13.
        return self.shots + 5 if self.n > 26 and self.shots > 13 else self.shots

    def record_cell(self, col, row):
        if self.col_offset > 0:
            return col - self.col_offset, row - self.row_offset
        return col, row


def board_level(plan, rng):
    level = Level(plan)
    fixed = {}
    if plan.shape.startswith("art:"):
        cells, fixed = art_cells(plan.shape[4:])
    elif plan.shape in shapes.BOARD_SHAPES:
        cells = shapes.BOARD_SHAPES[plan.shape](plan.size, rng)
    else:
        raise DesignError("level %d: unknown board shape %s" % (plan.n, plan.shape))
    if plan.mode == "C":
        cells |= {(c, 0) for c in range(11)}
    cells = hang(cells, lambda c: c[1] == 0, grid.inside_board)
    lowest = max(r for _, r in cells)

    blocks = []
    if plan.mode == "S":
        blocks = place_blocks(plan.animals, cells, rng, 2, "animal")
    elif plan.mode == "H":
        blocks = place_blocks([7] * plan.bosses, cells, rng, 2, "boss")
    block_kind = ANIMAL if plan.mode == "S" else BOSS
    in_block = {c for b in blocks for c in b}
    guide = design.GUIDE_CELLS.get(plan.n)
    free = {c for c in cells if c not in in_block and c[1] >= 1 and c != guide and c not in fixed}
    placed = None
    if plan.mode == "S" and plan.cage_bombs:
        # The colours are shuffled at every start, so no ring of one colour
        # is kept here: the bombs are the way in.
        bombs = cage_bombs(blocks, cells, plan.cage_bombs, rng)
        free -= bombs | {n for b in bombs for n in grid.neighbours(b)}
        placed = place_specials(plan, cells, free, set(in_block) | bombs, rng, lowest)
        placed.update({c: "bomb" for c in bombs})
    elif plan.mode == "S":
        halos = cage_halos(blocks, cells, plan.colours, rng)
        fixed = {**fixed, **halos}
        try:
            placed = place_specials(plan, cells, free - set(halos), set(in_block), rng, lowest)
        except DesignError:
            pass  # a crowded board lets its specials into the halos
    if placed is None:
        placed = place_specials(plan, cells, free, set(in_block), rng, lowest)
    colour_cells = {c for c in cells if c not in in_block and c not in placed}
    colours = assign_colours(colour_cells, plan.colours, fixed, rng)

    for c in cells:
        if c in in_block:
            kind = block_kind
        elif c in placed:
            kind = KINDS[placed[c]]
        else:
            kind = colours[c]
        level.balls.append((kind, c[0], c[1]))
    return level


def wheel_level(plan, rng):
    level = Level(plan)
    level.col_offset, level.row_offset = grid.HUB_FILE_CELL
    if plan.shape not in shapes.WHEEL_SHAPES:
        raise DesignError("level %d: unknown wheel shape %s" % (plan.n, plan.shape))
    limit = grid.wheel_safe_radius(level.col_offset, level.row_offset)
    cells = {c for c in shapes.WHEEL_SHAPES[plan.shape](plan.size, rng) if grid.hub_distance(c) <= limit}
    near_hub = set(grid.neighbours((0, 0)))
    cells = hang(cells, lambda c: c in near_hub, lambda c: c != (0, 0) and grid.hub_distance(c) <= limit)
    big = {(0, 0)}
    free = set(cells) - near_hub if len(cells) > 12 else set(cells)
    placed = place_specials(plan, cells | big, free, big, rng, max(r for _, r in cells))
    colours = assign_colours({c for c in cells if c not in placed}, plan.colours, {}, rng)
    level.balls.append((HUB, level.col_offset, level.row_offset))
    for c in cells:
        kind = KINDS[placed[c]] if c in placed else colours[c]
        level.balls.append((kind, c[0] + level.col_offset, c[1] + level.row_offset))
    return level


def estimate(level):
    """Shots and star scores: a first estimate from what the board holds."""
    plan = level.plan
    movable = [b for b in level.balls if b[0] not in (HUB, BOSS)]
    count = len(movable)
    work = count * {0: 0.6 + 0.4 * level.goal / 11, 1: 0.75, 2: 1.0, 3: 0.7}[level.mode]
    if level.mode == 3:
        work += 2.5 * CLEAR_RATE[level.colours] * plan.bosses
    work += sum(KIND_WORK[k] * n for k, n in plan.kinds.items())
    needed = max(4.0, work / CLEAR_RATE[level.colours])
    slack = 1.7 - 0.75 * plan.diff
    # An add-three bubble brings its own three shots.
    shots = int(math.ceil(needed * slack)) - 3 * plan.kinds.get("add", 0)
    level.shots = plan.fixed.get("shots", min(MAX_SHOTS, max(MIN_SHOTS, shots)))
    spare = max(0.0, level.shots - needed)
    drop_share = 0.3 if level.mode == 2 else 0.55
    expected = count * ((1 - drop_share) * 25 + drop_share * 350) + spare * 350
    level.stars = [int(round(expected * f / 100.0)) * 100 for f in (0.35, 0.6, 0.85)]
    level.stars[0] = max(level.stars[0], 500)
    for i in (1, 2):
        level.stars[i] = max(level.stars[i], level.stars[i - 1] + 500)


def read_calibration(path=CALIBRATION):
    """Level number -> (shots, star1, star2, star3); no file is no calibration."""
    table = {}
    try:
        with open(path, encoding="utf-8") as f:
            lines = [ln.split("#")[0].strip() for ln in f]
    except OSError:
        return table
    for ln in lines:
        if not ln or ln.startswith("level"):
            continue
        try:
            n, shots, s1, s2, s3 = (int(v) for v in ln.split(","))
        except ValueError:
            raise DesignError("calibration: bad line %r" % ln)
        if not (shots >= 3 and 0 < s1 < s2 < s3):
            raise DesignError("calibration: level %d needs shots >= 3 and rising stars" % n)
        table[n] = (shots, s1, s2, s3)
    return table


def build_level(plan, calibration=None):
    rng = Rng(plan.fixed.get("seed", 0x5EED0000 + plan.n * 7919))
    level = wheel_level(plan, rng) if plan.mode == "W" else board_level(plan, rng)
    level.balls.sort(key=lambda b: (b[2], b[1]))
    if plan.mode == "C":
        level.goal = plan.fixed.get("goal", min(11, 6 + int(round(6 * plan.diff))))
    elif plan.mode == "S":
        level.goal = len(plan.animals)
    elif plan.mode == "H":
        level.goal = plan.bosses
    else:
        level.goal = 1
    estimate(level)
    if calibration and plan.n in calibration:
        level.shots, *level.stars = calibration[plan.n]
        level.calibrated = True
    return level


# ---------------------------------------------------------------- checks

def check_level(level):
    """The structural rules every level file keeps. Returns the faults."""
    faults = []
    n = level.n
    cells = {}
    for kind, col, row in level.balls:
        cell = level.record_cell(col, row)
        if cell in cells:
            faults.append("two balls at %s" % (cell,))
        cells[cell] = kind
        if kind < 5 and not 0 <= kind < level.colours:
            faults.append("colour %d at %s not below %d" % (kind, cell, level.colours))
        if level.mode != 2 and not grid.inside_board(cell):
            faults.append("%s outside the grid" % (cell,))
    if level.shots < 3:
        faults.append("fewer than three shots")
    if not 1 <= level.colours <= 5:
        faults.append("colour count %d" % level.colours)
    if level.row_offset % 2:
        faults.append("odd row offset")
    if level.mode != 2 and (level.col_offset or level.row_offset):
        faults.append("offsets outside the wheel mode")

    anchors = set()
    if level.mode == 0:
        roof = sum(1 for (c, r) in cells if r == 0)
        if not 1 <= level.goal <= 11 or 11 - roof >= level.goal:
            faults.append("classic goal %d does not fit a roof of %d" % (level.goal, roof))
    if level.mode == 2:
        hubs = [c for c, k in cells.items() if k == HUB]
        if hubs != [(0, 0)] or level.col_offset <= 0:
            faults.append("the wheel needs one hub at its offsets, found %s" % hubs)
        limit = grid.wheel_safe_radius(level.col_offset, level.row_offset)
        for c in cells:
            if not grid.inside_wheel_area(c, level.col_offset, level.row_offset):
                faults.append("%s outside the wheel's play area" % (c,))
            elif grid.hub_distance(c) > limit:
                faults.append("%s leaves the play area when the wheel turns" % (c,))
        anchors = {(0, 0)}
    elif HUB in cells.values():
        faults.append("a hub outside the wheel mode")

    block_kind = {1: ANIMAL, 3: BOSS}.get(level.mode)
    for kind in (ANIMAL, BOSS):
        if kind != block_kind and kind in cells.values():
            faults.append("kind %d in mode %d" % (kind, level.mode))
    if block_kind:
        blocks = grid.components([c for c, k in cells.items() if k == block_kind])
        sizes = (1, 3, 7) if block_kind == ANIMAL else (7,)
        for b in blocks:
            if len(b) not in sizes:
                faults.append("a block of %d cells at %s" % (len(b), b[0]))
        if len(blocks) != level.goal:
            faults.append("goal %d for %d blocks" % (level.goal, len(blocks)))
        if block_kind == BOSS:
            anchors = {c for b in blocks for c in b}

    def anchored(c):
        return c in anchors or (level.mode != 2 and c[1] == 0)

    held = grid.connected_to(cells, anchored)
    if len(held) != len(cells):
        faults.append("%d balls hang from nothing" % (len(cells) - len(held)))

    guide = design.GUIDE_CELLS.get(n)
    if guide and guide not in cells:
        faults.append("guide cell %s is empty" % (guide,))
    if n == 1:
        faults += first_guide_faults(cells, guide)
    return ["level %d: %s" % (n, f) for f in faults]


def first_guide_faults(cells, guide):
    """A red shot at the guide cell must land below it and pop a group."""
    if cells.get(guide) != 2:
        return ["the first guide cell is not red"]
    lowest = max(r for _, r in cells)
    landing = [c for c in grid.board_neighbours(guide) if c[1] > guide[1] and c not in cells]
    if not landing or lowest > guide[1]:
        return ["nothing below the first guide cell is open to the shot"]
    group = grid.connected_to({c for c, k in cells.items() if k == 2}, lambda c: c == guide)
    if len(group) < 2:
        return ["the first guide cell has no red neighbour"]
    return []


# ---------------------------------------------------------------- outputs

def level_text(level):
    lines = ["Level %03d - %s %s" % (level.n, MODE_WORDS[level.mode], level.plan.shape.replace("art:", ""))]
    lines.append(",".join(str(v) for v in (level.mode, level.file_shots, level.colours, level.goal, *level.stars,
                                           level.col_offset, level.row_offset)))
    lines.append("kind,column,row,overlay")
    lines += ["%d,%d,%d,0" % b for b in level.balls]
    return "\n".join(lines) + "\n"


def headers_text(levels):
    items = ['    {"id": %d, "levelHeader": {"gameData": "%s"}}' % (lv.n, MODE_WORDS[lv.mode]) for lv in levels]
    return '{"levelHeaders": [\n' + ",\n".join(items) + "\n]}\n"


def manifest_text(levels):
    lines = ["Intended level records (written by tools/levels/make_levels.py)",
             "level,mode,shots,colours,goal,star1,star2,star3,colOffset,rowOffset,balls"]
    for lv in levels:
        goal = 1 if lv.mode == 2 else lv.goal
        lines.append(",".join(str(v) for v in (lv.n, lv.mode, lv.shots, lv.colours, goal, *lv.stars,
                                               lv.col_offset, lv.row_offset, len(lv.balls))))
    return "\n".join(lines) + "\n"


# The level map. The map places the button of index i (level i + 1) with page
# p and y at content height d below; the table stores what gives the wanted d.
MAP_BOTTOM, MAP_TOP = 150, 6830
MAP_X_MIN, MAP_X_MAX = 70, 650


def map_height(i, page, y):
    if page == 9:
        return 10895 - y
    if page == 7:
        return (8956 if i <= 100 else 8941) - y
    if page == 8:
        return (10236 if i <= 100 else 9746) - y
    return page * 1280 - y - 4 - (245 if i > 100 else 0)


def map_cell(i, height):
    """The page and y that put button i at the given content height."""
    for page in range(1, 10):
        y = map_height(i, page, 0) - height
        if 0 <= y < 1280:
            return page, y
    raise DesignError("no page holds height %d" % height)


def map_path():
    """Button centres along a path that winds up the map, evenly spaced."""
    samples = []
    steps = 4000
    for k in range(steps + 1):
        t = k / steps
        y = MAP_BOTTOM + t * (MAP_TOP - MAP_BOTTOM)
        swing = math.sin(t * 2 * math.pi * 12.5 - math.pi / 2)
        x = (MAP_X_MIN + MAP_X_MAX) / 2 + (MAP_X_MAX - MAP_X_MIN) / 2 * swing
        samples.append((x, y))
    length = [0.0]
    for a, b in zip(samples, samples[1:]):
        length.append(length[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    points, j = [], 0
    for n in range(LEVEL_COUNT):
        want = length[-1] * n / (LEVEL_COUNT - 1)
        while j < len(length) - 1 and length[j + 1] < want:
            j += 1
        points.append((int(round(samples[j][0])), int(round(samples[j][1]))))
    return points


def map_text():
    lines = ["Level map buttons: x, y within the page, page (written by tools/levels/make_levels.py)",
             "level,x,y,page,"]
    for i, (x, y) in enumerate(map_path()):
        # The button is drawn at (x + 33.5, d - 29); keep its centre on the path.
        height = y + 29
        page, page_y = map_cell(i, height)
        if map_height(i, page, page_y) != height:
            raise DesignError("map row %d does not invert" % i)
        lines.append("%d,%d,%d,%d," % (i + 1, int(round(x - 33.5)), page_y, page))
    return "\n".join(lines) + "\n"


def kinds_used(level):
    names = set()
    for kind, _, _ in level.balls:
        if kind in KIND_NAMES:
            names.add(KIND_NAMES[kind])
        elif kind == ANIMAL:
            names.add("animal")
        elif kind == BOSS:
            names.add("boss")
    return names


def stars_origin(levels):
    calibrated = [lv.n for lv in levels if lv.calibrated]
    if not calibrated:
        return "Star scores are first estimates from the board's content."
    return ("Star scores are first estimates from the board's content, except on the %d levels listed in "
            "`tools/levels/calibration.csv`, whose shots and star scores come from play-testing with the "
            "built-in player (`tools/levelcheck/levelcheck.py --calibrate`)." % len(calibrated))


def readme_text(levels):
    out = ["# Game content", "",
           "Text content the game loads by name. The levels, their headers, the level map table and this",
           "summary are written by `tools/levels/make_levels.py` from the design in `tools/levels/design.py`;",
           "`python3 tools/levels/make_levels.py --check` verifies that the committed files match it.", "",
           "| File | Content |", "|---|---|",
           "| `LevelData/Level_NNN.csv` | one level: line 2 mode, shots, colours, goal, three star scores, "
           "column and row offset; line 3 a placeholder; then one bubble per line (kind, column, row, overlay) |",
           "| `levelHeaders.json` | the mode of every level, for the map |",
           "| `CSV/LevelMapData.csv` | the map button of every level: x, y within its page, page |", "",
           "Shots are what the player gets; above level 26 a file count above 13 is written 5 higher, since",
           "the game takes 5 off at load. " + stars_origin(levels), "",
           "Gate levels: " + ", ".join(str(g) for g in GATE_LEVELS) + ".", "",
           "## Levels by band", "",
           "| Levels | Classic | Save | Wheel | Hit | Kinds on the boards | Shots | Colours |",
           "|---|---|---|---|---|---|---|---|"]
    for first in range(1, LEVEL_COUNT + 1, 20):
        band = levels[first - 1:first + 19]
        modes = [sum(1 for lv in band if lv.mode == m) for m in range(4)]
        kinds = sorted(KIND_TITLES[k] for k in set().union(*(kinds_used(lv) for lv in band)))
        shots = [lv.shots for lv in band]
        cols = [lv.colours for lv in band]
        out.append("| %d-%d | %d | %d | %d | %d | %s | %d-%d | %d-%d |" % (
            first, first + 19, *modes, ", ".join(kinds) or "-", min(shots), max(shots), min(cols), max(cols)))
    out += ["", "## New on each level", ""]
    seen = set()
    firsts = []
    for lv in levels:
        new = sorted(KIND_TITLES[k] for k in kinds_used(lv) - seen)
        seen |= kinds_used(lv)
        if lv.n in (4, 11, 21):
            new = ["%s mode" % MODE_WORDS[lv.mode]] + new
        if new:
            firsts.append("- %d: %s" % (lv.n, ", ".join(new)))
    out += firsts
    return "\n".join(out) + "\n"


def outputs(levels):
    files = {os.path.join("res", "LevelData", "Level_%03d.csv" % lv.n): level_text(lv) for lv in levels}
    files[os.path.join("res", "levelHeaders.json")] = headers_text(levels)
    files[os.path.join("res", "CSV", "LevelMapData.csv")] = map_text()
    files[os.path.join("res", "README.md")] = readme_text(levels)
    files[os.path.join("tests", "levels", "levels_manifest.csv")] = manifest_text(levels)
    return files


def show(level):
    cells = {level.record_cell(c, r): k for k, c, r in level.balls}
    rows = [r for _, r in cells]
    cols = [c for c, _ in cells]
    marks = {ANIMAL: "A", BOSS: "X", HUB: "H", KINDS["bomb"]: "B", KINDS["light"]: "L", KINDS["add"]: "+",
             KINDS["black"]: "K", KINDS["cloud"]: "C", KINDS["hole"]: "O", KINDS["lava"]: "M",
             KINDS["zombie"]: "Z", KINDS["disco"]: "D", KINDS["gear"]: "G", KINDS["eye"]: "E", KINDS["bat"]: "T"}
    print("level %d  mode %s  shots %d  colours %d  goal %d  stars %s" % (
        level.n, MODE_WORDS[level.mode], level.shots, level.colours, level.goal, level.stars))
    for r in range(min(rows), max(rows) + 1):
        text = " " if grid.shifted(r) else ""
        text += " ".join(marks.get(cells.get((c, r)), "bgryv"[cells[(c, r)]] if cells.get((c, r), 9) < 5 else ".")
                         for c in range(min(cols), max(cols) + 1))
        print(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare the committed files with the design")
    parser.add_argument("--show", type=int, metavar="N", help="draw level N")
    parser.add_argument("--root", default=ROOT, help="the source tree (default: this checkout)")
    args = parser.parse_args()
    try:
        calibration = read_calibration()
        levels = [build_level(plan, calibration) for plan in parse_design()]
    except DesignError as e:
        sys.exit("design: %s" % e)
    if args.show:
        show(levels[args.show - 1])
        return 0
    faults = [f for lv in levels for f in check_level(lv)]
    if faults:
        sys.exit("\n".join(faults))
    files = outputs(levels)
    if args.check:
        stale = generated_files.stale_files(args.root, files)
        extra = sorted(set(os.listdir(os.path.join(args.root, "res", "LevelData"))) -
                       {os.path.basename(n) for n in files if "LevelData" in n})
        stale += [os.path.join("res", "LevelData", e) + " (not in the design)" for e in extra]
        if stale:
            sys.exit("out of date, run tools/levels/make_levels.py:\n  " + "\n  ".join(stale))
        print("%d levels and their tables match the design" % len(levels))
        return 0
    generated_files.write_files(args.root, files)
    print("wrote %d files" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
