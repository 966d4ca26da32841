"""The play screen's layouts: top HUD, bottom booster bar, launcher, the two
pot layers, and the won and lost dialogs."""

from widgets import (CREAM, GOLD, HEADLINE_FONT, INK, SHADOW, W, Timeline, bar, bmfont, button, dialog_panel, digits,
                     image, layout, layout_file, panel_image, screen_root, text, widget)

HUD_H = 120  # 0.09375 of the screen height; the game scales to it
POT_EDGES = [0, 155, 293, 425, 562, 720]
POT_POINTS = [100, 500, 1000, 500, 100]
POT_LAYER_H = 240  # the pot layers are centred on y = 120
# The cauldron's back piece and its rim share the mouth's ellipse, 22 px down
# the back piece and 18 px down the 40 px rim.
POT_BACK_Y = 30
POT_MOUTH_Y = POT_BACK_Y + 55 - 22
GLOW = "Particle/tex/puff.png"  # a soft white light, tinted by the timeline


def star_slot(name, pos, scale):
    return button(name, "ui/star_empty.png", pos, scale=scale, disabled="ui/star_full.png", bright=True,
                  touch=False, pressed_zoom=0, z=4)


def top_hud():
    # Root anchored at its top middle: the game puts it at (W/2, H). The bar
    # leaves the score room for five digits.
    bar_x, bar_y, bar_w = 546, 40, 240
    star_bar = [
        panel_image("Image_progressbg", "ui/bar_bg.png", (bar_w + 16, 34), (bar_x, bar_y), inset=18, z=1),
        bar("ProgressBar_star", "ui/bar_fill.png", (bar_x, bar_y), scale9=True, capInsets=[16, 8, 440, 16],
            size=[bar_w, 24], z=2),
        image("Image_star_bg", "ui/slot.png", (bar_x + bar_w / 2 + 8, bar_y), scale=0.5, z=3),
        image("Image_star_1_bg", "ui/tick.png", (bar_x - 40, bar_y), scale=0.45, color=[143, 211, 13], z=3),
        image("Image_star_2_bg", "ui/tick.png", (bar_x + 60, bar_y), scale=0.45, color=[143, 211, 13], z=3),
        # A slot shows an unlit star until the game marks its star earned.
        star_slot("Button_star_1", (bar_x - 40, bar_y + 4), 0.42),
        star_slot("Button_star_2", (bar_x + 60, bar_y + 4), 0.42),
        star_slot("Button_star_3", (bar_x + bar_w / 2 + 8, bar_y + 4), 0.5),
    ]
    goal_icons = [image(n, p, (196, 80), visible=False, scale=1.3, z=2) for n, p in
                  (("Image_holes", "Map/classic.png"), ("Image_save", "Map/save.png"),
                   ("Image_ghost", "Map/wheel.png"), ("Image_hit", "Map/hit.png"))]
    children = [
        panel_image("Image_top_bg", "ui/panel_small.png", (W + 40, HUD_H + 40), (W / 2, HUD_H / 2 - 10),
                    inset=44),
        # The game raises this tag 15 px and hangs the level number just
        # under it, so it sits low enough to stay inside the frame.
        panel_image("Image_level", "ui/bar_bg.png", (112, 36), (66, 70), [
            text("Text_level", "Level", (0, 2), size=24, color=GOLD, stroke=2),
            digits("AtlasLabel_num", "1", (34, -21), "gold", scale=0.9),
        ], inset=18, z=2),
        panel_image("Image_goal_bg", "ui/bar_bg.png", (150, 96), (196, 60), inset=18, z=1),
        digits("AtlasLabel_target", "0:11", (196, 30), "white", scale=0.55, z=3),
        text("Text_score", "Score", (350, 92), size=20, color=GOLD, stroke=2, z=2),
        bmfont("AtlasLabel_scroe", "0", "Golden_label.fnt", (350, 56), z=2),
        image("Image_collect_all", "ui/tick.png", (196, 60), visible=False, z=4),
        # The roof the classic board hangs from: a thin gold line that
        # leaves the top row of bubbles uncovered.
        panel_image("Image_roof", "ui/bar_bg.png", (W + 20, 8), (W / 2, -20), inset=4, visible=False),
    ] + goal_icons + star_bar
    # Written from the bar's bottom-left corner, stored from its anchor.
    for c in children:
        x, y = c.get("position", (0, 0))
        c["position"] = [x - W / 2, y - HUD_H]
    root = layout("Panel_top", (0, 0), (W, HUD_H), children, anchor=[0.5, 1])
    return layout_file(root)


