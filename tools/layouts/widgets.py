"""Small builders for the layout files: one function per widget kind, a few
shared pieces (dialog panels, ribbons, buttons with titles) and the keyframe
timeline. Every builder returns the plain dict that goes into the JSON file.

Positions follow the file format: relative to the parent's anchor point, so
a child of a centred panel is placed from the panel's centre and a child of
a bottom-left anchored layout from its bottom-left corner.
"""

W, H = 720, 1280

# The two faces (Debian's fonts-dejavu-core and fonts-lobster): bold DejaVu
# for every button, Lobster Two for the headlines on the ribbons.
BUTTON_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
HEADLINE_FONT = "/usr/share/fonts/opentype/lobster/lobster.otf"

# Sizes of the pictures the layouts use, in pixels. Needed where a child or a
# timeline key is placed inside a widget that takes its size from its picture.
PICTURES = {
    "ui/panel_large.png": (600, 700),
    "ui/panel_medium.png": (600, 460),
    "ui/panel_small.png": (500, 300),
    "ui/title_ribbon.png": (460, 110),
    "ui/button_green.png": (260, 100),
    "ui/button_blue.png": (260, 100),
    "ui/button_red.png": (260, 100),
    "ui/button_gold.png": (260, 100),
    "ui/button_round.png": (110, 110),
    "ui/close.png": (80, 80),
    "ui/star_empty.png": (90, 90),
    "ui/star_full.png": (90, 90),
    "ui/coin.png": (64, 64),
    "ui/heart.png": (64, 64),
    "ui/bar_bg.png": (480, 40),
    "ui/bar_fill.png": (472, 32),
    "ui/slot.png": (130, 130),
    "ui/check_on.png": (90, 90),
    "ui/check_off.png": (90, 90),
    "ui/arrow_left.png": (80, 80),
    "ui/arrow_right.png": (80, 80),
    "ui/owl.png": (200, 200),
    "ui/tick.png": (64, 64),
    "ui/pot_back.png": (150, 110),
    "ui/pot_front.png": (150, 40),
    "ui/gear.png": (80, 80),
    "ui/padlock.png": (64, 64),
    "ui/gift.png": (90, 90),
}

# Text colours of the house style: warm gold on deep violet.
GOLD = [255, 226, 140]
CREAM = [255, 246, 222]
INK = [58, 24, 92, 255]
SHADOW = [30, 10, 50, 255]

DIGITS = {
    "gold": "fonts/atlas_digits_gold.png",
    "white": "fonts/atlas_digits_white.png",
    "blue": "fonts/atlas_digits_blue.png",
    "red": "fonts/atlas_digits_red.png",
}

LAYOUT_TYPES = ("Node", "Layout", "ScrollView", "PageView")


def widget(kind, name, pos=(0, 0), **kw):
    """The common fields; keyword names follow the file format, with a few
    short forms (touch, swallow, cascade)."""
    d = {"type": kind, "name": name}
    if tuple(pos) != (0, 0):
        d["position"] = [_num(pos[0]), _num(pos[1])]
    short = {"touch": "touchEnabled", "swallow": "swallowTouches", "cascade": "cascadeOpacity"}
    for key, value in kw.items():
        if value is None:
            continue
        key = short.get(key, key)
        if key == "children":
            if value:
                d["children"] = list(value)
            continue
        if isinstance(value, tuple):
            value = list(value)
        d[key] = value
    return d


def _num(v):
    return int(v) if float(v).is_integer() else round(v, 2)


def layout(name, pos=(0, 0), size=(W, H), children=(), **kw):
    return widget("Layout", name, pos, size=list(size), children=children, **kw)


def image(name, picture, pos=(0, 0), children=(), **kw):
    return widget("ImageView", name, pos, image=picture, children=children, **kw)


def panel_image(name, picture, size, pos=(0, 0), children=(), inset=40, **kw):
    """A picture stretched by its nine-slice to any size."""
    pw, ph = PICTURES[picture]
    caps = [inset, inset, pw - 2 * inset, ph - 2 * inset]
    return image(name, picture, pos, children, scale9=True, capInsets=caps, size=list(size), **kw)


def text(name, words, pos=(0, 0), size=30, color=CREAM, outline=INK, stroke=3, **kw):
    extra = {"outline": {"color": outline, "size": stroke}} if outline else {}
    return widget("Text", name, pos, text=words, fontSize=size, color=color, hAlign="center",
                  vAlign="center", **extra, **kw)


def bmfont(name, words, font, pos=(0, 0), **kw):
    return widget("TextBMFont", name, pos, text=words, font=font, hAlign="center", **kw)


def digits(name, words, pos=(0, 0), colour="white", **kw):
    """An atlas label of the 32 x 44 digit strips ("0123456789:")."""
    return widget("TextAtlas", name, pos, text=words, charMap=DIGITS[colour], itemWidth=32,
                  itemHeight=44, startChar="0", **kw)


