/*
 * Provides the shared cairo brushes from which pictures are built: colours, seeded random numbers,
 * glows, spheres, panels, buttons, lettering, skies and emblems. Larger brushes layer smaller ones
 * from back to front, so the order of calls inside them decides what stays visible. starPath and
 * boltPath only build a path for the caller to paint, while litFill paints a path the caller has
 * built. The current path is shared state that cairo_save does not cover, so brushes that add to
 * it expect it to be empty at the start.
 */
#include "tools/artgen/Kit.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Takes 0xRRGGBB and ignores higher bits: 0xf6c445 becomes 246/255, 196/255, 69/255, or about
// 0.96, 0.77, 0.27.
Rgba hex(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

namespace palette {
// These are set by calls to hex, so static initialisers in other source files must not rely on
// them being ready.
const Rgba kGold = hex(0xf6c445);
const Rgba kGoldDark = hex(0x9a5a12);
const Rgba kNight = hex(0x1b1f5e);
const Rgba kNightDeep = hex(0x0b0c2a);
const Rgba kViolet = hex(0x5b2a9e);
const Rgba kInk = hex(0x1e0d33);
const Rgba kWhite = hex(0xffffff);
}  // namespace palette

// A zero state would stay zero for good, since shifts, xors and the multiply all keep it. The
// result is the top 32 bits of the product, which are better mixed than the low ones.
uint32_t Rng::next() {
    // xorshift64*: small, fast and the same everywhere.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<uint32_t>((state_ * 2685821657736338717ull) >> 32);
}

// Dividing by 2^32 keeps the fraction below 1: range(4, 10) with next() at 2^31 gives 7. Each call
// uses up one number of the sequence.
double Rng::range(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }

uint64_t seedOf(const std::string& name) {
    uint64_t h = 1469598103934665603ull;
    // The bytes are read as unsigned so that non-ASCII names hash alike whether or not plain char
    // is signed. Changing this hash changes every picture seeded by name.
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

void setColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Puts 2 * points corners at equal angles, alternating outer and inner radius; 5 points means 10
// corners 36 degrees apart. Angle 0 points right and, with y down, angles grow clockwise. The new
// sub-path stops cairo from joining the star to an earlier point.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turnDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double a = (turnDeg + i * 180.0 / points) * kPi / 180;
        double rad = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + rad * std::cos(a), cy + rad * std::sin(a));
    }
    cairo_close_path(cr);
}

// Needs an empty path, because cairo_arc would draw a line from any current point and widen the
// filled shape. The colour reaches zero alpha exactly at r, so the disc shows no edge.
void glow(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, c.a * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The halo has half the alpha of c, and the centre dot is white whatever colour c has.
void sparkle(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
    glow(cr, cx, cy, r * 0.9, c.withAlpha(c.a * 0.5));
    starPath(cr, cx, cy, r, r * 0.18, 4);
    setColor(cr, c);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.16, 0, 2 * kPi);
    setColor(cr, {1, 1, 1, c.a});
    cairo_fill(cr);
}

void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha) {
    const int steps = 8;
    // Eight growing rectangles overlap, so the middle gets all the layers and the outer edge just
    // one. With alpha 0.5 each adds 0.0625, and the middle reaches 1 - 0.9375^8, about 0.40, not
    // the full 0.5.
    for (int i = steps; i >= 1; --i) {
        double g = spread * i / steps;
        roundRect(cr, x - g, y - g, w + 2 * g, h + 2 * g, r + g);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / steps);
        cairo_fill(cr);
    }
}

