// Rendering a registered picture to pixels and writing pixels to disk:
// PNG through cairo, JPEG through SDL_image (the same library the engine
// decodes with). Both writers are byte-for-byte repeatable.
// Required for: the atlas writer, main, the contact sheet.
#pragma once

#include <string>

#include "tools/artgen/Catalog.h"
#include "tools/common/CairoCanvas.h"

namespace art {

// Draws the picture at (x, y) on the canvas, clipped to its own box.
void drawAt(const toolkit::CairoCanvas& canvas, const Picture& pic, double x, double y);

// Writes PNG or JPEG by the name's extension, creating folders on the way.
// Returns false (and says why on stderr) when the file cannot be written.
bool writeImage(const toolkit::CairoCanvas& canvas, const std::string& path);

}  // namespace art