ITEMS = (("rainbow", "rianbow", "GetProp/show_get_props_rainbow.png", "UI_Layout/UI/dailyGray/rainbow_gray.png", 0, 0),
         ("fire", "fire", "GetProp/show_get_props_fire.png", "UI_Layout/UI/dailyGray/firee_gray.png", 1, 1),
         ("magic", "magic", "GetProp/show_get_props_magic.png", "UI_Layout/UI/dailyGray/magic_gray.png", 2, 3))


def bottom_bar():
    # The bar picture is re-parented by the game at (W/2, 0) and stretched
    # to 120 px, so it is anchored at its bottom middle.
    children = [panel_image("Image_dowm_blue_bg", "ui/panel_small.png", (W + 40, HUD_H + 30), (W / 2, -20),
                            inset=44, anchor=[0.5, 0])]
    for i, (item, buy, icon, grey, tag, day) in enumerate(ITEMS):
        x, y = 214 + 146 * i, 60
        children += [
            button("Button_" + item, "ui/slot.png", (x, y), tag=tag, scale=0.78, z=2,
                   children=[image("Image_icon_" + item, icon, size=[96, 96])]),
            image("Image_number_" + item, "ui/button_round.png", (x + 44, y + 34), scale=0.36, z=3),
            digits("AtlasLabel_number_" + item, "0", (x + 44, y + 34), "white", scale=0.5, z=4),
            button("Button_Buy_" + buy, "ui/button_round.png", (x + 44, y + 34), title="+", title_size=64,
                   scale=0.38, visible=False, touch=False, z=4),
            image("Image_lock_%d" % i, grey, (x, y), [image("Image_lock_%d_padlock" % i, "ui/padlock.png", (0, -6))],
                  scale=0.7, visible=False, z=3),
            image("Image_lock_%d_day" % day, "ui/slot.png", (x, y), scale=0.78, opacity=150, color=[90, 80, 120],
                  visible=False, z=2),
            image("Image_%s_gold_num" % item, "ui/coin.png", (x, y - 40), scale=0.5, visible=False, z=4),
        ]
    return layout_file(layout("Panel_bottom", (0, 0), (W, HUD_H), children))


def launcher():
    # The root is a zero-size anchor at the launcher point (W/2, 0.328 H);
    # "Image_ball_0" sits on it, the waiting slots to its right.
    children = [
        image("Image_ball_0", "ui/button_round.png", (0, 0), scale=0.8, opacity=110),
        image("Image_ball_3", "ui/button_round.png", (112, -26), scale=0.56, opacity=170),
        image("Image_ball_1", "ui/button_round.png", (104, -18), scale=0.56, opacity=170, visible=False),
        image("Image_ball_2", "ui/button_round.png", (172, -40), scale=0.42, opacity=170, visible=False),
        image("Image_shoot", "ui/button_round.png", (112, -26), scale=0.62, opacity=1, touch=True, z=5),
        image("Image_change", "ui/button_round.png", (112, -26), [
            text("Text_swap", "\u21bb", (0, 4), size=84, color=GOLD, outline=INK, stroke=4),
        ], scale=0.66, opacity=0, visible=False, z=4),
        panel_image("Image_counter_bg", "ui/bar_bg.png", (96, 50), (-4, -78), inset=18, z=1),
        bmfont("AtlasLabel_ball_number", "0", "Layout/Res_Shared/Bule_ballNum.fnt", (-4, -78), z=2),
    ]
    return layout_file(layout("Panel_shoot", (0, 0), (0, 0), children))


def _pot_score_panel(name, factor, y, visible=True):
    labels = []
    for i, points in enumerate(POT_POINTS):
        centre = (POT_EDGES[i] + POT_EDGES[i + 1]) / 2
        labels.append(bmfont("%s_%d" % (name, i), str(points * factor), "win_label.fnt", (centre, 150),
                             scale=0.7 if factor == 1 else 0.8))
    # Stored from the root's centre; the game moves the panel by position.
    return layout(name, (-W / 2, y - POT_LAYER_H / 2), (W, 190), labels, visible=visible, z=5)


def _pot_positions():
    for i in range(5):
        left, right = POT_EDGES[i], POT_EDGES[i + 1]
        yield i, (left + right) / 2 - W / 2, right - left