void glossySphere(cairo_t* cr, double cx, double cy, double r, const Rgba& base) {
    // Contact shadow below the ball.
    cairo_save(cr);
    // Moving the origin before scaling squashes the shadow about its own centre instead of
    // shifting it.
    cairo_translate(cr, cx, cy + r * 0.08);
    cairo_scale(cr, 1, 0.96);
    glow(cr, 0, 0, r * 1.02, {0, 0, 0, 0.35});
    cairo_restore(cr);

    // The small start circle sits up and to the left, which puts the light there. All stops have
    // alpha 1, so the alpha of base is ignored and the ball hides what lies behind it.
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
    Rgba hi = base.lighter(0.45), lo = base.darker(0.45);
    cairo_pattern_add_color_stop_rgba(body, 0, hi.r, hi.g, hi.b, 1);
    cairo_pattern_add_color_stop_rgba(body, 0.55, base.r, base.g, base.b, 1);
    cairo_pattern_add_color_stop_rgba(body, 1, lo.r, lo.g, lo.b, 1);
    cairo_arc(cr, cx, cy, r * 0.96, 0, 2 * kPi);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);

    // Rim light on the lower right, where the glow of the world bounces.
    cairo_pattern_t* rim =
        cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.25, r * 0.7, cx, cy, r * 0.97);
    Rgba rl = base.lighter(0.6);
    cairo_pattern_add_color_stop_rgba(rim, 0, rl.r, rl.g, rl.b, 0);
    cairo_pattern_add_color_stop_rgba(rim, 1, rl.r, rl.g, rl.b, 0.55);
    cairo_arc(cr, cx, cy, r * 0.96, 0, 2 * kPi);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);

    cairo_arc(cr, cx, cy, r * 0.96, 0, 2 * kPi);
    setColor(cr, base.darker(0.6).withAlpha(0.8));
    // The floor of 1 keeps the outline visible on small balls; it applies below r = 20.
    cairo_set_line_width(cr, std::max(1.0, r * 0.05));
    cairo_stroke(cr);

    // Top highlight: a soft ellipse and a sharp glint.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.28, cy - r * 0.45);
    // Flattens the round gradient into an ellipse 0.52r by about 0.32r in half-widths.
    cairo_scale(cr, 1, 0.62);
    cairo_pattern_t* hl = cairo_pattern_create_radial(0, 0, 0, 0, 0, r * 0.52);
    cairo_pattern_add_color_stop_rgba(hl, 0, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(hl, 1, 1, 1, 1, 0);
    cairo_arc(cr, 0, 0, r * 0.52, 0, 2 * kPi);
    cairo_set_source(cr, hl);
    cairo_fill(cr);
    cairo_pattern_destroy(hl);
    cairo_restore(cr);
    cairo_arc(cr, cx - r * 0.42, cy - r * 0.5, r * 0.1, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
}

void framedPanel(cairo_t* cr, double x, double y, double w, double h, double r, const Rgba& body) {
    // m is the outer margin that leaves room for the shadow. A 300 by 200 panel gives m = 7 and f
    // = 8.4, so the body starts 15.4 in from each edge.
    const double m = std::max(4.0, std::min(w, h) * 0.035);
    softShadow(cr, x + m, y + m * 1.8, w - 2 * m, h - 2 * m, r, m, 0.5);
    roundRect(cr, x + m, y + m, w - 2 * m, h - 2 * m, r);
    fillVertical(cr, y, y + h, palette::kGold.lighter(0.35), palette::kGoldDark);
    cairo_new_path(cr);
    const double f = m * 1.2;
    roundRect(cr, x + m + f, y + m + f, w - 2 * (m + f), h - 2 * (m + f), std::max(2.0, r - f));
    // The stroke below outlines the body's path, so it must not be cleared after this fill as it
    // was after the gold one.
    fillVertical(cr, y, y + h, body.lighter(0.15), body.darker(0.35));
    cairo_set_line_width(cr, std::max(1.5, f * 0.35));
    setColor(cr, palette::kGoldDark.darker(0.3));
    cairo_stroke(cr);
    // A faint inner sheen on the top half.
    roundRect(cr, x + m + f * 1.6, y + m + f * 1.6, w - 2 * (m + f * 1.6), (h - 2 * m) * 0.28, r * 0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
    cairo_fill(cr);
    for (double sx : {x + m + f * 1.5, x + w - m - f * 1.5})
        for (double sy : {y + m + f * 1.5, y + h - m - f * 1.5})
            sparkle(cr, sx, sy, f * 1.4, palette::kGold.lighter(0.6));
}

// All insets come from h, so wide and narrow buttons have equal rims. At h = 100 the gold spans 4
// to 94 and the face 10 to 84, leaving a rim of 6 above and 10 below, which gives the button its
// thick lower lip.
void buttonFace(cairo_t* cr, double x, double y, double w, double h, const Rgba& base) {
    const double r = h * 0.42;
    softShadow(cr, x + h * 0.06, y + h * 0.12, w - h * 0.12, h - h * 0.14, r, h * 0.06, 0.45);
    roundRect(cr, x + h * 0.04, y + h * 0.04, w - h * 0.08, h - h * 0.1, r);
    fillVertical(cr, y, y + h, palette::kGold.lighter(0.4), palette::kGoldDark);
    cairo_new_path(cr);
    const double in = h * 0.1;
    roundRect(cr, x + in, y + in, w - 2 * in, h - 2 * in - h * 0.06, r - in);
    fillVertical(cr, y + in, y + h - in, base.lighter(0.3), base.darker(0.3));
    cairo_new_path(cr);
    // Gloss on the upper half.
    roundRect(cr, x + in * 1.8, y + in * 1.4, w - in * 3.6, (h - 2 * in) * 0.42, r * 0.6);
    fillVertical(cr, y + in, y + h * 0.5, {1, 1, 1, 0.55}, {1, 1, 1, 0.08});
    cairo_new_path(cr);
}

// Works back to front: a translucent shadow set slightly lower, then the outline, then the fill.
// The fill covers the inner half of the 0.16 stroke, so about 0.08 of the size shows around each
// letter.
void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxW,
                  const Rgba& fill, const Rgba& outline, toolkit::Face face) {
    cairo_save(cr);
    cairo_text_extents_t ext;
    size = toolkit::fitBoldText(cr, text, size, maxW, ext, face);
    // Centres the inked box, not the advance width or baseline. With height 40, y_bearing -38 and
    // cy 100, the baseline lands at 118 and the ink spans 80 to 120.
    double x = cx - ext.width / 2 - ext.x_bearing;
    double y = cy - ext.height / 2 - ext.y_bearing;
    cairo_move_to(cr, x, y + size * 0.06);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, size * 0.22);
    setColor(cr, outline.withAlpha(0.5));
    cairo_stroke(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_width(cr, size * 0.16);
    setColor(cr, outline);
    cairo_stroke_preserve(cr);
    fillVertical(cr, y + ext.y_bearing, y, fill.lighter(0.5), fill);
    // cairo_restore does not bring back the path, so the letters are cleared here to keep them out
    // of the caller's next shape.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void nightSky(cairo_t* cr, double w, double h, uint64_t seed, double starDensity) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.04, 0.04, 0.16);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.12, 0.1, 0.38);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.28, 0.14, 0.45);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // One generator feeds the glows, stars and sparkles in turn, so adding, removing or moving a
    // draw changes everything after it.
    Rng rng(seed);
    glow(cr, rng.range(0, w), rng.range(0, h * 0.5), w * 0.6, hex(0x6a4cff, 0.18));
    glow(cr, rng.range(0, w), rng.range(h * 0.4, h), w * 0.7, hex(0xd04cff, 0.12));
    // Rounds down: 512 by 512 at density 1 gives 104 stars and 104 / 40 + 1 = 3 sparkles. A 48 by
    // 48 sky at 0.3 gets no stars but still one sparkle.
    int count = static_cast<int>(w * h / 2500 * starDensity);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(0, w), y = rng.range(0, h), s = rng.range(0.4, 1.6);
        cairo_arc(cr, x, y, s, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 0.9, rng.range(0.3, 0.9));
        cairo_fill(cr);
    }
    for (int i = 0; i < count / 40 + 1; ++i)
        sparkle(cr, rng.range(0, w), rng.range(0, h), rng.range(4, 10), {1, 0.95, 0.75, 0.8});
}

}  // namespace art

