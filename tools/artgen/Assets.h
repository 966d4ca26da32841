// The asset groups: each registers the pictures of one part of the game.
// Required for: main.
#pragma once

#include "tools/artgen/Catalog.h"
#include "tools/artgen/Inputs.h"
#include "tools/artgen/Kit.h"

namespace art {

void addBubbles(Catalog& c);   // bubbles, specials and their falling pictures
void addBoard(Catalog& c);     // aim dots and halos, roof stars, cages, shield, backdrops
void addLauncher(Catalog& c);  // the launcher's book, refill bubble, pots' markers
void addHud(Catalog& c);       // combo words and badges, score highlights
void addDialogs(Catalog& c);   // title screen, shops, revive, lives, rewards, magic school, tutorial
void addMap(Catalog& c);       // level map buttons and icons
void addMapTiles(Catalog& c, const Inputs& in);  // the level map's eight background tiles
void addIcons(Catalog& c);                       // application icon and logos
void addUiKit(Catalog& c);                       // generic panels, buttons and symbols for layouts
void addUiIcons(Catalog& c);                     // cauldron pieces, gear, padlock and gift for layouts
void addEffects(Catalog& c, const Inputs& in);   // effect sheets, skeleton frames, particle textures

// Drawers shared between groups.
void drawOwl(cairo_t* cr, double w, double h);
void drawPlayBackdrop(cairo_t* cr, double w, double h);
// Item pictures: 0 add-shots, 1 fire, 2 lava, 3 magic, 4 rainbow, 5 sprite (aim), grey when `grey`.
void drawItem(cairo_t* cr, double w, double h, int item, bool grey);
void drawCloseButton(cairo_t* cr, double w, double h);
void drawRoundButton(cairo_t* cr, double w, double h, const Rgba& base);
void drawStar(cairo_t* cr, double cx, double cy, double r, bool full);
void drawTick(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void drawCoin(cairo_t* cr, double cx, double cy, double r);
void drawHeart(cairo_t* cr, double cx, double cy, double r, const Rgba& c);
// Potion bottle: 0 red, 1 yellow, 2 blue; empty shows glass only.
void drawBottle(cairo_t* cr, double w, double h, int potion, bool empty);

// The magic school's castle, its gate's foot at (cx, base); about 390 x 560 px at scale 1.
void drawCastle(cairo_t* cr, double cx, double base, double scale);

// The whole catalogue, in a fixed order (later groups may replace names).
Catalog buildCatalog(const Inputs& in);

}  // namespace art
