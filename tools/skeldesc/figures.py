"""Characters: the witch and her cat, the owl, bats, elves, caged animals,
special-bubble creatures and the map's decorations."""

import math

from effects import sparks
from skel import (BLUE, GOLD, GOLD_DEEP, GREEN, NIGHT, ORANGE, PINK, PURPLE, RED, TEAL, VIOLET, VIOLET_DEEP, WHITE,
                  YELLOW, Armature, blink, bob, flap, flaps, key, pulse, spin, sway)

SKIN = "#ffd9b8"
FUR = "#2a2238"


def witch_bones(arm, s=1.0):
    """Broom, robe, head, hat, arm and wand; the figure stands on y = 0."""
    arm.bone("body", [arm.frame("robe", "robe", 120 * s, 150 * s, VIOLET, VIOLET_DEEP)], y=75 * s, z=1)
    arm.bone("broom", [arm.frame("broom", "broom", 210 * s, 56 * s, GOLD_DEEP, "#7a4a22")], parent="body",
             x=-10 * s, y=-48 * s, rotation=-12, z=0)
    arm.bone("head", [arm.frame("face", "face", 72 * s, 72 * s, SKIN, "#ff8f5a"),
                      arm.frame("face_wink", "face_wink", 72 * s, 72 * s, SKIN, "#ff8f5a")], parent="body",
             y=96 * s, z=2)
    arm.bone("hat", [arm.frame("hat", "hat", 116 * s, 104 * s, VIOLET_DEEP, GOLD)], parent="head", x=4 * s,
             y=50 * s, z=3)
    arm.bone("arm", [arm.frame("arm", "arm", 70 * s, 28 * s, VIOLET, SKIN)], parent="body", x=46 * s, y=22 * s,
             rotation=-20, z=4)
    arm.bone("wand", [arm.frame("wand", "spark", 40 * s, 40 * s, GOLD)], parent="arm", x=42 * s, z=5)


def witch_idle(frames=60, s=1.0):
    return {"body": bob(frames, 5 * s, 75 * s), "hat": sway(frames, 4), "arm": sway(frames, 6, -20),
            "wand": pulse(frames, 0.8, 1.2), "head": [key(0, display=0), key(frames - 8, display=1),
                                                      key(frames - 4, display=0)]}


def witch():
    """The launcher witch: idle, casting, victory loop, charge and failure."""
    arm = Armature("daiji")
    witch_bones(arm)
    arm.movement("daiji", 60, True, witch_idle())
    arm.movement("xiuxian", 16, False, {
        "arm": [key(0, rotation=-20, tween="quadOut"), key(5, rotation=-80), key(16, rotation=-20)],
        "wand": [key(0, scale=1.0), key(5, scale=1.8, tween="quadOut"), key(16, scale=1.0)],
        "body": [key(0, y=75, scaleY=1.0), key(5, y=72, scaleY=0.96), key(16, y=75, scaleY=1.0)]})
    arm.movement("shengli", 40, True, {
        "body": [key(0, y=75, tween="quadOut"), key(14, y=115, tween="quadIn"), key(28, y=75), key(40, y=75)],
        "arm": [key(0, rotation=-100), key(20, rotation=-70), key(40, rotation=-100)],
        "hat": [key(0, rotation=-10), key(14, rotation=12), key(40, rotation=-10)],
        "wand": pulse(40, 1.0, 1.8), "head": [key(0, display=1)]})
    arm.movement("chongci", 30, False, {
        "body": [key(0, x=0, y=75, rotation=0, tween="quadIn"), key(10, x=-10, y=70, rotation=-10),
                 key(30, x=60, y=260, rotation=15, opacity=0)],
        "arm": [key(0, rotation=-20), key(10, rotation=-120)]})
    arm.movement("shibai", 40, False, {
        "body": [key(0, y=75, tween="quadOut"), key(20, y=66, scaleY=0.94), key(40, y=66, scaleY=0.94)],
        "head": [key(0, rotation=0, display=0), key(20, rotation=14, display=1), key(40, rotation=14, display=1)],
        "hat": [key(0, rotation=0), key(24, rotation=28), key(40, rotation=24)],
        "arm": [key(0, rotation=-20), key(20, rotation=40), key(40, rotation=40)],
        "wand": [key(0, opacity=255), key(20, opacity=0)]})
    return arm


