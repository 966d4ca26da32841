// The landmark each region of the map is known by, standing in the widest
// bay of its path; lit from the moon like the props around it.
#include <cmath>

#include "tools/artgen/Assets.h"
#include "tools/artgen/MapScenery.h"

namespace art {

namespace {

// A full turn is 2 * kPi; the half turn from kPi to 2 * kPi, used for the ice gate, passes over
// the top because y grows downwards.
constexpr double kPi = 3.14159265358979323846;

// A lit pane centred on (cx, cy). The halo goes first so that the pane and its dark frame stay
// crisp on top of it; its radius follows the width, so a window 18 wide gets a halo of 45.
void windowGlow(cairo_t* cr, double cx, double cy, double w, double h) {
    glow(cr, cx, cy, w * 2.5, hex(0xffb040, 0.45));
    roundRect(cr, cx - w / 2, cy - h / 2, w, h, w * 0.45);
    fillVertical(cr, cy - h / 2, cy + h / 2, hex(0xfff0b0), hex(0xffa030));
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0x3a1a10));
    cairo_stroke(cr);
}

// A toadstool cottage: a fat stem with a door and a lit window under a
// spotted cap.
void toadstool(cairo_t* cr, double x, double y, const Rgba& accent) {
    groundShadow(cr, x, y + 6, 130);
    glow(cr, x, y - 120, 170, accent.withAlpha(0.18));
    // The stem goes up to y - 140, well above the cap's lower edge, which sags to about y - 108 in
    // the middle. The cap is painted later and hides the stem's flat top.
    cairo_move_to(cr, x - 50, y);
    cairo_curve_to(cr, x - 60, y - 60, x - 40, y - 120, x - 36, y - 140);
    cairo_line_to(cr, x + 36, y - 140);
    cairo_curve_to(cr, x + 40, y - 120, x + 60, y - 60, x + 50, y);
    cairo_close_path(cr);
    litFill(cr, x - 60, y - 140, x + 60, y, hex(0xe8dcc8), 2.5);
    roundRect(cr, x - 16, y - 52, 32, 52, 16);
    litFill(cr, x - 16, y - 52, x + 16, y, hex(0x8a4a2a), 2);
    windowGlow(cr, x + 24, y - 96, 18, 22);
    cairo_move_to(cr, x - 120, y - 120);
    // A curve reaches three quarters of the way to its control points here: ends at y - 120 and
    // controls at y - 250 put the crown near y - 218. The box given to litFill below follows that
    // real height, not the controls.
    cairo_curve_to(cr, x - 120, y - 250, x + 120, y - 250, x + 120, y - 120);
    cairo_curve_to(cr, x + 60, y - 104, x - 60, y - 104, x - 120, y - 120);
    cairo_close_path(cr);
    litFill(cr, x - 120, y - 220, x + 120, y - 110, hex(0xe0345a), 3);
    // Offsets from (x, y) and a radius for the spots, which are flattened to three quarters of
    // their height below.
    const double spots[][3] = {
        {-70, -150, 14}, {-20, -190, 18}, {40, -170, 15}, {84, -138, 10}, {10, -140, 9}};
    for (const auto& sp : spots) {
        ellipsePath(cr, x + sp[0], y + sp[1], sp[2], sp[2] * 0.75);
        setColor(cr, hex(0xfff6ec, 0.92));
        cairo_fill(cr);
    }
}

