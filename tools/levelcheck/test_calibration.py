"""The calibration rule on made-up figures, and the calibration file's way
into the level files.

    python3 -m unittest discover -s tools/levelcheck -p 'test_*.py'
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import calibration  # noqa: E402
import levelcheck  # noqa: E402
import make_levels  # noqa: E402


class Percentile(unittest.TestCase):
    def test_interpolates_between_ranks(self):
        cases = [([], 50, None), ([7], 90, 7), ([1, 2, 3, 4], 50, 2.5), ([10, 0, 20], 10, 2.0),
                 ([0, 100], 90, 90.0), ([5, 5, 5], 10, 5)]
        for values, p, want in cases:
            self.assertEqual(calibration.percentile(values, p), want, (values, p))


class StarScores(unittest.TestCase):
    def test_tenth_median_and_ninetieth_rounded_down(self):
        cases = [
            ([12345, 15000, 16999], (12800, 15000, 16500)),
            ([1000] * 5, (1000, 1100, 1200)),   # pushed 100 apart
            ([40], (100, 200, 300)),            # never below 100
            ([5000, 5050, 5080, 9990], (5000, 5100, 8500)),
        ]
        for scores, want in cases:
            got = calibration.star_scores(scores, (1, 2, 3))
            self.assertEqual(got, want, scores)
            self.assertTrue(got[0] < got[1] < got[2])

    def test_no_win_keeps_the_stars(self):
        self.assertEqual(calibration.star_scores([], [4100, 7000, 9900]), (4100, 7000, 9900))


class AdjustedShots(unittest.TestCase):
    def test_steps_bounds_and_spare(self):
        # shots, design shots, win rate, median spare -> next shots
        cases = [
            (20, 20, 0.0, None, 23),    # hard: +15 %
            (20, 20, 0.49, 1, 23),
            (20, 20, 0.50, 1, 20),      # at the line: kept
            (20, 20, 0.9, 15, 20),      # easy but not always won
            (20, 20, 1.0, 9, 20),       # spare below half
            (20, 20, 1.0, 10, 17),      # spare at half: -15 %
            (6, 6, 1.0, 3, 5),          # a step is at least one shot
            (29, 20, 0.0, None, 30),    # capped at 1.5 x design
            (15, 20, 1.0, 9, 15),       # floored at 0.75 x design
            (5, 6, 1.0, 5, 5),          # never below 5
            (58, 45, 0.1, None, 60),    # never above 60
            (3, 3, 0.0, None, 5),       # raised into the bounds
        ]
        for shots, design, rate, spare, want in cases:
            self.assertEqual(calibration.adjusted_shots(shots, design, rate, spare), want,
                             (shots, design, rate, spare))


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


if __name__ == "__main__":
    unittest.main()
