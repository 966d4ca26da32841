// Bubbles: the five glossy colours with their emblems, every special kind and
// the pictures bubbles show while they fall.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Kit.h"
#include "tools/skelart/SeaHorse.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A colour bubble is scaled by cell / (width - 2); 68 px keeps it near 1:1 on a 65.45 px cell.
constexpr int kBall = 68;

// The radius stops 1 px short of the box edge, giving 33 on a 68 px ball. The emblem sits 2.64 px
// below the centre and is mostly transparent, so the sphere's shading shows through.
void colourBall(cairo_t* cr, double w, double h, int kind) {
    const double r = std::min(w, h) / 2 - 1;
    glossySphere(cr, w / 2, h / 2, r, kindColor(kind));
    emblem(cr, kind, w / 2, h / 2 + r * 0.08, r * 0.42, {1, 1, 1, 0.32});
}

void lavaBall(cairo_t* cr, double w, double h) {
    const double r = w / 2 - 1;
    glossySphere(cr, w / 2, h / 2, r, hex(0xe2461a));
    Rng rng(7);
    for (int i = 0; i < 7; ++i) {
        // Angle, distance and size are taken from the generator in this order, so reordering the
        // calls would change the picture. A spot reaches at most 0.6 r + 0.3 r, which keeps the
        // glow inside the ball.
        double a = rng.range(0, 2 * kPi), d = rng.range(0.1, 0.6) * r;
        glow(cr, w / 2 + d * std::cos(a), h / 2 + d * std::sin(a), rng.range(0.15, 0.3) * r,
             hex(0xffe066, 0.8));
    }
    // Dark cooled crust cracks.
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.3, 0.05, 0, 0.55);
    for (int i = 0; i < 4; ++i) {
        // Cracks start a quarter turn apart, and the outer end is turned a further 0.3 radians so
        // they slant instead of pointing straight out. All four are gathered into one path and
        // stroked once.
        double a = i * kPi / 2 + 0.4;
        cairo_move_to(cr, w / 2 + 0.2 * r * std::cos(a), h / 2 + 0.2 * r * std::sin(a));
        cairo_line_to(cr, w / 2 + 0.8 * r * std::cos(a + 0.3), h / 2 + 0.8 * r * std::sin(a + 0.3));
    }
    cairo_stroke(cr);
}

void rainbowBall(cairo_t* cr, double w, double h) {
    const double r = w / 2 - 1, cx = w / 2, cy = h / 2;
    glossySphere(cr, cx, cy, r, hex(0xffffff));
    rainbowWedges(cr, cx, cy, r * 0.9);
    glow(cr, cx, cy, r * 0.5, {1, 1, 1, 0.9});
    cairo_save(cr);
    // Moving the origin before scaling squashes the highlight about its own centre. At r = 33 it
    // lies 9.24 px left and 14.85 px up, and is 16.5 px by 9.9 px in radius. The restore keeps the
    // squash from later drawing.
    cairo_translate(cr, cx - r * 0.28, cy - r * 0.45);
    cairo_scale(cr, 1, 0.6);
    glow(cr, 0, 0, r * 0.5, {1, 1, 1, 0.8});
    cairo_restore(cr);
}

void brightBall(cairo_t* cr, double w, double h) {
    glossySphere(cr, w / 2, h / 2, w / 2 - 1, hex(0xffb347));
    glow(cr, w / 2, h / 2, w * 0.3, hex(0xfff3c4, 0.9));
}

void magicBall(cairo_t* cr, double w, double h) {
    const double r = w / 2 - 1;
    glossySphere(cr, w / 2, h / 2, r, hex(0x7a3cff));
    glow(cr, w / 2, h / 2, r * 0.7, hex(0xff8cf5, 0.7));
    // The star goes on top of the pink glow, and its fill clears the path before the two sparkles
    // are added.
    starPath(cr, w / 2, h / 2 + 2, r * 0.5, r * 0.22, 5);
    setColor(cr, hex(0xfff1a8));
    cairo_fill(cr);
    sparkle(cr, w * 0.72, h * 0.3, r * 0.25, {1, 1, 1, 0.9});
    sparkle(cr, w * 0.3, h * 0.72, r * 0.18, {1, 1, 1, 0.8});
}

