// The play field: aim dots and launcher halos, roof stars, cloud cover,
// the boss shield, the rescue cages and freed animals, bats and backdrops.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Kit.h"
#include "tools/skelart/Motifs.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

void aimDot(cairo_t* cr, double w, double h, const Rgba& c, bool bright) {
    const double r = std::min(w, h) / 2;
    glow(cr, w / 2, h / 2, r, c.lighter(0.3).withAlpha(bright ? 0.95 : 0.6));
    cairo_arc(cr, w / 2, h / 2, r * (bright ? 0.42 : 0.36), 0, 2 * kPi);
    fillVertical(cr, h / 2 - r, h / 2 + r, c.lighter(0.7), c);
    cairo_new_path(cr);
    if (bright) sparkle(cr, w / 2, h / 2, r * 0.9, {1, 1, 1, 0.9});
}

void halo(cairo_t* cr, double w, double h, const Rgba& c) {
    const double cx = w / 2, cy = h / 2, r = w / 2;
    glow(cr, cx, cy, r, c.withAlpha(0.55));
    cairo_arc(cr, cx, cy, r * 0.58, 0, 2 * kPi);
    cairo_set_line_width(cr, r * 0.08);
    setColor(cr, c.lighter(0.5).withAlpha(0.9));
    cairo_stroke(cr);
    // The eighth-turn steps start half a step in, at 22.5 degrees, and alternate large and small.
    // In a 140 px picture the sparkles sit 50.4 px out, beyond the ring at 40.6.
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4 + kPi / 8;
        sparkle(cr, cx + r * 0.72 * std::cos(a), cy + r * 0.72 * std::sin(a), r * (i % 2 ? 0.1 : 0.16),
                c.lighter(0.7));
    }
}

void rainbowHalo(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = w / 2;
    glow(cr, cx, cy, r, {1, 1, 1, 0.4});
    // Each ring's radius grows by exactly the line width, so the five colours touch without a gap
    // and form one band from 0.47 to 0.77 of r.
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, cx, cy, r * (0.5 + i * 0.06), 0, 2 * kPi);
        cairo_set_line_width(cr, r * 0.06);
        setColor(cr, kindColor(i).lighter(0.2).withAlpha(0.85));
        cairo_stroke(cr);
    }
}

void roofStar(cairo_t* cr, double w, double h) {
    glow(cr, w / 2, h / 2, w / 2, hex(0xffe9a0, 0.7));
    starPath(cr, w / 2, h / 2 + 1, w * 0.36, w * 0.16, 5);
    // The stroke below needs the star's path to be still there after the fill, so nothing may
    // clear it in between.
    fillVertical(cr, 0, h, hex(0xfff6c8), palette::kGold);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, palette::kGoldDark);
    cairo_stroke(cr);
}

// Four overlapping circles form a single path, so one fill covers them as one shape and a
// translucent colour does not darken where they overlap. Each circle needs its own sub-path, or
// cairo would join them with straight lines. The path is empty on return.
void cloudShape(cairo_t* cr, double w, double h, const Rgba& top, const Rgba& bottom) {
    const double bumps[][3] = {{0.3, 0.55, 0.24}, {0.5, 0.4, 0.3}, {0.72, 0.55, 0.24}, {0.5, 0.65, 0.26}};
    cairo_new_path(cr);
    for (const auto& b : bumps) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, w * b[0], h * b[1], w * b[2], 0, 2 * kPi);
    }
    fillVertical(cr, 0, h, top, bottom);
    cairo_new_path(cr);
}

void cloud(cairo_t* cr, double w, double h) {
    // The shadow is the same shape in faint black, 3 px lower and painted first; the restore puts
    // the white cloud back in its place.
    cairo_save(cr);
    cairo_translate(cr, 0, 3);
    cloudShape(cr, w, h, {0, 0, 0, 0.25}, {0, 0, 0, 0.25});
    cairo_restore(cr);
    cloudShape(cr, w, h, hex(0xffffff), hex(0xb9c3e8));
    glow(cr, w * 0.42, h * 0.35, w * 0.2, {1, 1, 1, 0.7});
}

