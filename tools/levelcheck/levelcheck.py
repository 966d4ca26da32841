#!/usr/bin/env python3
"""Plays levels with the game's two built-in players, the casual player and
the expert, and reports how they play.

    python3 tools/levelcheck/levelcheck.py --levels 1-200 --seeds 3
    python3 tools/levelcheck/levelcheck.py --levels 1,5,9 --json figures.json
    python3 tools/levelcheck/levelcheck.py --levels 1-20 --seeds 30 --check-seeds 20 --calibrate

Every run is `orbglimmers --headless --autoplay=PROFILE` on one level and one
seed in a fresh data folder with every item introduction already done (so no
level opens with a free item); the players use no shot item unless --items
lets them load one in stock on a last shot. The figures come from seeds 1..--seeds, and the
check on unseen seeds plays the levels whose mode is built again on seeds
1001..1000+--check-seeds, which calibration never sees. A run's problems:
  crash        the program died on a signal, exited non-zero, wrote no dump
               or hung for 10 minutes
  stuck        --max-frames ran out before a result dialog opened
  no progress  a run that was not won ended with the goal progress where it
               started (the shots ran out, or the frames, without the goal
               moving at all)
--calibrate tunes shots and star scores by the rule in calibration.py on
the chosen levels whose mode is built, stores them in
tools/levels/calibration.csv, writes the levels again with make_levels.py
and checks them once more. The report gets the difficulty curve as a picture
beside it (levels-curve.svg).
--boosters a,b,c and --potion P are handed to every run (the start boosters
and the potion a level starts with); --booster-levels plays the levels it
names once more with each start booster and each potion alone, and the
report gets their win rates beside the plain ones.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import calibration
import chart
import pattern

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LEVELS_TOOL = os.path.join(ROOT, "tools", "levels")
sys.path.insert(0, LEVELS_TOOL)
import make_levels  # noqa: E402

CLOCK = 1800000000
WIN, LOSS = "CGameWin", "CGameOver"
GOAL_SHOW = "wanchengmubiao"  # the animation the game plays when the goal is reached
STDERR_TAIL = 400
# A run that hangs inside a frame never reaches --max-frames.
RUN_TIMEOUT = 600
# Today every mode and every kind is built (black bubbles have no rule of
# their own: they match only each other, like any colour).
BUILT_MODES = {0, 1, 2, 3}
BUILT_KINDS = set(range(5)) | set(make_levels.KINDS.values())
PROFILES = calibration.PROFILES
CHECK_FIRST_SEED = 1001
# What every level whose mode is built must reach on the unseen seeds.
CHECK_SHARES = {"casual": 1.0 / 3.0, "expert": 0.80}
CHART_NAME = "levels-curve.svg"
# Each start booster and potion alone: its name and the options that take it along.
START_ITEMS = [("ten balls", ["--boosters", "1,0,0"]), ("lava shots", ["--boosters", "0,1,0"]),
               ("butterfly", ["--boosters", "0,0,1"]), ("red potion", ["--potion", "1"]),
               ("yellow potion", ["--potion", "2"]), ("blue potion", ["--potion", "3"])]


def parse_levels(text):
    levels = set()
    for part in text.split(","):
        first, _, last = part.strip().partition("-")
        levels.update(range(int(first), int(last or first) + 1))
    bad = [n for n in levels if not 1 <= n <= make_levels.LEVEL_COUNT]
    if bad:
        raise argparse.ArgumentTypeError("no level %d" % bad[0])
    return sorted(levels)


def default_program():
    """The program of ./build (where the setup scripts build), else the most
    recently built program of the build folders in the tree."""
    usual = os.path.join(ROOT, "build", "orbglimmers")
    if os.access(usual, os.X_OK):
        return usual
    found = [os.path.join(ROOT, d, "orbglimmers") for d in os.listdir(ROOT) if d.startswith("build")]
    found = [p for p in found if os.access(p, os.X_OK)]
    return max(found, key=os.path.getmtime) if found else None


# ---------------------------------------------------------------- one run

def run_script(path, max_frames):
    """Dumps when the player first may shoot and when the goal is reached;
    the autoplayer plays between and after them."""
    lines = [{"until": "input_enabled", "max_frames": max_frames}, {"dump": path + ".start"},
             {"until": "visible:" + GOAL_SHOW, "max_frames": max_frames}, {"dump": path + ".goal"}]
    return "".join(json.dumps(ln) + "\n" for ln in lines)


def read_dump(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


# Every run starts with the six introductions done, so no level opens with a
# free shot item or start booster; the player uses shot items only when
# allowed (--items), on a last shot that would lose.
INTRODUCED = ["--set", "BOOL_BOOL_WIN_RAIN_BALL=true", "--set", "BOOL_BOOL_WIN_FIRE_BALL=true",
              "--set", "BOOL_BOOL_WIN_MAGIC_BALL=true", "--set", "BOOL_BOOL_ADD_BALL=true",
              "--set", "BOOL_BOOL_LAVAL_BALL=true", "--set", "BOOL_BOOL_SPRITE_BALL=true"]


def play_once(program, res, profile, level, seed, max_frames, start_items=(), items=False):
    scratch = tempfile.mkdtemp(prefix="og-levelcheck-")
    try:
        dump = os.path.join(scratch, "dump.json")
        script = os.path.join(scratch, "script.jsonl")
        with open(script, "w", encoding="utf-8") as f:
            f.write(run_script(dump, max_frames))
        cmd = [program, "--headless", "--data-dir", os.path.join(scratch, "data"), "--res", res,
               "--clock", str(CLOCK), "--start-level", str(level), "--seed", str(seed), "--autoplay=" + profile,
               "--max-frames", str(max_frames), "--script", script, "--dump", dump] + INTRODUCED + list(start_items)
        if items:
            cmd.append("--autoplay-items")
        try:
            done = subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, check=False, timeout=RUN_TIMEOUT)
            code, stderr = done.returncode, done.stderr.decode("utf-8", "replace")
        except subprocess.TimeoutExpired:
            code, stderr = -signal.SIGKILL, "killed after %d s of wall time" % RUN_TIMEOUT
        run = judge_run(level, seed, code, stderr, read_dump(dump + ".start"), read_dump(dump + ".goal"),
                        read_dump(dump), max_frames)
        run["profile"] = profile
        return run
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def judge_run(level, seed, code, stderr, start, goal, end, max_frames):
    run = {"level": level, "seed": seed, "exit": code, "problems": []}
    if code != 0 or end is None:
        run["problems"].append("crash")
        run["crash"] = ("signal %d" % -code if code < 0 else "exit %d" % code) + \
            (": " + stderr[-STDERR_TAIL:].strip() if stderr.strip() else "")
    play = (end or {}).get("play") or {}
    dialogs = (end or {}).get("dialogs") or []
    run["result"] = "won" if WIN in dialogs else "lost" if LOSS in dialogs else "none"
    run["frames"] = (end or {}).get("frame", 0)
    run["score"] = play.get("score", 0)
    run["stars"] = play.get("stars", 0)
    first = (start or {}).get("play") or {}
    run["shots"] = first.get("shots")
    # The shots left when the goal is reached, before the bonus throws them.
    left = ((goal or {}).get("play") or {}).get("shots", play.get("shots"))
    run["shots_left"] = left
    run["goal_seen"] = goal is not None
    run["shots_used"] = None if run["shots"] is None or left is None else run["shots"] - left
    run["progress"] = [first.get("progress", 0), play.get("progress", 0)]
    if "crash" not in run["problems"] and run["result"] == "none" and run["frames"] >= max_frames:
        run["problems"].append("stuck")
    if run["result"] != "won" and end is not None and run["progress"][1] <= run["progress"][0]:
        run["problems"].append("no progress")
    return run


# A run depends only on the program, the level file, the player and the seed,
# so one already played with the same level file is not played again.
_PLAYED = {}


def _level_text(res, level):
    with open(os.path.join(res, "LevelData", "Level_%03d.csv" % level), encoding="utf-8") as f:
        return f.read()


def play_all(program, res, levels, seeds, jobs, max_frames, start_items=(), items=False):
    """{profile: {level: [runs]}} of both players on every level and seed,
    each starting with the options `start_items`."""
    start_items = tuple(start_items)
    tasks = [(p, n, s, (program, max_frames, items, p, n, s, _level_text(res, n), start_items))
             for n in levels for p in PROFILES for s in seeds]
    fresh = [t for t in tasks if t[3] not in _PLAYED]
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = pool.map(lambda t: play_once(program, res, t[0], t[1], t[2], max_frames, start_items, items), fresh)
        for t, run in zip(fresh, runs):
            _PLAYED[t[3]] = run
    played = {p: {n: [] for n in levels} for p in PROFILES}
    for p, n, _, key in tasks:
        played[p][n].append(_PLAYED[key])
    return played


# ---------------------------------------------------------------- figures

def level_path(n):
    return "res/LevelData/Level_%03d.csv" % n


def level_file(root, n):
    """(mode, file shots, stars, kinds) of a committed level file."""
    with open(os.path.join(root, level_path(n)), encoding="utf-8") as f:
        lines = f.read().splitlines()
    head = [int(v) for v in lines[1].split(",")]
    kinds = {int(ln.split(",")[0]) for ln in lines[3:] if ln}
    return {"mode": head[0], "file_shots": head[1], "stars": head[4:7], "kinds": kinds}


def summarise(n, runs, info):
    wins = [r for r in runs if r["result"] == "won"]
    scores = [r["score"] for r in runs]
    win_scores = [r["score"] for r in wins]
    starts = [r["shots"] for r in runs if r["shots"] is not None]
    used = [r["shots_used"] for r in wins if r["shots_used"] is not None]
    spare = [r["shots_left"] for r in wins if r["shots_left"] is not None]
    problems = {}
    for r in runs:
        for p in r["problems"]:
            problems.setdefault(p, []).append(r["seed"])
    return {
        "level": n, "mode": info["mode"], "shots": max(starts) if starts else None, "runs": len(runs),
        "wins": len(wins), "win_rate": len(wins) / len(runs) if runs else 0.0,
        "shots_used_median": calibration.percentile(used, 50),
        "spare_median": calibration.percentile(spare, 50),
        "score": [calibration.percentile(scores, p) for p in (10, 50, 90)],
        "win_score": [calibration.percentile(win_scores, p) for p in (5, 50, 90)],
        "win_scores": win_scores, "stars": info["stars"],
        "stars_earned": [sum(1 for r in runs if r["stars"] == k) for k in range(4)],
        "won_with_a_star": sum(1 for r in wins if r["stars"] >= 1),
        "problems": problems,
        "crashes": [r["crash"] for r in runs if "crash" in r],
    }


def not_built(n, info):
    """What of the level the game does not play yet, in words."""
    missing = []
    if info["mode"] not in BUILT_MODES:
        missing.append("%s mode goal" % make_levels.MODE_WORDS.get(info["mode"], "unknown"))
    kinds = sorted(k for k in info["kinds"] - BUILT_KINDS
                   if k in make_levels.KIND_NAMES and k not in (make_levels.BOSS, make_levels.HUB,
                                                                 make_levels.ANIMAL))
    missing += [make_levels.KIND_TITLES[make_levels.KIND_NAMES[k]] for k in kinds]
    return missing


# ---------------------------------------------------------------- report

def cell(value, digits=0):
    if value is None:
        return "-"
    return "%.*f" % (digits, value)


def seed_list(seeds):
    """1,2,3,5 -> "1-3,5"."""
    parts, ordered = [], sorted(seeds)
    start = prev = ordered[0]
    for s in ordered[1:] + [None]:
        if s is not None and s == prev + 1:
            prev = s
            continue
        parts.append(str(start) if start == prev else "%d-%d" % (start, prev))
        if s is not None:
            start = prev = s
    return ",".join(parts)


def problems_text(level_figures):
    found = []
    for p in PROFILES:
        for problem, seeds in sorted(level_figures[p]["problems"].items()):
            found.append("%s %s (%s)" % (p, problem, seed_list(seeds)))
    return "; ".join(found) or "-"


def seed_words(seeds):
    return "%d..%d" % (seeds[0], seeds[-1]) if seeds else "none"


def rates_of(level_figures):
    return {p: level_figures[p]["win_rate"] for p in PROFILES}


def curve_of(figures):
    """The built levels' curve for pattern.py."""
    return [{"level": f["level"], "shots": f["shots"], "casual": f["casual"]["win_rate"],
             "expert": f["expert"]["win_rate"], "casual_spare": f["casual"]["spare_median"]}
            for f in figures if f["built"]]


