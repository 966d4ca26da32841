#!/usr/bin/env python3
"""Plays levels with the game's built-in player and reports how they play.

    python3 tools/levelcheck/levelcheck.py --levels 1-200 --seeds 3
    python3 tools/levelcheck/levelcheck.py --levels 1,5,9 --json figures.json
    python3 tools/levelcheck/levelcheck.py --levels 1-20 --calibrate

Every run is `orbglimmers --headless --autoplay` on one level and one seed
in a fresh data folder. A run's problems:
  crash        the program died on a signal, exited non-zero, wrote no dump
               or hung for 10 minutes
  stuck        --max-frames ran out before a result dialog opened
  no progress  a run that was not won ended with the goal progress where it
               started (the shots ran out, or the frames, without the goal
               moving at all)
--calibrate tunes shots and star scores by the rule in calibration.py on
the chosen levels whose mode is built, stores them in
tools/levels/calibration.csv, writes the levels again with make_levels.py
and checks them once more.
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
# Today classic mode with colour bubbles, clouds and bat carriers is fully built.
BUILT_MODES = {0}
BUILT_KINDS = set(range(5)) | {make_levels.KINDS["cloud"], make_levels.KINDS["bat"]}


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


def play_once(program, res, level, seed, max_frames):
    scratch = tempfile.mkdtemp(prefix="og-levelcheck-")
    try:
        dump = os.path.join(scratch, "dump.json")
        script = os.path.join(scratch, "script.jsonl")
        with open(script, "w", encoding="utf-8") as f:
            f.write(run_script(dump, max_frames))
        cmd = [program, "--headless", "--data-dir", os.path.join(scratch, "data"), "--res", res,
               "--clock", str(CLOCK), "--start-level", str(level), "--seed", str(seed), "--autoplay",
               "--max-frames", str(max_frames), "--script", script, "--dump", dump]
        try:
            done = subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, check=False, timeout=RUN_TIMEOUT)
            code, stderr = done.returncode, done.stderr.decode("utf-8", "replace")
        except subprocess.TimeoutExpired:
            code, stderr = -signal.SIGKILL, "killed after %d s of wall time" % RUN_TIMEOUT
        return judge_run(level, seed, code, stderr, read_dump(dump + ".start"), read_dump(dump + ".goal"),
                         read_dump(dump), max_frames)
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


def play_all(program, res, levels, seeds, jobs, max_frames):
    tasks = [(n, s) for n in levels for s in range(1, seeds + 1)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = list(pool.map(lambda t: play_once(program, res, t[0], t[1], max_frames), tasks))
    by_level = {n: [] for n in levels}
    for r in runs:
        by_level[r["level"]].append(r)
    return by_level


# ---------------------------------------------------------------- figures

def level_file(root, n):
    """(mode, file shots, stars, kinds) of a committed level file."""
    path = os.path.join(root, "res", "LevelData", "Level_%03d.csv" % n)
    with open(path, encoding="utf-8") as f:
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
        "win_score": [calibration.percentile(win_scores, p) for p in (10, 50, 90)],
        "win_scores": win_scores, "stars": info["stars"],
        "stars_earned": [sum(1 for r in runs if r["stars"] == k) for k in range(4)],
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


def report_text(figures, infos, command, wall):
    out = ["# Level check", "",
           "Written by `tools/levelcheck/levelcheck.py`; every level played with the built-in player,",
           "each run in a fresh data folder. Regenerate with:", "", "    " + command, "",
           "Calibration rule (`--calibrate`, from `tools/levelcheck/calibration.py`; only levels whose mode",
           "is built are calibrated, and the results go to `tools/levels/calibration.csv`):", ""] + \
        calibration.RULE.splitlines() + ["",
           "Problems: crash (signal, non-zero exit or no dump), stuck (the frame cap came before a result),",
           "no progress (a run not won whose goal progress ended where it started); the seeds follow.", "",
           "Shots used: the median over the winning runs of the shots spent when the goal was reached.",
           "Scores are percentiles 10/50/90; stars are the level's star scores; earned counts the runs that",
           "ended with 0/1/2/3 stars.", "",
           "Wall time: %.1f s." % wall, "",
           "| level | mode | shots | win rate | shots used | score p10/p50/p90 | wins p10/p50/p90 | stars 1/2/3 "
           "| earned 0/1/2/3 | problems |",
           "|---|---|---|---|---|---|---|---|---|---|"]
    for f in figures:
        problems = "; ".join("%s (%s)" % (p, ",".join(str(s) for s in seeds))
                             for p, seeds in sorted(f["problems"].items())) or "-"
        out.append("| %d | %s | %s | %.0f %% | %s | %s | %s | %s | %s | %s |" % (
            f["level"], make_levels.MODE_WORDS.get(f["mode"], "?"), cell(f["shots"]), 100 * f["win_rate"],
            cell(f["shots_used_median"]), "/".join(cell(v) for v in f["score"]),
            "/".join(cell(v) for v in f["win_score"]), "/".join(str(s) for s in f["stars"]),
            "/".join(str(k) for k in f["stars_earned"]), problems))
    crashes = [(f["level"], c) for f in figures for c in f["crashes"]]
    if crashes:
        out += ["", "## Crashes", ""] + ["- level %d: %s" % (n, c.replace("\n", " ")) for n, c in crashes]
    out += ["", "## Not built yet", "",
            "Levels whose mode or kinds the game does not play yet (today classic mode with colour bubbles,",
            "clouds and bat carriers is fully built); their figures say little until it does.", ""]
    for f in figures:
        missing = not_built(f["level"], infos[f["level"]])
        if missing:
            out.append("- %d: %s" % (f["level"], ", ".join(missing)))
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- calibration

def design_shots():
    return {p.n: make_levels.build_level(p).shots for p in make_levels.parse_design()}


def regenerate(root):
    tool = os.path.join(root, "tools", "levels", "make_levels.py")
    for args in ([], ["--check"]):
        subprocess.run([sys.executable, tool] + args, check=True, stdout=subprocess.DEVNULL)


def calibrate(args, chosen):
    """Only levels whose mode is built: no shot count wins an unbuilt goal."""
    levels = [n for n in chosen if level_file(args.root, n)["mode"] in BUILT_MODES]
    if len(levels) < len(chosen):
        print("calibrating %d levels; %d have a mode that is not built yet" % (len(levels), len(chosen) - len(levels)))
    path = os.path.join(args.root, "tools", "levels", "calibration.csv")
    table = make_levels.read_calibration(path)
    design = design_shots()
    todo, last = list(levels), {}
    for round_number in range(1, args.rounds + 1):
        infos = {n: level_file(args.root, n) for n in todo}
        played = check(args, todo)
        changed = []
        for n in todo:
            f = summarise(n, played[n], infos[n])
            last[n] = f
            shots = f["shots"] if f["shots"] is not None else design[n]
            new = calibration.adjusted_shots(shots, design[n], f["win_rate"], f["spare_median"])
            stars = table.get(n, (shots, *infos[n]["stars"]))[1:]
            table[n] = (new, *stars)
            if new != shots:
                changed.append(n)
        calibration.write(path, table)
        regenerate(args.root)
        print("round %d: shots changed on %d of %d levels" % (round_number, len(changed), len(todo)))
        if not changed:
            break
        todo = changed
    # Stars come from runs with the final shot count.
    stale = [n for n in levels if last[n]["shots"] != table[n][0]]
    if stale:
        infos = {n: level_file(args.root, n) for n in stale}
        played = check(args, stale)
        last.update({n: summarise(n, played[n], infos[n]) for n in stale})
    for n in levels:
        shots = table[n][0]
        table[n] = (shots, *calibration.star_scores(last[n]["win_scores"], table[n][1:]))
    calibration.write(path, table)
    regenerate(args.root)


# ---------------------------------------------------------------- main

def check(args, levels):
    res = os.path.join(args.root, "res")
    return play_all(args.program, res, levels, args.seeds, args.jobs, args.max_frames)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levels", type=parse_levels, default=parse_levels("1-200"), help="e.g. 1-20,33")
    parser.add_argument("--seeds", type=int, default=3, help="runs per level, seeds 1..N")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="runs at once")
    parser.add_argument("--max-frames", type=int, default=40000, help="frames before a run counts as stuck")
    parser.add_argument("--program", default=default_program(), help="the orbglimmers binary")
    parser.add_argument("--root", default=ROOT, help="the source tree whose levels are played")
    parser.add_argument("--report", help="the report (default ROOT/res/levels-report.md)")
    parser.add_argument("--json", help="also write the raw figures here")
    parser.add_argument("--calibrate", action="store_true", help="tune shots and stars, then check again")
    parser.add_argument("--rounds", type=int, default=3, help="shot adjustment rounds of --calibrate")
    args = parser.parse_args()
    if not args.program or not os.access(args.program, os.X_OK):
        sys.exit("levelcheck: no orbglimmers program; build it or pass --program")
    if args.calibrate:
        calibrate(args, args.levels)
    began = time.monotonic()
    played = check(args, args.levels)
    wall = time.monotonic() - began
    infos = {n: level_file(args.root, n) for n in args.levels}
    figures = [summarise(n, played[n], infos[n]) for n in args.levels]
    command = " ".join(["python3", "tools/levelcheck/levelcheck.py"] + sys.argv[1:])
    report = args.report or os.path.join(args.root, "res", "levels-report.md")
    with open(report, "w", encoding="utf-8") as f:
        f.write(report_text(figures, infos, command, wall))
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump({"wall_seconds": wall, "levels": figures,
                       "runs": [r for n in args.levels for r in played[n]]}, f, indent=1)
    print("played %d levels x %d seeds with %d jobs in %.1f s; report %s" % (
        len(args.levels), args.seeds, args.jobs, wall, report))
    return 0


if __name__ == "__main__":
    sys.exit(main())