void cloudSwirl(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Three arms start a third of a turn apart. Along each, the distance grows evenly to 0.44 of
    // the width while the angle turns 2.6 radians. At 48 px an arm ends 21.12 px out, and half its
    // 3.84 px line brings that to 23.04, still inside the 24 px half width.
    for (int arm = 0; arm < 3; ++arm) {
        cairo_new_path(cr);
        for (int i = 0; i <= 20; ++i) {
            double t = i / 20.0, a = arm * 2 * kPi / 3 + t * 2.6, d = w * 0.44 * t;
            cairo_line_to(cr, cx + d * std::cos(a), cy + d * std::sin(a));
        }
        cairo_set_line_width(cr, w * 0.08);
        cairo_set_source_rgba(cr, 0.55, 0.6, 0.85, 0.75);
        cairo_stroke(cr);
    }
}

void shieldBack(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = w / 2 - 2;
    glow(cr, cx, cy, r, {1, 1, 1, 0.35});
    cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * kPi);
    // Nearly clear in the middle and strongest at the rim, so what lies behind stays visible.
    // Inside the inner radius cairo extends the first stop. The pattern can be destroyed after the
    // fill because the context holds its own reference.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.3, cx, cy, r * 0.86);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.08);
    cairo_pattern_add_color_stop_rgba(p, 0.8, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.75);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Hexagon weave of the magic barrier.
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    const double s = r * 0.18;
    // Columns lie 1.5 s apart and rows 1.732 s, with odd columns shifted by half a row; col % 2 is
    // -1 for negative odd columns, which still counts as true. The hexagons have half the radius
    // that would make them meet, so gaps remain. Centres beyond 0.8 r are skipped.
    for (int row = -6; row <= 6; ++row)
        for (int col = -6; col <= 6; ++col) {
            double x = cx + col * s * 1.5, y = cy + row * s * 1.732 + (col % 2 ? s * 0.866 : 0);
            if (std::hypot(x - cx, y - cy) > r * 0.8) continue;
            for (int i = 0; i <= 6; ++i)
                cairo_line_to(cr, x + s * 0.5 * std::cos(i * kPi / 3), y + s * 0.5 * std::sin(i * kPi / 3));
            // Ends this hexagon so that the next one's first point is not joined to it. All of
            // them wait for one stroke at the end.
            cairo_new_sub_path(cr);
        }
    cairo_stroke(cr);
}

void shieldHighlight(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = w / 2 - 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Angles grow clockwise because y points down: this arc lies at the upper left, and the
    // thinner, fainter one below at the lower right. r is worked out as in shieldBack, so the two
    // pictures line up when laid over each other.
    cairo_arc(cr, cx, cy, r * 0.78, kPi * 1.1, kPi * 1.55);
    cairo_set_line_width(cr, r * 0.09);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.78, kPi * 0.2, kPi * 0.35);
    cairo_set_line_width(cr, r * 0.05);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_stroke(cr);
    sparkle(cr, cx - r * 0.45, cy - r * 0.55, r * 0.15, {1, 1, 1, 1});
}