def for_redesign(figures):
    """The built levels that shots cannot tune: {"floor": those that miss a
    player's floor at their shots, "target": those that reach the floors
    but not the targets with the most shots allowed}."""
    design, difficulty = design_shots(), design_difficulty()
    found = {"floor": [], "target": []}
    for f in figures:
        n = f["level"]
        if not f["built"]:
            continue
        rates, wanted = rates_of(f), calibration.targets(n, difficulty[n])
        if calibration.misses_a_floor(n, rates):
            found["floor"].append(n)
        elif f["shots"] == calibration.shot_bounds(design[n])[1] and any(rates[p] < wanted[p] for p in PROFILES):
            found["target"].append(n)
    return found


def level_table(figures):
    out = ["| level | mode | shots | casual wins | expert wins | casual shots used | casual wins p5/p50 "
           "| expert wins p50 | stars 1/2/3 | casual earned 0/1/2/3 | problems |",
           "|---|---|---|---|---|---|---|---|---|---|---|"]
    for f in figures:
        c, e = f["casual"], f["expert"]
        out.append("| %d | %s | %s | %.0f %% | %.0f %% | %s | %s | %s | %s | %s | %s |" % (
            f["level"], make_levels.MODE_WORDS.get(f["mode"], "?"), cell(f["shots"]), 100 * c["win_rate"],
            100 * e["win_rate"], cell(c["shots_used_median"]),
            "/".join(cell(v) for v in c["win_score"][:2]), cell(e["win_score"][1]),
            "/".join(str(s) for s in f["stars"]), "/".join(str(k) for k in c["stars_earned"]),
            problems_text(f)))
    return out


