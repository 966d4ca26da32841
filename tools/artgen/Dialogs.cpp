// Dialog pictures: the title screen, revive, lives and shops, rewards, the
// pre-level potions, the magic school and the tutorial's text panels.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Kit.h"

namespace art {

namespace {

// Registers the pictures for the title, shops, rewards, potions, magic school and tutorial, each
// as a name, a pixel size and a drawer. addDialogs paints nothing itself: it stores closures in
// the Catalog that run later, when its locals are gone, so what a stored drawer needs must be
// captured by value. Helpers that return a Draw bake their text, colour or index into it, while
// those taking a cairo context paint at once. Drawers work in a w x h box from the top-left
// corner, mostly in fractions of it. Steps share the context's current path, so fill, stroke and
// clear must keep their order.
constexpr double kPi = 3.14159265358979323846;
const Rgba kPanelBody = hex(0x2a2470);
const Rgba kGrey = hex(0x8a8a96);

// None is more than an empty picture: textButton tests for it to choose the layout with centred
// text.
enum class Icon { None, Coin, Heart, Play };

// Draws around (cx, cy) with r as the half-size. The Play disc starts with a bare arc, and cairo
// links an arc to an existing current point by a line, so callers must come here with no path
// open.
void icon(cairo_t* cr, Icon i, double cx, double cy, double r) {
    switch (i) {
        case Icon::Coin:
            drawCoin(cr, cx, cy, r);
            break;
        case Icon::Heart:
            drawHeart(cr, cx, cy, r, hex(0xff3a5a));
            break;
        case Icon::Play:
            cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
            setColor(cr, palette::kInk.withAlpha(0.6));
            cairo_fill(cr);
            // The triangle reaches 0.35r to the left but 0.55r to the right. That puts its centre
            // of mass at -0.05r, almost on the disc's centre, so it doesn't look pushed to one
            // side.
            cairo_move_to(cr, cx - r * 0.35, cy - r * 0.5);
            cairo_line_to(cr, cx + r * 0.55, cy);
            cairo_line_to(cr, cx - r * 0.35, cy + r * 0.5);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
            break;
        case Icon::None:
            break;
    }
}

// The closure copies text, colour and icon, so temporaries may be passed. Sizes follow the
// button's height, while widths limit the text.
Draw textButton(const std::string& text, const Rgba& base, Icon i = Icon::None) {
    return [=](cairo_t* cr, double w, double h) {
        buttonFace(cr, 0, 0, w, h, base);
        if (i == Icon::None) {
            outlinedText(cr, text, w / 2, h * 0.46, h * 0.44, w * 0.8, {1, 1, 1, 1});
            return;
        }
        // With an icon the text moves to a band 0.55w wide around 0.6w, from 0.325w to 0.875w,
        // leaving the left side to the icon. On a 260 x 100 button the icon has radius 26 and its
        // centre at x = 62.4.
        const double r = h * 0.26;
        icon(cr, i, w * 0.24, h * 0.46, r);
        outlinedText(cr, text, w * 0.6, h * 0.46, h * 0.42, w * 0.55, {1, 1, 1, 1});
    };
}

// A picture of words only: outlined text lines on transparency.
Draw words(const std::string& text, const Rgba& fill, double sizeFactor = 0.6) {
    // Splits the text at line breaks when drawn and gives each line an equal strip of the height.
    // Empty text yields no lines, so the loop below doesn't run and the picture stays transparent.
    return [=](cairo_t* cr, double w, double h) {
        std::vector<std::string> lines;
        std::stringstream ss(text);
        for (std::string l; std::getline(ss, l, '\n');) lines.push_back(l);
        // Two lines in a 150 high picture get strips of 75, centred at 37.5 and 112.5. With a
        // sizeFactor of 0.5 the letters are set at 37.5. The factor applies to the strip, not to
        // the whole picture, so adding a line shrinks the text.
        const double lh = h / lines.size();
        for (size_t i = 0; i < lines.size(); ++i)
            outlinedText(cr, lines[i], w / 2, lh * (i + 0.5), lh * sizeFactor, w - 10, fill);
    };
}

// The coin takes a square of side h on the left and the amount is centred in what remains. At 200
// x 64 the coin's centre is x = 32 and the text's is 64 + 68 = 132, with 130 to fit in. The
// picture must therefore be clearly wider than it is high.
Draw price(const std::string& amount, const Rgba& fill) {
    return [=](cairo_t* cr, double w, double h) {
        drawCoin(cr, h * 0.5, h / 2, h * 0.38);
        outlinedText(cr, amount, h + (w - h) / 2, h / 2, h * 0.6, w - h - 6, fill);
    };
}

// Layers a dialog from back to front: panel, then the caller's art, then ribbon and title, so art
// that reaches the top goes under the ribbon. Both title and art arrive by reference but are
// copied into the closure, which lets callers pass temporaries. An empty art function is allowed
// and skipped.
Draw dialogBackground(const std::string& title, const Rgba& body,
                      const std::function<void(cairo_t*, double, double)>& art) {
    return [=](cairo_t* cr, double w, double h) {
        // The panel starts 6% down so that the ribbon, which begins at y = 0, overlaps its top
        // edge.
        framedPanel(cr, 0, h * 0.06, w, h * 0.94, 40, body);
        if (art) art(cr, w, h);
        // The same folded ribbon and headline face as the laid-out dialogs.
        const double rw = w * 0.8, rh = rw * 110 / 460, rx = (w - rw) / 2;
        // titleRibbon takes only a size, so the origin is moved to place it. For a width of 600,
        // rw is 480, rh about 115 and rx 60. The restore matters because the title below is placed
        // in the box's own coordinates.
        cairo_save(cr);
        cairo_translate(cr, rx, 0);
        titleRibbon(cr, rw, rh);
        cairo_restore(cr);
        outlinedText(cr, title, w / 2, rh * 0.45, rh * 0.5, rw * 0.6, hex(0xfff2c0), hex(0x4a0a20),
                     toolkit::Face::Display);
    };
}

// The border is 4 wide and centred on an outline inset by 4, so its outer edge stays 2 pixels
// inside the box. Inset, radius and line width are fixed pixels and don't grow with the panel.
void greyPanel(cairo_t* cr, double w, double h) {
    roundRect(cr, 4, 4, w - 8, h - 8, 24);
    fillVertical(cr, 0, h, hex(0x6a6a78), hex(0x3a3a46));
    cairo_set_line_width(cr, 4);
    setColor(cr, hex(0x9a9aa8));
    cairo_stroke(cr);
}

// Painted from back to front: a glow out to the box's edge, the ball at 0.38w, its emblem, and a
// sparkle just off the ball's upper right rim. The kind picks both colour and emblem.
void titleBubble(cairo_t* cr, double w, double h, int kind) {
    glow(cr, w / 2, h / 2, w / 2, kindColor(kind).lighter(0.4).withAlpha(0.45));
    glossySphere(cr, w / 2, h / 2, w * 0.38, kindColor(kind));
    emblem(cr, kind, w / 2, h / 2 + w * 0.03, w * 0.16, {1, 1, 1, 0.35});
    sparkle(cr, w * 0.8, h * 0.2, w * 0.1, {1, 1, 1, 0.95});
}

// Paints sky, moon, hill and castle in that order, each over the last. At 720 x 1280 the castle's
// base is at y = 985.6. The middle tower's wall and roof are 420 + 130 = 550 units, or 440 pixels
// at scale 0.8, so its peak comes to about y = 546. Check that sum when changing the scale or the
// tower table.
void titleBackdrop(cairo_t* cr, double w, double h) {
    nightSky(cr, w, h, seedOf("title"), 1.3);
    // Moon.
    glow(cr, w * 0.78, h * 0.16, w * 0.3, hex(0xfff6d0, 0.35));
    cairo_arc(cr, w * 0.78, h * 0.16, w * 0.09, 0, 2 * kPi);
    fillVertical(cr, h * 0.1, h * 0.22, hex(0xfffbea), hex(0xf0d890));
    // The fill leaves the moon's circle in the path. Without this the hill's fill would paint the
    // moon again in the hill's dark colours.
    cairo_new_path(cr);
    // The magic school on its hill.
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, h * 0.78);
    // The control points lie at 0.7h but the curve only approaches them: halfway across it is at
    // about 0.72h. The castle's base at 0.77h is therefore below the crest, and its foot stands
    // against the hill rather than the sky.
    cairo_curve_to(cr, w * 0.3, h * 0.7, w * 0.7, h * 0.7, w, h * 0.76);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fillVertical(cr, h * 0.7, h, hex(0x1a1040), hex(0x080418));
    cairo_new_path(cr);
    // Small enough that its tallest roof stays under the subtitle.
    drawCastle(cr, w * 0.5, h * 0.77, 0.8);
}

void chest(cairo_t* cr, double w, double h, int tier) {
    static const uint32_t woods[] = {0x9a5a2a, 0xa0a8c0, 0xf0b030};
    // Tiers count from 1 and the table from 0, so tier 2 takes entry 1. The clamp keeps the index
    // inside the table for other tiers: 0 gets the first colour, 5 the last.
    const Rgba wood = hex(woods[std::clamp(tier, 1, 3) - 1]);
    glow(cr, w / 2, h * 0.45, w * 0.5, hex(0xffe080, 0.4));
    roundRect(cr, w * 0.12, h * 0.42, w * 0.76, h * 0.44, 8);
    fillVertical(cr, h * 0.42, h * 0.86, wood.lighter(0.2), wood.darker(0.35));
    cairo_set_line_width(cr, 3);
    setColor(cr, wood.darker(0.6));
    cairo_stroke(cr);
    // The lid's flat lower edge lies on the top of the body at 0.42h. It is drawn after the body
    // to cover that edge, and the lock comes last because it straddles the seam, from 0.36h to
    // 0.52h.
    cairo_move_to(cr, w * 0.12, h * 0.42);
    cairo_curve_to(cr, w * 0.12, h * 0.18, w * 0.88, h * 0.18, w * 0.88, h * 0.42);
    cairo_close_path(cr);
    fillVertical(cr, h * 0.2, h * 0.42, wood.lighter(0.35), wood.darker(0.1));
    cairo_set_line_width(cr, 3);
    setColor(cr, wood.darker(0.6));
    cairo_stroke(cr);
    roundRect(cr, w * 0.44, h * 0.36, w * 0.12, h * 0.16, 3);
    fillVertical(cr, h * 0.36, h * 0.52, palette::kGold.lighter(0.4), palette::kGoldDark);
    cairo_new_path(cr);
    for (int i = 0; i < tier + 1; ++i)
        sparkle(cr, w * (0.2 + 0.3 * i), h * (0.16 + 0.05 * (i % 2)), w * 0.07, {1, 1, 0.85, 1});
}

// Draws count wedges around the centre, faded by a radial gradient from c's own alpha to nothing
// at r, half the shorter side. A count of 0 leaves only the central glow.
void rays(cairo_t* cr, double w, double h, const Rgba& c, int count) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    for (int i = 0; i < count; ++i) {
        double a = i * 2 * kPi / count;
        cairo_move_to(cr, cx, cy);
        // Each wedge covers 45% of its step and the rest stays clear. With 16 rays the step is
        // 22.5 degrees and the wedge about 10.
        cairo_arc(cr, cx, cy, r, a - kPi / count * 0.45, a + kPi / count * 0.45);
        cairo_close_path(cr);
    }
    // The wedges are gathered in one path and filled once, so their translucent colour doesn't
    // build up where they meet in the middle. The context holds its own reference to the pattern,
    // which is why ours can be dropped right after the fill.
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    glow(cr, cx, cy, r * 0.5, c.withAlpha(c.a * 0.8));
}