void lightningBall(cairo_t* cr, double w, double h) {
    const double r = w / 2 - 1;
    glossySphere(cr, w / 2, h / 2, r, hex(0x1f6dd8));
    glow(cr, w / 2, h / 2, r * 0.8, hex(0x9be7ff, 0.6));
    boltPath(cr, w / 2, h / 2, r * 1.3);
    setColor(cr, hex(0xfffbd0));
    // The bolt's path is kept after the fill so the orange outline follows exactly the same shape.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, hex(0xffb000));
    cairo_stroke(cr);
}

void blackHole(cairo_t* cr, double w, double h) {
    const double r = w / 2 - 1, cx = w / 2, cy = h / 2;
    glossySphere(cr, cx, cy, r, hex(0x2a1646));
    // Spiral arms drawn as fading arcs.
    for (int arm = 0; arm < 3; ++arm) {
        for (int i = 0; i < 24; ++i) {
            // Each arm winds inwards as t grows, from 0.85 r to about 0.18 r, turning some 3.2
            // radians while its dots shrink and fade. At r = 33 the first dot is 28.05 px out and
            // 2.97 px in radius.
            double t = i / 24.0, a = arm * 2 * kPi / 3 + t * 3.2, d = r * (0.85 - 0.7 * t);
            cairo_arc(cr, cx + d * std::cos(a), cy + d * std::sin(a), r * 0.09 * (1 - t * 0.6), 0, 2 * kPi);
            cairo_set_source_rgba(cr, 0.75, 0.45, 1, 0.55 * (1 - t));
            // Filling dot by dot empties the path each time, so the arcs are not linked by lines,
            // and overlapping translucent dots build up colour.
            cairo_fill(cr);
        }
    }
    // This must follow the arms: the black glow and disc hide their inner ends and form the hole.
    glow(cr, cx, cy, r * 0.35, {0, 0, 0, 1});
    cairo_arc(cr, cx, cy, r * 0.18, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
}

void blackBall(cairo_t* cr, double w, double h) {
    glossySphere(cr, w / 2, h / 2, w / 2 - 1, hex(0x2b2b36));
    starPath(cr, w / 2, h / 2 + 2, w * 0.16, w * 0.07, 4);
    cairo_set_source_rgba(cr, 0.7, 0.7, 0.8, 0.4);
    cairo_fill(cr);
}

void bomb(cairo_t* cr, double w, double h) {
    // The ball is smaller than the others and sits lower to leave room for the fuse cap. At 68 px
    // r is 27.2 and cy is 38.08, so the ball ends at 65.28 and the cap starts at 9.52.
    const double r = w * 0.4, cx = w / 2, cy = h / 2 + w * 0.06;
    glossySphere(cr, cx, cy, r, hex(0x353a4a));
    // Fuse cap and fuse.
    roundRect(cr, cx + r * 0.35, cy - r * 1.05, r * 0.42, r * 0.3, 2);
    setColor(cr, hex(0xc9a14a));
    cairo_fill(cr);
    cairo_move_to(cr, cx + r * 0.56, cy - r * 1.05);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.35, cx + r * 0.9, cy - r * 1.3, cx + r * 0.95, cy - r * 1.45);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, hex(0x8a6a3a));
    cairo_stroke(cr);
    sparkle(cr, cx + r * 0.98, cy - r * 1.48, r * 0.35, hex(0xffd24a));
    starPath(cr, cx, cy + r * 0.1, r * 0.42, r * 0.18, 8);
    setColor(cr, hex(0xff5a3a, 0.8));
    cairo_fill(cr);
}