def hidden_check_lines(hidden, seeds, redesign):
    if hidden is None:
        return []
    failing = [h for h in hidden if not h["passes"]]
    listed = sum(h["level"] in redesign["floor"] + redesign["target"] for h in failing)
    out = ["## Check on unseen seeds", "",
           "The levels whose mode is built, played again by both players on seeds %s, which calibration" % (
               seed_words(seeds)),
           "never sees: each must be won by the casual player in at least a third of its runs and by the",
           "expert in at least 80 %%. %d of %d levels pass%s." % (
               len(hidden) - len(failing), len(hidden),
               "" if not failing else "; failing: %s (%d of them listed for redesign above)" % (
                   ", ".join(str(h["level"]) for h in failing), listed)),
           "", "| level | casual wins | expert wins | passes |", "|---|---|---|---|"]
    for h in hidden:
        out.append("| %d | %d of %d | %d of %d | %s |" % (
            h["level"], h["wins"]["casual"], h["runs"], h["wins"]["expert"], h["runs"],
            "yes" if h["passes"] else "no"))
    return out + [""]


def first_level_lines(figures, hidden):
    first = next((f for f in figures if f["level"] == 1), None)
    if first is None:
        return []
    c = first["casual"]
    out = ["## Level 1 from a fresh store", "",
           "Every run starts from a fresh data folder. On the calibration's seeds the casual player won level 1",
           "in %d of %d runs, and %d of those wins earned at least one star (star 1 is %d)." % (
               c["wins"], c["runs"], c["won_with_a_star"], first["stars"][0])]
    unseen = next((h for h in hidden or [] if h["level"] == 1), None)
    if unseen:
        out.append("On the unseen seeds it won %d of %d runs, %d of them with at least one star." % (
            unseen["wins"]["casual"], unseen["runs"], unseen["casual_starred"]))
    return out + [""]