def flying_witch(name, movement):
    """The witch crossing the night sky on her broom (a map decoration)."""
    arm = Armature(name)
    witch_bones(arm, 0.55)
    bones = witch_idle(80, 0.55)
    bones["body"] = [key(0, x=-140, y=40, rotation=-8, tween="sineInOut"), key(40, x=140, y=70, rotation=6,
                                                                              tween="sineInOut"),
                     key(80, x=-140, y=40, rotation=-8)]
    arm.movement(movement, 80, True, bones)
    return arm


def cat():
    arm = Armature("Cat")
    arm.bone("tail", [arm.frame("tail", "cattail", 34, 90, FUR, VIOLET)], x=-34, y=40, z=0)
    arm.bone("body", [arm.frame("body", "catbody", 96, 72, FUR, VIOLET)], y=36, z=1)
    arm.bone("head", [arm.frame("head", "cathead", 78, 70, FUR, GOLD), arm.frame("head_blink", "cathead_blink",
                                                                                   78, 70, FUR, GOLD)],
             parent="body", x=26, y=40, z=2)
    arm.movement("Idle", 80, True, {"tail": sway(80, 14, 10), "head": [key(0, rotation=-4, display=0, tween="sineInOut"),
                                                                         key(40, rotation=4, tween="sineInOut"),
                                                                         key(62, display=1), key(66, display=0),
                                                                         key(80, rotation=-4)],
                                    "body": [key(0, scaleY=1.0, tween="sineInOut"), key(40, scaleY=1.03,
                                                                                        tween="sineInOut"),
                                             key(80, scaleY=1.0)]})
    return arm


def owl(name, movement, s=1.0):
    arm = Armature(name)
    arm.bone("wingL", [arm.frame("wing", "owlwing", 52 * s, 92 * s, "#6b4a8c", GOLD)], x=-52 * s, y=50 * s, z=0)
    arm.bone("wingR", [arm.frame("wing", "owlwing", 52 * s, 92 * s, "#6b4a8c", GOLD)], x=52 * s, y=50 * s,
             scaleX=-1, z=0)
    arm.bone("body", [arm.frame("body", "owlbody", 124 * s, 146 * s, "#8a63b0", "#f1dcb0")], y=73 * s, z=1)
    arm.bone("eyes", [arm.frame("eyes", "owleyes", 96 * s, 44 * s, GOLD), arm.frame("eyes_shut", "owleyes_shut",
                                                                                    96 * s, 44 * s, GOLD)],
             parent="body", y=30 * s, z=2)
    arm.movement(movement, 80, True, {
        "wingL": [key(0, rotation=0), key(50, rotation=0, tween="sineInOut"), key(60, rotation=-25,
                                                                                  tween="sineInOut"),
                  key(70, rotation=0), key(80, rotation=0)],
        "wingR": [key(0, rotation=0), key(50, rotation=0, tween="sineInOut"), key(60, rotation=25,
                                                                                  tween="sineInOut"),
                  key(70, rotation=0), key(80, rotation=0)],
        "body": [key(0, rotation=-3, tween="sineInOut"), key(40, rotation=3, tween="sineInOut"),
                 key(80, rotation=-3)],
        "eyes": blink(80, 30)})
    return arm


def bat_bones(arm, colour, s=1.0):
    wing = arm.frame("wing", "batwing", 64 * s, 46 * s, colour, NIGHT)
    arm.bone("wingL", [wing], x=-30 * s, y=6 * s, z=0)
    arm.bone("wingR", [wing], x=30 * s, y=6 * s, scaleX=-1, z=0)
    arm.bone("body", [arm.frame("body", "batbody", 52 * s, 52 * s, colour, GOLD)], z=1)