// The radius is 8 less than half the box, so the 12 wide stroke ends 2 pixels inside the edge. At
// 130 x 130 that is a radius of 57, with the ticks running from 43 down to 35 from the centre.
void ring(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 8;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_line_width(cr, 12);
    setColor(cr, palette::kInk.withAlpha(0.7));
    // Preserving the path lets the same circle be stroked again at width 7, which leaves a dark
    // rim of 2.5 on either side of the bright band.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 7);
    setColor(cr, hex(0x7af0ff));
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        double a = i * kPi / 6;
        cairo_move_to(cr, cx + (r - 14) * std::cos(a), cy + (r - 14) * std::sin(a));
        cairo_line_to(cr, cx + (r - 22) * std::cos(a), cy + (r - 22) * std::sin(a));
    }
    cairo_set_line_width(cr, 3);
    setColor(cr, palette::kGold);
    cairo_stroke(cr);
}

// A kite with its long point upwards: the widest part is at 0.85h, close to the blunt lower end.
void pointer(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2, 2);
    cairo_line_to(cr, w * 0.85, h * 0.85);
    cairo_line_to(cr, w / 2, h - 2);
    cairo_line_to(cr, w * 0.15, h * 0.85);
    cairo_close_path(cr);
    fillVertical(cr, 0, h, palette::kGold.lighter(0.5), palette::kGoldDark);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, palette::kInk);
    cairo_stroke(cr);
}

