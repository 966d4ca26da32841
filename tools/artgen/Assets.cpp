/*
 * Fills one catalogue by passing it through the asset groups in turn; two of them also take the
 * inputs.
 */
#include "tools/artgen/Assets.h"

namespace art {

Catalog buildCatalog(const Inputs& in) {
    Catalog c;
    c.sheet(kBubbleSheet);
    addBubbles(c);
    addBoard(c);
    addLauncher(c);
    addHud(c);
    addDialogs(c);
    addMap(c);
    addMapTiles(c, in);
    addIcons(c);
    addUiKit(c);
    addUiIcons(c);
    addEffects(c, in);
    return c;
}

}  // namespace art