def pattern_lines(figures, gates):
    curve = curve_of(figures)
    spikes = pattern.spikes_after_gates(curve, gates)
    lulls = pattern.trivial_runs(curve, gates)
    redesign = for_redesign(figures)
    out = ["## Where the curve breaks the pattern", "",
           "A saga rests after a gate and keeps asking something of the player: listed are the first %d" % (
               pattern.REST_LEVELS),
           "built levels after a gate that the casual player wins %d points less often than the median of" % (
               100 * pattern.SPIKE_DROP),
           "their band (the levels up to the next gate), and runs of %d or more trivial levels in a row" % (
               pattern.TRIVIAL_RUN),
           "(both players win every run with at least half the shots left) from the first gate on.", ""]
    out += ["- spike after gate %d: `%s`, casual wins %.0f %% against its band's %.0f %%" % (
        gates.index(g) + 1, level_path(n), 100 * rate, 100 * median) for n, g, rate, median in spikes]
    out += ["- trivial run: %s" % ", ".join("`%s`" % level_path(n) for n in run) for run in lulls]
    if not spikes and not lulls:
        out.append("- none")
    out += ["", "For redesign, as no shot count tunes them: levels a player wins less often than its floor",
            "at their shots: %s; levels that reach the floors but not the targets with the most shots" % (
                ", ".join(str(n) for n in redesign["floor"]) or "none"),
            "allowed: %s." % (
                ", ".join(str(n) for n in redesign["target"]) or "none"), ""]
    return out


