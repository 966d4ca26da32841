// Every bitmap font and atlas-label character strip the game loads, with
// the characters each must hold and how it looks.
// Required for: main (what to write), the font tests (what to expect).
#pragma once

#include <string>
#include <vector>

#include "tools/fontgen/GlyphStyle.h"

namespace fontgen {

struct FontRecipe {
    // Resource name of the .fnt file; its page picture goes beside it.
    std::string path;
    // Printable ASCII characters, each once.
    std::string charset;
    GlyphStyle style;
};

struct StripRecipe {
    std::string path;
    // One cell per character, left to right; the first is the start character.
    std::string chars;
    int cellWidth = 0;
    int cellHeight = 0;
    // `size` is the largest allowed; the strip shrinks it until every character fits its cell.
    GlyphStyle style;
};

const std::vector<FontRecipe>& fonts();
const std::vector<StripRecipe>& strips();

// Page picture name for a .fnt file: "dir/name.fnt" -> "dir/name_0.png".
std::string pagePath(const std::string& fntPath);

}  // namespace fontgen
