// Reads our particle description format (".plist", documented in
// docs/formats.md) from bytes. Strict like the skeleton reader: one wrong
// field rejects the file.
#pragma once

#include <string>
#include <string_view>

#include "engine/anim/ParticleData.h"

namespace eng {

class ParticleReader {
public:
    // Parses `bytes`; a relative texture name is resolved against `folder`
    // ("" for none). On failure `out` is the empty ParticleData and `error`
    // names the wrong field.
    static bool parse(std::string_view bytes, const std::string& folder, ParticleData& out,
                      std::string& error);
};

}  // namespace eng