def bat_flap(frames, angle=28):
    return {"wingL": flap(frames, -angle), "wingR": flap(frames, angle), "body": bob(frames, 4)}


def level_bat(name, colour):
    """A bumper bat of one level: flies in, then hovers."""
    arm = Armature(name)
    bat_bones(arm, colour)
    enter = bat_flap(8)
    enter["body"] = [key(0, scale=0.3, tween="quadOut"), key(16, scale=1.1), key(24, scale=1.0)]
    enter["wingL"] = flap(8, -34) + [key(16, rotation=-34), key(24, rotation=0)]
    enter["wingR"] = flap(8, 34) + [key(16, rotation=34), key(24, rotation=0)]
    arm.movement("feixing", 24, False, enter)
    arm.movement("daiji", 16, True, bat_flap(16))
    return arm


def bat_effect():
    """Hit flashes per bat level and the level-up glows."""
    arm = Armature("xiaochu_bianfu")
    glows = [arm.frame("glow_%s" % n, "glow", 120, 120, c) for n, c in (("lan", BLUE), ("lv", GREEN),
                                                                         ("jin", GOLD))]
    rings = [arm.frame("ring_%s" % n, "ring", 120, 120, c) for n, c in (("lan", BLUE), ("lv", GREEN),
                                                                         ("jin", GOLD))]
    arm.bone("glow", glows, z=0, opacity=0)
    arm.bone("ring", rings, z=1, opacity=0)
    for name, i in (("shouji_lanse", 0), ("shouji_lvse", 1), ("shouji_jinse", 2)):
        bones = {"glow": [key(0, display=i, opacity=255, scale=0.6, tween="quadOut"),
                          key(16, display=i, opacity=0, scale=1.4)],
                 "ring": [key(0, display=i, opacity=200, scale=0.3), key(16, display=i, opacity=0, scale=1.5)]}
        sparks(arm, 5, WHITE, 60, 1, 16, size=22, bones=bones)
        arm.movement(name, 16, False, bones)
    for name, old, new in (("bianse_lan_lv", 0, 1), ("bianse_lv_jin", 1, 2)):
        bones = {"glow": [key(0, display=old, opacity=255, scale=1.0), key(12, display=new, opacity=255, scale=1.4),
                          key(30, display=new, opacity=0, scale=0.8)],
                 "ring": [key(0, display=new, opacity=0, scale=0.2), key(10, display=new, opacity=255, scale=1.0,
                                                                         tween="quadOut"),
                          key(30, display=new, opacity=0, scale=2.0)]}
        sparks(arm, 8, GOLD, 80, 8, 30, size=22, bones=bones)
        arm.movement(name, 30, False, bones)
    return arm


def carrier_bat():
    """The bat that carries a bubble; index 0 is its idle."""
    arm = Armature("baoqiu_bianfu")
    bat_bones(arm, "#7d4ab8", 0.8)
    arm.movement("daiji", 20, True, bat_flap(20, 22))
    arm.movement("shouji", 16, False, {"body": [key(0, rotation=0), key(4, rotation=-16), key(8, rotation=14),
                                                key(12, rotation=-8), key(16, rotation=0)],
                                       "wingL": flap(16, -30), "wingR": flap(16, 30)})
    arm.movement("baoqiu_feizou", 8, True, bat_flap(8, 34))
    arm.movement("feizou", 8, True, bat_flap(8, 36))
    return arm


