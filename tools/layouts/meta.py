"""The level map and the dialogs of the meta game: pre-level, lives, rewards,
magic school, tutorial panel, shops and level gates."""

import csv
import math
import os

from play import _stars, _title, ranking
from widgets import (CREAM, GOLD, H, W, bar, bmfont, button, close_button, dialog_panel,
                     digits, image, layout, layout_file, panel_image, ribbon, screen_root, text)

HERE = os.path.dirname(os.path.abspath(__file__))
MAP_TABLE = os.path.join(HERE, "..", "..", "res", "CSV", "LevelMapData.csv")

# The map scrolls over eight background tiles; the game's scroll rule puts
# the focus level 365 px up the screen when the container is 6968 px taller
# than the view.
MAP_INNER_H = 6968 + H
MAP_TILES = 8
GATE_LEVELS = (13, 39, 61, 79, 100, 113, 134, 152, 172, 186)
LIGHT = "GetProp/show_prop_ligh.png"


def big_panel(name, size, children, pos=(W / 2, H / 2), picture="ui/panel_large.png"):
    """A centred dialog panel stretched to `size`; children from its centre."""
    bg = panel_image(name + "_bg", picture, size, (0, 0), inset=60, z=-1)
    return layout(name, pos, size, [bg] + list(children), anchor=[0.5, 0.5])


def icon(name, picture, size, pos=(0, 0), children=(), **kw):
    return image(name, picture, pos, children, size=list(size), **kw)


def padlock(name, pos, scale=0.9):
    """The padlock hung on a locked picture, placed from its centre."""
    return image(name, "ui/padlock.png", pos, scale=scale)


# --- level map -----------------------------------------------------------------

def map_button_position(index, x, y, page):
    """Where the game puts level index + 1 in the map's content."""
    if page == 9:
        d = 10895 - y
    elif page == 7:
        d = (8956 if index <= 100 else 8941) - y
    elif page == 8:
        d = (10236 if index <= 100 else 9746) - y
    else:
        d = page * 1280 - y - 4 - (245 if index > 100 else 0)
    return x + 33.5, d - 29


def map_buttons():
    try:
        with open(MAP_TABLE, encoding="utf-8") as f:
            rows = list(csv.reader(f))[2:]
    except OSError:
        return []
    out = []
    for i, row in enumerate(rows):
        out.append(map_button_position(i, float(row[1]), float(row[2]), int(row[3])))
    return out


# How far past its gate level, along the path, a gate's padlock stands: clear
# of that level's picture, number and stars, and of the level before it.
GATE_MARKER_STEP = 56


def gate_markers():
    spots = map_buttons()
    out = []
    for n, level in enumerate(GATE_LEVELS, start=1):
        if level - 1 < len(spots):
            (x0, y0), (x1, y1) = spots[level - 2], spots[level - 1]
            step = GATE_MARKER_STEP / max(math.hypot(x1 - x0, y1 - y0), 1)
            pos = (x1 + (x1 - x0) * step, y1 + (y1 - y0) * step + 6)
        else:
            pos = (W / 2, level * 36.0)
        out.append(button("Button_difficulty%d" % n, "ui/padlock.png", pos, tag=4999 + n, z=3))
    return out


def side_button(name, pos, picture, caption, glow=None, **kw):
    out = []
    if glow:
        out.append(icon(glow, "UI_Layout/UI/seven_light.png", (170, 170), pos, visible=False, z=1))
    out.append(button(name, "ui/button_round.png", pos, z=2, children=[
        icon(name + "_icon", picture, (70, 70)),
        text(name + "_caption", caption, (0, -48), size=22, color=GOLD, stroke=2)], **kw))
    return out


def counter_box(name, pos, children):
    bg = panel_image(name + "_bg", "ui/bar_bg.png", (300, 74), (150, 40), inset=18, z=-1)
    return layout(name, pos, (300, 80), [bg] + children)