def pots_back():
    # Behind the falling bubbles: the dark insides and the glow of each pot.
    children = []
    for i, cx, width in _pot_positions():
        children += [
            image("Image_pot_in_%d" % i, "ui/pot_back.png", (cx, POT_BACK_Y), size=[width - 4, 110], z=1),
            image("Image_pot_glow_%d" % i, GLOW, (cx, POT_MOUTH_Y), size=[width - 30, 22],
                  color=[150, 110, 255], opacity=90, z=2),
        ]
    root = layout("Panel_pot_back", (0, 0), (W, POT_LAYER_H), children, anchor=[0.5, 0.5])
    tl = Timeline().anim("daiji", 0, 120).anim("Animation0", 130, 190)
    for i in range(5):
        node, lag = "Image_pot_glow_%d" % i, (i % 2) * 20
        tl.key(node, 0, opacity=90, color=[150, 110, 255])
        tl.key(node, 40 + lag, opacity=150)
        tl.key(node, 120, opacity=90)
        tl.key(node, 130, opacity=120, color=[255, 200, 90])
        tl.key(node, 160, opacity=230, color=[255, 150, 60])
        tl.key(node, 190, opacity=120, color=[255, 200, 90])
    return layout_file(root, tl)


def pots_front():
    # In front of the falling bubbles: rims, separators and point labels.
    children = [_pot_score_panel("Panel_drop_score", 1, -100),
                _pot_score_panel("Panel_drop_score_double", 2, 0, visible=False)]
    for i, cx, width in _pot_positions():
        children.append(image("Image_pot_rim_%d" % i, "ui/pot_front.png", (cx, POT_MOUTH_Y - 2), size=[width, 40],
                              z=2))
    for i, edge in enumerate(POT_EDGES[1:-1]):
        children.append(panel_image("Image_pot_post_%d" % i, "ui/bar_bg.png", (16, 96), (edge - W / 2, 30),
                                    inset=7, z=3))
    root = layout("Panel_pot_front", (0, 0), (W, POT_LAYER_H), children, anchor=[0.5, 0.5])
    tl = Timeline().anim("daiji_1", 0, 120).anim("Animation0", 130, 190)
    for i in range(5):
        node = "Image_pot_rim_%d" % i
        tl.key(node, 0, color=[255, 255, 255]).key(node, 60, color=[220, 210, 255]).key(node, 120,
                                                                                       color=[255, 255, 255])
        tl.key(node, 130, color=[255, 230, 150]).key(node, 160, color=[255, 170, 80]).key(node, 190,
                                                                                         color=[255, 230, 150])
    for i in range(4):
        node = "Image_pot_post_%d" % i
        tl.key(node, 130, scale=1).key(node, 145, scale=[1.15, 1.05]).key(node, 160, scale=1)
        tl.key(node, 175, scale=[1.15, 1.05]).key(node, 190, scale=1)
    return layout_file(root, tl)


COLOURS = ("red", "yellow", "blue", "green", "violet")


def bubble_counts():
    # The five colour counts of the level, in the order the game hands them.
    rows = []
    for i, colour in enumerate(COLOURS):
        rows.append(layout(colour + "_Layer", (8 + 104 * i, 0), (96, 120), [
            image(colour + "_ball", "UI_Layout/UI/bubble/win_%s.png" % colour, (48, 78), scale=0.8),
            digits(colour + "_num", "0", (48, 22), "white", scale=0.55),
        ]))
    return layout("Bubble_Layer", (-264, -185), (528, 120), rows)


def ranking():
    pages = [layout("Panel_rank_%d" % i, size=(440, 150), children=[
        text("Text_rank_%d" % i, words, (220, 75), size=28, areaSize=[420, 140], stroke=2)])
        for i, words in enumerate(("Collect stars to climb the magic ranking!",
                                   "Every cauldron point counts for the weekly cup.",
                                   "Invite friends to see how they brew."))]
    view = widget("PageView", "PageView_rank_page", (-220, -80), size=[440, 150], children=pages)
    return panel_image("Ranking_bg", "ui/panel_small.png", (600, 210), (W / 2, 130), [
        view,
        button("Button_left", "ui/arrow_left.png", (-262, -5), scale=0.7),
        button("Button_right", "ui/arrow_right.png", (262, -5), scale=0.7),
    ], visible=False, z=2)


