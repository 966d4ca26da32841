"""The difficulty curve as an SVG picture, written with the standard library
alone: above, both players' win rates by level with their floors; below,
the shots of every level; the gates as lines through both, and the levels
that break the saga's pattern or need redesign marked.

A row is a dict with "level", "built" (its mode is played), "shots", and for
built levels "casual" and "expert" (win rates 0..1). The level axis runs
from 1 to the last row's level."""

from xml.sax.saxutils import escape

import calibration

WIDTH, HEIGHT = 1600, 660
LEFT, RIGHT = 70, 30
RATE_TOP, RATE_BOTTOM = 80, 380
SHOTS_TOP, SHOTS_BOTTOM = 430, 610
SHOTS_MAX = 60
COLOURS = {"casual": "#d9730d", "expert": "#2f6fbf", "gate": "#8a3ab9", "mark": "#c62828",
           "built": "#6d6d6d", "unbuilt": "#d0d0d0", "grid": "#e6e6e6", "text": "#222222"}


def _x(level, count):
    return LEFT + (level - 0.5) * (WIDTH - LEFT - RIGHT) / count


def _rate_y(rate):
    return RATE_BOTTOM - rate * (RATE_BOTTOM - RATE_TOP)


def _shots_y(shots):
    return SHOTS_BOTTOM - min(shots, SHOTS_MAX) * (SHOTS_BOTTOM - SHOTS_TOP) / SHOTS_MAX


def _text(x, y, words, size=13, anchor="start", colour=COLOURS["text"], weight="normal"):
    return '<text x="%.1f" y="%.1f" font-size="%d" text-anchor="%s" fill="%s" font-weight="%s">%s</text>' % (
        x, y, size, anchor, colour, weight, escape(words))


def _line(x1, y1, x2, y2, colour, width=1.0, dash=None):
    pattern = ' stroke-dasharray="%s"' % dash if dash else ""
    return '<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f"%s/>' % (
        x1, y1, x2, y2, colour, width, pattern)


def _axes(count):
    out = []
    for pct in (0, 25, 50, 75, 100):
        y = _rate_y(pct / 100.0)
        out += [_line(LEFT, y, WIDTH - RIGHT, y, COLOURS["grid"]), _text(LEFT - 8, y + 4, "%d %%" % pct, 12, "end")]
    for shots in (0, 20, 40, 60):
        y = _shots_y(shots)
        out += [_line(LEFT, y, WIDTH - RIGHT, y, COLOURS["grid"]), _text(LEFT - 8, y + 4, str(shots), 12, "end")]
    for level in range(10, count + 1, 10):
        out.append(_text(_x(level, count), SHOTS_BOTTOM + 18, str(level), 12, "middle"))
    out += [_text(LEFT, RATE_TOP - 30, "Win rate by level", 15, weight="bold"),
            _text(LEFT, SHOTS_TOP - 10, "Shots by level (dark: mode built and calibrated; light: not built yet)", 13),
            _text(WIDTH / 2, HEIGHT - 12, "level", 13, "middle")]
    return out


def _floors(count):
    out = []
    spans = [(1, min(calibration.EARLY_LAST, count)), (calibration.EARLY_LAST + 1, count)]
    for first, last in (span for span in spans if span[0] <= span[1]):
        share = calibration.floors(first)["casual"]
        out.append(_line(_x(first, count) - 3, _rate_y(share), _x(last, count) + 3, _rate_y(share),
                         COLOURS["casual"], 1.2, "6 4"))
    expert = calibration.floors(1)["expert"]
    out.append(_line(LEFT, _rate_y(expert), WIDTH - RIGHT, _rate_y(expert), COLOURS["expert"], 1.2, "6 4"))
    return out


def _gates(gates, count):
    out = []
    for number, level in enumerate(gates, 1):
        if level > count:
            continue
        x = _x(level, count)
        out += [_line(x, RATE_TOP - 14, x, SHOTS_BOTTOM, COLOURS["gate"], 1.5, "3 3"),
                _text(x, RATE_TOP - 18, "gate %d: %d" % (number, level), 11, "middle", COLOURS["gate"])]
    return out


def _shots(rows, count):
    bar = (WIDTH - LEFT - RIGHT) / count * 0.7
    out = []
    for r in rows:
        if r["shots"] is None:
            continue
        x, y = _x(r["level"], count), _shots_y(r["shots"])
        colour = COLOURS["built"] if r["built"] else COLOURS["unbuilt"]
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (
            x - bar / 2, y, bar, SHOTS_BOTTOM - y, colour))
    return out


def _rates(rows, count, profile):
    points = [(_x(r["level"], count), _rate_y(r[profile])) for r in rows if r["built"]]
    colour = COLOURS[profile]
    out = ['<polyline fill="none" stroke="%s" stroke-width="1.6" points="%s"/>' % (
        colour, " ".join("%.1f,%.1f" % p for p in points))]
    out += ['<circle cx="%.1f" cy="%.1f" r="2.6" fill="%s"/>' % (x, y, colour) for x, y in points]
    return out


def _marks(rows, count, breaks, redesign):
    out = []
    for r in rows:
        if not r["built"]:
            continue
        x, y = _x(r["level"], count), _rate_y(r["casual"])
        if r["level"] in breaks:
            out.append('<circle cx="%.1f" cy="%.1f" r="7" fill="none" stroke="%s" stroke-width="1.8"/>' % (
                x, y, COLOURS["mark"]))
        if r["level"] in redesign:
            out += [_line(x - 5, y - 5, x + 5, y + 5, COLOURS["mark"], 2.2),
                    _line(x - 5, y + 5, x + 5, y - 5, COLOURS["mark"], 2.2)]
    return out


def _legend():
    x, y = WIDTH - RIGHT - 860, RATE_TOP - 44
    items = [("casual player", COLOURS["casual"], None), ("expert", COLOURS["expert"], None),
             ("floors (dashed)", COLOURS["text"], "6 4"), ("gates", COLOURS["gate"], "3 3")]
    out = []
    for words, colour, dash in items:
        out += [_line(x, y - 4, x + 26, y - 4, colour, 2.0, dash), _text(x + 32, y, words, 12)]
        x += 150
    out += ['<circle cx="%.1f" cy="%.1f" r="7" fill="none" stroke="%s" stroke-width="1.8"/>' % (
        x + 8, y - 4, COLOURS["mark"]), _text(x + 22, y, "breaks the pattern", 12)]
    x += 150
    out += [_line(x + 3, y - 9, x + 13, y + 1, COLOURS["mark"], 2.2), _line(x + 3, y + 1, x + 13, y - 9, COLOURS["mark"], 2.2),
            _text(x + 22, y, "for redesign", 12)]
    return out


def curve_svg(rows, gates, breaks=(), redesign=()):
    """The picture of `rows` (in level order) as SVG text."""
    count = rows[-1]["level"]
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
             'font-family="DejaVu Sans, Arial, sans-serif">' % (WIDTH, HEIGHT, WIDTH, HEIGHT),
             '<rect width="100%" height="100%" fill="white"/>']
    parts += _axes(count) + _floors(count) + _shots(rows, count) + _gates(gates, count)
    parts += _rates(rows, count, "expert") + _rates(rows, count, "casual")
    parts += _marks(rows, count, set(breaks), set(redesign)) + _legend()
    parts.append("</svg>")
    return "\n".join(parts) + "\n"