def fairy(name, body, wing, colour, movements):
    arm = Armature(name)
    arm.bone("glow", [arm.frame("glow", "glow", 130, 130, colour)], z=0, opacity=150)
    arm.bone("wingL", [arm.frame("wing", wing, 62, 72, colour, WHITE)], x=-24, y=12, z=1)
    arm.bone("wingR", [arm.frame("wing", wing, 62, 72, colour, WHITE)], x=24, y=12, scaleX=-1, z=1)
    arm.bone("body", [arm.frame("body", body, 62, 84, colour, GOLD)], z=2)
    for mname, frames, loop, extra in movements:
        beats = max(1, frames // 10)
        bones = {"wingL": flaps(frames, -30, beats), "wingR": flaps(frames, 30, beats), "glow": pulse(frames, 0.9, 1.1)}
        bones.update(extra(frames))
        arm.movement(mname, frames, loop, bones)
    return arm


def good_elf():
    return fairy("xiaojingling", "elf", "fairywing", TEAL, [
        ("daiji", 40, True, lambda f: {"body": bob(f, 6)}),
        ("shouji", 20, False, lambda f: {"body": [key(0, rotation=0, scale=1.0), key(4, rotation=-18, scale=0.9),
                                                  key(10, rotation=14, scale=1.1), key(20, rotation=0, scale=1.0)]})])


def bad_fairy():
    return fairy("huaijingling", "imp", "batwing", "#b03a6a", [
        ("feixing", 12, True, lambda f: {"body": [key(0, rotation=8), key(f, rotation=8)]}),
        ("daiji", 40, True, lambda f: {"body": bob(f, 5)}),
        ("shouji", 24, False, lambda f: {"body": [key(0, rotation=0, opacity=255, scale=1.0),
                                                  key(12, rotation=360, scale=1.3),
                                                  key(24, rotation=720, scale=0.2, opacity=0)]}),
        ("caofeng", 40, False, lambda f: {"body": [key(0, y=0, rotation=0), key(8, y=14, rotation=-10),
                                                   key(16, y=0, rotation=10), key(24, y=14, rotation=-10),
                                                   key(32, y=0, rotation=10), key(40, y=0, rotation=0)]})])


def caged(name, motif, w, h, colour, wiggle):
    """A trapped animal waiting to be freed."""
    arm = Armature(name)
    arm.bone("body", [arm.frame("body", motif, w, h, colour, GOLD),
                      arm.frame("body_blink", motif + "_blink", w, h, colour, GOLD)], z=0)
    arm.bone("tear", [arm.frame("tear", "drop", 14, 20, BLUE)], x=w * 0.2, y=h * 0.1, z=1, opacity=0)
    arm.movement("kun", 60, True, {
        "body": [key(0, rotation=-wiggle, display=0, tween="sineInOut"), key(30, rotation=wiggle, tween="sineInOut"),
                 key(44, display=1), key(48, display=0), key(60, rotation=-wiggle)],
        "tear": [key(0, opacity=0, y=h * 0.1), key(20, opacity=220, y=h * 0.1), key(50, opacity=0, y=-h * 0.3)]})
    return arm


def creature(name, motif, colour, idle, hit=None, hit_name="shouji", size=66, blink_at=None):
    """A special bubble's creature: idle loop plus an optional reaction."""
    arm = Armature(name)
    arm.bone("glow", [arm.frame("glow", "glow", size + 40, size + 40, colour)], z=0, opacity=150)
    displays = [arm.frame("body", motif, size, size, colour, GOLD)]
    if blink_at is not None:
        displays.append(arm.frame("body_blink", motif + "_blink", size, size, colour, GOLD))
    arm.bone("body", displays, z=1)
    bones = {"glow": pulse(40, 0.9, 1.1), "body": idle(40)}
    if blink_at is not None:
        bones["body"] = [dict(k) for k in bones["body"]]
        bones["body"][0]["display"] = 0
        bones["body"].insert(-1, key(blink_at, display=1))
        bones["body"].insert(-1, key(blink_at + 3, display=0))
        bones["body"].sort(key=lambda k: k["frame"])
    moves = [("daiji", 40, True, bones)]
    if hit:
        moves.append((hit_name, hit[0], False, hit[1](arm)))
    return arm, moves


def three_eye():
    arm, moves = creature("sanyanguai", "eye3", "#7bd35a", lambda f: [key(0, scale=1.0, tween="sineInOut"),
                                                                      key(f, scale=1.0)], blink_at=28,
                          hit=(20, lambda a: {"body": [key(0, scale=1.0, tween="quadOut"), key(6, scale=1.25),
                                                       key(20, scale=1.0)],
                                              "glow": [key(0, opacity=255, scale=1.4), key(20, opacity=150,
                                                                                         scale=1.0)]}))
    for m in moves:
        arm.movement(*m)
    return arm


def zombie():
    def burst_keys(arm):
        arm.bone("splash", [arm.frame("splash", "ring", 140, 140, GREEN)], z=2, opacity=0)
        bones = {"body": [key(0, scale=1.0, opacity=255, tween="quadOut"), key(6, scale=1.3), key(14, scale=0.2,
                                                                                                  opacity=0)],
                 "glow": [key(0, opacity=255, scale=1.0), key(24, opacity=0, scale=2.0)],
                 "splash": [key(0, opacity=230, scale=0.3, tween="quadOut"), key(24, opacity=0, scale=1.8)]}
        sparks(arm, 6, GREEN, 90, 2, 24, size=24, bones=bones)
        return bones

    arm, moves = creature("binduqiu", "virus", GREEN, lambda f: [
        key(0, scaleX=1.0, scaleY=1.0, tween="sineInOut"), key(f // 2, scaleX=1.08, scaleY=0.93, tween="sineInOut"),
        key(f, scaleX=1.0, scaleY=1.0)], hit=(24, burst_keys), hit_name="baozha")
    for m in moves:
        arm.movement(*m)
    return arm


def gear():
    """Index 0 turns a sixth of a circle; index 1 is the idle glint."""
    arm = Armature("chilun")
    arm.bone("glow", [arm.frame("glow", "glow", 110, 110, GOLD)], z=0, opacity=0)
    arm.bone("cog", [arm.frame("cog", "gear", 72, 72, GOLD, GOLD_DEEP)], z=1)
    arm.movement("shouji", 10, False, {"cog": [key(0, rotation=0, tween="quadOut"), key(10, rotation=60)],
                                       "glow": [key(0, opacity=200), key(10, opacity=0)]})
    arm.movement("daiji", 60, True, {"glow": [key(0, opacity=0, tween="sineInOut"), key(30, opacity=110,
                                                                                     tween="sineInOut"),
                                              key(60, opacity=0)]})
    return arm


def butterfly():
    """Index 0 hovers, index 1 flies."""
    arm = Armature("XJL_FX_Effect")
    arm.bone("glow", [arm.frame("glow", "glow", 150, 150, PINK)], z=0, opacity=140)
    wing = arm.frame("wing", "bfwing", 64, 76, PINK, VIOLET)
    arm.bone("wingL", [wing], x=-26, z=1)
    arm.bone("wingR", [wing], x=26, scaleX=-1, z=1)
    arm.bone("body", [arm.frame("body", "bfbody", 18, 56, VIOLET_DEEP, GOLD)], z=2)
    for mname, frames in (("xuanting", 16), ("feixing", 8)):
        arm.movement(mname, frames, True, {
            "wingL": [key(0, scaleX=1.0, tween="sineInOut"), key(frames // 2, scaleX=0.25, tween="sineInOut"),
                      key(frames, scaleX=1.0)],
            "wingR": [key(0, scaleX=-1.0, tween="sineInOut"), key(frames // 2, scaleX=-0.25, tween="sineInOut"),
                      key(frames, scaleX=-1.0)],
            "glow": pulse(frames, 0.9, 1.15), "body": bob(frames, 4)})
    return arm


def level_glow(name, colour, s=1.0):
    """Glow and orbiting sparkles around a level button or a jar."""
    arm = Armature(name)
    arm.bone("glow", [arm.frame("glow", "glow", 150 * s, 110 * s, colour)], z=0, opacity=180)
    arm.bone("ring", [arm.frame("ring", "ring", 120 * s, 60 * s, colour)], z=1, opacity=0)
    arm.bone("orbit", [], z=2, scaleY=0.5)
    pic = arm.frame("spark", "spark", 28 * s, 28 * s, WHITE)
    bones = {"glow": pulse(40, 0.9, 1.1),
             "ring": [key(0, opacity=220, scale=0.5, tween="quadOut"), key(40, opacity=0, scale=1.5)],
             "orbit": spin(40)}
    for i in range(3):
        a = 2 * math.pi * i / 3
        arm.bone("s%d" % i, [pic], parent="orbit", x=round(56 * s * math.cos(a), 1),
                 y=round(56 * s * math.sin(a), 1), z=3)
        bones["s%d" % i] = pulse(40, 0.7, 1.2) if i % 2 else pulse(40, 1.2, 0.7)
    arm.movement("Animation1", 40, True, bones)
    return arm


def pointer():
    """The tutorial hand tapping."""
    arm = Armature("UI_XSYD_Am")
    arm.bone("ring", [arm.frame("ring", "ring", 110, 110, GOLD)], z=0, opacity=0)
    arm.bone("hand", [arm.frame("hand", "hand", 84, 104, WHITE, GOLD)], x=26, y=-46, z=1)
    arm.movement("dianji", 40, True, {
        "hand": [key(0, x=40, y=-70, tween="quadIn"), key(12, x=26, y=-46, scale=0.92), key(18, x=26, y=-46,
                                                                                               scale=1.0,
                                                                                               tween="sineOut"),
                 key(40, x=40, y=-70)],
        "ring": [key(0, opacity=0, scale=0.3), key(12, opacity=0, scale=0.3, tween="quadOut"),
                 key(14, opacity=240, scale=0.5), key(36, opacity=0, scale=1.4), key(40, opacity=0, scale=0.3)]})
    return arm


def jar(name, s):
    """The gate's magic jar, bubbling."""
    arm = Armature(name)
    arm.bone("glow", [arm.frame("glow", "glow", 150 * s, 170 * s, TEAL)], y=50 * s, z=0, opacity=160)
    arm.bone("jar", [arm.frame("jar", "jar", 84 * s, 104 * s, TEAL, GOLD)], y=52 * s, z=1)
    pic = arm.frame("bubble", "bubble", 18 * s, 18 * s, WHITE)
    bones = {"glow": pulse(60, 0.9, 1.1), "jar": sway(60, 3)}
    for i, x in enumerate((-12, 8)):
        arm.bone("b%d" % i, [pic], x=x * s, y=100 * s, z=2, opacity=0)
        start = i * 30
        rise = [key(0, y=100 * s, opacity=0)]
        if start:
            rise.append(key(start, y=100 * s, opacity=0))
        rise += [key(start + 2, y=104 * s, opacity=230), key(start + 28, y=150 * s, opacity=0)]
        if start + 28 < 60:
            rise.append(key(60, y=150 * s, opacity=0))
        bones["b%d" % i] = rise
    arm.movement("Animation1", 60, True, bones)
    return arm


def avatar():
    arm = Armature("xiaomaonv")
    witch_bones(arm, 0.45)
    arm.movement("Animation1", 40, True, witch_idle(40, 0.45))
    return arm


def map_bats():
    arm = Armature("MapBats")
    for side, x, colour in (("a", -40, "#5b3a8c"), ("b", 50, "#3a2a6c")):
        wing = arm.frame("wing" + side, "batwing", 40, 30, colour, NIGHT)
        arm.bone("body" + side, [arm.frame("body" + side, "batbody", 34, 34, colour, GOLD)], x=x, z=1)
        arm.bone("wl" + side, [wing], parent="body" + side, x=-20, y=4, z=0)
        arm.bone("wr" + side, [wing], parent="body" + side, x=20, y=4, scaleX=-1, z=0)
    arm.movement("Animation1", 48, True, {
        "bodya": [key(0, x=-40, y=0, tween="sineInOut"), key(24, x=-20, y=24, tween="sineInOut"),
                  key(48, x=-40, y=0)],
        "bodyb": [key(0, x=50, y=20, tween="sineInOut"), key(24, x=30, y=-6, tween="sineInOut"),
                  key(48, x=50, y=20)],
        "wla": flaps(48, -30, 6), "wra": flaps(48, 30, 6), "wlb": flaps(48, -26, 4), "wrb": flaps(48, 26, 4)})
    return arm


def crystal():
    arm = Armature("MapCrystal")
    arm.bone("glow", [arm.frame("glow", "glow", 170, 170, PURPLE)], y=60, z=0, opacity=170)
    arm.bone("ball", [arm.frame("ball", "crystal", 90, 110, VIOLET, GOLD)], y=55, z=1)
    arm.movement("Animation1", 60, True, {"glow": pulse(60, 0.85, 1.15), "ball": pulse(60, 1.0, 1.04)})
    return arm


def lantern():
    arm = Armature("MapLantern")
    arm.bone("glow", [arm.frame("glow", "glow", 150, 150, ORANGE)], z=0, opacity=170)
    arm.bone("lamp", [arm.frame("lamp", "lantern", 60, 84, ORANGE, GOLD)], z=1)
    arm.movement("Animation1", 80, True, {"glow": pulse(80, 0.9, 1.12), "lamp": sway(80, 6)})
    return arm


def all_figures():
    return [
        ("daiji/daiji.ExportJson", [witch()]),
        ("Cat/Cat.ExportJson", [cat()]),
        ("UI_maotouying/UI_maotouying.ExportJson", [owl("UI_maotouying", "daiji")]),
        ("xiaochu_bianfu/xiaochu_bianfu.ExportJson", [bat_effect()]),
        ("xiaochu_bianfu_lan/xiaochu_bianfu_lan.ExportJson", [level_bat("xiaochu_bianfu_lan", BLUE)]),
        ("xiaochu_bianfu_lv/xiaochu_bianfu_lv.ExportJson", [level_bat("xiaochu_bianfu_lv", GREEN)]),
        ("xiaochu_bianfu_huang/xiaochu_bianfu_huang.ExportJson", [level_bat("xiaochu_bianfu_huang", GOLD)]),
        ("baoqiu_bianfu/baoqiu_bianfu.ExportJson", [carrier_bat()]),
        ("xiaojingling/xiaojingling.ExportJson", [good_elf()]),
        ("huaijingling/huaijingling.ExportJson", [bad_fairy()]),
        ("Animal_effect/qingwa/qingwa.ExportJson", [caged("qingwa", "frog", 72, 62, GREEN, 6)]),
        ("Animal_effect/bianse_long_kun/bianse_long_kun.ExportJson",
         [caged("bianse_long_kun", "chameleon", 110, 76, TEAL, 4)]),
        ("Animal_effect/shongshu_kun/shongshu_kun.ExportJson",
         [caged("shongshu_kun", "squirrel", 104, 116, ORANGE, 5)]),
        ("sanyanguai/sanyanguai.ExportJson", [three_eye()]),
        ("binduqiu/binduqiu.ExportJson", [zombie()]),
        ("chilun/chilun.ExportJson", [gear()]),
        ("XJL_FX_Effect/XJL_FX_Effect.ExportJson", [butterfly()]),
        ("Particle/xiaomaonv/xiaomaonv.ExportJson", [avatar()]),
        ("Particle/guankai/guanka.ExportJson", [level_glow("guanka", GOLD)]),
        ("UI_XSYD_Am/UI_XSYD_Am.ExportJson", [pointer()]),
        ("Particle/Level_guanzi/guanzi.ExportJson", [jar("guanzi", 0.8)]),
        ("Particle/LevelLock/guanzi_ui.ExportJson", [jar("guanzi_ui", 1.3)]),
    ]


def map_decorations():
    """Skeletons the level map shows by page (env.csv)."""
    return [
        ("animation/Witch/Witch.ExportJson", [flying_witch("Witch", "Animation1")]),
        ("animation/MapOwl/MapOwl.ExportJson", [owl("MapOwl", "Animation1", 0.6)]),
        ("animation/MapBats/MapBats.ExportJson", [map_bats()]),
        ("animation/MapCrystal/MapCrystal.ExportJson", [crystal()]),
        ("animation/MapLantern/MapLantern.ExportJson", [lantern()]),
    ]