// Draws a note or a loudspeaker on a round button. When off, the button turns grey and a red slash
// is laid over the symbol last. The symbol is built in units of s, 30 on a 100 wide button.
void musicIcon(cairo_t* cr, double w, double h, bool note, bool off) {
    drawRoundButton(cr, w, h, off ? hex(0x5a5a6a) : hex(0x8a4cff));
    const double cx = w / 2, cy = h / 2 - 2, s = w * 0.3;
    // The symbol may begin with an arc, which would be joined by a line to anything left over from
    // the button.
    cairo_new_path(cr);
    if (note) {
        cairo_arc(cr, cx - s * 0.4, cy + s * 0.5, s * 0.28, 0, 2 * kPi);
        // Starts a separate outline, or cairo would link the end of one note head to the start of
        // the next by a straight line. The stems end at the heights of the head centres, and the
        // parts run round the same way, so their overlaps stay solid in the single fill below.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + s * 0.5, cy + s * 0.35, s * 0.28, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, cx - s * 0.2, cy - s * 0.6, s * 0.12, s * 1.1);
        cairo_rectangle(cr, cx + s * 0.7, cy - s * 0.75, s * 0.12, s * 1.1);
        cairo_move_to(cr, cx - s * 0.2, cy - s * 0.6);
        cairo_line_to(cr, cx + s * 0.82, cy - s * 0.75);
        cairo_line_to(cr, cx + s * 0.82, cy - s * 0.5);
        cairo_line_to(cr, cx - s * 0.2, cy - s * 0.35);
        cairo_close_path(cr);
    } else {
        cairo_rectangle(cr, cx - s * 0.8, cy - s * 0.3, s * 0.4, s * 0.6);
        cairo_move_to(cr, cx - s * 0.4, cy - s * 0.3);
        cairo_line_to(cr, cx + s * 0.1, cy - s * 0.75);
        cairo_line_to(cr, cx + s * 0.1, cy + s * 0.75);
        cairo_line_to(cr, cx - s * 0.4, cy + s * 0.3);
        cairo_close_path(cr);
    }
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    if (!note) {
        // The sound waves are lines, not areas, so they wait until the speaker has been filled and
        // its path cleared. They open about 40 degrees up and down from the cone's mouth, and the
        // new sub-path keeps the two arcs from being joined.
        for (double k : {0.45, 0.8}) {
            cairo_arc(cr, cx + s * 0.1, cy, s * k, -0.7, 0.7);
            cairo_new_sub_path(cr);
        }
        cairo_set_line_width(cr, s * 0.14);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
    }
    if (off) {
        cairo_move_to(cr, cx - s, cy - s);
        cairo_line_to(cr, cx + s, cy + s);
        cairo_set_line_width(cr, s * 0.22);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, hex(0xff3a4a));
        cairo_stroke(cr);
    }
}