def _stars(picture_full, y):
    out = []
    for i, (x, dy, s) in enumerate(((-150, 0, 1.05), (0, 32, 1.35), (150, 0, 1.05))):
        out.append(image("star_slot%d" % (i + 1), "ui/star_empty.png", (x, y + dy), scale=s, z=2))
        out.append(image("star%d" % (i + 1), picture_full, (x, y + dy), scale=s, z=3))
    return out


def _title(words):
    # The game anchors "level_num" at its middle left and moves it 35 px on.
    return image("title", "ui/title_ribbon.png", (0, 330), [
        text("title_text", words, (-30, 8), size=40, color=CREAM, outline=SHADOW, font=HEADLINE_FONT),
        digits("level_num", "1", (0, 8), "gold", scale=0.9, anchor=[0, 0.5]),
    ], z=4)


def win_dialog():
    panel = dialog_panel("Panel_32", "ui/panel_large.png", [
        # The light burst fades out inside the panel, under the ribbon.
        image("bg_light2", "GetProp/show_prop_ligh.png", (0, 200), scale=0.9, opacity=200, z=1),
        _title("Level"),
        *_stars("ui/star_full.png", 190),
        text("Text_won", "Level complete!", (0, 105), size=46, color=GOLD, stroke=4, font=HEADLINE_FONT),
        text("Text_score_caption", "Score", (0, 56), size=26, color=GOLD),
        text("Label_Score", "0", (0, 12), size=56, color=CREAM, outline=INK, stroke=4),
        text("Text_collected", "Bubbles collected", (0, -48), size=24, color=GOLD, stroke=2),
        bubble_counts(),
        button("Button_exit", "ui/button_blue.png", (-125, -255), title="Map", scale=0.8),
        button("Button_start", "ui/button_green.png", (125, -255), title="Next", scale=0.8),
    ])
    root = screen_root("Panel_win", [panel, ranking()])
    tl = Timeline().anim("Animation1", 0, 40).anim("Animation3", 50, 170)
    tl.key("title", 0, position=(0, 420), opacity=0).key("title", 24, position=(0, 320), opacity=255)
    tl.key("title", 40, position=(0, 330))
    tl.key("Bubble_Layer", 0, opacity=0).key("Bubble_Layer", 20, opacity=0).key("Bubble_Layer", 40, opacity=255)
    tl.key("Label_Score", 0, scale=0.4).key("Label_Score", 30, scale=1.15).key("Label_Score", 40, scale=1)
    tl.key("Button_start", 40, scale=0.8).key("Button_start", 110, scale=0.9).key("Button_start", 170, scale=0.8)
    tl.key("title", 50, scale=1).key("title", 110, scale=1.04).key("title", 170, scale=1)
    return layout_file(root, tl)


def over_dialog():
    panel = dialog_panel("Panel_65", "ui/panel_large.png", [
        image("bg_light2", "GetProp/show_prop_ligh.png", (0, 170), scale=0.9, opacity=110, color=[140, 150, 255],
              z=1),
        _title("Level"),
        image("Image_Xin", "ui/heart.png", (0, 175), scale=2.2, color=[170, 160, 200], z=2),
        text("Text_lost", "Not this time!", (0, 64), size=46, color=GOLD, stroke=4, font=HEADLINE_FONT),
        text("Text_try", "Your catch is kept. Try again?", (0, 14), size=26, stroke=2),
        text("Text_collected", "Bubbles collected", (0, -48), size=24, color=GOLD, stroke=2),
        bubble_counts(),
        button("Button_exit", "ui/button_blue.png", (-125, -255), title="Map", scale=0.8),
        button("Button_start", "ui/button_green.png", (125, -255), title="Retry", scale=0.8),
    ])
    return layout_file(screen_root("Panel_over", [panel, ranking()]))


FILES = {
    "Vesperquill_gamelayer_1/Vesperquill_gamelayer_1.ExportJson": top_hud,
    "Vesperquill_gamelayer_item_1/Vesperquill_gamelayer_item_1.ExportJson": bottom_bar,
    "Layout/Vesperquill_shootui_1.json": launcher,
    "Layout/Vesperquill_poton_1.json": pots_back,
    "Layout/Vesperquill_pot_1.json": pots_front,
    "UI_Layout/GameWin_1.json": win_dialog,
    "UI_Layout/GameOver.json": over_dialog,
}
