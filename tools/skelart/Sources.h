// What og_skelart draws, read from the committed descriptions in res/:
// one sheet per skeleton file (its first atlas, frames from its "art"
// hints), one picture per particle texture, and one sheet per atlas named
// by the frame-animation table (frames prefix + i + ".png").
// Required for: main.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/skelart/Motifs.h"

namespace skel {

struct NamedHint {
    std::string name;
    Hint hint;
};

struct SheetPlan {
    std::string plist;  // relative to res/
    std::string page;   // relative to res/
    std::vector<NamedHint> frames;
};

struct Plan {
    std::map<std::string, SheetPlan> sheets;  // by plist path
    std::map<std::string, Hint> pictures;     // by path
    // Pictures or frames whose motif is unknown ("file: name").
    std::vector<std::string> problems;

    static Plan read(const std::string& resDir);
};

// The picture of frame `index` of `count` of a table animation.
Hint frameAnimationHint(const std::string& animation, int index, int count);

}  // namespace skel
