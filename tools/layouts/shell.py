"""The title screen and the small dialogs around it: settings, pause, exit
and about."""

from widgets import (GOLD, HEADLINE_FONT, W, Timeline, button, bar, close_button, dialog_panel, image, layout,
                     layout_file, panel_image, ribbon, screen_root, text)


def title_screen():
    # The logo and the glows are added by the game on top of this layout at
    # z 0, so the loading bar's trough and caption stand above that.
    loading = text("Text_loading", "Loading the spellbook...", (0, 50), size=26, color=GOLD)
    children = [
        image("Image_BarBg", "ui/bar_bg.png", (W / 2, 170), [loading], z=1),
        bar("ProgressBar_8", "ui/bar_fill.png", (W / 2, 170), z=2),
        button("Button_start", "newres/btn_start.png", (W / 2, 330), z=2),
        button("Button_zireRovu_moregame", "ui/button_round.png", (90, 80), title="More", title_size=26, z=2),
        button("Button_zireRovu_about", "ui/button_round.png", (W - 90, 80), title="?", title_size=50, z=2),
    ]
    return layout_file(screen_root("Panel_title", children, image="bg_xiaochujiemian_01.jpg"))


def music_setting():
    # The gear folds a column of switches out above itself; the dimmed root
    # closes it again when tapped (the game turns its touch on and off).
    gear_x, gear_y = W - 64, 62
    column = panel_image("Image_setButton_bg", "ui/panel_small.png", (136, 390), (gear_x, gear_y + 52),
                         [
                             button("Button_music", "ui/button_round.png", (0, 318), scale=0.8,
                                    children=[image("Image_logo", "Layout/Res_Shared/Music_set_sound.png")]),
                             button("Button_sound", "ui/button_round.png", (0, 198), scale=0.8,
                                    children=[image("Image_logo", "Layout/Res_Shared/Music_set_music.png")]),
                             button("Button_exit", "ui/button_round.png", (0, 78), title="\u2302", scale=0.8,
                                    title_size=56),
                         ], inset=36, anchor=[0.5, 0], visible=False, scale=[1, 0.1], z=1)
    gear = image("Image_set_button", "ui/gear.png", (gear_x, gear_y), touch=True, scale=1.1, z=2)
    root = screen_root("Panel_setting", [column, gear], dim=150, opacity=0, cascade=False)
    tl = Timeline().anim("open", 0, 18).anim("close", 20, 35)
    tl.key("Panel_setting", 0, opacity=0).key("Panel_setting", 18, opacity=165)
    tl.key("Panel_setting", 20, opacity=165).key("Panel_setting", 35, opacity=0)
    tl.key("Image_setButton_bg", 0, visible=True, scale=[1, 0.1], opacity=0)
    tl.key("Image_setButton_bg", 12, scale=[1, 1.08], opacity=255)
    tl.key("Image_setButton_bg", 18, scale=[1, 1], opacity=255)
    tl.key("Image_setButton_bg", 20, scale=[1, 1], opacity=255, visible=True)
    tl.key("Image_setButton_bg", 25, scale=[1, 1.05])
    tl.key("Image_setButton_bg", 35, scale=[1, 0.1], opacity=0, visible=False)
    tl.key("Image_set_button", 0, rotation=0).key("Image_set_button", 18, rotation=90)
    tl.key("Image_set_button", 20, rotation=90).key("Image_set_button", 35, rotation=0)
    return layout_file(root, tl)


def pause_dialog():
    # The owl host stands in the middle of the panel (added by the game).
    panel = dialog_panel("Panel_1", "ui/panel_large.png", [
        ribbon("Image_title", "Paused", (0, 330)),
        text("Text_hint", "The cauldron is waiting...", (0, -40), size=30),
        button("Button_Resume", "ui/button_green.png", (0, -130), title="Resume"),
        button("Button_exit", "ui/button_red.png", (0, -240), title="Give up"),
    ])
    return layout_file(screen_root("Panel_pause", [panel], dim=130, touch=True))


def exit_dialog():
    # The owl perches 50 above the centre (added by the game): the tall
    # panel keeps it clear of the ribbon; two wide buttons only fit stacked.
    panel = dialog_panel("Panel_1", "ui/panel_large.png", [
        ribbon("Image_title", "Leaving?", (0, 330)),
        text("Text_question", "Do you really want to quit?", (0, -40), size=30),
        button("Button_exit_no", "ui/button_green.png", (0, -130), title="Stay"),
        button("Button_exit_yes", "ui/button_red.png", (0, -240), title="Quit"),
    ])
    return layout_file(screen_root("Panel_exit", [panel], touch=True))


def about_dialog():
    body = ("Aim the glowing bubbles, match three of a colour and drop the rest into the cauldrons.\n\n"
            "A night at the magic school, brewed with our own little engine.")
    panel = dialog_panel("Panel_about", "ui/panel_large.png", [
        ribbon("Image_title", "About", (0, 330)),
        image("Image_owl", "ui/owl.png", (0, 170)),
        text("Text_name", "Orbglimmers", (0, 35), size=60, color=GOLD, font=HEADLINE_FONT),
        text("Text_body", body, (0, -125), size=25, areaSize=[440, 250], stroke=2),
        text("Text_version", "Version 1.0", (0, -300), size=22, color=[200, 190, 230], outline=None),
        close_button("Button_exit", (262, 312)),
    ])
    return layout_file(screen_root("Panel_about_root", [panel], dim=140, touch=True))


FILES = {
    "Start/Main_1.json": title_screen,
    "Layout/Music_Setting_1.json": music_setting,
    "UI_Layout/Vesperquill_pause_1.json": pause_dialog,
    "UI_Layout/ExitGame_1.json": exit_dialog,
    "UI_Layout/ZireRovu_1.json": about_dialog,
}