// Cage bars over the trapped animal: a polygon (0 sides = circle) of gold bars.
void cage(cairo_t* cr, double w, double h, int sides, bool light) {
    // The 6 px margin is half of the 12 px line used for the light picture. In the 84 px circle r
    // is 36, so the line's outer edge just reaches the picture's border at 42.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 6;
    // Polygons start at -90 degrees, so the first corner points straight up; the triangle's others
    // follow at 30 and 150 degrees. Any old path is dropped first, so each call leaves just the
    // outline.
    auto outline = [&](double rad) {
        cairo_new_path(cr);
        if (sides == 0) {
            cairo_arc(cr, cx, cy, rad, 0, 2 * kPi);
        } else {
            for (int i = 0; i < sides; ++i) {
                double a = -kPi / 2 + i * 2 * kPi / sides;
                cairo_line_to(cr, cx + rad * std::cos(a), cy + rad * std::sin(a));
            }
            cairo_close_path(cr);
        }
    };
    // The light version is the outline alone: a wide soft stroke, then a thin bright one on the
    // same path. It returns before the glass, bars and padlock.
    if (light) {
        outline(r);
        cairo_set_line_width(cr, 12);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, hex(0xfff3a0, 0.45));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 5);
        setColor(cr, hex(0xffffff, 0.9));
        cairo_stroke(cr);
        return;
    }
    outline(r);
    cairo_set_source_rgba(cr, 0.55, 0.75, 1, 0.18);
    cairo_fill_preserve(cr);
    // The bars run the full height and are cut to the outline by the clip. Clipping uses up the
    // path, and the restore lifts the clip, so the outline has to be built again for the frame,
    // whose whole line width would otherwise be cut in half.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 3);
    for (double x = cx - r; x <= cx + r; x += r / 3.5) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    setColor(cr, hex(0xe0b040, 0.9));
    cairo_stroke(cr);
    cairo_restore(cr);
    outline(r);
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, palette::kGoldDark);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, palette::kGold.lighter(0.3));
    cairo_stroke(cr);
    // Padlock at the bottom.
    roundRect(cr, cx - 9, cy + r - 10, 18, 15, 3);
    // The lock's body ends 1 px above the picture's lower edge, since r is half the size less 6.
    // Clearing the path afterwards keeps the shackle, the upper half of a circle, from being
    // joined to it.
    fillVertical(cr, cy + r - 10, cy + r + 5, palette::kGold.lighter(0.4), palette::kGoldDark);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + r - 10, 6, kPi, 2 * kPi);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, palette::kGoldDark);
    cairo_stroke(cr);
}

// Painted from back to front: white, then a pupil set a little right and down, then a glint up and
// left. The fixed offsets make both eyes of an animal look the same way.
void eye(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, x + r * 0.2, y + r * 0.1, r * 0.55, 0, 2 * kPi);
    setColor(cr, hex(0x1a1030));
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.1, y - r * 0.25, r * 0.2, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void blob(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgba& c) {
    ellipsePath(cr, cx, cy, rx, ry);
    // The outline is stroked on the ellipse that the fill leaves behind, so it follows the body
    // exactly.
    fillVertical(cr, cy - ry, cy + ry, c.lighter(0.35), c.darker(0.25));
    cairo_set_line_width(cr, 2);
    setColor(cr, c.darker(0.6));
    cairo_stroke(cr);
}

void mouse(cairo_t* cr, double w, double h) {
    const Rgba fur = hex(0xb8a6c8);
    sparkle(cr, w * 0.85, h * 0.2, 10, palette::kGold.lighter(0.5));
    // The ears come before the head, which covers their inner edges. They use the width for both
    // radii and so stay round whatever the picture's height.
    blob(cr, w * 0.28, h * 0.3, w * 0.17, w * 0.17, fur);
    blob(cr, w * 0.72, h * 0.3, w * 0.17, w * 0.17, fur);
    blob(cr, w * 0.5, h * 0.58, w * 0.34, h * 0.3, fur);
    eye(cr, w * 0.38, h * 0.52, w * 0.07);
    eye(cr, w * 0.62, h * 0.52, w * 0.07);
    cairo_arc(cr, w * 0.5, h * 0.68, w * 0.05, 0, 2 * kPi);
    setColor(cr, hex(0xff7aa8));
    cairo_fill(cr);
}

void frog(cairo_t* cr, double w, double h) {
    const Rgba skin = hex(0x5fcf52);
    sparkle(cr, w * 0.15, h * 0.2, 10, palette::kGold.lighter(0.5));
    blob(cr, w * 0.5, h * 0.62, w * 0.4, h * 0.28, skin);
    blob(cr, w * 0.3, h * 0.36, w * 0.14, w * 0.14, skin);
    blob(cr, w * 0.7, h * 0.36, w * 0.14, w * 0.14, skin);
    eye(cr, w * 0.3, h * 0.36, w * 0.09);
    eye(cr, w * 0.7, h * 0.36, w * 0.09);
    // With y pointing down, the arc from 0.2 to 0.8 pi is the lower part of a circle, which makes
    // a smile.
    cairo_arc(cr, w * 0.5, h * 0.62, w * 0.2, 0.2 * kPi, 0.8 * kPi);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x1e5a1a));
    cairo_stroke(cr);
}

}  // namespace

