"""Glows, bursts, banners and idle auras: the effect armatures of play."""

import math

from skel import (BLUE, COLOURS, GOLD, GOLD_DEEP, GREEN, NIGHT, ORANGE, PINK, PURPLE, RED, TEAL, VIOLET,
                  VIOLET_DEEP, WHITE, YELLOW, Armature, blink, bob, flash_out, key, pulse, spin, sway)


def sparks(arm, count, colour, radius, start, end, size=28, prefix="spark", z=5, inward=False, bones=None):
    """`count` sparkles flying out from the centre (or in, with `inward`)
    between frames `start` and `end`; adds bones and their keys to `bones`."""
    pic = arm.frame(prefix, "spark", size, size, colour)
    for i in range(count):
        name = "%s%d" % (prefix, i)
        a = 2 * math.pi * i / count + 0.3
        x, y = round(radius * math.cos(a), 1), round(radius * math.sin(a), 1)
        if not arm.has_bone(name):
            arm.bone(name, [pic], z=z, opacity=0)
        near = dict(x=0, y=0, scale=0.4)
        far = dict(x=x, y=y, scale=1.0)
        first, last = (far, near) if inward else (near, far)
        keys = [key(0, opacity=0, **first)]
        if start > 0:
            keys.append(key(start, opacity=0, **first))
        keys.append(key(start + 1, opacity=255, tween="quadOut", **first))
        keys.append(key(end, opacity=0, rotation=180, **last))
        bones[name] = keys
    return bones