def map_level():
    # The game puts the tile pictures in from the map's sprite sheets.
    tiles = [image("bg%d" % k, None, (0, k * MAP_INNER_H / MAP_TILES), anchor=[0, 0],
                   size=[W, MAP_INNER_H / MAP_TILES]) for k in range(MAP_TILES)]
    scroll = {"type": "ScrollView", "name": "ScrollView_Select", "size": [W, H], "innerSize": [W, MAP_INNER_H],
              "direction": "vertical", "bounce": False, "children": tiles + gate_markers()}
    life = counter_box("Life", (16, 28), [
        icon("Life_Light", LIGHT, (76, 76), (44, 40)),
        image("Image_heart", "ui/heart.png", (44, 40), scale=1.05),
        digits("AtlasLabel_Life_num", "10", (44, 40), "white", scale=0.5),
        text("Full", "Full", (160, 40), size=34, color=GOLD),
        digits("AtlasLabel_minute", "00", (124, 40), "white", scale=0.6, visible=False),
        digits("Colon", ":", (156, 40), "white", scale=0.6, visible=False),
        digits("AtlasLabel_Sec", "00", (188, 40), "white", scale=0.6, visible=False),
        button("adLife_Button", "Map/add.png", (264, 40)),
    ])
    gold = counter_box("Gold", (404, 28), [
        image("Image_64", "ui/coin.png", (44, 40)),
        bmfont("BitmapLabel_62", "1000", "Golden_label.fnt", (150, 40)),
        button("addGold_Button", "Map/add.png", (264, 40)),
    ])
    top = layout("Panel_Top", (0, H - 130), (W, 130), [life, gold], z=3)
    children = [scroll, top]
    children += side_button("Button_Level_reward", (78, 1040), "ui/star_full.png", "Gifts", "Image_level_rewad")
    children += side_button("Button_Login", (78, 905), "ui/check_on.png", "Daily", "Image_level_Login")
    children += side_button("Button_Limit", (78, 770), "ui/gift.png", "Online", "Image_limit")
    children += [digits("CountDown_Limit", "00:05:00", (78, 700), "white", scale=0.42, visible=False, z=3)]
    children += side_button("Button_xianshi", (78, 620), "ui/heart.png", "Offer", visible=False)
    children += side_button("magic_school", (642, 830), "Map/icon/magischool_icon.png", "School")
    children += side_button("Button_Pets", (642, 690), "ui/owl.png", "Pets")
    return layout_file(screen_root("Panel_map", children))


# --- pre-level dialogs ---------------------------------------------------------

BOOSTERS = (("add_ball", "Layer_AddBall", "Layer_No_BALL", "GetProp/show_get_props_add.png",
             "UI_Layout/UI/dailyGray/add_ball_gray.png", "+5 shots", 2000),
            ("fire_ball", "Layer_FireBall", "Layer_No_FIRE", "GetProp/show_get_props_lava.png",
             "UI_Layout/UI/dailyGray/lava_gray.png", "Lava", 2000),
            ("magic_ball", "Layer_MagicBall", "Layer_No_MAIGC", "GetProp/show_get_props_sprite.png",
             "UI_Layout/UI/dailyGray/sprite_gray.png", "Sprite", 3000))

POTIONS = (("red", "red_image", "UI_Layout/UI/Lock/level_red.png"),
           ("yellow", "yellow_Image", "UI_Layout/UI/Lock/level_yellow.png"),
           ("blue", "blue_Image", "UI_Layout/UI/Lock/level_blue.png"))


