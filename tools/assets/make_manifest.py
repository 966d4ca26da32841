#!/usr/bin/env python3
"""Writes res/assets.txt, the list of every asset name the game loads, and
checks it.

    python3 tools/assets/make_manifest.py --rules RULES.md           write it
    python3 tools/assets/make_manifest.py --rules RULES.md --check   verify it
    python3 tools/assets/make_manifest.py [--check]

The names come from:
  - the game's rules document (--rules): every double-quoted name with an
    asset extension. Without --rules the names of that group already in the
    manifest are kept, so the other groups can be refreshed anywhere;
  - the preload tables animation.csv, gameEffect.csv and env.csv;
  - the skeleton and particle descriptions those name (their atlases and
    particle pictures);
  - the layouts (pictures, bitmap fonts, character maps);
  - the level files, LevelData/Level_001.csv .. Level_200.csv;
  - the desktop window's icon, which the shell names.

Files come first, grouped by where they are named; the names looked up as
frames of an already loaded sheet come last, under FRAMES_HEADER.
"""

import argparse
import csv
import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MANIFEST = os.path.join("res", "assets.txt")
LEVEL_COUNT = 200
EXTENSIONS = ("png", "jpg", "plist", "ExportJson", "json", "fnt", "mp3", "csv")

FRAMES_HEADER = "# frames (looked up by name in a loaded sheet)"
GROUPS = [
    ("rules", "# files named by the game's rules"),
    ("tables", "# files named by the preload tables (animation.csv, gameEffect.csv, env.csv)"),
    ("descriptions", "# files named by the skeleton and particle descriptions (atlases, particle pictures)"),
    ("layouts", "# files named by the layouts (pictures, bitmap fonts, character maps)"),
    ("levels", "# level files (LevelData/Level_001.csv .. Level_%03d.csv)" % LEVEL_COUNT),
    ("shell", "# files the shell names (the desktop window's icon)"),
]
SHELL_FILES = {"icons/64/orbglimmers.png"}
FRAME_GROUPS = [
    ("rules", "## frames named by the game's rules"),
    ("tables", "## frames of the frame animations in animation.csv (prefix + i + .png)"),
    ("layouts", "## frames named by the layouts"),
]
HEADER = [
    "# Every asset name the game loads, one a line. Written by tools/assets/make_manifest.py;",
    "# tests/content/assets checks that each file is built and readable and each frame is in a sheet.",
]

QUOTED = re.compile(r'"([^"\s]*\.(?:%s))"' % "|".join(EXTENSIONS))
RANGE = re.compile(r'"([^"\s]*?)(\d+)(\.\w+)"\.\."\1(\d+)\3"')
# "X1.plist" with "X1.png", the same for "X2.plist", ... : each sheet comes with its page.
SAME_SHEETS = re.compile(r'the same for ((?:"[^"]+\.plist"(?:, | and )?)+)')

# Short forms the text uses once the full name has been given nearby.
SHORTHAND = {
    "GameWin_1.json": "UI_Layout/GameWin_1.json",
    "magic_bg1.png": "UI_Layout/UI/Lock/magic_bg1.png",
    "magic_bg3.png": "UI_Layout/UI/Lock/magic_bg3.png",
    "LevelReward100.png": "UI_Layout/UI/LevelRewardTittleNum/LevelReward100.png",
    "LevelReward200.png": "UI_Layout/UI/LevelRewardTittleNum/LevelReward200.png",
}

# Level rewards: the pictures of the first band, "the same names with 2" and 3 for the others.
SERIES = {
    "UI_Layout/UI/game/game_showObject1.png": (2, 3),
    "UI_Layout/UI/RewardProp/Level_1.png": (2, 3),
    "UI_Layout/UI/Object/reward_show_object1.png": (2, 3),
    "UI_Layout/UI/showObject/showObject1.png": (2, 3),
}

