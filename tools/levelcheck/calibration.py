"""The calibration rule: new shot counts and star scores from the figures of
play-tested runs, and writing the calibration file that make_levels.py reads
(its read_calibration reads it back). RULE says it in words; the level report
prints it."""

import math

RULE = """\
Shots move in steps, a round at a time, so that each change is measured before the next: a level won
in fewer than half of its runs gets one step more shots (a margin over the 40 % every level must
reach, since ten seeds are a small sample); a level won in every run with a median of at least half of
its shots (and at least 3) left when the goal was reached gets one step fewer. A step is
15 % of the shots, at least 1; shots stay within 0.75 and 1.5 times the design's own estimate (the
built-in player aims better than most people, so easy levels are cut only a little) and within 5..60.
Stars come from the scores of the winning runs at the final shot count: star 1 is their 10th
percentile (what most winning runs reach), star 2 their median and star 3 their 90th percentile (what
the best tenth reach), each rounded down to 100 and then pushed apart to at least 100 above the one
before. A level without a winning run keeps its star scores."""

LOW_WIN_RATE = 0.50
EASY_SPARE_SHARE = 0.50
EASY_SPARE_MIN = 3
STEP_SHARE = 0.15
SHOTS_FLOOR, SHOTS_CEILING = 5, 60
DESIGN_LOW, DESIGN_HIGH = 0.75, 1.5
STAR_UNIT = 100

HEADER = ("# Shots and star scores from play-testing with the built-in player, written by\n"
          "# tools/levelcheck/levelcheck.py --calibrate; make_levels.py puts them into the levels.\n"
          "level,shots,star1,star2,star3\n")


def percentile(values, p):
    """Linear interpolation between the closest ranks; None for no values."""
    if not values:
        return None
    ordered = sorted(values)
    at = (len(ordered) - 1) * p / 100.0
    low = int(math.floor(at))
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (at - low)


def _round_down(value):
    return int(value // STAR_UNIT) * STAR_UNIT


def star_scores(win_scores, current):
    """The three star scores for these winning scores, or `current` when
    there are none."""
    if not win_scores:
        return tuple(current)
    star1 = max(STAR_UNIT, _round_down(percentile(win_scores, 10)))
    star2 = max(star1 + STAR_UNIT, _round_down(percentile(win_scores, 50)))
    star3 = max(star2 + STAR_UNIT, _round_down(percentile(win_scores, 90)))
    return star1, star2, star3


def shot_bounds(design_shots):
    low = max(SHOTS_FLOOR, int(math.ceil(design_shots * DESIGN_LOW)))
    high = min(SHOTS_CEILING, int(math.floor(design_shots * DESIGN_HIGH)))
    return low, max(low, high)


def adjusted_shots(shots, design_shots, win_rate, spare_median):
    """The shot count for the next round. `spare_median` is the median of
    the shots left at the goal over the winning runs (None without one)."""
    step = max(1, int(math.ceil(shots * STEP_SHARE)))
    wanted = shots
    if win_rate < LOW_WIN_RATE:
        wanted = shots + step
    elif win_rate >= 1.0 and spare_median is not None and \
            spare_median >= max(EASY_SPARE_MIN, EASY_SPARE_SHARE * shots):
        wanted = shots - step
    low, high = shot_bounds(design_shots)
    return min(high, max(low, wanted))


def write(path, table):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(HEADER)
        for n in sorted(table):
            f.write("%d,%d,%d,%d,%d\n" % (n, *table[n]))
