// Turns the bytes of a layout file into LayoutData. Needs only the core
// types and RapidJSON, so the fuzz target can build it alone.
//
// Malformed JSON or a root that is not a widget fails the whole file; a
// field of the wrong type keeps its default, and a widget of unknown type or
// nested deeper than kMaxDepth is left out with its subtree. Values are
// clamped to sane ranges (finite positions, opacity 0..255, percent 0..100).
#pragma once

#include <cstddef>
#include <string>

#include "engine/ui/LayoutData.h"

namespace eng::ui {

struct LayoutParseResult {
    bool ok = false;
    std::string error;     // why the file failed (when !ok)
    int skippedParts = 0;  // fields or widgets left out
    std::string firstSkipped;
};

class LayoutParser {
public:
    // Deepest widget nesting kept (the root is depth 1).
    static constexpr int kMaxDepth = 64;

    static LayoutParseResult parse(const char* data, size_t size, LayoutData& out);
};

}  // namespace eng::ui
