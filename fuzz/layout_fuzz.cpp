// Feeds arbitrary bytes to the layout-file reader.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/LayoutParser.h"

namespace {

bool finite(eng::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Whatever is accepted must hold the reader's promises; walked without
// recursion, like the reader.
void check(const eng::ui::LayoutData& data) {
    // Each entry points into `data`, which stays unchanged during the walk, so the pointers remain
    // valid. The root counts as depth 1 and its children as 2.
    std::vector<std::pair<const eng::ui::WidgetDesc*, int>> stack{{&data.root, 1}};
    while (!stack.empty()) {
        // The pair is copied out, not bound by reference, because the pop destroys the entry and
        // later pushes may move the stack's storage.
        auto [w, depth] = stack.back();
        stack.pop_back();
        if (depth > eng::ui::LayoutParser::kMaxDepth) __builtin_trap();
        if (!finite(w->position) || !finite(w->anchor) || !finite(w->scale)) __builtin_trap();
        // The negated comparisons also trap on NaN, for which `>= 0` is false; a plain `< 0` test
        // would let it through.
        if (!(w->size.width >= 0.f) || !(w->size.height >= 0.f)) __builtin_trap();
        if (!(w->percent >= 0.f && w->percent <= 100.f)) __builtin_trap();
        if (!std::isfinite(w->rotation) || !(w->fontSize >= 1.f)) __builtin_trap();
        for (const auto& c : w->children) stack.push_back({&c, depth + 1});
    }
    const auto& tl = data.timeline;
    if (!(tl.frameRate >= 1.f)) __builtin_trap();
    for (const auto& track : tl.tracks) {
        if (track.node.empty() || track.keys.empty()) __builtin_trap();
        for (size_t i = 0; i < track.keys.size(); ++i) {
            if (track.keys[i].frame < 0 || track.keys[i].frame > tl.duration) __builtin_trap();
            // Equal neighbours are accepted: frames 0, 5, 5 pass, while 0, 5, 4 trap.
            if (i > 0 && track.keys[i].frame < track.keys[i - 1].frame) __builtin_trap();
            for (float v : track.keys[i].value)
                if (!std::isfinite(v)) __builtin_trap();
        }
    }
    // An animation may cover a single frame (start equal to end), but it may not run past the
    // timeline.
    for (const auto& a : tl.animations)
        if (a.name.empty() || a.start > a.end || a.end > tl.duration) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::ui::LayoutData layout;
    auto result = eng::ui::LayoutParser::parse(reinterpret_cast<const char*>(data), size, layout);
    if (result.ok) check(layout);
    return 0;
}