def burst(name, colour, frames=20, size=1.0, movements=None, ring=True, core=None):
    """A pop: flash, ring and sparks. `movements` names the movements (all
    non-looping); each may scale the effect by its position."""
    arm = Armature(name)
    glow = arm.frame("glow", "glow", 128 * size, 128 * size, colour)
    arm.bone("glow", [glow], z=0, opacity=0)
    if ring:
        arm.bone("ring", [arm.frame("ring", "ring", 128 * size, 128 * size, colour)], z=1, opacity=0)
    if core:
        text = core[3] if len(core) > 3 else None
        arm.bone("core", [arm.frame("core", core[0], core[1], core[1], core[2], text=text)], z=2, opacity=0)
    for i, mname in enumerate(movements or ["baozha"]):
        grow = 1 + 0.35 * i
        length = frames + 4 * i
        bones = {"glow": flash_out(0, length, 0.3, 1.6 * grow)}
        if ring:
            bones["ring"] = flash_out(2, length, 0.2, 2.0 * grow)
        if core:
            bones["core"] = [key(0, scale=0.6, opacity=255, tween="quadOut"), key(length // 2, scale=1.2),
                             key(length, scale=0.2, opacity=0)]
        sparks(arm, 6, WHITE if colour != WHITE else GOLD, 70 * size * grow, 1, length, bones=bones)
        arm.movement(mname, length, False, bones)
    return arm


def aura(name, colour, core, frames=40, movement="daiji", rays=False, extra=None):
    """A looping glow around a bubble or figure; `core` is (motif, size, colour)."""
    arm = Armature(name)
    arm.bone("glow", [arm.frame("glow", "glow", 110, 110, colour)], z=0, opacity=200)
    if rays:
        arm.bone("rays", [arm.frame("rays", "rays", 120, 120, colour)], z=1, opacity=160)
    arm.bone("core", [arm.frame("core", core[0], core[1], core[1], core[2])], z=2)
    bones = {"glow": pulse(frames, 0.85, 1.1), "core": pulse(frames, 0.95, 1.05)}
    if rays:
        bones["rays"] = spin(frames)
    if extra:
        extra(arm, bones, frames)
    arm.movement(movement, frames, True, bones)
    return arm


def banner(name, title, subtitle, colour, movement="CustscenesAnimatiom", frames=60, hold_icon=None):
    """A plate that sweeps in, holds with a title pop and sweeps out."""
    arm = Armature(name)
    arm.bone("rays", [arm.frame("rays", "rays", 300, 300, colour)], z=0, opacity=0)
    arm.bone("plate", [arm.frame("plate", "plate", 560, 150, NIGHT, colour)], z=1)
    arm.bone("title", [arm.frame("title", "text", 520, 80, GOLD, GOLD_DEEP, title)], parent="plate", y=18, z=2)
    if subtitle:
        arm.bone("sub", [arm.frame("sub", "text", 480, 40, WHITE, VIOLET_DEEP, subtitle)], parent="plate",
                 y=-40, z=3)
    if hold_icon:
        arm.bone("icon", [arm.frame("icon", hold_icon[0], 110, 110, hold_icon[1])], parent="plate",
                 x=-300, y=10, z=4)
    inn, out = frames // 5, frames - frames // 5
    bones = {
        "plate": [key(0, x=-760, opacity=0, tween="quadOut"), key(inn, x=0, opacity=255),
                  key(out, x=0, opacity=255, tween="quadIn"), key(frames, x=760, opacity=0)],
        "title": [key(0, scale=0.6), key(inn, scale=0.6, tween="quadOut"), key(inn + 6, scale=1.15),
                  key(inn + 10, scale=1.0)],
        "rays": [key(0, opacity=0, scale=0.5), key(inn, opacity=200, scale=1.6, rotation=40),
                 key(out, opacity=160, scale=1.8, rotation=120), key(frames, opacity=0, scale=2.0, rotation=160)],
    }
    sparks(arm, 8, GOLD, 300, inn, out, size=34, bones=bones)
    arm.movement(movement, frames, False, bones)
    return arm


def word_pop(name, words, colour, frames=40, bone_name="Layer4"):
    """A praise word that pops up and fades; one display per word."""
    arm = Armature(name)
    arm.bone("glow", [arm.frame("glow", "glow", 260, 140, colour)], z=0, opacity=0)
    pics = [arm.frame("word%d" % i, "text", 420, 96, GOLD, colour, w) for i, w in enumerate(words)]
    arm.bone(bone_name, pics, z=1)
    bones = {
        bone_name: [key(0, scale=0.2, opacity=0, tween="quadOut"), key(8, scale=1.25, opacity=255),
                    key(12, scale=1.0, y=0, tween="sineIn"), key(frames - 8, scale=1.0, y=20),
                    key(frames, scale=1.1, y=60, opacity=0)],
        "glow": flash_out(2, frames, 0.6, 1.6, 200),
    }
    sparks(arm, 6, GOLD, 200, 4, frames - 6, bones=bones)
    arm.movement("tishi", frames, False, bones)
    return arm


def gem_orbit(name, colour, frames):
    """Sparkles circling a point (looping)."""
    arm = Armature(name)
    arm.bone("glow", [arm.frame("glow", "glow", 160, 160, colour)], z=0, opacity=180)
    arm.bone("orbit", [], z=1)
    pic = arm.frame("spark", "spark", 30, 30, WHITE)
    bones = {"glow": pulse(frames, 0.9, 1.15), "orbit": spin(frames)}
    for i in range(4):
        a = math.pi / 2 * i
        arm.bone("s%d" % i, [pic], parent="orbit", x=round(60 * math.cos(a), 1), y=round(60 * math.sin(a), 1), z=2)
        bones["s%d" % i] = pulse(frames // 2 * 2, 0.6, 1.2) if i % 2 else pulse(frames // 2 * 2, 1.2, 0.6)
    return arm, bones


def all_effects():
    """(file path, [armatures]) of every effect skeleton."""
    out = []

    # Mode banners, before each level.
    out.append(("SJDBXX/SJDBXX.ExportJson",
                [banner("SJDBXX", "CLASSIC", "Light up the roof stars!", BLUE, hold_icon=("star", GOLD))]))
    out.append(("ZJXDW/ZJXDW.ExportJson",
                [banner("ZJXDW", "RESCUE", "Free the caged animals!", GREEN, hold_icon=("heart", PINK))]))
    out.append(("JJXJL/JJXJL.ExportJson",
                [banner("JJXJL", "WHEEL", "Set the little elf free!", TEAL, hold_icon=("gear", GOLD))]))
    out.append(("xmjl/xmjl.ExportJson",
                [banner("xmjl", "BOSS", "Break the dark shields!", RED, hold_icon=("shield", VIOLET))]))
    # Result cutscenes.
    out.append(("UI_CGCG/UI_CGCG.ExportJson", [banner("UI_CGCG", "LEVEL CLEAR!", "Wonderful magic!", GOLD,
                                                      movement="shengli", frames=72)]))
    out.append(("UI_CGSB/UI_CGSB.ExportJson", [banner("UI_CGSB", "OUT OF SHOTS", "The spell fizzled...", VIOLET,
                                                      movement="shibai", frames=64)]))
    out.append(("wanchengmubiao/wanchengmubiao.ExportJson",
                [banner("wanchengmubiao", "GOAL COMPLETE!", "Bonus shots!", GOLD, movement="wancheng", frames=56)]))
    out.append(("shuangbeifenshu_tishiyu/shuangbeifenshu_tishiyu.ExportJson",
                [banner("shuangbeifenshu_tishiyu", "DOUBLE SCORE!", "Frenzy mode", ORANGE, movement="tishi",
                        frames=50)]))
    out.append(("tishiyu/tishiyu.ExportJson",
                [word_pop("tishiyu", ["GOOD!", "GREAT!", "EXCELLENT!", "AMAZING!"], VIOLET)]))

    # Bursts: deaths, explosions and lights that end by themselves.
    out.append(("TY_SJ_Effect/TY_SJ_Effect.ExportJson", [burst("TY_SJ_Effect", GOLD, 24, 1.4, ["baozha"])]))
    out.append(("Particle/Win/UI_XJ_Effect.ExportJson",
                [burst("UI_XJ_Effect", GOLD, 24, 1.0, ["xingji"], core=("star", 80, GOLD))]))
    out.append(("XJL_CF_Effect/XJL_CF_Effect.ExportJson",
                [burst("XJL_CF_Effect", PINK, 24, 1.0, ["bianhua"], core=("butterfly", 60, PINK))]))
    out.append(("BuChongQiu_HuiDaoFaSheJieMian_Effect/BuChongQiu_HuiDaoFaSheJieMian_Effect.ExportJson",
                [burst("BuChongQiu_HuiDaoFaSheJieMian_Effect", GREEN, 20, 0.8, ["huidao"])]))
    out.append(("XC_lianxiao_Effect/XC_lianxiao_Effect.ExportJson",
                [burst("XC_lianxiao_Effect", VIOLET, 18, 0.9, ["lianxiao4", "lianxiao5", "lianxiao6"])]))
    out.append(("CHQ_Effect/CHQ_Effect.ExportJson",
                [burst("CHQ_Effect", PINK, 20, 1.0, ["baozha"], core=("rainbow", 70, WHITE))]))
    out.append(("huoyanqiu_baozha_/huoyanqiu_baozha_.ExportJson",
                [burst("huoyanqiu_baozha_", ORANGE, 20, 1.1, ["baozha"], core=("flame", 80, ORANGE))]))
    out.append(("heidong_shouji/heidong_shouji.ExportJson",
                [burst("heidong_shouji", VIOLET, 24, 1.0, ["baozha"], core=("swirl", 80, VIOLET))]))
    out.append(("TYH_SJ_Effect/TYH_SJ_Effect.ExportJson",
                [burst("TYH_SJ_Effect", ORANGE, 24, 1.6, ["baozha"], core=("flame", 100, RED))]))
    out.append(("BuChongQiu_ShouJi_Effect/BuChongQiu_ShouJi_Effect.ExportJson",
                [burst("BuChongQiu_ShouJi_Effect", GREEN, 20, 1.0, ["baozha"], core=("text", 70, GREEN, "+3"))]))
    out.append(("hyq_siwang/hyq_siwang.ExportJson",
                [burst("hyq_siwang", ORANGE, 20, 0.9, ["siwang"], ring=False, core=("smoke", 70, "#6b5a80"))]))
    out.append(("UI_DB_XX/UI_DB_XX.ExportJson",
                [burst("UI_DB_XX", PINK, 30, 1.0, ["xin"], core=("heart", 70, RED))]))
    out.append(("hdmz/hdmz.ExportJson", [star_collect()]))
    out.append(("mubiaotexiao/mubiaotexiao.ExportJson",
                [burst("mubiaotexiao", GOLD, 24, 1.0, ["mubiao", "wancheng"], core=("star", 60, GOLD))]))
    out.append(("guangxiantexiao/guangxiantexiao.ExportJson", [pot_lights()]))
    out.append(("SDQ_SJ_Effect/SDQ_SJ_Effect.ExportJson", [row_beam("SDQ_SJ_Effect", "bolt", YELLOW, "shandian")]))
    out.append(("MFQ_Effect/MFQ_Effect.ExportJson", [magic_ball()]))
    out.append(("qiugaoguang/qiugaoguang.ExportJson", [light_gather("qiugaoguang", "shandian_gaoguang", WHITE, 16,
                                                                    60)]))
    out.append(("qigeqiu/qigeqiu.ExportJson", [light_gather("qigeqiu", "juji", GOLD, 56, 220)]))
    out.append(("UI_liuxing_1_31_02/UI_liuxing_1_31_01.ExportJson", [meteor()]))

    # Auras on special bubbles and the launcher (looping).
    out.append(("heidong/heidong.ExportJson", [black_hole()]))
    out.append(("shandianqiu_daiji/shandianqiu_daiji.ExportJson", [lightning_ball()]))
    out.append(("HYQ_DJ_Effect/HYQ_DJ_Effect.ExportJson", [aura("HYQ_DJ_Effect", ORANGE, ("flame", 70, ORANGE), 16)]))
    out.append(("Ball_HBQ/Ball_HBQ.ExportJson", [aura("Ball_HBQ", RED, ("flame", 60, ORANGE), 24)]))
    out.append(("BuChongQiu_DaiJi_Effect/BuChongQiu_DaiJi_Effect.ExportJson",
                [aura("BuChongQiu_DaiJi_Effect", GREEN, ("arrow", 44, GREEN), 40, movement="daiji", rays=True)]))
    out.append(("kuangbaomoshi_fasheqi_jieshu/kuangbaomoshi_fasheqi_jieshu.ExportJson",
                [aura("kuangbaomoshi_fasheqi_jieshu", GOLD, ("ring", 100, GOLD), 20, movement="kuangbao", rays=True)]))
    out.append(("kbms_2_1_01/kbms_2_1_01.ExportJson", [frenzy_aura()]))
    out.append(("hot/hot.ExportJson", [hot_label()]))
    out.append(("xiaochu_paopao/xiaochu_paopao.ExportJson", [pot_bubbles()]))
    out.append(("daojujiesuo/daojujiesuo.ExportJson", [item_unlock()]))
    out.append(("UI_mfys_hong/UI_mfys_hong.ExportJson", [potion_banner()]))
    return out


def star_collect():
    arm = Armature("hdmz")
    arm.bone("rays", [arm.frame("rays", "rays", 200, 200, GOLD)], z=0, opacity=0)
    arm.bone("star", [arm.frame("star", "star", 90, 90, GOLD)], z=1)
    grow = {"rays": [key(0, opacity=0, scale=0.4), key(10, opacity=230, scale=1.2, rotation=60),
                     key(24, opacity=180, scale=1.3, rotation=140)],
            "star": [key(0, scale=0.1, tween="quadOut"), key(10, scale=1.4), key(16, scale=1.0), key(24, scale=1.0)]}
    sparks(arm, 6, WHITE, 90, 4, 24, bones=grow)
    arm.movement("hdmz", 24, False, grow)
    arm.movement("hdmz1", 20, False, {
        "rays": [key(0, opacity=180, scale=1.0), key(20, opacity=0, scale=2.0, rotation=90)],
        "star": [key(0, scale=1.0, tween="quadOut"), key(6, scale=1.5), key(20, scale=0.3, opacity=0)]})
    return arm


def pot_lights():
    """One light column per pot, each in its pot's colour."""
    arm = Armature("guangxiantexiao")
    pics = [arm.frame("beam%d" % i, "beam", 90, 220, c) for i, c in enumerate(COLOURS)]
    arm.bone("beam", pics, y=90, z=0, opacity=0)
    arm.bone("glow", [arm.frame("glow", "glow", 140, 80, WHITE)], z=1, opacity=0)
    for i in range(5):
        arm.movement("guang%d" % i, 24, False, {
            "beam": [key(0, display=i, opacity=0, scaleX=0.3, scaleY=0.6, tween="quadOut"),
                     key(6, display=i, opacity=255, scaleX=1.0, scaleY=1.0),
                     key(24, display=i, opacity=0, scaleX=0.6, scaleY=1.2)],
            "glow": flash_out(0, 20, 0.6, 1.5, 230)})
    return arm


def row_beam(name, motif, colour, mname):
    """A full-width beam across one board row."""
    arm = Armature(name)
    arm.bone("band", [arm.frame("band", "band", 720, 90, colour)], z=0, opacity=0)
    arm.bone("bolt", [arm.frame("bolt_a", motif, 720, 70, WHITE, colour),
                      arm.frame("bolt_b", motif + "2", 720, 70, WHITE, colour)], z=1, opacity=0)
    bones = {
        "band": [key(0, opacity=0, scaleY=0.2, tween="quadOut"), key(4, opacity=230, scaleY=1.0),
                 key(24, opacity=0, scaleY=1.6)],
        "bolt": [key(0, opacity=255, display=0), key(3, display=1), key(6, display=0), key(9, display=1),
                 key(12, display=0, opacity=255), key(24, display=1, opacity=0)],
    }
    arm.movement(mname, 24, False, bones)
    return arm


def magic_ball():
    """Index 0: the aura on a Magic ball; 1: its row clearance; 2: its burst."""
    arm = Armature("MFQ_Effect")
    arm.bone("glow", [arm.frame("glow", "glow", 120, 120, VIOLET)], z=0, opacity=200)
    arm.bone("swirl", [arm.frame("swirl", "swirl", 90, 90, PURPLE)], z=1, opacity=180)
    arm.bone("band", [arm.frame("band", "band", 720, 90, VIOLET)], z=2, opacity=0)
    arm.bone("runes", [arm.frame("runes", "runes", 700, 60, WHITE, PURPLE)], z=3, opacity=0)
    arm.movement("daiji", 40, True, {"glow": pulse(40, 0.9, 1.1), "swirl": spin(40)})
    arm.movement("xiaochu", 30, False, {
        "glow": [key(0, opacity=0)], "swirl": [key(0, opacity=0)],
        "band": [key(0, opacity=0, scaleY=0.2, tween="quadOut"), key(5, opacity=240, scaleY=1.0),
                 key(30, opacity=0, scaleY=1.5)],
        "runes": [key(0, opacity=0, x=-200), key(6, opacity=255, x=0), key(30, opacity=0, x=120)]})
    arm.movement("baozha", 20, False, {"glow": flash_out(0, 20, 0.8, 2.2, 255), "swirl": [
        key(0, rotation=0, scale=1.0), key(20, rotation=540, scale=0.1, opacity=0)]})
    return arm


def light_gather(name, mname, colour, frames, radius):
    """Sparks drawn in to the centre, ending in a flash."""
    arm = Armature(name)
    arm.bone("glow", [arm.frame("glow", "glow", 160, 160, colour)], z=0, opacity=0)
    bones = {"glow": [key(0, opacity=0, scale=0.2), key(frames * 2 // 3, opacity=200, scale=0.9, tween="quadOut"),
                      key(frames - 3, opacity=255, scale=1.6), key(frames, opacity=0, scale=2.0)]}
    sparks(arm, 8, colour if colour != WHITE else GOLD, radius, 0, frames * 2 // 3, size=34, inward=True,
           bones=bones)
    arm.movement(mname, frames, False, bones)
    return arm


def meteor():
    arm = Armature("UI_liuxing_1_31_01")
    arm.bone("tail", [arm.frame("tail", "meteor", 220, 70, ORANGE, YELLOW)], x=-90, z=0)
    arm.bone("rock", [arm.frame("rock", "orb", 54, 54, ORANGE)], z=1)
    arm.bone("glow", [arm.frame("glow", "glow", 150, 150, ORANGE)], z=2, opacity=0)
    arm.movement("feixing", 12, True, {"tail": [key(0, scaleX=1.0, opacity=230), key(6, scaleX=1.15, opacity=255),
                                                key(12, scaleX=1.0, opacity=230)],
                                       "rock": spin(12)})
    bones = {"tail": [key(0, opacity=0)], "rock": [key(0, opacity=0)], "glow": flash_out(0, 24, 0.4, 2.2, 255)}
    sparks(arm, 7, YELLOW, 110, 1, 24, bones=bones)
    arm.movement("baozha", 24, False, bones)
    return arm


def black_hole():
    """Index 0: struck; index 1: the idle swirl."""
    arm = Armature("heidong")
    arm.bone("glow", [arm.frame("glow", "glow", 110, 110, VIOLET)], z=0, opacity=180)
    arm.bone("swirl", [arm.frame("swirl", "swirl", 84, 84, PURPLE)], z=1)
    arm.movement("shouji", 20, False, {"swirl": [key(0, rotation=0, scale=1.0, tween="quadOut"),
                                                 key(8, rotation=-200, scale=1.25), key(20, rotation=-360, scale=1.0)],
                                       "glow": [key(0, opacity=255, scale=1.4), key(20, opacity=180, scale=1.0)]})
    arm.movement("daiji", 48, True, {"swirl": spin(48, -1), "glow": pulse(48, 0.9, 1.1)})
    return arm


def lightning_ball():
    arm = Armature("shandianqiu_daiji")
    arm.bone("glow", [arm.frame("glow", "glow", 100, 100, YELLOW)], z=0, opacity=200)
    arm.bone("bolt", [arm.frame("bolt_a", "zap", 60, 60, WHITE, YELLOW),
                      arm.frame("bolt_b", "zap2", 60, 60, WHITE, YELLOW)], z=1)
    arm.movement("daiji", 16, True, {"glow": pulse(16, 0.9, 1.1),
                                     "bolt": [key(0, display=0, opacity=255), key(4, display=1, opacity=160),
                                              key(8, display=0, opacity=255), key(12, display=1, opacity=200),
                                              key(16, display=0)]})
    return arm


def frenzy_aura():
    arm = Armature("kbms_2_1_01")
    arm.bone("rays", [arm.frame("rays", "rays", 300, 300, ORANGE)], z=0, opacity=120, scale=2.4)
    arm.bone("ring", [arm.frame("ring", "ring", 300, 300, GOLD)], z=1, opacity=140, scale=2.2)
    arm.bone("x2", [arm.frame("x2", "text", 200, 110, GOLD, RED, "x2")], y=420, z=2)
    arm.movement("kuangbao", 40, True, {
        "rays": [key(0, rotation=0), key(40, rotation=90)],
        "ring": [key(0, scale=2.1, opacity=110, tween="sineInOut"), key(20, scale=2.4, opacity=170, tween="sineInOut"),
                 key(40, scale=2.1, opacity=110)],
        "x2": pulse(40, 0.95, 1.1)})
    return arm


def hot_label():
    arm = Armature("hot")
    arm.bone("flame", [arm.frame("flame", "flame", 140, 160, ORANGE)], y=30, z=0)
    arm.bone("word", [arm.frame("word", "text", 160, 70, YELLOW, RED, "HOT!")], z=1)
    arm.movement("hot", 30, True, {"flame": [key(0, scaleY=1.0, scaleX=1.0, tween="sineInOut"),
                                             key(15, scaleY=1.15, scaleX=0.92, tween="sineInOut"),
                                             key(30, scaleY=1.0, scaleX=1.0)],
                                   "word": sway(30, 4)})
    return arm


def pot_bubbles():
    """Bubbles rising out of a pot; two movements in different rhythm."""
    arm = Armature("xiaochu_paopao")
    pic = arm.frame("bubble", "bubble", 36, 36, TEAL)
    xs = [-26, 4, 28]
    for i, x in enumerate(xs):
        arm.bone("b%d" % i, [pic], x=x, z=i, opacity=0)
    for m, frames in enumerate((40, 52)):
        bones = {}
        for i in range(3):
            s = (i * frames // 3 + m * 7) % frames
            rise = [key(0, y=0, opacity=0, scale=0.5)]
            if s > 0:
                rise.append(key(s, y=0, opacity=0, scale=0.5))
            rise.append(key(min(frames, s + 2), y=6, opacity=220, scale=0.7))
            if s + 2 < frames:
                rise.append(key(frames, y=130 - s * 2, opacity=0, scale=1.1))
            bones["b%d" % i] = rise
        arm.movement("paopao%d" % m, frames, True, bones)
    return arm


def item_unlock():
    """A new shot item appears from a burst, then hovers before it flies."""
    arm = Armature("daojujiesuo")
    arm.bone("rays", [arm.frame("rays", "rays", 320, 320, GOLD)], z=0, opacity=0)
    arm.bone("orb", [arm.frame("rainbow", "rainbow", 110, 110, WHITE), arm.frame("fire", "flameorb", 110, 110, ORANGE),
                     arm.frame("magic", "orb", 110, 110, VIOLET)], z=1)
    arm.bone("label", [arm.frame("new", "text", 200, 60, GOLD, RED, "NEW!")], y=-100, z=2, opacity=0)
    for i, item in enumerate(("caihongqiu", "huoyanqiu", "mofaqiu")):
        bones = {"rays": [key(0, opacity=0, scale=0.3), key(14, opacity=230, scale=1.2, rotation=60),
                          key(50, opacity=200, scale=1.3, rotation=200)],
                 "orb": [key(0, display=i, scale=0.0, tween="quadOut"), key(14, display=i, scale=1.4),
                         key(22, display=i, scale=1.0), key(50, display=i, scale=1.0)],
                 "label": [key(0, opacity=0), key(16, opacity=0, scale=0.5, tween="quadOut"),
                           key(24, opacity=255, scale=1.1), key(50, opacity=255, scale=1.0)]}
        sparks(arm, 6, WHITE, 150, 12, 44, bones=bones)
        arm.movement(item, 50, False, bones)
        arm.movement(item + "_daiji", 20, True, {
            "rays": [key(0, opacity=0)], "label": [key(0, opacity=0)],
            "orb": [key(0, display=i, scale=0.6, tween="sineInOut"), key(10, display=i, scale=0.7, tween="sineInOut"),
                    key(20, display=i, scale=0.6)]})
    return arm


def potion_banner():
    """0 preview potion, 1 the banner, 2 spark rain, 3 aim assist."""
    arm = Armature("UI_mfys_hong")
    arm.bone("plate", [arm.frame("plate", "plate", 560, 150, NIGHT, VIOLET)], z=0, opacity=0)
    words = ["EXTRA PREVIEW", "MAGIC POTION", "SPARK RAIN", "AIM ASSIST"]
    arm.bone("title", [arm.frame("t%d" % i, "text", 520, 70, GOLD, VIOLET_DEEP, w) for i, w in enumerate(words)],
             parent="plate", y=0, z=1)
    arm.bone("potion", [arm.frame("p_red", "potion", 90, 120, RED), arm.frame("p_gold", "potion", 90, 120, YELLOW),
                        arm.frame("p_blue", "potion", 90, 120, BLUE)], y=150, z=2, opacity=0)
    potion_of = {0: 0, 1: 0, 2: 1, 3: 2}
    for tag in range(4):
        frames = 100 if tag == 1 else 80
        bones = {"plate": [key(0, opacity=0, scale=0.4, tween="quadOut"), key(10, opacity=255, scale=1.0),
                           key(frames - 12, opacity=255, scale=1.0, tween="quadIn"), key(frames, opacity=0, scale=1.2)],
                 "title": [key(0, display=tag)],
                 "potion": [key(0, display=potion_of[tag], opacity=0, y=220, tween="quadOut"),
                            key(14, display=potion_of[tag], opacity=255, y=150), key(frames - 12, opacity=255,
                                                                                       rotation=0),
                            key(frames, opacity=0, rotation=20)]}
        sparks(arm, 6, GOLD, 260, 8, frames - 10, bones=bones)
        arm.movement("mfys%d" % tag, frames, False, bones)
    return arm