// An old tree with a lit hollow, its crown of round leaf clumps.
void elderTree(cairo_t* cr, double x, double y, const Rgba& accent) {
    groundShadow(cr, x, y + 6, 140);
    cairo_move_to(cr, x - 60, y);
    cairo_curve_to(cr, x - 30, y - 30, x - 30, y - 100, x - 24, y - 170);
    cairo_line_to(cr, x + 24, y - 170);
    cairo_curve_to(cr, x + 30, y - 100, x + 30, y - 30, x + 64, y);
    cairo_close_path(cr);
    litFill(cr, x - 60, y - 170, x + 64, y, hex(0x6a4a3a), 2.5);
    // The hollow is painted on the finished trunk and its halo after it, so that the light spills
    // over the bark around the opening.
    ellipsePath(cr, x + 2, y - 70, 13, 20);
    fillVertical(cr, y - 90, y - 50, hex(0xfff0b0), hex(0xff9a30));
    // Clears the hollow's ellipse, which would otherwise still be in the path when the next shape
    // is begun.
    cairo_new_path(cr);
    glow(cr, x + 2, y - 70, 50, hex(0xffb040, 0.4));
    // Offset from (x, y) and radius of the leaf clumps. They are painted after the trunk and hide
    // its flat top at y - 170; later clumps overlap earlier ones with their outlines, which gives
    // the crown its depth.
    const double clumps[][3] = {
        {-70, -190, 56}, {60, -200, 60}, {0, -250, 70}, {-40, -290, 46}, {50, -280, 44}};
    for (const auto& c : clumps) {
        cairo_arc(cr, x + c[0], y + c[1], c[2], 0, 2 * kPi);
        // The box is the circle's own square, so light and shade are worked out per clump and not
        // across the whole crown.
        litFill(cr, x + c[0] - c[2], y + c[1] - c[2], x + c[0] + c[2], y + c[1] + c[2], hex(0x1e7a52), 2);
    }
    // The fixed seed gives the same fireflies on each run. A further draw from rng before or
    // inside the loop would move the ones after it.
    Rng rng(41);
    for (int i = 0; i < 12; ++i) {
        const double fx = x + rng.range(-130, 130), fy = y - rng.range(40, 330);
        glow(cr, fx, fy, 10, accent.withAlpha(0.8));
    }
}

// A tall crystal spire of three shards on a dark rock, glowing from inside.
void crystalSpire(cairo_t* cr, double x, double y, const Rgba& accent) {
    glow(cr, x, y - 140, 200, accent.withAlpha(0.25));
    groundShadow(cr, x, y + 8, 140);
    ellipsePath(cr, x, y, 120, 28);
    litFill(cr, x - 120, y - 28, x + 120, y + 28, hex(0x2a2458), 2);
    // Horizontal offset, height, width and lean of the shards. The tallest comes last, so it
    // stands in front of the two beside it.
    const double shards[][4] = {{-54, 150, 44, -0.25}, {56, 180, 48, 0.2}, {0, 290, 64, 0.0}};
    for (const auto& sh : shards) {
        // The lean is a share of the height: the first shard, 150 high with -0.25, has its tip
        // 37.5 left of its foot. Its shoulders, at 78% of the height, move by 78% of that, so the
        // long sides run parallel to the middle axis.
        const double bx = x + sh[0], tipX = bx + sh[3] * sh[1], tipY = y - sh[1], hw = sh[2] / 2;
        cairo_move_to(cr, bx - hw, y);
        cairo_line_to(cr, bx - hw + (tipX - bx) * 0.78, y - sh[1] * 0.78);
        cairo_line_to(cr, tipX, tipY);
        cairo_line_to(cr, bx + hw + (tipX - bx) * 0.78, y - sh[1] * 0.78);
        cairo_line_to(cr, bx + hw, y);
        cairo_close_path(cr);
        litFill(cr, bx - hw, tipY, bx + hw, y, accent.mix(hex(0x3a4aff), 0.35), 2);
        // The half of the shard right of its axis, drawn again in thin white as the facet facing
        // the moon. It repeats the tip and shoulder points of the outline above, so both must be
        // changed together.
        cairo_move_to(cr, bx, y);
        cairo_line_to(cr, tipX, tipY);
        cairo_line_to(cr, bx + hw + (tipX - bx) * 0.78, y - sh[1] * 0.78);
        cairo_line_to(cr, bx + hw, y);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
        cairo_fill(cr);
        sparkle(cr, tipX, tipY, 14, {1, 1, 1, 0.95});
    }
}