def booster_row(bitmap_counts):
    slots = []
    for k, (name, count_layer, empty_layer, picture, grey, caption, price) in enumerate(BOOSTERS, start=1):
        x, y = 90 + 180 * (k - 1), 100
        label = ("prop%d_num_fnt" % k, "Golden_label.fnt") if bitmap_counts else ("prop%d_num" % k, None)
        count = (bmfont(label[0], "1", label[1], (28, 24), scale=0.7) if bitmap_counts
                 else digits(label[0], "1", (28, 24), "white", scale=0.5))
        slots += [
            button(name, "ui/slot.png", (x, y), children=[icon(name + "_icon", picture, (92, 92))], z=1),
            # A small padlock on the corner leaves the locked booster readable.
            icon("lock_prop%d" % k, grey, (100, 100), (x, y), [padlock("lock_prop%d_padlock" % k, (-36, 36), 0.6)],
                 z=2),
            layout("Layer_PropChoice%d" % k, (x + 22, y + 22), (56, 56), [
                icon("prop%d_choice" % k, "ui/check_on.png", (56, 56), (28, 28), visible=False)],
                   image="ui/check_off.png", scale9=True, capInsets=[20, 20, 50, 50], touch=True, z=3),
            # The count sits on the lower left, off the "+5" of the first picture.
            layout(count_layer, (x - 68, y - 64), (56, 48), [
                image("prop%d_num_bg" % k, "ui/button_round.png", (28, 24), scale=0.46), count], touch=True, z=3),
            layout(empty_layer, (x - 62, y - 134), (124, 40), [
                image(name + "_price_coin", "ui/coin.png", (22, 20), scale=0.55),
                text(name + "_price", str(price), (76, 20), size=24, color=GOLD, stroke=2)], visible=False, z=3),
            text(name + "_caption", caption, (x, y - 80), size=22, stroke=2),
        ]
    return slots


def potion_row():
    out = [text("Text_potions", "Magic potion", (0, -160), size=26, color=GOLD)]
    for k, (colour, picture_name, picture) in enumerate(POTIONS):
        x = -180 + 180 * k
        brew = layout(colour + "_brew", (-60, -60), (120, 120), [
            icon(colour + "_brew_light", "UI_Layout/UI/start_magic_light.png", (130, 130), (60, 60)),
            icon(colour + "_brew_ring", "UI_Layout/UI/Production_time.png", (100, 100), (60, 60)),
            icon(colour + "_brew_pointer", "UI_Layout/UI/Production_Pointer.png", (16, 50), (60, 76)),
            icon(colour + "_brew_label", "UI_Layout/UI/magic_shengcheng.png", (110, 30), (60, 8)),
            bmfont(colour + "_brew_time", "00:30:00", "UI_Layout/UI/showMagicTime.fnt", (60, -18), scale=0.6),
        ], visible=False, z=4)
        out.append(layout(colour + "_potion", (x, -240), (0, 0), [
            button(colour + "_magic", "UI_Layout/UI/Lock/magic_bg1.png", (0, 0), size=[112, 112], z=1),
            icon(picture_name, picture, (76, 76), (0, 4), z=2),
            # Behind the button, so only its gold rim shows around the chosen potion.
            icon(colour + "_frame", "ui/slot.png", (132, 132), (0, 0), color=[255, 210, 90], visible=False, z=0),
            icon(colour + "_choice", "ui/check_on.png", (44, 44), (40, 40), visible=False, z=5),
            button("Button_%s_help" % colour, "ui/button_round.png", (-44, 44), title="?", title_size=60,
                   scale=0.34, z=5),
            brew,
        ]))
    return out


def start_level(potions):
    top = 330 if not potions else 360
    size = (620, 760) if not potions else (640, 900)
    children = [
        close_button("close", (size[0] / 2 - 42, size[1] / 2 - 40)),
        _title("Level") | {"position": [0, top]},
        icon("difficult_light", LIGHT, (300, 300), (0, top - 145), opacity=170, z=1),
        *_stars("ui/star_full.png", top - 150),
        text("Text_boosters", "Take boosters along", (0, top - 245), size=26, color=GOLD),
        layout("Prop_Layer", (-270, top - (455 if potions else 480)), (540, 200), booster_row(potions), z=2),
        button("star_button", "ui/button_green.png", (0, -size[1] / 2 + 80), title="Play", title_size=40),
    ]
    if potions:
        children += potion_row()
    root = screen_root("Panel_start_level", [big_panel("Panel_start", size, children), ranking()])
    return layout_file(root)


# --- lives, rewards, shops -----------------------------------------------------

def add_life():
    panel = dialog_panel("Panel_life", "ui/panel_medium.png", [
        ribbon("Image_life_title", "More lives", (0, 225)),
        image("Image_life_heart", "ui/heart.png", (-160, 40), scale=2.2),
        text("Text_life", "A new life every 10 minutes", (70, 60), size=26, areaSize=[300, 100], stroke=2),
        button("Button_life_free", "ui/button_blue.png", (-140, -150), title="Free", scale=0.85),
        button("Button_life_buy", "ui/button_gold.png", (140, -150), title="5000", scale=0.85,
               children=[image("Image_life_coin", "ui/coin.png", (-80, 0), scale=0.8)]),
        close_button("Button_life_close", (262, 192)),
    ])
    return layout_file(screen_root("Panel_add_life", [panel]))


