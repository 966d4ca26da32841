// Character maps for atlas labels: one row of equal cells, one character per
// cell from the start character on. Each character is centred in its cell on
// a baseline shared by the whole strip, so ':' sits between the digits' tops
// and feet as it would in text.
// Required for: main, the sample sheet.
#pragma once

#include <memory>

#include "tools/common/CairoCanvas.h"
#include "tools/fontgen/Catalog.h"

namespace fontgen {

// The face shrinks from the recipe's size until every character fits its cell.
std::unique_ptr<toolkit::CairoCanvas> drawStrip(const StripRecipe& recipe);

}  // namespace fontgen