def report_text(figures, infos, command, wall, seeds, hidden, check_seeds, gates, items=None):
    out = ["# Level check", "",
           "Written by `tools/levelcheck/levelcheck.py`; every level played by both built-in players, the",
           "casual player (`--autoplay=casual`) and the expert (`--autoplay`), each run in a fresh data",
           "folder. Regenerate with:", "", "    " + command, "",
           "Calibration rule (`--calibrate`, from `tools/levelcheck/calibration.py`; only levels whose mode",
           "is built are calibrated, and the results go to `tools/levels/calibration.csv`):", ""] + \
        calibration.RULE.splitlines() + ["",
           "The figures below come from seeds %s for each level and player (the calibration's seeds)." % (
               seed_words(seeds)),
           "Problems: crash (signal, non-zero exit or no dump), stuck (the frame cap came before a result),",
           "no progress (a run not won whose goal progress ended where it started); the player and the",
           "seeds follow.", "",
           "Shots used: the casual player's median over its winning runs of the shots spent when the goal",
           "was reached. Scores are the percentiles of the winning runs; stars are the level's star",
           "scores; earned counts the casual player's runs that ended with 0/1/2/3 stars.", "",
           "Wall time: %.1f s." % wall, "",
           "## The curve", "",
           "![Win rates of both players and shots by level, with the gates](%s)" % CHART_NAME, "",
           "`%s`: above, the win rates by level of the casual player (orange) and the expert (blue) on" % (
               CHART_NAME),
           "the levels whose mode is built, with their floors dashed; below, the shots of every level; the",
           "ten gates as purple lines through both. Circled: levels that break the pattern (below); crossed:",
           "levels for redesign (below).", ""]
    out += pattern_lines(figures, gates) + first_level_lines(figures, hidden) + \
        hidden_check_lines(hidden, check_seeds, for_redesign(figures))
    out += start_item_lines(items)
    out += ["## Levels", ""] + level_table(figures)
    crashes = [(f["level"], p, c) for f in figures for p in PROFILES for c in f[p]["crashes"]]
    if crashes:
        out += ["", "## Crashes", ""] + ["- level %d, %s: %s" % (n, p, c.replace("\n", " ")) for n, p, c in crashes]
    missing = [(f["level"], not_built(f["level"], infos[f["level"]])) for f in figures]
    missing = [(n, m) for n, m in missing if m]
    if missing:
        out += ["", "## Not built yet", "",
                "Levels whose mode or kinds the game does not play yet; their figures say little until it does.", ""]
        out += ["- %d: %s" % (n, ", ".join(m)) for n, m in missing]
    return "\n".join(out) + "\n"