// The owl also hosts the pause dialog, so UiKit shares it. It is the
// dialogs' skeleton owl at rest: the same wings, body and eyes, laid out as
// its bones hold them (sizes in the skeleton's pixels, y up from its feet).
void drawOwl(cairo_t* cr, double w, double h) {
    // x and y give a part's centre, w and h its box. The array's order is the painting order:
    // wings behind the body, eyes on top.
    struct Part {
        const char* motif;
        double x, y, w, h;
        const char *c1, *c2;
        bool mirrored;
    };
    static const Part parts[] = {
        {"owlwing", -52, 50, 52, 92, "#6b4a8c", "#ffcf4a", false},
        {"owlwing", 52, 50, 52, 92, "#6b4a8c", "#ffcf4a", true},
        {"owlbody", 0, 73, 124, 146, "#8a63b0", "#f1dcb0", false},
        {"owleyes", 0, 103, 96, 44, "#ffcf4a", "", false},
    };
    glow(cr, w * 0.5, h * 0.5, w * 0.5, hex(0xffe6a0, 0.25));
    // The smaller ratio keeps the whole owl inside the picture: at 110 x 110 it is 110 / 170,
    // about 0.647.
    const double s = std::min(w / 170.0, h / 160.0);
    for (const Part& p : parts) {
        skel::Hint hint;
        hint.motif = p.motif;
        hint.w = static_cast<int>(p.w);
        hint.h = static_cast<int>(p.h);
        hint.c1 = p.c1;
        hint.c2 = p.c2;
        cairo_save(cr);
        // The feet are placed so that a figure 150 units tall is centred vertically: at 110 px it
        // is about 97 px tall and stands at y 103.5. Subtracting p.y turns the upward axis into
        // cairo's downward one.
        cairo_translate(cr, w / 2 + p.x * s, h - (h - 150 * s) / 2 - p.y * s);
        // A negative x scale flips the part about its own centre, because the shift by half its
        // box comes after it. One wing motif thus serves both sides.
        cairo_scale(cr, p.mirrored ? -s : s, s);
        cairo_translate(cr, -p.w / 2, -p.h / 2);
        skel::drawMotif(cr, hint);
        cairo_restore(cr);
    }
}

// Night-time magic school hall behind the board.
void drawPlayBackdrop(cairo_t* cr, double w, double h) {
    nightSky(cr, w, h, seedOf("play"), 0.8);
    // Tall arched windows.
    for (int i = 0; i < 3; ++i) {
        // At 720 x 1280 the windows are 115.2 wide and start at x 86.4, 302.4 and 518.4. The path
        // goes up the left side, over a half circle and down the right.
        double x = w * (0.12 + i * 0.3), y = h * 0.12, ww = w * 0.16, wh = h * 0.34;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + wh);
        cairo_line_to(cr, x, y + ww / 2);
        cairo_arc(cr, x + ww / 2, y + ww / 2, ww / 2, kPi, 2 * kPi);
        cairo_line_to(cr, x + ww, y + wh);
        cairo_close_path(cr);
        fillVertical(cr, y, y + wh, hex(0x3a4cb0, 0.5), hex(0x6a3ab0, 0.25));
        cairo_set_line_width(cr, 4);
        setColor(cr, palette::kGold.withAlpha(0.35));
        cairo_stroke(cr);
        glow(cr, x + ww / 2, y + wh * 0.5, ww, hex(0x8a9cff, 0.12));
    }
    // Floor and shelves.
    cairo_rectangle(cr, 0, h * 0.72, w, h * 0.28);
    fillVertical(cr, h * 0.72, h, hex(0x2a1848, 0.85), hex(0x12081f));
    // Drops the floor's rectangle, which the stroke of the floor lines would otherwise outline
    // too.
    cairo_new_path(cr);
    // The lines start w / 11 apart at the back and end w / 3 apart at the front, which gives the
    // floor its depth. At 720 px wide the outer ones end at -960 and 1680, where the page's edge
    // cuts them off.
    for (int i = 0; i < 12; ++i) {
        cairo_move_to(cr, w * i / 11.0, h * 0.72);
        cairo_line_to(cr, w * (i - 5.5) / 3.0 + w / 2, h);
    }
    cairo_set_line_width(cr, 1.5);
    setColor(cr, palette::kGold.withAlpha(0.12));
    cairo_stroke(cr);
    glow(cr, w * 0.5, h * 0.78, w * 0.5, hex(0xb06cff, 0.18));
}

