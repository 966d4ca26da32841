// Overview pages of every picture, each shrunk into a labelled cell, so the
// look of the whole game can be judged at a glance.
// Required for: main (--contact-sheet).
#pragma once

#include <string>

#include "tools/artgen/Catalog.h"

namespace art {

// Writes `path` and, when more pages are needed, path-2.png, path-3.png ...
bool writeContactSheet(const Catalog& catalog, const std::string& path);

}  // namespace art
