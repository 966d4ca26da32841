// The drawing kit every picture is made with: colours, rounded shapes,
// gradients, glossy spheres, soft glows, stars and outlined text, all on a
// cairo context. Keeping the look in one place keeps the art coherent.
// Required for: every drawer of og_artgen.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

#include "tools/common/Drawing.h"

namespace art {

using toolkit::ellipsePath;
using toolkit::fillVertical;
using toolkit::Rgba;
using toolkit::roundRect;

// 0xRRGGBB.
Rgba hex(uint32_t rgb, double alpha = 1);

namespace palette {
extern const Rgba kGold, kGoldDark, kNight, kNightDeep, kViolet, kInk, kWhite;
}  // namespace palette

// Fixed-seed generator so every run draws the same scatter of stars.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next();
    // Uniform in [lo, hi).
    double range(double lo, double hi);

private:
    uint64_t state_;
};

// Stable seed from a picture name, so each picture has its own scatter.
uint64_t seedOf(const std::string& name);

void setColor(cairo_t* cr, const Rgba& c);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turnDeg = -90);
// A radial soft light fading to nothing at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, const Rgba& c);
// A four-pointed twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, const Rgba& c);
// A soft blurred shadow under a rounded box.
void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha);
// Glossy ball: shadowed rim, body gradient, rim light and a top highlight.
void glossySphere(cairo_t* cr, double cx, double cy, double r, const Rgba& base);
// Fills the current path lit from the upper right, where the moon is: `base`
// brightened towards (x1, y0) and darkened towards (x0, y1), then outlined in
// a deep tone of itself; the path is consumed.
void litFill(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& base, double outline = 2);
// The soft flat shadow a thing standing on (x, y) casts on the ground.
void groundShadow(cairo_t* cr, double x, double y, double rx);
// Gold-framed rounded panel with a night-blue body.
void framedPanel(cairo_t* cr, double x, double y, double w, double h, double r, const Rgba& body);
// The red title ribbon with folded tails, filling w x h; every dialog uses it.
void titleRibbon(cairo_t* cr, double w, double h);
// Pill button face with gloss and a darker lip.
void buttonFace(cairo_t* cr, double x, double y, double w, double h, const Rgba& base);
// Bold text centred on (cx, cy) with a dark outline; shrinks to fit maxW.
void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxW,
                  const Rgba& fill, const Rgba& outline = {0.12, 0.05, 0.2, 1},
                  toolkit::Face face = toolkit::Face::Text);
// The five bubble colours, kinds 0..4: blue, green, red, yellow, violet.
Rgba kindColor(int kind);
// The faint sign each colour carries so it reads without colour: drop, leaf,
// heart, star, moon. Filled with `c` inside radius r.
void emblem(cairo_t* cr, int kind, double cx, double cy, double r, const Rgba& c);
// The five colours as wedges of a disc of radius r, the first one from the top.
void rainbowWedges(cairo_t* cr, double cx, double cy, double r);
// A zig-zag lightning bolt from top to bottom of a box.
void boltPath(cairo_t* cr, double cx, double cy, double size);
// Paints what `draw` draws into a w x h box, turned to dimmed greys (for
// locked or spent things).
void paintGrey(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& draw);
// Night sky: violet-blue gradient with a scatter of stars.
void nightSky(cairo_t* cr, double w, double h, uint64_t seed, double starDensity = 1);

}  // namespace art