def chart_text(figures, gates):
    curve = curve_of(figures)
    breaks = [n for n, *_ in pattern.spikes_after_gates(curve, gates)]
    breaks += [n for run in pattern.trivial_runs(curve, gates) for n in run]
    rows = [{"level": f["level"], "built": f["built"], "shots": f["shots"], "casual": f["casual"]["win_rate"],
             "expert": f["expert"]["win_rate"]} for f in figures]
    redesign = for_redesign(figures)
    return chart.curve_svg(rows, gates, breaks, redesign["floor"] + redesign["target"])


# ---------------------------------------------------------------- calibration

def design_shots():
    return {p.n: make_levels.build_level(p).shots for p in make_levels.parse_design()}


def design_difficulty():
    return {p.n: p.diff for p in make_levels.parse_design()}


def regenerate(root):
    tool = os.path.join(root, "tools", "levels", "make_levels.py")
    for args in ([], ["--check"]):
        subprocess.run([sys.executable, tool] + args, check=True, stdout=subprocess.DEVNULL)


def built_levels(root, levels):
    return [n for n in levels if level_file(root, n)["mode"] in BUILT_MODES]


def win_rates(played, n):
    return {p: sum(r["result"] == "won" for r in played[p][n]) / len(played[p][n]) for p in PROFILES}


def calibrate(args, chosen):
    """Only levels whose mode is built: no shot count wins an unbuilt goal."""
    levels = built_levels(args.root, chosen)
    if len(levels) < len(chosen):
        print("calibrating %d levels; %d have a mode that is not built yet" % (len(levels), len(chosen) - len(levels)))
    path = os.path.join(args.root, "tools", "levels", "calibration.csv")
    table = make_levels.read_calibration(path)
    design, difficulty = design_shots(), design_difficulty()
    bounds = {n: calibration.shot_bounds(design[n]) for n in levels}
    wanted = {n: calibration.targets(n, difficulty[n]) for n in levels}

    def write_shots(shots):
        for n, count in shots.items():
            stars = table[n][1:] if n in table else level_file(args.root, n)["stars"]
            table[n] = (count, *stars)
        calibration.write(path, table)
        regenerate(args.root)

    # The most shots first: each winning run shows what it needed.
    write_shots({n: bounds[n][1] for n in levels})
    probe = check(args, levels)
    shots = {}
    for n in levels:
        used = {p: [r["shots_used"] for r in probe[p][n] if r["result"] == "won" and r["shots_used"] is not None]
                for p in PROFILES}
        runs = {p: len(probe[p][n]) for p in PROFILES}
        shots[n] = calibration.first_shots(used, runs, wanted[n], bounds[n])
    todo, last = list(levels), {}
    for round_number in range(1, args.rounds + 1):
        write_shots({n: shots[n] for n in todo})
        played = check(args, todo)
        changed = []
        for n in todo:
            last[n] = {p: played[p][n] for p in PROFILES}
            new = calibration.next_shots(shots[n], win_rates(played, n), wanted[n], bounds[n])
            if new != shots[n]:
                shots[n] = new
                changed.append(n)
        print("round %d: shots raised on %d of %d levels" % (round_number, len(changed), len(todo)))
        if not changed:
            break
        todo = changed
    # Stars come from runs with the final shot count.
    write_shots({n: shots[n] for n in levels})
    stale = [n for n in levels if last[n]["casual"][0]["shots"] != shots[n]]
    if stale:
        played = check(args, stale)
        last.update({n: {p: played[p][n] for p in PROFILES} for n in stale})
    for n in levels:
        wins = {p: [r["score"] for r in last[n][p] if r["result"] == "won"] for p in PROFILES}
        table[n] = (shots[n], *calibration.star_scores(wins["casual"], wins["expert"], table[n][1:]))
    calibration.write(path, table)
    regenerate(args.root)