namespace art {

Rgba kindColor(int kind) {
    static const Rgba colours[] = {hex(0x2f8cff), hex(0x35c94e), hex(0xf0323f), hex(0xffc61a), hex(0xa24cf0)};
    // The second modulo handles negative kinds, as C++ keeps the sign: -1 becomes 4, and 7 becomes
    // 2.
    return colours[((kind % 5) + 5) % 5];
}

// Shapes are laid out in units of r around the origin. All but the moon leave a path for the
// shared fill at the end.
void emblem(cairo_t* cr, int kind, double cx, double cy, double r, const Rgba& c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, r, r);
    cairo_new_path(cr);
    switch (((kind % 5) + 5) % 5) {
        case 0:  // drop
            cairo_move_to(cr, 0, -0.95);
            cairo_curve_to(cr, 0.35, -0.4, 0.7, 0, 0.7, 0.3);
            cairo_arc(cr, 0, 0.3, 0.7, 0, kPi);
            cairo_curve_to(cr, -0.7, 0, -0.35, -0.4, 0, -0.95);
            break;
        case 1:  // leaf
            cairo_move_to(cr, -0.75, 0.75);
            cairo_curve_to(cr, -0.9, -0.3, -0.2, -0.85, 0.85, -0.85);
            cairo_curve_to(cr, 0.85, 0.2, 0.3, 0.9, -0.75, 0.75);
            break;
        case 2:  // heart
            cairo_move_to(cr, 0, 0.85);
            cairo_curve_to(cr, -1.2, 0.05, -0.75, -0.95, 0, -0.35);
            cairo_curve_to(cr, 0.75, -0.95, 1.2, 0.05, 0, 0.85);
            break;
        case 3:  // star
            starPath(cr, 0, 0.05, 0.95, 0.42, 5);
            break;
        default:  // moon: a disc with a smaller disc cut away
            // The group confines the CLEAR operator to a temporary layer; without it the cut would
            // erase the picture underneath. Popping the group also restores the operator.
            cairo_push_group(cr);
            cairo_arc(cr, 0, 0, 0.85, 0, 2 * kPi);
            setColor(cr, c);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_arc(cr, 0.4, -0.25, 0.7, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_pop_group_to_source(cr);
            cairo_paint(cr);
            cairo_restore(cr);
            return;
    }
    // Path points are already transformed when added, so dropping the scale before the fill does
    // not move or resize the shape.
    cairo_restore(cr);
    setColor(cr, c);
    cairo_fill(cr);
}

void rainbowWedges(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, cx, cy);
        // Each slice spans 72 degrees, clockwise from the top. The arc call adds the line from the
        // centre to its own start.
        cairo_arc(cr, cx, cy, r, -kPi / 2 + i * 2 * kPi / 5, -kPi / 2 + (i + 1) * 2 * kPi / 5);
        cairo_close_path(cr);
        setColor(cr, kindColor(i).withAlpha(0.75));
        cairo_fill(cr);
    }
}