// A witch's cauldron bubbling over a fire.
void cauldron(cairo_t* cr, double x, double y, const Rgba& accent) {
    groundShadow(cr, x, y + 6, 130);
    glow(cr, x, y - 20, 80, hex(0xff7a2a, 0.5));
    // Five flames 22 apart and 24 wide at the foot, so neighbours overlap by 2 and the fire has no
    // gaps.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x + i * 22 - 12, y);
        cairo_curve_to(cr, x + i * 22 - 10, y - 30, x + i * 22 + 4, y - 40, x + i * 22, y - 56);
        cairo_curve_to(cr, x + i * 22 + 12, y - 36, x + i * 22 + 14, y - 20, x + i * 22 + 12, y);
        cairo_close_path(cr);
        fillVertical(cr, y - 56, y, hex(0xfff0a0), hex(0xff5a1a));
        cairo_new_path(cr);
    }
    // Height the pot is measured from. Its bottom lies at cy + 90, which is y - 30, while the
    // flames rise to y - 56; as the pot is drawn after them, it hides their tips and seems to
    // stand in the fire.
    const double cy = y - 120;
    cairo_move_to(cr, x - 118, cy - 40);
    cairo_curve_to(cr, x - 140, cy + 60, x - 60, cy + 90, x, cy + 90);
    cairo_curve_to(cr, x + 60, cy + 90, x + 140, cy + 60, x + 118, cy - 40);
    cairo_close_path(cr);
    litFill(cr, x - 130, cy - 40, x + 130, cy + 90, hex(0x3a3450), 3);
    // The rim and the brew are two ellipses around the same centre. The brew is smaller, 106 x 15
    // inside 122 x 22, and what stays uncovered reads as the thickness of the iron.
    ellipsePath(cr, x, cy - 40, 122, 22);
    litFill(cr, x - 122, cy - 62, x + 122, cy - 18, hex(0x5a5478), 3);
    ellipsePath(cr, x, cy - 40, 106, 15);
    fillVertical(cr, cy - 55, cy - 25, accent.lighter(0.5), accent.darker(0.2));
    cairo_new_path(cr);
    glow(cr, x, cy - 60, 150, accent.withAlpha(0.4));
    // Offsets from (x, cy) and radii. The highest bubble is also the smallest, and they are
    // painted last, over the steam's glow.
    const double bubbles[][3] = {{-40, -70, 16}, {10, -96, 22}, {50, -74, 13}, {-6, -140, 12}, {30, -170, 8}};
    for (const auto& b : bubbles) glossySphere(cr, x + b[0], cy + b[1], b[2], accent);
}

// A lighthouse of white and red bands on a rock, its lamp throwing two beams.
void lighthouse(cairo_t* cr, double x, double y, const Rgba& accent) {
    const double top = y - 250, lampY = top - 22;
    // The beams come before the tower, which then covers the point they start from. They open from
    // that point to 110 high at 260 away while their light fades to nothing.
    for (double dir : {-1.0, 1.0}) {
        cairo_move_to(cr, x, lampY);
        cairo_line_to(cr, x + dir * 260, lampY - 70);
        cairo_line_to(cr, x + dir * 260, lampY + 40);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + dir * 260, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, accent.r, accent.g, accent.b, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 1, accent.r, accent.g, accent.b, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference to the pattern it uses as source, so ours is given
        // back here; without this, one pattern would leak per beam.
        cairo_pattern_destroy(p);
    }
    groundShadow(cr, x, y + 8, 130);
    ellipsePath(cr, x, y, 120, 30);
    litFill(cr, x - 120, y - 30, x + 120, y + 30, hex(0x3a3050), 2);
    for (int band = 0; band < 5; ++band) {
        // The half width shrinks by 3.2 per band and a band's top width equals the next one's
        // foot, so the sides form one straight taper: 36 at the ground and 20 at y - 250, where
        // the lamp room begins.
        const double b0 = y - band * 50, b1 = b0 - 50, k0 = 36 - band * 3.2, k1 = k0 - 3.2;
        cairo_move_to(cr, x - k0, b0);
        cairo_line_to(cr, x - k1, b1);
        cairo_line_to(cr, x + k1, b1);
        cairo_line_to(cr, x + k0, b0);
        cairo_close_path(cr);
        litFill(cr, x - k0, b1, x + k0, b0, band % 2 ? hex(0xe84a4a) : hex(0xf0ecf8), 2);
    }
    // The lamp room reaches 2 below the top of the tower so that no seam shows between them.
    roundRect(cr, x - 22, top - 40, 44, 42, 6);
    fillVertical(cr, top - 40, top, hex(0xfff6c0), accent);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, hex(0x2a1a30));
    cairo_stroke(cr);
    glow(cr, x, lampY, 60, accent.withAlpha(0.7));
    cairo_move_to(cr, x - 30, top - 40);
    cairo_line_to(cr, x, top - 70);
    cairo_line_to(cr, x + 30, top - 40);
    cairo_close_path(cr);
    litFill(cr, x - 30, top - 70, x + 30, top - 40, hex(0xb83a3a), 2);
}

