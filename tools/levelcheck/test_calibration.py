"""The calibration rule on made-up figures, the calibration file's way into
the level files, the curve's pattern breaks and its picture, and the check
on unseen seeds.

    python3 -m unittest discover -s tools/levelcheck -p 'test_*.py'
"""

import os
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import calibration  # noqa: E402
import chart  # noqa: E402
import levelcheck  # noqa: E402
import make_levels  # noqa: E402
import pattern  # noqa: E402


class Percentile(unittest.TestCase):
    def test_interpolates_between_ranks(self):
        cases = [([], 50, None), ([7], 90, 7), ([1, 2, 3, 4], 50, 2.5), ([10, 0, 20], 10, 2.0),
                 ([0, 100], 90, 90.0), ([5, 5, 5], 10, 5)]
        for values, p, want in cases:
            self.assertEqual(calibration.percentile(values, p), want, (values, p))


class StarScores(unittest.TestCase):
    def test_casual_fifth_and_median_then_the_experts_median(self):
        # casual winning scores, expert winning scores -> stars
        cases = [
            ([12345, 15000, 16999], [20000, 30000, 40000], (12600, 15000, 30000)),
            ([1000] * 5, [900], (1000, 1100, 1200)),       # pushed 100 apart
            ([40, 40, 40], [60], (100, 200, 300)),         # never below 100
            (list(range(10000, 30001, 1000)), [25050, 26080], (11000, 20000, 25500)),
            ([5000, 6000, 7000], [], (5100, 6000, 6100)),  # no expert win: the casual median again, pushed
        ]
        for casual, expert, want in cases:
            got = calibration.star_scores(casual, expert, (1, 2, 3))
            self.assertEqual(got, want, (casual, expert))
            self.assertTrue(got[0] < got[1] < got[2])

    def test_star_one_is_within_reach_of_nearly_every_casual_win(self):
        wins = [15000 + 37 * k for k in range(30)]
        star1 = calibration.star_scores(wins, [40000], (1, 2, 3))[0]
        self.assertGreaterEqual(sum(w >= star1 for w in wins), 28)

    def test_too_few_casual_wins_keep_the_stars(self):
        for casual in ([], [50000], [50000, 52000]):
            self.assertEqual(calibration.star_scores(casual, [9000], [4100, 7000, 9900]), (4100, 7000, 9900))


class Targets(unittest.TestCase):
    def test_from_the_designs_difficulty_above_the_floors(self):
        # level, intended difficulty -> casual target
        cases = [(1, 0.0, 0.90), (13, 0.42, 0.732), (20, 1.0, 0.50), (20, 1.2, 0.50), (21, 0.5, 0.70),
                 (150, 1.0, 0.50), (199, 2.0, 1.0 / 3.0)]
        for level, difficulty, casual in cases:
            got = calibration.targets(level, difficulty)
            self.assertAlmostEqual(got["casual"], casual, msg=(level, difficulty))
            self.assertEqual(got["expert"], 0.90)
            for p, share in calibration.floors(level).items():
                self.assertGreaterEqual(got[p], share)

    def test_floors_and_misses(self):
        self.assertEqual(calibration.floors(20), {"casual": 0.50, "expert": 0.90})
        self.assertAlmostEqual(calibration.floors(21)["casual"], 1.0 / 3.0)
        cases = [(20, 0.50, 0.90, False), (20, 0.49, 1.0, True), (21, 10 / 30, 0.90, False),
                 (21, 9 / 30, 1.0, True), (120, 1.0, 0.89, True)]
        for level, casual, expert, misses in cases:
            self.assertEqual(calibration.misses_a_floor(level, {"casual": casual, "expert": expert}), misses,
                             (level, casual, expert))