// draw gets a separate context with its origin at the top left of a w by h surface, so only its
// own pixels turn grey, not what is already on cr.
void paintGrey(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* sc = cairo_create(s);
    draw(sc);
    cairo_destroy(sc);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by stride, in bytes, since cairo may pad them.
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            // Premultiplied, so the weighted sum stays within the alpha.
            const uint32_t p = row[x], a = p >> 24;
            // The weights add up to 256, so the shift by 8 divides them out.
            const uint32_t l = (((p >> 16) & 0xff) * 77 + ((p >> 8) & 0xff) * 150 + (p & 0xff) * 29) >> 8;
            // Compresses the range: opaque white becomes 216 + 20 = 236 and opaque black 20, while
            // clear pixels stay 0.
            const uint32_t g = std::min(a, l * 85 / 100 + a * 8 / 100);
            row[x] = (a << 24) | (g << 16) | (g << 8) | g;
        }
    }
    // Tells cairo that the pixels were changed directly, as the flush before reading completed its
    // pending drawing.
    cairo_surface_mark_dirty(s);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);
}

// Drops any earlier path, unlike starPath. The bolt is s tall and centred on cy.
void boltPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 0.12 * s, cy - 0.5 * s);
    cairo_line_to(cr, cx - 0.28 * s, cy + 0.06 * s);
    cairo_line_to(cr, cx - 0.02 * s, cy + 0.06 * s);
    cairo_line_to(cr, cx - 0.14 * s, cy + 0.5 * s);
    cairo_line_to(cr, cx + 0.3 * s, cy - 0.1 * s);
    cairo_line_to(cr, cx + 0.04 * s, cy - 0.1 * s);
    cairo_close_path(cr);
}

// The box only places the gradient, light at the top right and dark at the bottom left; the shape
// is the caller's current path. It is kept through the fill for the outline, then used up.
void litFill(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& base, double outline) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x1, y0, x0, y1);
    const Rgba hi = base.lighter(0.35), lo = base.darker(0.45);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, hi.a);
    cairo_pattern_add_color_stop_rgba(p, 0.5, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, lo.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, outline);
    setColor(cr, base.darker(0.7).withAlpha(0.85));
    cairo_stroke(cr);
}

// A glow flattened to 0.22 of its height: rx 100 reaches 22 above and below y.
void groundShadow(cairo_t* cr, double x, double y, double rx) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.22);
    glow(cr, 0, 0, rx, {0.01, 0, 0.05, 0.55});
    cairo_restore(cr);
}

}  // namespace art
