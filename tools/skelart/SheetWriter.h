// Packs a sheet's frames on shelves, draws them and writes the page (PNG)
// and its description (our JSON atlas format); also writes lone pictures.
// Required for: main.
#pragma once

#include <string>

#include "tools/skelart/Sources.h"

namespace skel {

bool writeSheet(const SheetPlan& sheet, const std::string& outDir);
bool writePicture(const std::string& name, const Hint& hint, const std::string& outDir);

}  // namespace skel