void threeEyeFace(cairo_t* cr, double w, double h) {
    const double r = w / 2 - 1, cx = w / 2, cy = h / 2;
    glossySphere(cr, cx, cy, r, hex(0x8bd13a));
    // Eye offsets are in units of r, with the middle eye higher than the outer two. The pupils are
    // shifted by a fixed 1 px right and down, whatever the ball size.
    const double ex[] = {-0.38, 0, 0.38}, ey[] = {-0.05, -0.32, -0.05};
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, cx + ex[i] * r, cy + ey[i] * r, r * 0.2, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        setColor(cr, hex(0x2a4010));
        cairo_stroke(cr);
        cairo_arc(cr, cx + ex[i] * r + 1, cy + ey[i] * r + 1, r * 0.09, 0, 2 * kPi);
        setColor(cr, hex(0x1a1030));
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy + r * 0.3, r * 0.3, 0.15 * kPi, 0.85 * kPi);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, hex(0x2a4010));
    cairo_stroke(cr);
}

// Builds the toothed outline and the axle hole as one path, so a single fill and a single stroke
// handle both. The radius is the tooth tip; gearBall passes 0.3 w to fit on its sphere, while
// gearRing fills its frame up to 1 px.
void gearShape(cairo_t* cr, double cx, double cy, double r, int teeth, const Rgba& c) {
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        double a = i * 2 * kPi / (teeth * 4);
        // Every tooth uses four points, two at the tip radius and two at 0.8 of it. Eight teeth
        // give 32 points, 11.25 degrees apart.
        double rad = (i % 4 < 2) ? r : r * 0.8;
        cairo_line_to(cr, cx + rad * std::cos(a), cy + rad * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hole runs against the direction of the outline, so under cairo's default winding rule
    // the two cancel and the middle stays empty. An ordinary cairo_arc here would fill it in.
    cairo_arc_negative(cr, cx, cy, r * 0.32, 2 * kPi, 0);
    fillVertical(cr, cy - r, cy + r, c.lighter(0.4), c.darker(0.35));
    cairo_set_line_width(cr, 1.5);
    setColor(cr, c.darker(0.6));
    cairo_stroke(cr);
}

void gearBall(cairo_t* cr, double w, double h) {
    glossySphere(cr, w / 2, h / 2, w / 2 - 1, hex(0x8c96a8));
    gearShape(cr, w / 2, h / 2, w * 0.3, 8, hex(0xd8b25a));
}

void gearRing(cairo_t* cr, double w, double h) { gearShape(cr, w / 2, h / 2, w / 2 - 1, 12, hex(0xc99a3a)); }

void zombieBall(cairo_t* cr, double w, double h) {
    const double r = w / 2 - 1, cx = w / 2, cy = h / 2;
    glossySphere(cr, cx, cy, r, hex(0x6e9a3c));
    Rng rng(62);
    for (int i = 0; i < 6; ++i) {
        // As in lavaBall, the order of the generator calls fixes the layout. The farthest spot
        // edge is 0.7 r + 0.16 r, still on the ball.
        double a = rng.range(0, 2 * kPi), d = rng.range(0.3, 0.7) * r;
        cairo_arc(cr, cx + d * std::cos(a), cy + d * std::sin(a), rng.range(0.08, 0.16) * r, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.35, 0.2, 0.45, 0.6);
        cairo_fill(cr);
    }
    for (double ex : {-0.3, 0.3}) {
        // Two crossing strokes make an X for each eye, 0.2 r wide and high.
        cairo_move_to(cr, cx + (ex - 0.1) * r, cy - 0.2 * r);
        cairo_line_to(cr, cx + (ex + 0.1) * r, cy);
        cairo_move_to(cr, cx + (ex + 0.1) * r, cy - 0.2 * r);
        cairo_line_to(cr, cx + (ex - 0.1) * r, cy);
    }
    cairo_set_line_width(cr, 2.5);
    setColor(cr, hex(0x20301a));
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 0.3 * r, cy + 0.38 * r);
    // The mouth zigzags from -0.3 r to 0.3 r in six steps. At r = 33 each step is 3.3 px, and y
    // alternates between 9.9 and 13.86 px below the centre. It is stroked with the width and
    // colour set for the eyes.
    for (int i = 1; i <= 6; ++i) cairo_line_to(cr, cx - 0.3 * r + i * 0.1 * r, cy + (i % 2 ? 0.3 : 0.42) * r);
    cairo_stroke(cr);
}