DAYS = (("one", "Image_one_day_bg", ["Image_rainbow_ball"], ["GetProp/show_get_props_rainbow.png"]),
        ("two", "Image_two_day_bg", ["Image_add_ball"], ["GetProp/show_get_props_add.png"]),
        ("three", "Image_three_day_bg", ["Image_lava_ball"], ["GetProp/show_get_props_lava.png"]),
        ("four", "Image_four_bg", ["Image_sprite_ball"], ["GetProp/show_get_props_sprite.png"]),
        ("five", "Image_five_bg", ["Image_firee_ball"], ["GetProp/show_get_props_fire.png"]),
        ("six", "Image_six_bg", ["Image_magic_ball"], ["GetProp/show_get_props_magic.png"]),
        ("seven", "Image_seven_bg", ["Image_seven_magic", "Image_seven_add_ball", "Image_seven_sprite_ball"],
         ["GetProp/show_get_props_magic.png", "GetProp/show_get_props_add.png", "GetProp/show_get_props_sprite.png"]))


def daily_reward():
    cells = []
    for d, (word, bg, items, pictures) in enumerate(DAYS):
        wide = d == 6
        size = (570, 170) if wide else (180, 180)
        pos = (-285, -210) if wide else (-285 + 195 * (d % 3), 175 - 195 * (d // 3))
        w, h = size
        kids = [panel_image(bg, "ui/slot.png", size, (w / 2, h / 2), inset=30)]
        for i, (item, picture) in enumerate(zip(items, pictures)):
            x = w / 2 + (i - (len(items) - 1) / 2) * 150
            kids.append(icon(item, picture, (92, 92), (x, h / 2 - 4)))
        kids += [
            text("Text_day_" + word, "Day %d" % (d + 1), (w / 2, h - 24), size=24, color=GOLD, stroke=2),
            image("Image_reward_%s_uncheck" % (word + ("1" if wide else "")), "ui/tick.png", (w - 30, 30),
                  visible=False, z=2),
        ]
        cells.append(layout("Layer_%s_day" % word, pos, size, kids))
    panel = big_panel("Panel_daily", (640, 900), [
        ribbon("Image_daily_title", "Daily reward", (0, 420)),
        *cells,
        image("Image_confirm_text", None, (0, -300)),
        button("Button_sign_confirm", "ui/button_green.png", (0, -365), title="Claim"),
        close_button("Button_reward_close", (278, 408)),
    ])
    return layout_file(screen_root("Panel_daily_root", [panel]))


ONLINE = (("1", "GetProp/show_get_props_add.png", "5 min"), ("2", "GetProp/show_get_props_lava.png", "20 min"),
          ("3", "GetProp/show_get_props_sprite.png", "45 min"), ("4_2", "GetProp/show_get_props_sprite.png", "60 min"))


def online_reward():
    rows = []
    for k, (suffix, picture, minutes) in enumerate(ONLINE, start=1):
        y = 970 - 200 * k
        rows += [
            panel_image("Image_time_bg%d" % k, "ui/bar_bg.png", (600, 170), (320, y), inset=18),
            icon("Image_get_prop" + suffix, picture, (110, 110), (92, y), z=1),
            image("Image_time_text%d" % k, None, (216, y + 46),
                  [text("Text_time_%d" % k, minutes, (0, 0), size=26, color=GOLD, stroke=2)], z=1),
            image("Image_show_num" + suffix, None, (360, y),
                  [text("Text_num_%d" % k, "x1" if k < 4 else "x2", (0, 0), size=34, stroke=3)], z=1),
            button("Button_get_reward%d" % k, "ui/button_gold.png", (510, y), scale=0.62, z=1),
            image("Image_get_reward_text%d" % k, None, (510, y),
                  [text("Text_get_%d" % k, "Get", (0, 0), size=30, stroke=3)], z=2),
        ]
    panel = layout("Panel_online", (40, 150), (640, 960), [
        panel_image("Panel_online_bg", "ui/panel_large.png", (640, 960), (320, 480), inset=60, z=-1),
        ribbon("Image_online_title", "Online gifts", (320, 950)),
        *rows,
        bmfont("time_fnt", "00:05:00", "UI_Layout/UI/showMagicTime.fnt", (216, 770), z=3),
        close_button("Button_close", (598, 918)),
    ])
    return layout_file(screen_root("Panel_online_root", [panel]))


def level_reward():
    panel = dialog_panel("Panel_level_reward", "ui/panel_large.png", [
        image("Image_ward_name", "UI_Layout/UI/game/game_showObject1.png", (0, 330), z=4),
        icon("Image_level_reward_light", LIGHT, (440, 440), (0, 110), opacity=190, z=1),
        image("Image_reward_element", "UI_Layout/UI/Object/reward_show_object1.png", (0, 110), z=2),
        image("Image_level_num", "UI_Layout/UI/RewardProp/Level_1.png", (0, 230), z=3),
        image("Image_level_text", "UI_Layout/UI/showObject/showObject1.png", (0, -110), z=2),
        image("level_reward_text_num", "UI_Layout/UI/LevelRewardTittleNum/LevelReward50.png", (0, -180), z=2),
        button("Button_reward_confirm", "ui/button_green.png", (0, -275), title="Great!"),
        close_button("Button_Level_Reward_Close", (262, 312)),
    ])
    return layout_file(screen_root("Panel_level_reward_root", [panel]))


def show_prop():
    root = screen_root("Panel_show_prop", [
        icon("Image_light", LIGHT, (420, 420), (W / 2, H / 2), z=1),
        image("Image_fire_ball", "GetProp/show_get_props_fire.png", (W / 2, H / 2), z=2),
        text("Label_Get_Num", "x1", (W / 2 + 90, H / 2 - 80), size=48, color=GOLD, visible=False, z=3),
    ])
    return layout_file(root)


def coin_shop():
    packs = []
    for i, (coins, price) in enumerate(((1000, "Watch"), (5000, "0.99"), (12000, "1.99"), (30000, "3.99"))):
        y = 170 - 110 * i
        packs += [
            image("Image_pack_coin_%d" % i, "ui/coin.png", (-200, y)),
            text("Text_pack_%d" % i, "%d coins" % coins, (-40, y), size=30),
            button("Button_pack_%d" % i, "ui/button_gold.png", (170, y), title=price, scale=0.6, title_size=44),
        ]
    panel = dialog_panel("Panel_buy_gold", "ui/panel_large.png", [
        ribbon("Image_gold_title", "Coin shop", (0, 330)), *packs,
        close_button("Button_gold_close", (262, 312))])
    return layout_file(screen_root("Panel_buy_gold_root", [panel]))


def item_shop():
    panel = dialog_panel("Panel_shop_item", "ui/panel_medium.png", [
        ribbon("Image_shop_title", "Magic bubbles", (0, 225)),
        image("Image_shop_item", "newres/reward_rainbow.png", (-160, 20)),
        text("Text_shop_deal", "3 bubbles", (60, 70), size=34, color=GOLD),
        button("Button_shop_buy", "ui/button_gold.png", (60, -20), title="3000", scale=0.7,
               children=[image("Image_shop_coin", "ui/coin.png", (-80, 0), scale=0.8)]),
        button("Button_shop_free", "ui/button_blue.png", (60, -140), title="Free", scale=0.7),
        close_button("Button_shop_close", (262, 192)),
    ])
    return layout_file(screen_root("Panel_shop_root", [panel]))


# --- magic school --------------------------------------------------------------

SCHOOL = (("red", "UI_Layout/UI/magic_red_ball.png", "UI_Layout/UI/bubble/win_red.png", 80),
          ("yellow", "UI_Layout/UI/magic_yellow_ball.png", "UI_Layout/UI/bubble/win_yellow.png", 160),
          ("blue", "UI_Layout/UI/magic_blue_ball.png", "UI_Layout/UI/bubble/win_blue.png", 200))


def magic_school():
    columns = []
    for k, (colour, potion, ball, need) in enumerate(SCHOOL, start=1):
        x = -200 + 200 * (k - 1)
        columns += [
            panel_image("item_rongqi%d" % k, "ui/slot.png", (170, 220), (x, 190), inset=30, z=1),
            button("potion_item%d" % k, potion, (x, 210), size=[120, 120], pressed_zoom=0.05, z=2),
            image(colour + "_get", "ui/tick.png", (x + 55, 120), z=3, visible=False),
            image(colour + "_no", "ui/check_off.png", (x + 55, 120), scale=0.6, z=3),
            digits(colour + "_count", "0/1", (x, 112), "white", scale=0.45, z=3),
            icon(colour + "_ball_icon", ball, (46, 46), (x - 40, 40), z=2),
            digits(colour + "_Num", "0", (x + 24, 40), "white", scale=0.5, z=2),
            text(colour + "_need", "of %d" % need, (x + 10, 2), size=20, stroke=2, z=2),
            button(colour + "_button", "UI_Layout/UI/shengchan.png", (x, -62), size=[170, 70], z=2),
        ]
    brewing = layout("potion_layer", (-270, -390), (540, 250), [
        panel_image("potion_layer_bg", "ui/slot.png", (540, 250), (270, 125), inset=30, z=-1),
        image("potion_title", None, (270, 214), [text("Text_brewing", "Brewing...", (0, 0), size=30,
                                                      color=GOLD)]),
        bmfont("magicTimeFnt", "00:30:00", "UI_Layout/UI/showMagicTime.fnt", (270, 160)),
        panel_image("ProgressBar_bg", "ui/bar_bg.png", (440, 36), (270, 110), inset=18),
        bar("ProgressBar", "ui/bar_fill.png", (270, 110), scale9=True, capInsets=[16, 8, 440, 16], size=[430, 26],
            z=1),
        button("Fast_win", "ui/button_gold.png", (170, 48), scale=0.62, title="Finish", title_size=40, z=1,
               children=[image("win_text", None, (0, 0))]),
        image("Image_33", "UI_Layout/UI/MagicSchool2000.png", (400, 48), z=1),
    ], visible=False, z=3)
    panel = big_panel("Panel_school", (640, 1000), [
        ribbon("Image_school_title", "Magic School", (0, 470)),
        text("Text_school", "Collect bubbles in play and brew potions", (0, 375), size=24, stroke=2),
        *columns, brewing,
        close_button("close", (278, 458)),
    ])
    return layout_file(screen_root("Panel_school_root", [panel]))


def magic_explain():
    buttons = []
    for name in ("red_button_5", "yellow_button", "blue_button"):
        buttons.append(button(name, "ui/button_green.png", (0, -290), children=[
            image("Image_SC", "UI_Layout/UI/shengchan.png", (0, 0))]))
    panel = big_panel("Panel_explain", (620, 860), [
        image("explain_title", "UI_Layout/UI/formula/red_formula_title.png", (0, 400), z=4),
        image("Image_time_num", "UI_Layout/UI/magic_red_ball.png", (-170, 250), z=2),
        image("Image_magic_id", "UI_Layout/UI/formula/red_formula.png", (80, 250), z=2),
        image("Image_magic_text", "UI_Layout/UI/formula/formula_thirty_minutes.png", (0, 130), z=2),
        image("Image_magic_shuo", "UI_Layout/UI/perspective_magic_text.png", (0, 50), z=2),
        image("explain_Time", "UI_Layout/UI/perspective_magic.png", (0, -60), z=2),
        digits("Production_num_bubble", "0", (0, -150), "white", scale=0.6, z=2),
        layout("Panel_timeless", (-220, -230), (440, 70), [
            bmfont("BitmapLabel_timeless", "00:30:00", "UI_Layout/UI/showMagicTime.fnt", (220, 52), scale=0.8),
            panel_image("ProgressBar_time_bg", "ui/bar_bg.png", (440, 30), (220, 14), inset=14),
            bar("ProgressBar_time", "ui/bar_fill.png", (220, 14), scale9=True, capInsets=[16, 8, 440, 16],
                size=[430, 22], z=1),
        ], visible=False, z=3),
        image("Image_red_gold", "UI_Layout/UI/MagicSchool2000.png", (190, -290), visible=False, z=4),
        image("Image_yellow_gold", "UI_Layout/UI/MagicSchool3000.png", (190, -290), visible=False, z=4),
        image("Image_blue_gold", "UI_Layout/UI/MagicSchool4000.png", (190, -290), visible=False, z=4),
        *buttons,
        close_button("close", (268, 388)),
    ])
    return layout_file(screen_root("Panel_explain_root", [panel]))


def lock_magic():
    panel = dialog_panel("Panel_lock_magic", "ui/panel_medium.png", [
        ribbon("Image_lock_magic_title", "Magic School", (0, 225)),
        icon("Image_lock_magic_icon", "Map/icon/magischool_icon.png", (130, 130), (-170, 30)),
        text("Text_lock_magic", "The school opens its doors at level 35. Keep playing!", (70, 40), size=26,
             areaSize=[320, 140], stroke=2),
        button("Button_lock_magic_yes", "ui/button_green.png", (0, -150), title="OK"),
        close_button("lock_magic_Close", (262, 192)),
    ])
    return layout_file(screen_root("Panel_lock_magic_root", [panel]))


# --- tutorial and gates --------------------------------------------------------

def lead_ui():
    talk = panel_image("Image_talkBg", "ui/panel_small.png", (540, 230), (W / 2 + 60, 250), [
        image("change_world", "UI_Layout/UI/Lead/lead_first_0.png", (0, 0)),
    ], inset=44)
    return layout_file(screen_root("Panel_lead", [talk, image("Image_lead_owl", "ui/owl.png", (92, 300),
                                                              scale=0.8, z=1)]))


def lock_level():
    clock = []
    for i, name in enumerate(("Label_hour", "Label_min", "Label_sec")):
        x = -110 + 110 * i
        clock.append(text(name, "06" if i == 0 else "00", (x, -40), size=56, color=CREAM, stroke=4))
        if i:
            clock.append(text("Text_colon_%d" % i, ":", (x - 55, -36), size=52, color=GOLD))
    panel = dialog_panel("Panel_1", "ui/panel_large.png", [
        ribbon("Image_lock_title", "Gate closed", (0, 330)),
        image("Image_lock_jar", "ui/slot.png", (0, 170), scale=1.2, z=2),
        text("Text_lock_wait", "The gate opens by itself in", (0, 40), size=28, stroke=2),
        *clock,
        text("Text_lock_now", "or open it now", (0, -130), size=26, color=GOLD, stroke=2),
        button("Button_share", "ui/button_gold.png", (0, -230), children=[
            image("Image_share_text", "UI_Layout/UI/dialog/share_text_by_gold.png", (0, 0))]),
        close_button("Button_lock_close", (262, 312)),
    ])
    return layout_file(screen_root("Panel_lock_level", [panel, ranking()]))


def ranking_ui():
    # The game keeps this whole layout hidden; the panel itself is shown.
    board = ranking()
    del board["visible"]
    return layout_file(screen_root("Panel_ranking", [board]))


FILES = {
    "Map/MapLevel_1.json": map_level,
    "UI_Layout/start_Level_1.json": lambda: start_level(False),
    "UI_Layout/start_Level_2.json": lambda: start_level(True),
    "UI_Layout/RankingUi.json": ranking_ui,
    "UI_Layout/AddLife_1.json": add_life,
    "UI_Layout/DailyReward_1.json": daily_reward,
    "UI_Layout/OnLine_1.json": online_reward,
    "UI_Layout/LevelReward_1.json": level_reward,
    "GetProp/ShowProp_Light_1.json": show_prop,
    "UI_Layout/Buy_Gold_1.json": coin_shop,
    "UI_Layout/shop_Dj.json": item_shop,
    "UI_Layout/MagicSchool_1.json": magic_school,
    "UI_Layout/MagicSchool_5.json": magic_explain,
    "UI_Layout/LockMagic_1.json": lock_magic,
    "UI_Layout/LeadUi_1.json": lead_ui,
    "UI_Layout/LcokLevel_1.json": lock_level,
}
