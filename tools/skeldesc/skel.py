"""Building blocks for skeleton descriptions: bones, movements, keyframes and
the drawing hints ("art") that og_skelart turns into each skeleton's atlas.

Everything here is plain data; figures.py and effects.py compose it.
"""

FPS = 40

# Palette of the night-time magic school.
GOLD = "#ffcf4a"
GOLD_DEEP = "#d98a1c"
WHITE = "#fff8e6"
VIOLET = "#9b5cff"
VIOLET_DEEP = "#4a1f8c"
NIGHT = "#1b1446"
BLUE = "#3fa9ff"
GREEN = "#5ee35e"
RED = "#ff4a4a"
YELLOW = "#ffe14a"
PURPLE = "#d04aff"
PINK = "#ff7ad9"
ORANGE = "#ff8a1c"
TEAL = "#3ee0d0"
COLOURS = [BLUE, GREEN, RED, YELLOW, PURPLE]


def key(frame, **pose):
    """One keyframe; `pose` holds x, y, scaleX, scaleY, rotation, opacity,
    display, tween and event, plus `scale` as a shorthand for both scales."""
    k = {"frame": frame}
    if "scale" in pose:
        s = pose.pop("scale")
        k["scaleX"] = s
        k["scaleY"] = s
    for name in ("x", "y", "scaleX", "scaleY", "rotation", "opacity", "display", "tween", "event"):
        if name in pose:
            k[name] = pose.pop(name)
    if pose:
        raise ValueError("unknown key fields %s" % sorted(pose))
    return k


class Armature:
    """One armature: bones in file order, movements in file order and the
    pictures its bones show (frame name -> drawing hint)."""

    def __init__(self, name):
        self.name = name
        self.bones = []
        self.movements = []
        self.art = {}

    def frame(self, part, motif, w, h, c1=WHITE, c2=None, text=None):
        """Declares a picture of this armature; returns its frame name."""
        name = "sk_%s_%s.png" % (self.name, part)
        hint = {"motif": motif, "w": int(w), "h": int(h), "c1": c1}
        if c2:
            hint["c2"] = c2
        if text:
            hint["text"] = text
        self.art[name] = hint
        return name

    def has_bone(self, name):
        return any(b["name"] == name for b in self.bones)

    def bone(self, name, displays=(), parent=None, z=0, display_index=None, **rest):
        if self.has_bone(name):
            raise ValueError("%s: bone %s defined twice" % (self.name, name))
        bone = {"name": name}
        if parent:
            bone["parent"] = parent
        for field in ("x", "y", "scaleX", "scaleY", "rotation", "opacity"):
            if field in rest:
                bone[field] = rest.pop(field)
        if "scale" in rest:
            s = rest.pop("scale")
            bone["scaleX"] = s
            bone["scaleY"] = s
        if rest:
            raise ValueError("unknown bone fields %s" % sorted(rest))
        bone["z"] = z
        if displays:
            bone["displays"] = list(displays)
        if display_index is not None:
            bone["displayIndex"] = display_index
        self.bones.append(bone)
        return name

    def movement(self, name, duration, loop, bones):
        for keys in bones.values():
            hold_display(keys)
        for bone, keys in bones.items():
            frames = [k["frame"] for k in keys]
            if frames != sorted(set(frames)) or frames[0] < 0 or frames[-1] > duration:
                raise ValueError("%s/%s/%s: keys out of order" % (self.name, name, bone))
        self.movements.append({"name": name, "duration": duration, "loop": loop, "bones": bones})

    def to_json(self):
        return {"name": self.name, "bones": self.bones, "movements": self.movements}


class Description:
    """One .ExportJson file: where it lives, its armatures and its atlas."""

    def __init__(self, path, armatures):
        self.path = path  # relative to res/
        self.armatures = armatures
        folder, _, file = path.rpartition("/")
        self.atlas = file.rsplit(".", 1)[0] + "0.plist"
        self.folder = folder

    def atlas_path(self):
        return (self.folder + "/" if self.folder else "") + self.atlas

    def picture_path(self):
        return self.atlas_path()[: -len(".plist")] + ".png"

    def to_json(self):
        art = {}
        for arm in self.armatures:
            art.update(arm.art)
        return {
            "frameRate": FPS,
            "atlases": [self.atlas],
            "armatures": [a.to_json() for a in self.armatures],
            "art": art,
        }


def hold_display(keys):
    """A key without a display shows the rest picture; carry the last one
    forward instead, so a movement that switches pictures keeps its choice."""
    shown = None
    for k in keys:
        if "display" in k:
            shown = k["display"]
        elif shown is not None:
            k["display"] = shown


# --- shared motions ----------------------------------------------------------


def pulse(frames, lo, hi, tween="sineInOut"):
    """Scale lo -> hi -> lo over `frames` (a loop)."""
    half = frames // 2
    return [key(0, scale=lo, tween=tween), key(half, scale=hi, tween=tween), key(frames, scale=lo)]


def spin(frames, turns=1, start=0):
    return [key(0, rotation=start), key(frames, rotation=start + 360 * turns)]


def bob(frames, dy, y0=0, tween="sineInOut"):
    half = frames // 2
    return [key(0, y=y0, tween=tween), key(half, y=y0 + dy, tween=tween), key(frames, y=y0)]


def sway(frames, angle, base=0, tween="sineInOut"):
    half = frames // 2
    return [
        key(0, rotation=base - angle, tween=tween),
        key(half, rotation=base + angle, tween=tween),
        key(frames, rotation=base - angle),
    ]


def flap(frames, angle, base=0):
    """A wing beat: down fast, up slower."""
    down = max(1, frames // 3)
    return [
        key(0, rotation=base, tween="quadIn"),
        key(down, rotation=base + angle, tween="sineOut"),
        key(frames, rotation=base),
    ]


def flaps(frames, angle, beats):
    """`beats` wing beats spread evenly over a loop of `frames`."""
    keys = []
    for b in range(beats):
        start = b * frames // beats
        down = start + max(1, frames // beats // 3)
        keys.append(key(start, rotation=0, tween="quadIn"))
        keys.append(key(down, rotation=angle, tween="sineOut"))
    keys.append(key(frames, rotation=0))
    return keys


def blink(frames, at):
    """Eyes open (display 0) with a short close (display 1) at `at`."""
    return [key(0, display=0), key(at, display=1), key(min(frames, at + 3), display=0)]


def flash_out(start, end, s0, s1, o0=255):
    """Grows from s0 to s1 while fading out between `start` and `end`."""
    return [
        key(0, scale=s0, opacity=0 if start > 0 else o0, tween="linear" if start > 0 else "quadOut"),
        *([key(start, scale=s0, opacity=o0, tween="quadOut")] if start > 0 else []),
        key(end, scale=s1, opacity=0),
    ]
