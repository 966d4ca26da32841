#!/usr/bin/env python3
"""Writes the skeleton descriptions, particle files and preload tables of
res/ from the definitions in figures.py and effects.py.

    skeldesc.py [--res DIR]          write the files
    skeldesc.py [--res DIR] --check  exit 1 when a committed file differs

Each description and particle file also carries an "art" object (ignored by
the game) that tells og_skelart what to draw for every picture it names.
"""

import argparse
import json
import math
import os
import sys

from effects import all_effects
from figures import all_figures, map_decorations
from skel import BLUE, COLOURS, GOLD, GREEN, ORANGE, PURPLE, TEAL, VIOLET, WHITE, YELLOW, Description

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_RES = os.path.normpath(os.path.join(HERE, "..", "..", "res"))
sys.path.insert(0, os.path.join(HERE, "..", "pycommon"))
import generated_files  # noqa: E402


def rgba(hex_colour, alpha=1.0):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [alpha]


def particle(texture, art, **fields):
    data = dict(fields)
    data["texture"] = texture
    data["art"] = art
    return data


def tex(motif, size, colour):
    return {"motif": motif, "w": size, "h": size, "c1": colour}


def particles():
    """Particle files by path (relative to res/)."""
    spark = ("Particle/tex/halo_spark.png", tex("spark", 32, WHITE))
    gold = ("Particle/tex/spark_gold.png", tex("spark", 32, GOLD))
    puff = ("Particle/tex/puff.png", tex("glow", 48, WHITE))
    firefly = ("fly.png", tex("glow", 24, "#d8ff7a"))
    twinkle = ("twinkle.png", tex("spark", 28, WHITE))
    mist = ("mist.png", tex("glow", 64, VIOLET))
    return {
        # The launcher halo; the game recolours it per bubble.
        "Shoot_x_0.plist": particle(*spark, maxParticles=40, duration=-1, emissionRate=36, life=0.9, lifeVar=0.3,
                                    angle=90, angleVar=180, speed=36, speedVar=14, radialAccel=-20,
                                    startSize=22, startSizeVar=6, endSize=4, startColor=rgba(WHITE),
                                    endColor=rgba(WHITE, 0.0), positionVar=[26, 26], additive=True,
                                    positionType="relative"),
        # The leading edge of the score bar.
        "jdt.plist": particle(*gold, maxParticles=30, duration=-1, emissionRate=40, life=0.5, lifeVar=0.15,
                              angle=180, angleVar=40, speed=60, speedVar=20, gravity=[0, -60], startSize=16,
                              startSizeVar=4, endSize=2, startColor=rgba(GOLD), endColor=rgba(ORANGE, 0.0),
                              positionVar=[2, 8], additive=True),
        # A puff where a score label vanishes.
        "yun.plist": particle(*puff, maxParticles=24, duration=0.15, emissionRate=160, life=0.35, lifeVar=0.1,
                              angle=90, angleVar=180, speed=90, speedVar=30, startSize=26, startSizeVar=6,
                              endSize=50, startColor=rgba(WHITE, 0.8), endColor=rgba(WHITE, 0.0),
                              positionVar=[10, 6]),
        # Sparks under the combo badge.
        "CombEffect/UI_jiafen_za_01.plist": particle("jiafen_star.png", tex("star", 32, GOLD), maxParticles=40,
                                                     duration=0.2, emissionRate=200, life=0.6, lifeVar=0.2,
                                                     angle=90, angleVar=180, speed=200, speedVar=60,
                                                     gravity=[0, -150], startSize=24, startSizeVar=6, endSize=4,
                                                     startSpin=0, endSpin=270, endSpinVar=90,
                                                     startColor=rgba(GOLD), endColor=rgba(VIOLET, 0.0),
                                                     additive=True),
        # A splash where a bubble lands in a pot; the game recolours it.
        "XC_QPZ_Effect.plist": particle(*spark, maxParticles=30, duration=0.2, emissionRate=150, life=0.6,
                                        lifeVar=0.15, angle=90, angleVar=40, speed=260, speedVar=60,
                                        gravity=[0, -700], startSize=18, startSizeVar=4, endSize=6,
                                        startColor=rgba(TEAL), endColor=rgba(WHITE, 0.7), positionVar=[14, 0],
                                        additive=True),
        # Level map ambience.
        "Particle/Map/fireflies.plist": particle(*firefly, maxParticles=18, duration=-1, emissionRate=6, life=3.0,
                                                 lifeVar=1.0, angle=90, angleVar=180, speed=18, speedVar=8,
                                                 tangentialAccel=6, startSize=14, startSizeVar=4, endSize=6,
                                                 startColor=rgba("#d8ff7a", 0.9), endColor=rgba(GOLD, 0.0),
                                                 positionVar=[200, 120], additive=True),
        "Particle/Map/stardust.plist": particle(*twinkle, maxParticles=24, duration=-1, emissionRate=8, life=2.5,
                                                lifeVar=0.8, angle=270, angleVar=30, speed=12, speedVar=6,
                                                startSize=16, startSizeVar=8, endSize=2, endSpin=180,
                                                startColor=rgba(WHITE), endColor=rgba(BLUE, 0.0),
                                                positionVar=[300, 180], additive=True),
        "Particle/Map/mist.plist": particle(*mist, maxParticles=12, duration=-1, emissionRate=3, life=4.0,
                                            lifeVar=1.0, angle=0, angleVar=20, speed=14, speedVar=6,
                                            startSize=120, startSizeVar=30, endSize=200,
                                            startColor=rgba(VIOLET, 0.35), endColor=rgba(PURPLE, 0.0),
                                            positionVar=[260, 40]),
    }