// The falling picture of the colour-changing bubble: a glass ball of its
// colour with the sea-horse inside (the same creature as its animations).
void seaHorseBall(cairo_t* cr, double w, double h, int kind) {
    const double r = w / 2 - 1;
    const Rgba c = kindColor(kind);
    glossySphere(cr, w / 2, h / 2, r, c);
    // The creature uses a lighter tint of the ball's colour so it stands out from the glass. Only
    // red, green and blue are passed on, not the alpha.
    const Rgba body = c.lighter(0.5);
    skel::paintSeaHorse(cr, w / 2 + r * 0.02, h / 2 + r * 0.04, r * 0.8, {body.r, body.g, body.b});
}

// A ring of small bubbles that turns around the add-three bubble.
void extraRing(cairo_t* cr, double w, double h) {
    // Seven pixels are kept back for the small balls' radius of 6 plus a 1 px margin. In the 88 px
    // frame their centres lie on a circle of radius 37, about 28 px apart.
    const double cx = w / 2, cy = h / 2, r = w / 2 - 7;
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        glossySphere(cr, cx + r * std::cos(a), cy + r * std::sin(a), 6, kindColor(i));
    }
}

void addThreeLabel(cairo_t* cr, double w, double h) {
    outlinedText(cr, "+3", w / 2, h / 2, h * 0.8, w - 4, hex(0x9dff6a));
}

}  // namespace

// The plain colour balls are registered only as files, under their folder path, while the rest
// become both sheet frames and files. Drawers with no extra arguments are passed directly, as
// their signature already fits Draw.
void addBubbles(Catalog& c) {
    // The position in this list is the kind passed to kindColor and emblem, and the horses list
    // below is indexed the same way. Reordering either would put a name on another colour's
    // picture.
    static const char* colours[] = {"blue", "green", "red", "yellow", "violet"};
    for (int k = 0; k < 5; ++k)
        c.file(std::string("UI_Layout/UI/bubble/win_") + colours[k] + ".png", kBall, kBall,
               [k](cairo_t* cr, double w, double h) { colourBall(cr, w, h, k); });
    c.frameAndFile("14_lavaBubbleDown.png", kBall, kBall, lavaBall);
    c.frameAndFile("08_rainbowBubble.png", kBall, kBall, rainbowBall);
    c.frameAndFile("02_bubbleBrightness.png", kBall, kBall, brightBall);
    c.frameAndFile("Magic_ball.png", kBall, kBall, magicBall);
    c.frameAndFile("Balllighting.png", kBall, kBall, lightningBall);
    c.frameAndFile("blackHole01.png", kBall, kBall, blackHole);
    c.frameAndFile("00_blackBubble.png", kBall, kBall, blackBall);
    c.frameAndFile("09_bubble_bomb_down.png", kBall, kBall, bomb);
    c.frameAndFile("sanyanguai_jiluodiaoxia_qiu.png", kBall, kBall, threeEyeFace);
    c.frameAndFile("cl_zsw0.png", kBall, kBall, gearBall);
    c.frameAndFile("cl_zsw1.png", 84, 84, gearRing);
    c.frameAndFile("bingdu_diaoluo.png", kBall, kBall, zombieBall);
    c.frameAndFile("11_extraBubbleFall.png", 88, 88, extraRing);
    c.frameAndFile("11_extraBubbleFall_addthree.png", 56, 40, addThreeLabel);
    static const char* horses[] = {"lan", "lv", "hong", "huang", "zi"};
    for (int k = 0; k < 5; ++k)
        c.frameAndFile(std::string("xiaohaima_") + horses[k] + ".png", kBall, kBall,
                       [k](cairo_t* cr, double w, double h) { seaHorseBall(cr, w, h, k); });
}

}  // namespace art