// A little castle on a bank of clouds.
void cloudCastle(cairo_t* cr, double x, double y, const Rgba& accent) {
    glow(cr, x, y - 120, 190, accent.withAlpha(0.18));
    // The castle is drawn before the clouds, which then cover its foot; in the other order it
    // would stand in front of its bank.
    drawCastle(cr, x, y - 40, 0.42);
    drawProp(cr, Prop::Clouds, x, y, 1.2, accent, 5);
}

// Two groups of the candy prop instead of shapes of its own. The big one, at scale 1.9, has a
// stick 171 high; the smaller one follows, 10 lower and in yellow, and so appears nearer.
void lollipops(cairo_t* cr, double x, double y, const Rgba& accent) {
    glow(cr, x, y - 120, 180, accent.withAlpha(0.2));
    drawProp(cr, Prop::Candy, x - 30, y, 1.9, accent, 9);
    drawProp(cr, Prop::Candy, x + 70, y + 10, 1.0, hex(0xffe06a), 10);
}

// Spires of ice around an arched gate.
void icePalace(cairo_t* cr, double x, double y, const Rgba& accent) {
    glow(cr, x, y - 140, 200, accent.withAlpha(0.2));
    groundShadow(cr, x, y + 6, 150);
    // Offset, width and height, from the outside in, so that the inner and taller spires cover the
    // edges of the outer ones. The left inner spire ends at x - 24 and the middle one begins at x
    // - 35, so the wall is closed.
    const double spires[][3] = {{-100, 46, 150}, {100, 46, 140}, {-52, 56, 230}, {52, 56, 220}, {0, 70, 300}};
    for (const auto& s : spires) {
        const double cx = x + s[0], w = s[1], h = s[2];
        cairo_move_to(cr, cx - w / 2, y);
        cairo_line_to(cr, cx - w / 2, y - h * 0.7);
        cairo_line_to(cr, cx, y - h);
        cairo_line_to(cr, cx + w / 2, y - h * 0.7);
        cairo_line_to(cr, cx + w / 2, y);
        cairo_close_path(cr);
        litFill(cr, cx - w / 2, y - h, cx + w / 2, y, hex(0x9ad0f0), 2);
        cairo_move_to(cr, cx, y);
        cairo_line_to(cr, cx, y - h);
        cairo_line_to(cr, cx + w / 2, y - h * 0.7);
        cairo_line_to(cr, cx + w / 2, y);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
        cairo_fill(cr);
        sparkle(cr, cx, y - h, 10, {1, 1, 1, 0.9});
    }
    cairo_move_to(cr, x - 22, y);
    cairo_line_to(cr, x - 22, y - 40);
    // Goes from the left jamb over the top to the right one. The radius of 22 is half the gate's
    // width, so the arch meets both jambs smoothly and peaks at y - 62, where the gradient starts.
    cairo_arc(cr, x, y - 40, 22, kPi, 2 * kPi);
    cairo_line_to(cr, x + 22, y);
    cairo_close_path(cr);
    fillVertical(cr, y - 62, y, hex(0xe8fcff), accent.mix(hex(0x6ad8ff), 0.6));
    cairo_new_path(cr);
    glow(cr, x, y - 30, 50, hex(0xcff6ff, 0.6));
}

