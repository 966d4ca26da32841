// Reads our skeleton description format (".ExportJson", documented in
// docs/formats.md) from bytes. Strict: any wrong field rejects the whole
// file, so the data check can name it; nothing is half-loaded.
#pragma once

#include <string>
#include <string_view>

#include "engine/anim/ArmatureData.h"

namespace eng {

class SkeletonReader {
public:
    // Parses `bytes`; relative atlas and picture paths are resolved against
    // `folder` (the description's folder, "" for none). On failure `out` is
    // left empty and `error` says which field was wrong.
    static bool parse(std::string_view bytes, const std::string& folder, SkeletonFileData& out,
                      std::string& error);
};

}  // namespace eng