class Shots(unittest.TestCase):
    def test_bounds(self):
        cases = [(25, (13, 60)), (6, (5, 60)), (45, (23, 60)), (200, (60, 60))]
        for design, want in cases:
            self.assertEqual(calibration.shot_bounds(design), want, design)

    def test_fewest_shots_reads_the_needed_run(self):
        # shots the winning runs needed, runs, share -> fewest shots
        cases = [([9, 4, 7, 12], 4, 0.5, 7), ([9, 4, 7, 12], 4, 1.0, 12), ([9, 4, 7], 4, 1.0, None),
                 ([9, 4, 7], 4, 0.75, 9), ([5] * 27 + [6] * 3, 30, 0.9, 5), ([3], 30, 0.0, 0),
                 (list(range(1, 31)), 30, 1.0 / 3.0, 10)]
        for used, runs, share, want in cases:
            self.assertEqual(calibration.fewest_shots(used, runs, share), want, (used, runs, share))

    def test_first_shots_take_the_harder_need_within_bounds(self):
        want = {"casual": 0.5, "expert": 0.9}
        cases = [
            ({"casual": [10, 20, 30, 40], "expert": [8, 8, 9, 9]}, (5, 60), 20),   # the casual needs more
            ({"casual": [10, 11, 12, 13], "expert": [8, 9, 15, 16]}, (5, 60), 16),  # the expert needs more
            ({"casual": [1, 1, 2, 2], "expert": [1, 1, 1, 1]}, (5, 60), 5),        # raised to the least
            ({"casual": [50, 55], "expert": [30, 30, 30, 30]}, (5, 52), 52),       # capped
            ({"casual": [50], "expert": [30, 30, 30, 30]}, (5, 60), 60),           # out of reach: the most
        ]
        for used, bounds, shots in cases:
            got = calibration.first_shots(used, {"casual": 4, "expert": 4}, want, bounds)
            self.assertEqual(got, shots, (used, bounds))

    def test_next_shots_step_up_while_a_player_falls_short(self):
        want = {"casual": 0.6, "expert": 0.9}
        # shots, casual rate, expert rate -> next shots
        cases = [(20, 0.6, 0.9, 20), (20, 0.59, 1.0, 21), (20, 1.0, 0.85, 21), (40, 0.1, 0.1, 42),
                 (59, 0.0, 0.0, 60), (60, 0.0, 0.0, 60)]
        for shots, casual, expert, new in cases:
            got = calibration.next_shots(shots, {"casual": casual, "expert": expert}, want, (5, 60))
            self.assertEqual(got, new, (shots, casual, expert))


class CalibrationFile(unittest.TestCase):
    def test_round_trip_and_reach_into_the_level_file(self):
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "calibration.csv")
            self.assertEqual(make_levels.read_calibration(path), {})
            calibration.write(path, {3: (15, 4000, 7000, 9900), 1: (25, 100, 200, 300)})
            table = make_levels.read_calibration(path)
            self.assertEqual(table, {1: (25, 100, 200, 300), 3: (15, 4000, 7000, 9900)})
            plans = make_levels.parse_design()
            plain = make_levels.build_level(plans[2])
            tuned = make_levels.build_level(plans[2], table)
            self.assertEqual((tuned.shots, *tuned.stars), (15, 4000, 7000, 9900))
            self.assertEqual(tuned.balls, plain.balls)
            line = make_levels.level_text(tuned).splitlines()[1].split(",")
            self.assertEqual(line[1:7], ["15", "3", str(plain.goal), "4000", "7000", "9900"])

    def test_bad_lines_are_refused(self):
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "calibration.csv")
            for body in ("3,15,x,2,3\n", "3,15,300,200,100\n", "3,2,100,200,300\n"):
                with open(path, "w", encoding="utf-8") as f:
                    f.write("level,shots,star1,star2,star3\n" + body)
                with self.assertRaises(make_levels.DesignError, msg=body):
                    make_levels.read_calibration(path)


class JudgeRun(unittest.TestCase):
    def dump(self, dialogs, shots, progress, frame=900, score=1000):
        return {"frame": frame, "dialogs": dialogs,
                "play": {"score": score, "stars": 1, "shots": shots, "progress": progress}}

    def test_problems(self):
        start = self.dump([], 20, 0, frame=1)
        cases = [
            # what, exit, goal dump, end dump, result, problems, shots used
            ("won", 0, self.dump([], 8, 6), self.dump(["CGameWin"], 0, 6), "won", [], 12),
            ("lost with progress", 0, None, self.dump(["CGameOver"], 0, 3), "lost", [], 20),
            ("lost without", 0, None, self.dump(["CGameOver"], 0, 0), "lost", ["no progress"], 20),
            ("stuck", 0, None, self.dump([], 4, 2, frame=500), "none", ["stuck"], 16),
            ("signal", -11, None, None, "none", ["crash"], None),
            ("exit 1", 1, None, self.dump(["CGameOver"], 0, 1), "lost", ["crash"], 20),
        ]
        for what, code, goal, end, result, problems, used in cases:
            run = levelcheck.judge_run(4, 1, code, "boom", start, goal, end, 500)
            self.assertEqual(run["result"], result, what)
            self.assertEqual(run["problems"], problems, what)
            self.assertEqual(run["shots_used"], used, what)
        crashed = levelcheck.judge_run(4, 1, -11, "boom", start, None, None, 500)
        self.assertEqual(crashed["crash"], "signal 11: boom")


def curve(rates, shots=20, spare=None):
    """A made-up curve: {level: (casual, expert)}, in level order."""
    return [{"level": n, "shots": shots, "casual": c, "expert": e, "casual_spare": spare}
            for n, (c, e) in sorted(rates.items())]