# Names without a folder that the text shows from a loaded sheet: the bubble
# kinds' pictures ("sprite frame unless noted"), the pictures a bubble switches
# to, the overlays, the map stars and tiles, the bats, the shield and the combo
# sprites (a frame whose texture is then replaced). The other names without a
# folder are sprites made from a file.
RULE_FRAMES = {
    "00_blackBubble.png", "02_bubbleBrightness.png", "08_rainbowBubble.png", "09_bubble_bomb_down.png",
    "11_extraBubbleFall.png", "11_extraBubbleFall_addthree.png", "14_lavaBubbleDown.png",
    "AimLine_Dot_SourceB.png", "Balllighting.png", "Magic_ball.png", "bingdu_diaoluo.png",
    "blackHole01.png", "bubbleCloud.png", "bubbleCloudRotating.png", "cl_zsw0.png", "cl_zsw1.png",
    "game_BallEnergy.png", "hitModeShieldBack.png", "hitModeShieldHighlight.png", "lj_lianxiao.png",
    "lj_score.png", "map_star1.png", "map_star2.png", "map_star3.png", "sanyanguai_jiluodiaoxia_qiu.png",
    "xiaohaima_hong.png", "xiaohaima_huang.png", "xiaohaima_lan.png", "xiaohaima_lv.png",
    "xiaohaima_zi.png", "yellow_haima_end_0.png",
} | {"bg%d.jpg" % i for i in range(8)}


def level_name(level):
    return "LevelData/Level_%03d.csv" % level


def join(folder, name):
    return name if not folder or name.startswith("/") else folder + "/" + name


def rule_names(text):
    """(files, frames) named by the rules document."""
    names = set()
    for m in QUOTED.finditer(text):
        name = m.group(1)
        if name.startswith(".") or "%" in name:
            continue
        names.add(SHORTHAND.get(name, name))
    for m in RANGE.finditer(text):
        stem, first, ext, last = m.group(1), int(m.group(2)), m.group(3), int(m.group(4))
        names.update("%s%d%s" % (stem, i, ext) for i in range(first, last + 1))
    for m in SAME_SHEETS.finditer(text):
        for plist in re.findall(r'"([^"]+)\.plist"', m.group(1)):
            names.add(plist + ".png")
    for first, numbers in SERIES.items():
        if first in names:
            names.update(first.replace("1.png", "%d.png" % n) for n in numbers)
    frames = {n for n in names if n in RULE_FRAMES}
    return names - frames, frames


