"""The calibration rule: shot counts and star scores from the figures of
play-tested runs of both built-in players, and writing the calibration file
that make_levels.py reads (its read_calibration reads it back). RULE says it
in words; the level report prints it."""

import math

RULE = """\
Both built-in players play each level on the calibration seeds: the casual player (a person's eye and
hand) and the expert. Each level first gets the most shots it may have; every winning run shows how
many shots it needed, so the fewest shots at which enough runs would have been won can be read off.
Enough is the level's target: for the casual player 90 % less 40 points per unit of the difficulty
the design intends for the level (0..1 in tools/levels/design.py), never below the floor of 50 % on
levels 1-20 and a third later; for the expert 90 %. The level is then played at that count and, while
either player falls short of its target, gets one step more (5 % of the shots, at least 1) and is
played again, a round at a time. Shots stay within half the design's own estimate (at least 5) and
60; a level that misses a floor even so is listed for redesign. Stars come from the winning runs at
the final shot count: star 1 is the 5th percentile of the casual player's scores (what nearly every
casual win reaches), star 2 their median and star 3 the median of the expert's, each rounded down to
100 and then pushed apart to at least 100 above the one before. A level the casual player wins fewer
than 3 times keeps its star scores."""

PROFILES = ("casual", "expert")
EARLY_LAST = 20
CASUAL_FLOOR_EARLY, CASUAL_FLOOR_LATE = 0.50, 1.0 / 3.0
EXPERT_FLOOR = 0.90
CASUAL_EASIEST, CASUAL_PER_DIFFICULTY = 0.90, 0.40
STEP_SHARE = 0.05
SHOTS_FLOOR, SHOTS_CEILING = 5, 60
DESIGN_LOW = 0.5
STAR_UNIT = 100
STAR_WINS = 3  # fewer casual wins say too little about its scores

HEADER = ("# Shots and star scores from play-testing with the built-in players, written by\n"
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


def floors(level):
    """The least share of runs each player must win: {profile: share}."""
    casual = CASUAL_FLOOR_EARLY if level <= EARLY_LAST else CASUAL_FLOOR_LATE
    return {"casual": casual, "expert": EXPERT_FLOOR}


def targets(level, difficulty):
    """The share of runs each player should win, from the design's intended
    difficulty (0..1): {profile: share}."""
    casual = max(floors(level)["casual"], CASUAL_EASIEST - CASUAL_PER_DIFFICULTY * difficulty)
    return {"casual": casual, "expert": EXPERT_FLOOR}


def shot_bounds(design_shots):
    low = max(SHOTS_FLOOR, int(math.ceil(design_shots * DESIGN_LOW)))
    return min(low, SHOTS_CEILING), SHOTS_CEILING


def fewest_shots(used, runs, share):
    """The fewest shots with which `share` of `runs` runs would have been
    won, given the shots each winning run needed (`used`); None when too
    few runs were won at all."""
    needed = int(math.ceil(share * runs - 1e-9))
    if needed <= 0:
        return 0
    if len(used) < needed:
        return None
    return sorted(used)[needed - 1]


def first_shots(used, runs, wanted, bounds):
    """The shot count read off the runs played with the most shots:
    `used` and `runs` per profile as for fewest_shots, `wanted` the targets."""
    low, high = bounds
    counts = [fewest_shots(used[p], runs[p], wanted[p]) for p in wanted]
    if any(c is None for c in counts):
        return high
    return min(high, max([low] + counts))


def next_shots(shots, rates, wanted, bounds):
    """The shot count for the next round, from the win rates at `shots`."""
    if all(rates[p] >= wanted[p] for p in wanted):
        return shots
    step = max(1, int(math.ceil(shots * STEP_SHARE)))
    return min(bounds[1], shots + step)


def misses_a_floor(level, rates):
    return any(rates[p] < share for p, share in floors(level).items())


def _round_down(value):
    return int(value // STAR_UNIT) * STAR_UNIT


def star_scores(casual_wins, expert_wins, current):
    """The three star scores from the winning scores of both players, or
    `current` when the casual player has too few."""
    if len(casual_wins) < STAR_WINS:
        return tuple(current)
    star1 = max(STAR_UNIT, _round_down(percentile(casual_wins, 5)))
    star2 = max(star1 + STAR_UNIT, _round_down(percentile(casual_wins, 50)))
    star3 = max(star2 + STAR_UNIT, _round_down(percentile(expert_wins or casual_wins, 50)))
    return star1, star2, star3


def write(path, table):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(HEADER)
        for n in sorted(table):
            f.write("%d,%d,%d,%d,%d\n" % (n, *table[n]))