// A domed observatory on a rock, its telescope aimed at the stars.
void observatory(cairo_t* cr, double x, double y, const Rgba& accent) {
    groundShadow(cr, x, y + 6, 140);
    // The rock hangs below the ground line, down to y + 100, unlike the other landmarks with a
    // rock, whose stones lie around y. Room is needed under the point passed in.
    cairo_move_to(cr, x - 130, y);
    cairo_curve_to(cr, x - 90, y + 50, x - 30, y + 90, x, y + 100);
    cairo_curve_to(cr, x + 30, y + 90, x + 90, y + 50, x + 130, y);
    cairo_close_path(cr);
    litFill(cr, x - 130, y, x + 130, y + 100, hex(0x2e2460), 2);
    cairo_rectangle(cr, x - 80, y - 110, 160, 110);
    litFill(cr, x - 80, y - 110, x + 80, y, hex(0x5a5090), 2.5);
    windowGlow(cr, x - 40, y - 56, 18, 28);
    windowGlow(cr, x + 40, y - 56, 18, 28);
    cairo_save(cr);
    // Moves the origin to the telescope's pivot so that it can be drawn upright and turned about
    // 34 degrees to the left. litFill works in the turned frame too, so its gradient turns with
    // the tube.
    cairo_translate(cr, x + 20, y - 170);
    cairo_rotate(cr, -0.6);
    roundRect(cr, -14, -90, 28, 120, 8);
    litFill(cr, -14, -90, 14, 30, palette::kGold, 2);
    cairo_restore(cr);
    // The dome goes over the telescope and hides its lower end. The tube's upper end, near (x -
    // 31, y - 244), clears the crown of the dome at about y - 200.
    cairo_move_to(cr, x - 92, y - 108);
    cairo_curve_to(cr, x - 92, y - 230, x + 92, y - 230, x + 92, y - 108);
    cairo_close_path(cr);
    litFill(cr, x - 92, y - 200, x + 92, y - 108, hex(0xb8b0e0), 3);
    cairo_move_to(cr, x + 8, y - 196);
    cairo_line_to(cr, x + 34, y - 192);
    cairo_line_to(cr, x + 40, y - 110);
    cairo_line_to(cr, x + 10, y - 110);
    cairo_close_path(cr);
    setColor(cr, hex(0x1a1440));
    cairo_fill(cr);
    // Spaced 60 apart and centred on x, with odd ones 40 higher; the radius cycles through 8, 11
    // and 14.
    for (int i = 0; i < 5; ++i) sparkle(cr, x - 120 + i * 60, y - 260 - (i % 2) * 40, 8 + i % 3 * 3, accent);
}

// Curtains of the aurora hanging across the whole sky, their feet at y.
void aurora(cairo_t* cr, double x, double y, const Rgba& accent) {
    // Light is added to what is already there, so the sky shows through and overlapping curtains
    // grow brighter instead of covering each other.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int band = 0; band < 3; ++band) {
        // A curtain is 280 high and starts 70 below the one before: the first spans y - 420 to y -
        // 140 and the last y - 280 to y. With x0 at x - 720 and twelve steps of 120, it is 1440
        // wide, centred on x.
        const double top = y - 420 + band * 70, foot = top + 280, x0 = x - 720;
        const Rgba c = band == 1 ? hex(0x8a6aff) : accent;
        cairo_move_to(cr, x0, top + 40);
        for (int k = 0; k <= 12; ++k)
            cairo_line_to(cr, x0 + k * 120, top + 40 * std::sin(k * 0.9 + band * 1.7));
        // Walks back from right to left along the foot, so that the two wavy edges form one closed
        // outline. The phases depend on the band, so the curtains don't ripple in step.
        for (int k = 12; k >= 0; --k) cairo_line_to(cr, x0 + k * 120, foot + 30 * std::sin(k * 0.7 + band));
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, foot);
        // The light is clear at both ends and strongest at 70% of the way down. Where the waves
        // reach past top or foot, the end colours carry on, so the polygon's edges don't show.
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, 0.2);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // The operator belongs to the context and outlives this function; left on ADD, whatever is
    // drawn next would be added to the picture too.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace

// Paints the landmark with (x, y) as its point on the ground, or as the foot of the lowest curtain
// for the aurora. The size is fixed in pixels, so a caller who needs another one has to scale the
// context. A value outside the enum draws nothing.
void drawLandmark(cairo_t* cr, Landmark mark, double x, double y, const Rgba& accent) {
    switch (mark) {
        case Landmark::Toadstool:
            toadstool(cr, x, y, accent);
            break;
        case Landmark::ElderTree:
            elderTree(cr, x, y, accent);
            break;
        case Landmark::CrystalSpire:
            crystalSpire(cr, x, y, accent);
            break;
        case Landmark::Cauldron:
            cauldron(cr, x, y, accent);
            break;
        case Landmark::Lighthouse:
            lighthouse(cr, x, y, accent);
            break;
        case Landmark::CloudCastle:
            cloudCastle(cr, x, y, accent);
            break;
        case Landmark::Lollipops:
            lollipops(cr, x, y, accent);
            break;
        case Landmark::IcePalace:
            icePalace(cr, x, y, accent);
            break;
        case Landmark::Observatory:
            observatory(cr, x, y, accent);
            break;
        case Landmark::Aurora:
            aurora(cr, x, y, accent);
            break;
    }
}

}  // namespace art