def button(name, picture, pos=(0, 0), title=None, title_size=34, children=(), pressed_zoom=0.08, **kw):
    d = widget("Button", name, pos, normal=picture, pressedZoom=pressed_zoom, children=children, **kw)
    if title:
        d["title"] = {"text": title, "font": BUTTON_FONT, "fontSize": title_size, "color": [255, 255, 255]}
    return d


def bar(name, picture, pos=(0, 0), percent=0, **kw):
    return widget("LoadingBar", name, pos, image=picture, direction="left", percent=percent, **kw)


def close_button(name, pos):
    return button(name, "ui/close.png", pos, pressed_zoom=0.1, z=5)


def ribbon(name, words, pos, size=44, width=None, **kw):
    """The gold title ribbon with its caption centred on the cloth."""
    caption = text(name + "_text", words, (0, 8), size=size, color=CREAM, outline=SHADOW, stroke=3,
                   font=HEADLINE_FONT)
    if width:
        return panel_image(name, "ui/title_ribbon.png", (width, 110), pos, [caption], inset=60, z=3, **kw)
    return image(name, "ui/title_ribbon.png", pos, [caption], z=3, **kw)


def dialog_panel(name, picture, children, pos=(W / 2, H / 2), **kw):
    """A centred panel (anchor in the middle) whose first child is its
    picture; children are placed from the panel's centre."""
    size = PICTURES[picture]
    bg = image(name + "_bg", picture, (0, 0), z=-1)
    return layout(name, pos, size, [bg] + list(children), anchor=[0.5, 0.5], **kw)


def screen_root(name, children, dim=None, touch=False, **kw):
    """A full-screen root; `dim` darkens what lies below (0..255)."""
    extra = {}
    if dim is not None:
        extra = {"backgroundColor": [8, 4, 20], "backgroundOpacity": dim}
    return layout(name, (0, 0), (W, H), children, touch=touch or None, **extra, **kw)


# --- timelines ---------------------------------------------------------------

class Timeline:
    """Keys by node name; positions are written like widget positions (from
    the parent's anchor) and turned into parent space when the file is made,
    because the timeline sets them after the game has shifted the children."""

    def __init__(self, frame_rate=60):
        self.frame_rate = frame_rate
        self.animations = []
        self.tracks = {}

    def anim(self, name, start, end):
        self.animations.append({"name": name, "start": start, "end": end})
        return self

    def key(self, node, frame, **props):
        self.tracks.setdefault(node, []).append(dict(frame=frame, **props))
        return self

    def pop_in(self, node, start, end, scale=1.0):
        """A pop: small and clear, a little overshoot, then resting."""
        mid = start + (end - start) * 2 // 3
        self.key(node, start, scale=0.3 * scale, opacity=0, visible=True)
        self.key(node, mid, scale=1.08 * scale, opacity=255)
        self.key(node, end, scale=scale, opacity=255)
        return self

    def pop_out(self, node, start, end, scale=1.0):
        self.key(node, start, scale=scale, opacity=255, visible=True)
        self.key(node, start + (end - start) // 3, scale=1.06 * scale)
        self.key(node, end, scale=0.2 * scale, opacity=0, visible=False)
        return self

    def to_json(self, root):
        offsets = _parent_offsets(root)
        tracks = []
        for node, keys in self.tracks.items():
            if node not in offsets:
                raise ValueError("timeline names unknown node " + node)
            ox, oy = offsets[node]
            out = []
            for k in sorted(keys, key=lambda k: k["frame"]):
                k = dict(k)
                if "position" in k:
                    x, y = k["position"]
                    k["position"] = [_num(x + ox), _num(y + oy)]
                out.append(k)
            tracks.append({"node": node, "keys": out})
        return {"frameRate": self.frame_rate, "animations": self.animations, "tracks": tracks}


def box_size(d):
    """The widget's own size where the file fixes it (size or picture)."""
    if "size" in d:
        return d["size"]
    for field in ("image", "normal"):
        if field in d:
            return PICTURES.get(d[field])
    return None


def default_anchor(d):
    return [0, 0] if d["type"] in LAYOUT_TYPES else [0.5, 0.5]


def _parent_offsets(root):
    """Name -> offset that turns an anchor-relative position into the
    parent's bottom-left space."""
    out = {root["name"]: (0, 0)}

    def walk(d):
        ax, ay = d.get("anchor", default_anchor(d))
        size = box_size(d)
        for c in d.get("children", []):
            if ax == 0 and ay == 0:
                out[c["name"]] = (0, 0)
            elif size is not None:
                out[c["name"]] = (ax * size[0], ay * size[1])
            walk(c)

    walk(root)
    return out


def layout_file(root, timeline=None):
    d = {"root": root}
    if timeline is not None:
        d["timeline"] = timeline.to_json(root)
    return d