void addBoard(Catalog& c) {
    static const char* dots[] = {"Blue", "Green", "Red", "Yellow", "Purple", "White"};
    for (int k = 0; k < 6; ++k) {
        // The names follow the order of kindColor's indexes, 0 to 4. White has no index there and
        // gets a fixed colour, so a new name has to go in with its colour in mind.
        const Rgba col = k < 5 ? kindColor(k) : hex(0xf0f4ff);
        for (bool bright : {false, true})
            c.frameAndFile(std::string(dots[k]) + "Line" + (bright ? "_light" : "") + ".png", 22, 22,
                           [col, bright](cairo_t* cr, double w, double h) { aimDot(cr, w, h, col, bright); });
    }
    static const char* halos[] = {"blue", "green", "red", "yellow", "purple"};
    for (int k = 0; k < 5; ++k)
        c.frameAndFile(std::string("aim_fx_halo_") + halos[k] + ".png", 140, 140,
                       [k](cairo_t* cr, double w, double h) { halo(cr, w, h, kindColor(k)); });
    c.frameAndFile("aim_fx_halo_magic.png", 140, 140,
                   [](cairo_t* cr, double w, double h) { halo(cr, w, h, hex(0xff7af0)); });
    c.frameAndFile("rainbow.png", 140, 140, rainbowHalo);
    c.frameAndFile("RoofStars.png", 40, 40, roofStar);
    c.frameAndFile("bubbleCloud.png", 96, 80, cloud);
    c.frameAndFile("bubbleCloudRotating.png", 48, 48, cloudSwirl);
    c.frameAndFile("game_BallEnergy.png", 96, 96, [](cairo_t* cr, double w, double h) {
        glow(cr, w / 2, h / 2, w / 2, hex(0xfff2a0, 0.6));
        cairo_arc(cr, w / 2, h / 2, w * 0.38, 0, 2 * kPi);
        cairo_set_line_width(cr, 4);
        setColor(cr, hex(0xffffff, 0.85));
        cairo_stroke(cr);
    });
    c.frameAndFile("hitModeShieldBack.png", 220, 220, shieldBack);
    c.frameAndFile("hitModeShieldHighlight.png", 220, 220, shieldHighlight);
    const struct {
        const char* name;
        int size, sides;
    } cages[] = {{"Circle", 84, 0}, {"Triangle", 170, 3}, {"Pentagon", 230, 5}};
    for (const auto& g : cages)
        for (bool light : {false, true}) {
            // The drawer takes copies of the side count and the flag, because it can be called
            // after this loop and its local table are gone.
            int sides = g.sides;
            c.frameAndFile(std::string("bubbleSaveGroup") + g.name + (light ? "Light" : "") + ".png", g.size,
                           g.size,
                           [sides, light](cairo_t* cr, double w, double h) { cage(cr, w, h, sides, light); });
        }
    c.frameAndFile("mouseFree.png", 110, 110, mouse);
    c.frameAndFile("frogFree.png", 110, 110, frog);
    c.frameAndFile("owlFree.png", 110, 110, drawOwl);
    c.frameAndFile("720_1040.png", 720, 1040, [](cairo_t* cr, double, double) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    });
    c.file("bg_xiaochujiemian_01.jpg", 720, 1280, drawPlayBackdrop);
    // Drawn as a pale gold sparkle that fills the square, whatever the name suggests.
    c.frameAndFile("bat.png", 24, 24,
                   [](cairo_t* cr, double w, double h) { sparkle(cr, w / 2, h / 2, w / 2, hex(0xfff0b0)); });
}

}  // namespace art