// State 2 is the glowing gold slot, 1 the purple one, and other values give the grey fill. The
// border is chosen separately, and only state 0 makes it grey.
void potionSlot(cairo_t* cr, double w, double h, int state) {
    roundRect(cr, 6, 6, w - 12, h - 12, 22);
    if (state == 2) {
        glow(cr, w / 2, h / 2, w * 0.6, hex(0xfff0a0, 0.7));
        // The outline is laid again so that the fill and border don't depend on what the glow
        // leaves of the path.
        roundRect(cr, 6, 6, w - 12, h - 12, 22);
        fillVertical(cr, 0, h, hex(0xfff2b0), hex(0xe0a020));
    } else if (state == 1) {
        fillVertical(cr, 0, h, hex(0x6a4cd0), hex(0x2a1a70));
    } else {
        fillVertical(cr, 0, h, hex(0x5a5a66), hex(0x2a2a34));
    }
    cairo_set_line_width(cr, 5);
    setColor(cr, state == 0 ? hex(0x8a8a96) : palette::kGoldDark);
    cairo_stroke(cr);
}

// Wraps another drawer, so the grey picture keeps the layout of the coloured one. The outer
// closure owns a copy of d. The inner one only refers to it and to w and h, which requires
// paintGrey to call it before returning.
Draw greyed(const Draw& d) {
    return [d](cairo_t* cr, double w, double h) {
        paintGrey(cr, static_cast<int>(w), static_cast<int>(h), [&](cairo_t* g) { d(g, w, h); });
    };
}

// Item numbers follow the props list in addDialogs: 0 add, 1 fire, 2 lava, 3 magic, 4 rainbow, 5
// sprite. Grey is left to drawItem here, not to greyed.
Draw itemDraw(int item, bool grey) {
    return [=](cairo_t* cr, double w, double h) { drawItem(cr, w, h, item, grey); };
}

// Potions are numbered 0 red, 1 yellow, 2 blue, and any other number is drawn as blue. The longest
// strokes, the crosshair's arms, reach 1.1r = 0.44w from the centre and so stay inside the box.
Draw potionPower(int potion) {
    return [=](cairo_t* cr, double w, double h) {
        const double cx = w / 2, cy = h / 2, r = w * 0.4;
        glow(cr, cx, cy, r * 1.2, hex(potion == 0 ? 0xff6a7a : potion == 1 ? 0xffe060 : 0x6ab0ff, 0.5));
        if (potion == 0) {  // see-through: an eye
            cairo_move_to(cr, cx - r, cy);
            // The lids' control points are 0.8r from the middle line, which makes the curves peak
            // at 0.6r. The iris of 0.32r therefore sits clear of both lids.
            cairo_curve_to(cr, cx - r * 0.4, cy - r * 0.8, cx + r * 0.4, cy - r * 0.8, cx + r, cy);
            cairo_curve_to(cr, cx + r * 0.4, cy + r * 0.8, cx - r * 0.4, cy + r * 0.8, cx - r, cy);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 4);
            setColor(cr, hex(0x8a1a2a));
            cairo_stroke(cr);
            cairo_arc(cr, cx, cy, r * 0.32, 0, 2 * kPi);
            setColor(cr, hex(0xd0303a));
            cairo_fill(cr);
            cairo_arc(cr, cx, cy, r * 0.14, 0, 2 * kPi);
            setColor(cr, palette::kInk);
            cairo_fill(cr);
        } else if (potion == 1) {  // flash: a bolt
            boltPath(cr, cx, cy, r * 2);
            fillVertical(cr, cy - r, cy + r, hex(0xfffbd0), hex(0xffb000));
            cairo_set_line_width(cr, 3);
            setColor(cr, hex(0x8a4a00));
            cairo_stroke(cr);
        } else {  // tracker: a crosshair
            for (double k : {0.9, 0.55}) {
                cairo_arc(cr, cx, cy, r * k, 0, 2 * kPi);
                // Keeps the two rings apart, since they are gathered with the cross lines into one
                // path and stroked together.
                cairo_new_sub_path(cr);
            }
            cairo_move_to(cr, cx - r * 1.1, cy);
            cairo_line_to(cr, cx + r * 1.1, cy);
            cairo_move_to(cr, cx, cy - r * 1.1);
            cairo_line_to(cr, cx, cy + r * 1.1);
            cairo_set_line_width(cr, 5);
            setColor(cr, hex(0xe0f0ff));
            cairo_stroke(cr);
            cairo_arc(cr, cx, cy, r * 0.15, 0, 2 * kPi);
            setColor(cr, hex(0xff3a4a));
            cairo_fill(cr);
        }
    };
}