# ---------------------------------------------------------------- main

def check(args, levels, seeds=None, start_items=None):
    res = os.path.join(args.root, "res")
    seeds = seeds if seeds is not None else calibration_seeds(args)
    items = start_items if start_items is not None else handed_items(args)
    return play_all(args.program, res, levels, seeds, args.jobs, args.max_frames, items, args.items)


def handed_items(args):
    """The options --boosters and --potion hand to every run."""
    out = []
    if args.boosters:
        out += ["--boosters", args.boosters]
    if args.potion is not None:
        out += ["--potion", str(args.potion)]
    return out


def start_item_figures(args):
    """{level: {"plain" or item name: {profile: win rate}}} of --booster-levels."""
    levels = args.booster_levels or []
    if not levels:
        return {}
    out = {n: {} for n in levels}
    for name, options in [("plain", [])] + START_ITEMS:
        played = check(args, levels, start_items=options)
        for n in levels:
            out[n][name] = win_rates(played, n)
    return out


def start_item_lines(items):
    """The report's section on the start boosters and potions."""
    if not items:
        return []
    names = [name for name, _ in START_ITEMS]
    out = ["## Start boosters and potions", "",
           "Win rates (casual / expert) on each level with one start booster or potion taken along, beside",
           "the plain level; the same seeds as above.", "",
           "| level | plain | " + " | ".join(names) + " |", "|---|" + "---|" * (len(names) + 1)]
    def rate(r):
        return "%.0f / %.0f %%" % (100 * r["casual"], 100 * r["expert"])

    for n, by in sorted(items.items()):
        out.append("| %d | %s | %s |" % (n, rate(by["plain"]), " | ".join(rate(by[name]) for name in names)))
    out.append("")
    for name in names:
        raise_of = {p: sum(by[name][p] - by["plain"][p] for by in items.values()) / len(items) for p in PROFILES}
        out.append("- %s raises the win rate by %+.0f points for the casual player and %+.0f for the expert." % (
            name, 100 * raise_of["casual"], 100 * raise_of["expert"]))
    return out + [""]


def calibration_seeds(args):
    return list(range(1, args.seeds + 1))


def check_seeds(args):
    return list(range(CHECK_FIRST_SEED, CHECK_FIRST_SEED + args.check_seeds))


def hidden_check(args, levels):
    """Each built level's wins on the unseen seeds, and whether it passes."""
    seeds = check_seeds(args)
    if not seeds:
        return None
    built = built_levels(args.root, levels)
    played = check(args, built, seeds)
    out = []
    for n in built:
        wins = {p: sum(r["result"] == "won" for r in played[p][n]) for p in PROFILES}
        starred = sum(r["result"] == "won" and r["stars"] >= 1 for r in played["casual"][n])
        out.append({"level": n, "runs": len(seeds), "wins": wins, "casual_starred": starred,
                    "passes": check_passes(wins, len(seeds))})
    return out