# Frame animations: (prefix, atlas, name, delay per frame, frame count).
HAIMA = ["blue", "green", "red", "yellow", "purple"]


def animation_rows():
    rows = [("BallDie_", "Effect/BallDie.plist", "BallDie", 0.06, 8)]
    for colour in HAIMA:
        rows.append(("%s_haima_start_" % colour, "Effect/haima.plist", "%s_haima_start" % colour, 0.07, 6))
    for colour in HAIMA:
        rows.append(("%s_haima_end_" % colour, "Effect/haima.plist", "%s_haima_end" % colour, 0.07, 6))
    rows.append(("UI_KBMS_", "Effect/UI_KBMS.plist", "UI_KBMS", 0.05, 10))
    return rows


# Map decorations by page: (name, file, movement, x, y within the page).
DECORATION_SKELETONS = [
    ("Witch", "animation/Witch/Witch.ExportJson"),
    ("MapOwl", "animation/MapOwl/MapOwl.ExportJson"),
    ("MapBats", "animation/MapBats/MapBats.ExportJson"),
    ("MapCrystal", "animation/MapCrystal/MapCrystal.ExportJson"),
    ("MapLantern", "animation/MapLantern/MapLantern.ExportJson"),
]
DECORATION_PARTICLES = [
    ("fireflies", "Particle/Map/fireflies.plist"),
    ("stardust", "Particle/Map/stardust.plist"),
    ("mist", "Particle/Map/mist.plist"),
]


# Where the map puts things, in the scroll view's coordinates: a decoration
# at its row's y on its page less 245; the level buttons as below.
DECORATION_DROP = 245
PAGE_HEIGHT = 1280


def button_y(index, y, page):
    if page == 9:
        top = 10895
    elif page == 7:
        top = 8956 if index <= 100 else 8941
    elif page == 8:
        top = 10236 if index <= 100 else 9746
    else:
        top = page * PAGE_HEIGHT - 4 - (245 if index > 100 else 0)
    return top - y - 29


def map_buttons():
    path = os.path.join(DEFAULT_RES, "CSV", "LevelMapData.csv")
    with open(path) as f:
        rows = [line.rstrip(",\n").split(",") for line in f.readlines()[2:]]
    return [(float(r[1]) + 33.5, button_y(i, float(r[2]), int(r[3]))) for i, r in enumerate(rows) if len(r) >= 4]


def clear_spot(x, wanted_y, page):
    """The row y nearest `wanted_y` that keeps a decoration at x furthest
    from the level buttons, so none covers a button's picture or number."""
    buttons = map_buttons()

    def room(y):
        at = y + (page - 1) * PAGE_HEIGHT - DECORATION_DROP
        return min(math.hypot(bx - x, by - at) for bx, by in buttons)

    return max(range(300, 1200, 10), key=lambda y: (min(room(y), 150), -abs(y - wanted_y)))


def env_rows():
    rows = []
    for page in range(1, 8):
        a = DECORATION_SKELETONS[(2 * page) % 5]
        b = DECORATION_SKELETONS[(2 * page + 1) % 5]
        p = DECORATION_PARTICLES[page % 3]
        rows.append((a[0], a[1], "Animation1", 96, clear_spot(96, 330 + 40 * (page % 3), page), 1, page))
        rows.append((b[0], b[1], "Animation1", 628, clear_spot(628, 900 - 50 * (page % 2), page), 1, page))
        rows.append((p[0], p[1], "", 360, 640, 2, page))
    return rows


def csv_text(title, keys, rows, trailing):
    """Our CSV dialect: a title line, a key line, then rows; `trailing`
    ends every line with a separator for the reader that drops the last
    column of the widest line."""
    end = "," if trailing else ""

    def cell(v):
        return ("%g" % v) if isinstance(v, float) else str(v)

    width = len(keys)
    lines = [title + "," * (width - 1) + end, ",".join(keys) + end]
    lines += [",".join(cell(v) for v in r) + end for r in rows]
    return "\n".join(lines) + "\n"


def descriptions():
    return [Description(path, arms) for path, arms in all_effects() + all_figures() + map_decorations()]


def outputs():
    """Every file this tool owns: path relative to res/ -> text."""
    files = {}
    descs = descriptions()
    names = set()
    for d in descs:
        for arm in d.armatures:
            if arm.name in names:
                raise ValueError("armature %s defined twice" % arm.name)
            names.add(arm.name)
        files[d.path] = json.dumps(d.to_json(), indent=1, ensure_ascii=False) + "\n"
    for path, data in particles().items():
        files[path] = json.dumps(data, indent=1) + "\n"
    decorations = {f for _, f in DECORATION_SKELETONS}
    effects = [(d.path, d.atlas_path(), d.picture_path()) for d in descs if d.path not in decorations]
    files["gameEffect.csv"] = csv_text("skeletal animations preloaded on the title screen",
                                       ["file", "atlas", "picture"], effects, trailing=False)
    files["animation.csv"] = csv_text("frame animations preloaded on the title screen",
                                      ["prefix", "atlas", "name", "delay", "count"], animation_rows(), trailing=True)
    files["env.csv"] = csv_text("level map decorations by page",
                                ["name", "file", "movement", "x", "y", "kind", "page"], env_rows(), trailing=True)
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--res", default=DEFAULT_RES)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    if not args.check:
        generated_files.write_files(args.res, outputs())
        return 0
    stale = generated_files.stale_files(args.res, outputs())
    for rel in stale:
        print("out of date: %s" % rel, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