// The recipe: so many bubbles of a colour make one bottle.
Draw formula(int potion, int count) {
    return [=](cairo_t* cr, double w, double h) {
        // Turns the potion number into a bubble kind: red 0 to 2, yellow 1 to 3, blue 2 to 0. The
        // ball column of the school table holds the same pairs, so change both together.
        const int kind = potion == 0 ? 2 : potion == 1 ? 3 : 0;
        glossySphere(cr, h * 0.5, h / 2, h * 0.36, kindColor(kind));
        emblem(cr, kind, h * 0.5, h / 2 + 2, h * 0.15, {1, 1, 1, 0.35});
        outlinedText(cr, "x" + std::to_string(count), h * 1.45, h / 2, h * 0.4, h * 0.9, {1, 1, 1, 1});
        cairo_move_to(cr, w * 0.6, h * 0.38);
        cairo_line_to(cr, w * 0.68, h * 0.5);
        cairo_line_to(cr, w * 0.6, h * 0.62);
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, palette::kGold);
        cairo_stroke(cr);
        // The bottle is drawn from its own origin, so the context is shifted to the right end: at
        // 300 x 110 it starts at 206.5, just past the arrow's tip at 204. The shift isn't undone,
        // so this has to remain the last step.
        cairo_translate(cr, w - h * 0.85, 0);
        drawBottle(cr, h * 0.85, h, potion, false);
    };
}

}  // namespace

