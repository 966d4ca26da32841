"""Where the difficulty curve breaks the pattern a saga keeps: the first
levels after a gate are a rest, so a hard one there is a spike; and a saga
keeps asking something of the player, so several trivial levels in a row are
a lull. The levels before the first gate teach the game and may all be easy.

A curve is a list, in level order, of the levels whose mode is built: dicts
with "level", "shots", "casual" and "expert" (win rates) and "casual_spare"
(the casual player's median of shots left at the goal, None without a win)."""

import calibration

REST_LEVELS = 2     # the levels after a gate that should be a rest
SPIKE_DROP = 0.15   # a spike is won this much less often than its band's median
TRIVIAL_RUN = 3     # this many trivial levels in a row are a lull
TRIVIAL_SPARE = 0.5  # a trivial level leaves at least this share of its shots


def band_of(level, gates):
    """The gate a level's band opens with (0 before the first gate) and the
    gate that ends it (None after the last)."""
    opening = max([g for g in gates if g <= level], default=0)
    closing = min([g for g in gates if g > level], default=None)
    return opening, closing


def spikes_after_gates(curve, gates):
    """[(level, gate, casual win rate, its band's median)] for each of the
    first levels after a gate won much less often than its band."""
    found = []
    for gate in gates:
        _, closing = band_of(gate, gates)
        band = [f for f in curve if f["level"] > gate and (closing is None or f["level"] < closing)]
        if not band:
            continue
        median = calibration.percentile([f["casual"] for f in band], 50)
        for f in band[:REST_LEVELS]:
            if f["casual"] <= median - SPIKE_DROP:
                found.append((f["level"], gate, f["casual"], median))
    return found


def is_trivial(f):
    spare = f["casual_spare"]
    return f["casual"] >= 1.0 and f["expert"] >= 1.0 and spare is not None and \
        spare >= TRIVIAL_SPARE * f["shots"]


def trivial_runs(curve, gates):
    """Lists of levels, each a run of at least TRIVIAL_RUN trivial levels in
    a row from the first gate on."""
    first_gate = min(gates) if gates else 0
    runs, current = [], []
    for f in curve:
        if f["level"] >= first_gate and is_trivial(f):
            current.append(f["level"])
            continue
        if len(current) >= TRIVIAL_RUN:
            runs.append(current)
        current = []
    if len(current) >= TRIVIAL_RUN:
        runs.append(current)
    return runs
