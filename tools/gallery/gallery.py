#!/usr/bin/env python3
"""Renders every screen and dialog of the game headless into one folder of
PNGs, plus contact.png, a page of labelled thumbnails of them all.

    python3 tools/gallery/gallery.py [--build build] [--out build/gallery]

Each picture is one scripted run of the program on a fresh save, on the same
seed and clock, so two runs of the gallery show the same frames."""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
# Levels of the gallery's own: a level 2 with two shots, so the continue
# offer comes quickly, and a level 3 that one straight shot wins.
SHORT_LEVEL = "--res " + os.path.join(HERE, "res")
GUIDES_SEEN = ("--set BOOL_BOOL_IS_FIRST=false --set BOOL_BOOL_WIN_RAIN_BALL=true "
               "--set BOOL_BOOL_WIN_FIRE_BALL=true --set BOOL_BOOL_WIN_MAGIC_BALL=true")


def until(cond, frames=2000):
    return {"until": cond, "max_frames": frames}


def frames(n):
    return {"frames": n}


def tap(name):
    return {"tap": name}


def shot(x=360, y=900):
    return [frames(30), {"touch": "began", "x": x, "y": y}, frames(2), {"touch": "ended", "x": x, "y": y}]


TITLE = [until("visible:Button_start", 400)]
MAP = TITLE + [tap("Button_start"), until("scene:SelectLevel", 400), frames(60)]
PLAYING = [until("input_enabled")]
OFFER = PLAYING + shot() + [until("shot_settled", 600)] + shot() + [until("visible:GameRevive_close", 600)]
# Through the settings strip, as a player gives a level up.
GIVE_UP = PLAYING + [tap("Image_set_button"), frames(30), tap("PBGameSet/Button_exit"), frames(10),
                     tap("PauseLayer/Button_exit"), until("lost", 200), frames(40)]
# Blue on the two blue bubbles at the left of level 1's lowest row.
POP = shot(80, 820)

# name, extra options, script lines before the screenshot.
SHOTS = [
    ("title_splash", "", [frames(3)]),
    ("title_loading", "", [frames(42)]),
    ("title", "", TITLE + [frames(20)]),
    ("title_about", "", TITLE + [tap("Button_zireRovu_about"), frames(30)]),
    ("title_exit", "", TITLE + [{"key": "back"}, frames(30)]),
    ("map_new_save", "", MAP),
    ("map_after_win", "--set INT_INT_UNLOCK_NUM=2 --set STAR1=3 --set SCORE1=9000", MAP),
    ("map_gate_dialog", "--set INT_INT_UNLOCK_NUM=13", MAP),
    ("map_gate", "--set INT_INT_UNLOCK_NUM=13", MAP + [tap("Button_lock_close"), frames(40)]),
    ("map_gate_opened", "--set INT_INT_UNLOCK_NUM=13 --set INT_INT_GOLD_NUM=7000",
     MAP + [until("dialog:AndroidLockLevel", 100), frames(30), tap("Button_share"), frames(120)]),
    ("map_coin_shop", "", MAP + [tap("addGold_Button"), frames(30)]),
    ("map_lives", "--set INT_INT_HEART_NUM=3 --set LONG_LONG_EXIT_TIME=1800000000", MAP + [tap("adLife_Button"), frames(30)]),
    ("map_daily", "", MAP + [tap("Button_Login"), frames(30)]),
    ("map_online", "", MAP + [tap("Button_Limit"), frames(30)]),
    ("map_school", "", MAP + [tap("magic_school"), frames(30)]),
    ("prelevel", "", MAP + [tap("tag:11"), until("dialog:StartLevel", 60), frames(30)]),
    ("play_classic", "--start-level 1 " + GUIDES_SEEN, PLAYING + [frames(120)]),
    ("play_wheel", "--start-level 4 " + GUIDES_SEEN, PLAYING + [frames(120)]),
    ("play_save", "--start-level 11 " + GUIDES_SEEN, PLAYING + [frames(120)]),
    ("play_hit", "--start-level 21 " + GUIDES_SEEN, PLAYING + [frames(120)]),
    ("play_opening", "--start-level 1 " + GUIDES_SEEN, [frames(2)]),
    ("play_mid_pop", "--start-level 1 " + GUIDES_SEEN, PLAYING + POP + [frames(24)]),
    ("play_pop_scores", "--start-level 1 " + GUIDES_SEEN, PLAYING + POP + [frames(44)]),
    ("play_guide", "--start-level 1", PLAYING + [frames(30)]),
    ("play_settings", "--start-level 1 " + GUIDES_SEEN, PLAYING + [tap("Image_set_button"), frames(30)]),
    ("pause", "--start-level 1 " + GUIDES_SEEN, PLAYING + [{"key": "p"}, frames(30)]),
    ("game_over_gave_up", "--start-level 1 " + GUIDES_SEEN, GIVE_UP),
    ("continue_offer", SHORT_LEVEL + " --start-level 2 " + GUIDES_SEEN, OFFER + [frames(30)]),
    ("game_over_out_of_shots", SHORT_LEVEL + " --start-level 2 " + GUIDES_SEEN,
     OFFER + [tap("GameRevive_close"), until("lost", 600), frames(40)]),
    ("won", SHORT_LEVEL + " --start-level 3 " + GUIDES_SEEN,
     PLAYING + shot(360, 1100) + [until("won", 2000), frames(120)]),
]


def picture_path(out_dir, index, name):
    return os.path.join(out_dir, "%02d_%s.png" % (index + 1, name))


def run_one(program, out_dir, index, name, options, lines):
    with tempfile.TemporaryDirectory(prefix="og-gallery-") as tmp:
        picture = picture_path(out_dir, index, name)
        command = [program, "--headless", "--data-dir", os.path.join(tmp, "data"), "--seed", "7",
                   "--clock", "1800000000"] + options.split()
        script = os.path.join(tmp, "script.jsonl")
        with open(script, "w") as f:
            for line in lines + [{"screenshot": picture}]:
                f.write(json.dumps(line) + "\n")
        command += ["--script", script]
        done = subprocess.run(command, capture_output=True, text=True)
        return name, done.returncode, done.stderr.strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="the build folder")
    parser.add_argument("--out", help="where the pictures go (default: BUILD/gallery)")
    parser.add_argument("--jobs", type=int, default=3, help="runs at a time")
    args = parser.parse_args()
    out_dir = args.out or os.path.join(args.build, "gallery")
    os.makedirs(out_dir, exist_ok=True)
    for old in os.listdir(out_dir):
        if old.endswith(".png"):
            os.remove(os.path.join(out_dir, old))
    program = os.path.join(args.build, "orbglimmers")
    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda s: run_one(program, out_dir, s[0], *s[1]), enumerate(SHOTS)))
    failed = [r for r in results if r[1] != 0]
    for name, code, err in failed:
        print("%s: exit %d: %s" % (name, code, err.splitlines()[-1] if err else ""), file=sys.stderr)
    pictures = [picture_path(out_dir, i, s[0]) for i, s in enumerate(SHOTS)]
    pictures = [p for p in pictures if os.path.exists(p)]
    sheet = os.path.join(args.build, "tools", "gallery", "og_gallery_sheet")
    made = subprocess.run([sheet, os.path.join(out_dir, "contact.png")] + pictures).returncode == 0
    print("%d pictures and contact.png in %s" % (len(pictures), out_dir))
    return 0 if made and not failed else 1


if __name__ == "__main__":
    sys.exit(main())