// Names here are keys as well as paths: registering one twice keeps the later picture. Several are
// put together from tables and loop numbers, so a changed table entry can rename a file.
void addDialogs(Catalog& c) {
    // Title screen.
    c.file("newres/kaishijiemian_xunhuan.png", 720, 1280, titleBackdrop);
    c.file("newres/red.png", 130, 130, [](cairo_t* cr, double w, double h) { titleBubble(cr, w, h, 2); });
    // The title places these two from their own sizes: at these they sit
    // left of the subtitle and right of it, clear of the logo's lettering.
    c.file("newres/blue.png", 90, 90, [](cairo_t* cr, double w, double h) { titleBubble(cr, w, h, 0); });
    c.file("newres/yellow.png", 60, 60, [](cairo_t* cr, double w, double h) { titleBubble(cr, w, h, 3); });
    c.file("newres/btn_start.png", 320, 124, textButton("PLAY", hex(0x3ac04a)));

    // Shops, lives and revive.
    c.file("newres/btn_close.png", 80, 80, drawCloseButton);
    // Narrower than the other buttons: the coin shop stands it inside its offer.
    c.file("newres/btn_free.png", 190, 80, textButton("FREE", hex(0x2f9cff), Icon::Play));
    // Size and arguments repeat the coloured button's, so that the two can be swapped without a
    // jump. Change them as a pair.
    c.file("newres/btn_free1.png", 190, 80, greyed(textButton("FREE", hex(0x2f9cff), Icon::Play)));
    c.file("newres/btn_1000.png", 260, 100, textButton("1000", hex(0xf0a020), Icon::Coin));
    c.file("newres/btn_buy.png", 260, 100, textButton("BUY", hex(0x3ac04a), Icon::Coin));
    // Coins buy a full refill of lives.
    c.file("newres/btn_buylife.png", 260, 100, textButton("5000", hex(0xe0304a), Icon::Coin));
    c.file("newres/btn_video.png", 120, 120, [](cairo_t* cr, double w, double h) {
        drawRoundButton(cr, w, h, hex(0xf04a8a));
        icon(cr, Icon::Play, w / 2, h * 0.4, w * 0.2);
        outlinedText(cr, "FREE", w / 2, h * 0.74, h * 0.2, w * 0.7, hex(0xfff2a0));
    });
    c.file("newres/bg_fuhuo.png", 600, 560,
           dialogBackground("Keep going?", kPanelBody, [](cairo_t* cr, double w, double h) {
               // Shows kinds 0, 2 and 4. The centres are 72 pixels apart and the balls 67.2 across
               // at this size, so a narrower picture would make them touch.
               for (int i = 0; i < 3; ++i)
                   glossySphere(cr, w * (0.38 + 0.12 * i), h * 0.36, h * 0.06, kindColor(i * 2));
               outlinedText(cr, "+3 shots", w * 0.5, h * 0.53, h * 0.08, w * 0.6, hex(0x9dff6a));
               outlinedText(cr, "and play on", w * 0.5, h * 0.62, h * 0.045, w * 0.6, hex(0xfff2c0));
           }));
    // The heart and both texts are centred on 0.3w, with the texts limited to 0.1w to 0.5w, which
    // keeps the right half of the panel free. The numbers are part of the picture and don't follow
    // a change in the game's rules.
    c.file("newres/bg_life.png", 600, 520,
           dialogBackground("Lives", kPanelBody, [](cairo_t* cr, double w, double h) {
               glow(cr, w * 0.3, h * 0.44, w * 0.22, hex(0xff6a8a, 0.4));
               drawHeart(cr, w * 0.3, h * 0.44, w * 0.11, hex(0xff3a5a));
               outlinedText(cr, "+1 every 10 min", w * 0.3, h * 0.66, h * 0.045, w * 0.4, hex(0xfff2c0));
               outlinedText(cr, "up to 10", w * 0.3, h * 0.73, h * 0.04, w * 0.4, hex(0xd8c8ff));
           }));
    c.file("newres/bg_shop.png", 620, 820,
           dialogBackground("Coins", kPanelBody, [](cairo_t* cr, double w, double h) {
               // The one offer: 1000 coins for a video; the game stands its
               // button on the card's right half.
               outlinedText(cr, "Watch a video for free coins", w / 2, h * 0.36, h * 0.035, w * 0.8,
                            hex(0xfff2c0));
               const double top = h * 0.44, bottom = h * 0.72;
               roundRect(cr, w * 0.06, top, w * 0.88, bottom - top, 24);
               fillVertical(cr, top, bottom, hex(0x3a3490), hex(0x1e1a58));
               cairo_set_line_width(cr, 3);
               setColor(cr, palette::kGold.withAlpha(0.6));
               cairo_stroke(cr);
               glow(cr, w * 0.24, h * 0.56, h * 0.12, hex(0xffe080, 0.45));
               // Coins are stacked from the bottom up so that each lies over the one below. They
               // rise by 0.03h with a radius of 0.04h, which makes them overlap, and odd ones
               // shift right by 0.03w to make the pile uneven.
               for (int k = 0; k < 5; ++k)
                   drawCoin(cr, w * (0.18 + 0.03 * (k % 2)), h * (0.62 - 0.03 * k), h * 0.04);
               outlinedText(cr, "+1000", w * 0.38, h * 0.58, h * 0.05, w * 0.18, palette::kGold);
           }));
    c.file("newres/bg_buyitem.png", 600, 560,
           dialogBackground("Items", kPanelBody, [](cairo_t* cr, double w, double h) {
               // Each y is a row's centre, with 0.12 above and below: the rows cover 0.27h to
               // 0.51h and 0.58h to 0.82h. The gradient spans the whole picture, which makes the
               // lower row darker. Clearing the path stops the second fill from painting the first
               // row again.
               for (double y : {0.39, 0.7}) {
                   roundRect(cr, w * 0.06, h * (y - 0.12), w * 0.88, h * 0.24, 20);
                   fillVertical(cr, 0, h, hex(0x3a3490), hex(0x1e1a58));
                   cairo_new_path(cr);
               }
           }));
    c.file("newres/reward_rainbow.png", 130, 130, itemDraw(4, false));
    c.file("newres/reward_firee_ball.png", 130, 130, itemDraw(1, false));
    c.file("newres/reward_magic_ball.png", 130, 130, itemDraw(3, false));

    // Settings switches. The music button shows "Music_set_sound" and the
    // sound button "Music_set_music", so the note goes in the "sound" files.
    for (bool note : {true, false})
        for (bool off : {false, true})
            c.file(std::string("Layout/Res_Shared/Music_set_") + (note ? "sound" : "music") +
                       (off ? "_black" : "") + ".png",
                   100, 100,
                   [note, off](cairo_t* cr, double w, double h) { musicIcon(cr, w, h, note, off); });

    // Item unlock pictures and their light.
    const char* props[] = {"add", "fire", "lava", "magic", "rainbow", "sprite"};
    // The index is both the place in the name list and the item number given to drawItem, so the
    // list can't be reordered alone.
    for (int i = 0; i < 6; ++i)
        c.file(std::string("GetProp/show_get_props_") + props[i] + ".png", 220, 220, itemDraw(i, false));
    c.file("GetProp/show_prop_ligh.png", 420, 420,
           [](cairo_t* cr, double w, double h) { rays(cr, w, h, hex(0xfff0a0, 0.8), 16); });

    // Daily and online rewards.
    const std::string ui = "UI_Layout/UI/";
    const struct {
        const char* name;
        int item;
    } greyItems[] = {{"dailyGray/add_ball_gray", 0}, {"dailyGray/firee_gray", 1},
                     {"dailyGray/lava_gray", 2},     {"dailyGray/magic_gray", 3},
                     {"dailyGray/rainbow_gray", 4},  {"dailyGray/sprite_gray", 5},
                     {"Prop/gray_lava", 2},          {"Prop/gray_sprite", 5}};
    for (const auto& g : greyItems) c.file(ui + g.name + ".png", 120, 120, itemDraw(g.item, true));
    // Two items, each 0.6w wide, share the picture: at 160 the second starts at 64 and overlaps
    // the first by 32 pixels, lying on top.
    c.file(ui + "Prop/gray_Sprite_and_add.png", 160, 120, [](cairo_t* cr, double w, double h) {
        drawItem(cr, w * 0.6, h, 5, true);
        cairo_translate(cr, w * 0.4, 0);
        drawItem(cr, w * 0.6, h, 0, true);
    });
    c.file(ui + "dailyGray/gray_reward_bg1.png", 190, 230, greyPanel);
    c.file(ui + "dailyGray/gray_reward_bg2.png", 400, 230, greyPanel);
    c.file(ui + "dailyGray/sign_confirm_text.png", 260, 100, greyed(textButton("CLAIMED", hex(0x3ac04a))));
    c.file(ui + "dialog/sign_confirm_text_win_title.png", 460, 70, words("SEE YOU TOMORROW!", hex(0xfff2a0)));
    c.file(ui + "show_curr_day.png", 190, 190,
           [](cairo_t* cr, double w, double h) { rays(cr, w, h, hex(0xfff0a0, 0.7), 12); });
    c.file(ui + "seven_light.png", 320, 320,
           [](cairo_t* cr, double w, double h) { rays(cr, w, h, hex(0xffe070, 0.8), 18); });
    c.file(ui + "dialog/Onlien_has_get.png", 170, 80, [](cairo_t* cr, double w, double h) {
        // With the origin at the centre, the stamp turns about its middle and its frame and text
        // can use symmetric coordinates. The negative angle, about 8.6 degrees, lifts the right
        // end.
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, -0.15);
        roundRect(cr, -w * 0.45, -h * 0.38, w * 0.9, h * 0.76, 10);
        cairo_set_line_width(cr, 5);
        setColor(cr, hex(0x4ae04a));
        cairo_stroke(cr);
        outlinedText(cr, "CLAIMED", 0, 0, h * 0.4, w * 0.8, hex(0x8aff7a));
    });
    c.file(ui + "dialog/online_button_text_1.png", 170, 60, words("CLAIM", {1, 1, 1, 1}, 0.75));
    c.file(ui + "dialog/online_get_button.png", 220, 90, textButton("GET", hex(0x3ac04a)));
    c.file(ui + "dialog/online_get_button_gray.png", 220, 90, greyed(textButton("GET", hex(0x3ac04a))));
    c.file(ui + "dialog/share_text_by_gold.png", 220, 70, price("UNLOCK", hex(0xfff2a0)));
    c.file(ui + "gray/online_add.png", 90, 60, words("x1", kGrey, 0.8));
    for (int m : {20, 45, 60})
        c.file(ui + "gray/time_gray_" + std::to_string(m) + ".png", 170, 60,
               words(std::to_string(m) + " MIN", kGrey));

    // Level rewards by tier.
    const int tierLevels[] = {50, 100, 200};
    // Tiers run from 1 because the number goes into file names and to chest, while the tables
    // start at 0. Tier 2 gives SILVER CHEST and level 100.
    for (int t = 1; t <= 3; ++t) {
        const std::string n = std::to_string(t), lv = std::to_string(tierLevels[t - 1]);
        static const char* chests[] = {"BRONZE CHEST", "SILVER CHEST", "GOLD CHEST"};
        c.file(ui + "game/game_showObject" + n + ".png", 360, 70, words(chests[t - 1], hex(0xfff2a0)));
        c.file(ui + "RewardProp/Level_" + n + ".png", 260, 70, words("LEVEL " + lv, hex(0x8ef0ff)));
        c.file(ui + "Object/reward_show_object" + n + ".png", 200, 180,
               [t](cairo_t* cr, double w, double h) { chest(cr, w, h, t); });
        c.file(ui + "showObject/showObject" + n + ".png", 420, 70,
               words("Reach level " + lv + "!", {1, 1, 1, 1}));
        // One drawer serves two names, in the interface folder and at the top level, so both files
        // show the same number.
        const Draw num = words(lv, palette::kGold, 0.8);
        c.file(ui + "LevelRewardTittleNum/LevelReward" + lv + ".png", 160, 70, num);
        c.file("LevelReward" + lv + ".png", 160, 70, num);
    }

    // Pre-level potions.
    static const char* potionNames[] = {"red", "yellow", "blue"};
    // p selects the name and the bottle alike, in the order red, yellow, blue. The drawers capture
    // it by value since they outlive the loop.
    for (int p = 0; p < 3; ++p) {
        const std::string n = potionNames[p];
        c.file(ui + "Lock/level_" + n + ".png", 110, 130,
               [p](cairo_t* cr, double w, double h) { drawBottle(cr, w, h, p, false); });
        c.file(ui + "bottle/Empty_" + n + "_image.png", 110, 130,
               [p](cairo_t* cr, double w, double h) { drawBottle(cr, w, h, p, true); });
    }
    for (int s = 1; s <= 3; ++s) {
        // File numbers and slot states differ: files 1 and 2 keep their number, file 3 is the grey
        // state 0. Files 1 and 3 are also registered as a shared sheet frame and a top-level file,
        // while 2 exists only under Lock.
        const int state = s == 1 ? 1 : s == 2 ? 2 : 0;
        const Draw d = [state](cairo_t* cr, double w, double h) { potionSlot(cr, w, h, state); };
        c.file(ui + "Lock/magic_bg" + std::to_string(s) + ".png", 130, 130, d);
        if (s != 2) c.frameAndFile("magic_bg" + std::to_string(s) + ".png", 130, 130, d);
    }
    c.file(ui + "Production_time.png", 130, 130, ring);
    c.file(ui + "Production_Pointer.png", 18, 56, pointer);
    c.file(ui + "magic_shengcheng.png", 200, 50, words("BREWING", hex(0x8ef0ff), 0.75));
    c.file(ui + "start_magic_light.png", 200, 200,
           [](cairo_t* cr, double w, double h) { rays(cr, w, h, hex(0x9af0ff, 0.7), 10); });

    // Magic school.
    const struct {
        // One row per potion, in the order used by potionPower and formula, whose argument is the
        // row index. The formula and price fields also become parts of file names, and need is the
        // bubble count shown in the recipe.
        const char* formula;
        int need;
        const char* time;
        const char* timeName;
        const char* power;
        const char* powerText;
        int price;
        int ball;
    } school[] = {
        {"red", 80, "30 MIN", "formula_thirty_minutes", "perspective_magic", "SEE-THROUGH", 2000, 2},
        {"yellow", 160, "1 HOUR", "one_Fifteen", "flash_magic", "FLASH", 3000, 3},
        {"blue", 200, "1.5 HOURS", "one_Thirty", "track_magic", "TRACKER", 4000, 0}};
    for (int p = 0; p < 3; ++p) {
        const auto& s = school[p];
        const std::string f = s.formula;
        std::string title = f + " POTION";
        // Changes "red POTION" to "RED POTION" for the picture only, while file names keep the
        // lower-case f. Plain ASCII names make the per-character ::toupper enough.
        std::transform(title.begin(), title.end(), title.begin(), ::toupper);
        c.file(ui + "formula/" + f + "_formula_title.png", 320, 64, words(title, hex(0xfff2a0)));
        c.file(ui + "formula/" + f + "_formula.png", 300, 110, formula(p, s.need));
        c.file(ui + "formula/" + s.timeName + ".png", 200, 56, words(s.time, hex(0x8ef0ff)));
        c.file(ui + s.power + ".png", 150, 150, potionPower(p));
        c.file(ui + s.power + "_text.png", 300, 60, words(s.powerText, hex(0xfff2a0)));
        // Copied into a local so that the closure holds a number. Capturing s would keep a
        // reference into the school table, which is gone by the time the picture is drawn.
        const int ball = s.ball;
        c.file(ui + "magic_" + f + "_ball.png", 80, 80, [ball](cairo_t* cr, double w, double h) {
            glossySphere(cr, w / 2, h / 2, w * 0.42, kindColor(ball));
            emblem(cr, ball, w / 2, h / 2 + 2, w * 0.17, {1, 1, 1, 0.35});
        });
        // The price is both the text and part of the first file's name. The second name counts
        // from 2 instead, so row 0 gives MagicSchool2000.png and UI_mofaxueyuan_jiage_2.png, the
        // latter in red.
        const std::string amount = std::to_string(s.price);
        c.file(ui + "MagicSchool" + amount + ".png", 200, 64, price(amount, {1, 1, 1, 1}));
        c.file(ui + "UI_mofaxueyuan_jiage_" + std::to_string(p + 2) + ".png", 200, 64,
               price(amount, hex(0xff7a7a)));
    }
    c.file(ui + "jiasu.png", 200, 80, words("SPEED UP", hex(0x9dff6a), 0.6));
    c.file(ui + "dialog/MagicSchool_Buy.png", 200, 80, words("GET COINS", hex(0xfff2a0), 0.55));
    c.file(ui + "shengchan.png", 200, 80, words("BREW", {1, 1, 1, 1}, 0.7));
    c.file(ui + "production_gray.png", 200, 80, words("BREW", kGrey, 0.7));
    c.file(ui + "shiyong.png", 200, 80, words("USE", hex(0x9dff6a), 0.7));

    // Tutorial panel texts.
    const struct {
        // The line break in each text is what splits it into two strips in words. A third line
        // would shrink the letters from 37.5 to 25 at this picture size.
        const char* name;
        const char* text;
    } leads[] = {{"lead_first_0", "Aim and shoot!\nMatch 3 of a colour to pop them."},
                 {"lead_rainbow", "The rainbow ball\nmatches any colour!"},
                 {"lead_fire", "The fire ball burns\nstraight through bubbles!"},
                 {"lead_magic", "The magic ball\nclears a whole row!"},
                 {"lead_save", "Pop the bubbles around\nthe cages to free the animals!"},
                 {"lead_ghost", "Empty the spinning wheel\nto win!"},
                 {"lead_boss", "Hit the boss with its colour\nto break its shield!"}};
    for (const auto& l : leads)
        c.file(ui + "Lead/" + l.name + ".png", 480, 150, words(l.text, {1, 1, 1, 1}, 0.5));
}

}  // namespace art
