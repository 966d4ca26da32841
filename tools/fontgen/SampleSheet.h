// A picture of sample strings set with the generated fonts and strips, laid
// out from the glyph table exactly as a label would (offsets, advances, line
// box), for checking the look by eye.
// Required for: main (--sample).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/common/CairoCanvas.h"
#include "tools/fontgen/Catalog.h"
#include "tools/fontgen/FontBuilder.h"

namespace fontgen {

struct SampleInputs {
    const std::vector<FontRecipe>* fontSpecs;
    const std::vector<BuiltFont>* fonts;
    const std::vector<StripRecipe>* stripSpecs;
    const std::vector<std::unique_ptr<toolkit::CairoCanvas>>* strips;
};

bool writeSampleSheet(const SampleInputs& in, const std::string& path);

}  // namespace fontgen