def check_passes(wins, runs):
    """Whether both players' wins ({profile: count} of `runs`) reach their shares."""
    return all(wins[p] >= CHECK_SHARES[p] * runs - 1e-9 for p in PROFILES)


def figures_of(args, played):
    infos = {n: level_file(args.root, n) for n in args.levels}
    figures = []
    for n in args.levels:
        per = {p: summarise(n, played[p][n], infos[n]) for p in PROFILES}
        figures.append({"level": n, "mode": infos[n]["mode"], "built": infos[n]["mode"] in BUILT_MODES,
                        "shots": per["casual"]["shots"], "stars": infos[n]["stars"], **per})
    return infos, figures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levels", type=parse_levels, default=parse_levels("1-200"), help="e.g. 1-20,33")
    parser.add_argument("--seeds", type=int, default=3, help="runs per level and player, seeds 1..N")
    parser.add_argument("--check-seeds", type=int, default=0,
                        help="runs per built level and player on the unseen seeds 1001..1000+N (0: no check)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="runs at once")
    parser.add_argument("--max-frames", type=int, default=40000, help="frames before a run counts as stuck")
    parser.add_argument("--program", default=default_program(), help="the orbglimmers binary")
    parser.add_argument("--root", default=ROOT, help="the source tree whose levels are played")
    parser.add_argument("--report", help="the report (default ROOT/res/levels-report.md); the chart goes beside it")
    parser.add_argument("--json", help="also write the raw figures here")
    parser.add_argument("--calibrate", action="store_true", help="tune shots and stars, then check again")
    parser.add_argument("--items", action="store_true",
                        help="let the players use the shot items in stock on a last shot (off for calibration)")
    parser.add_argument("--rounds", type=int, default=4, help="shot rounds of --calibrate after the first look")
    parser.add_argument("--boosters", help="the start boosters a,b,c (each 0 or 1) every run takes along")
    parser.add_argument("--potion", type=int, choices=range(4), help="the potion (1 red, 2 yellow, 3 blue) every run takes")
    parser.add_argument("--booster-levels", type=parse_levels,
                        help="levels played again with each start booster and potion alone, e.g. 1,3,6")
    args = parser.parse_args()
    if not args.program or not os.access(args.program, os.X_OK):
        sys.exit("levelcheck: no orbglimmers program; build it or pass --program")
    if args.seeds < 1 or args.check_seeds < 0:
        sys.exit("levelcheck: --seeds must be at least 1 and --check-seeds at least 0")
    began = time.monotonic()
    if args.calibrate:
        calibrate(args, args.levels)
    played = check(args, args.levels)
    hidden = hidden_check(args, args.levels)
    items = start_item_figures(args)
    wall = time.monotonic() - began
    infos, figures = figures_of(args, played)
    gates = list(make_levels.GATE_LEVELS)
    command = " ".join(["python3", "tools/levelcheck/levelcheck.py"] + sys.argv[1:])
    report = args.report or os.path.join(args.root, "res", "levels-report.md")
    with open(report, "w", encoding="utf-8") as f:
        f.write(report_text(figures, infos, command, wall, calibration_seeds(args), hidden, check_seeds(args),
                            gates, items))
    with open(os.path.join(os.path.dirname(os.path.abspath(report)), CHART_NAME), "w", encoding="utf-8") as f:
        f.write(chart_text(figures, gates))
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump({"wall_seconds": wall, "levels": figures, "hidden_check": hidden,
                       "runs": [r for n in args.levels for p in PROFILES for r in played[p][n]]}, f, indent=1)
    print("played %d levels x %d seeds x %d players with %d jobs in %.1f s; report %s" % (
        len(args.levels), args.seeds, len(PROFILES), args.jobs, wall, report))
    return 0


if __name__ == "__main__":
    sys.exit(main())