def read_rows(root, table):
    """The rows of a preload table: line 1 a title, line 2 the column keys."""
    with open(os.path.join(root, "res", table), newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    return [r for r in rows[2:] if any(c.strip() for c in r)]


def table_names(root):
    files, frames = {"animation.csv", "gameEffect.csv", "env.csv"}, set()
    for prefix, atlas, _name, _delay, count, *_ in read_rows(root, "animation.csv"):
        files.add(atlas)
        frames.update("%s%d.png" % (prefix, i) for i in range(int(count)))
    for row in read_rows(root, "gameEffect.csv"):
        files.update(c for c in row[:3] if c)
    for row in read_rows(root, "env.csv"):
        files.add(row[1])
    return files, frames


def read_json(root, name):
    path = os.path.join(root, "res", name)
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as f:
        try:
            return json.load(f)
        except ValueError:
            return None


def description_names(root, files):
    """Atlases and {"file"} pictures of the skeletons, pictures of the particles."""
    out = set()
    for name in files:
        if not name.endswith((".ExportJson", ".plist")):
            continue
        data = read_json(root, name)
        if not isinstance(data, dict):
            continue
        folder = os.path.dirname(name)
        out.update(join(folder, a) for a in data.get("atlases", []))
        for armature in data.get("armatures", []):
            for bone in armature.get("bones", []):
                out.update(join(folder, d["file"]) for d in bone.get("displays", []) if isinstance(d, dict))
        if "maxParticles" in data and data.get("texture"):
            out.add(join(folder, data["texture"]))
    return out


def widget_names(widget, out):
    for key in ("normal", "pressed", "disabled", "image"):
        picture = widget.get(key)
        if isinstance(picture, str) and picture:
            out.add(picture)
        elif isinstance(picture, dict) and picture.get("file"):
            out.add(picture["file"])
    for key in ("font", "charMap"):
        if widget.get(key):
            out.add(widget[key])
    title = widget.get("title")
    if isinstance(title, dict) and title.get("font"):
        out.add(title["font"])
    # Type faces installed with the system (absolute paths) are no game files.
    out.difference_update({name for name in out if name.startswith("/")})
    for child in widget.get("children", []):
        if isinstance(child, dict):
            widget_names(child, out)


def layout_names(root, files):
    out = set()
    for name in files:
        if not name.endswith((".json", ".ExportJson")):
            continue
        data = read_json(root, name)
        if isinstance(data, dict) and isinstance(data.get("root"), dict):
            widget_names(data["root"], out)
    return out


def layout_frames(root, files):
    """Pictures the layouts take from a loaded sheet ({"frame": name})."""
    out = set()

    def walk(widget):
        for key in ("normal", "pressed", "disabled", "image"):
            picture = widget.get(key)
            if isinstance(picture, dict) and picture.get("frame"):
                out.add(picture["frame"])
        for child in widget.get("children", []):
            if isinstance(child, dict):
                walk(child)

    for name in files:
        data = read_json(root, name) if name.endswith((".json", ".ExportJson")) else None
        if isinstance(data, dict) and isinstance(data.get("root"), dict):
            walk(data["root"])
    return out


def kept_rule_names(root):
    """The rules group of the committed manifest: (files, frames)."""
    path = os.path.join(root, MANIFEST)
    files, frames, group = set(), set(), None
    if not os.path.isfile(path):
        return files, frames
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("#"):
                group = line
                continue
            if group == GROUPS[0][1]:
                files.add(line)
            elif group == FRAME_GROUPS[0][1]:
                frames.add(line)
    return files, frames


def build(root, rules_path):
    if rules_path:
        with open(rules_path, encoding="utf-8") as f:
            rule_files, rule_frames = rule_names(f.read())
    else:
        rule_files, rule_frames = kept_rule_names(root)
    table_files, table_frames = table_names(root)
    groups = {"rules": rule_files, "tables": table_files}
    named = rule_files | table_files
    groups["descriptions"] = description_names(root, named)
    groups["layouts"] = layout_names(root, named)
    groups["levels"] = {level_name(n) for n in range(1, LEVEL_COUNT + 1)}
    groups["shell"] = SHELL_FILES
    frame_groups = {"rules": rule_frames, "tables": table_frames, "layouts": layout_frames(root, named)}

    lines = list(HEADER)
    seen = set()
    for key, title in GROUPS:
        names = sorted(groups[key] - seen)
        seen.update(names)
        lines.append(title)
        lines.extend(names)
    lines.append(FRAMES_HEADER)
    seen = set()
    for key, title in FRAME_GROUPS:
        names = sorted(frame_groups[key] - seen)
        seen.update(names)
        if names:
            lines.append(title)
            lines.extend(names)
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rules", metavar="FILE", help="the game's rules document (Markdown)")
    parser.add_argument("--check", action="store_true", help="compare the committed manifest with the sources")
    parser.add_argument("--root", default=ROOT, help="the source tree (default: this checkout)")
    args = parser.parse_args()
    text = build(args.root, args.rules)
    path = os.path.join(args.root, MANIFEST)
    if args.check:
        with open(path, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("%s is out of date: run tools/assets/make_manifest.py" % MANIFEST)
        return 0
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    files = sum(1 for line in text.splitlines() if line and not line.startswith("#"))
    print("%s: %d names" % (MANIFEST, files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