class Pattern(unittest.TestCase):
    GATES = [10, 20]

    def test_a_hard_level_right_after_a_gate_is_a_spike(self):
        rates = {n: (0.8, 1.0) for n in range(1, 31)}
        rates[11] = (0.6, 1.0)   # right after gate 1, well under its band
        rates[13] = (0.5, 1.0)   # not among the first two after the gate
        rates[22] = (0.7, 1.0)   # only 10 points under
        found = pattern.spikes_after_gates(curve(rates), self.GATES)
        self.assertEqual([(n, g) for n, g, _, _ in found], [(11, 10)])
        self.assertAlmostEqual(found[0][3], 0.8)

    def test_the_first_built_levels_after_a_gate_count_when_the_next_are_not_built(self):
        rates = {n: (0.8, 1.0) for n in (5, 14, 16, 17, 18, 19)}
        rates[14] = (0.4, 1.0)
        found = pattern.spikes_after_gates(curve(rates), self.GATES)
        self.assertEqual([n for n, *_ in found], [14])

    def test_runs_of_trivial_levels_from_the_first_gate_on(self):
        rates = {n: (1.0, 1.0) for n in range(1, 31)}
        rates[15] = (0.9, 1.0)
        rates[25] = (1.0, 0.95)
        runs = pattern.trivial_runs(curve(rates, shots=20, spare=12), self.GATES)
        self.assertEqual(runs, [list(range(10, 15)), list(range(16, 25)), list(range(26, 31))])
        self.assertEqual(pattern.trivial_runs(curve(rates, shots=20, spare=9), self.GATES), [])
        self.assertEqual(pattern.trivial_runs(curve(rates, spare=None), self.GATES), [])


class Chart(unittest.TestCase):
    def test_the_picture_holds_both_curves_the_shots_the_gates_and_the_marks(self):
        rows = [{"level": n, "built": n % 3 != 0, "shots": 10 + n, "casual": 0.5 + n / 100.0,
                 "expert": 0.95} for n in range(1, 41)]
        svg = chart.curve_svg(rows, [13, 39, 61], breaks=[14], redesign=[20, 22])
        root = ElementTree.fromstring(svg)
        ns = "{http://www.w3.org/2000/svg}"
        lines = list(root.iter(ns + "polyline"))
        self.assertEqual(len(lines), 2)
        built = sum(r["built"] for r in rows)
        for line in lines:
            self.assertEqual(len(line.get("points").split()), built)
        texts = [e.text for e in root.iter(ns + "text")]
        self.assertIn("gate 1: 13", texts)
        self.assertIn("gate 2: 39", texts)
        self.assertNotIn("gate 3: 61", texts)   # beyond the last level drawn
        bars = list(root.iter(ns + "rect"))[1:]
        self.assertEqual(len(bars), len(rows))
        self.assertEqual(len({b.get("fill") for b in bars}), 2)
        rings = [e for e in root.iter(ns + "circle") if e.get("fill") == "none"]
        self.assertEqual(len(rings), 2)          # level 14's and the legend's


class Redesign(unittest.TestCase):
    def figure(self, level, shots, casual, expert=1.0, built=True):
        return {"level": level, "built": built, "shots": shots, "casual": {"win_rate": casual},
                "expert": {"win_rate": expert}}

    def test_levels_shots_cannot_tune(self):
        # Level 81 may have 60 shots at most; its casual target is 72 %.
        cases = [
            (self.figure(81, 60, 0.20), "floor"),
            (self.figure(81, 60, 0.50), "target"),
            (self.figure(81, 60, 0.80, expert=0.85), "floor"),
            (self.figure(81, 60, 0.80), None),
            (self.figure(81, 50, 0.50), None),     # more shots may still help
            (self.figure(81, 60, 0.0, built=False), None),
        ]
        for f, listed in cases:
            found = levelcheck.for_redesign([f])
            self.assertEqual([k for k in ("floor", "target") if found[k] == [81]], [listed] if listed else [], f)


class HiddenCheck(unittest.TestCase):
    def test_a_third_for_the_casual_player_and_four_fifths_for_the_expert(self):
        cases = [(7, 16, 20, True), (6, 20, 20, False), (20, 15, 20, False), (4, 8, 10, True),
                 (3, 10, 10, False)]
        for casual, expert, runs, passes in cases:
            self.assertEqual(levelcheck.check_passes({"casual": casual, "expert": expert}, runs), passes,
                             (casual, expert, runs))

    def test_seed_lists_are_short(self):
        cases = [([1, 2, 3, 5], "1-3,5"), ([7], "7"), ([4, 2, 3, 9, 10], "2-4,9-10")]
        for seeds, text in cases:
            self.assertEqual(levelcheck.seed_list(seeds), text)


if __name__ == "__main__":
    unittest.main()
