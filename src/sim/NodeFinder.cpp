/*
 * Turns a target string into a pattern, then walks the tree and keeps overwriting its best match,
 * so the node drawn last wins. A hidden node cuts off its whole subtree. A malformed target gives
 * null, the same answer as no match.
 */
#include "src/sim/NodeFinder.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "engine/scene/Node.h"

namespace sim {

namespace {

struct Pattern {
    bool byTag = false;
    int tag = 0;
    // Outermost first; the last one names the node itself.
    std::vector<std::string> names;
};

bool parsePattern(const std::string& target, Pattern& out) {
    if (target.rfind("tag:", 0) == 0) {
        const char* begin = target.data() + 4;
        const char* end = target.data() + target.size();
        auto [ptr, ec] = std::from_chars(begin, end, out.tag);
        out.byTag = true;
        // The whole remainder must be a number: tag:12 passes, while tag: and tag:12x fail.
        return ec == std::errc() && ptr == end && begin != end;
    }
    std::istringstream in(target);
    std::string part;
    while (std::getline(in, part, '/')) {
        if (part.empty()) return false;
        out.names.push_back(part);
    }
    // getline yields no empty last part for A/, so the trailing slash is tested here. The names
    // check comes first and keeps back() off an empty string.
    return !out.names.empty() && target.back() != '/';
}

// The outer names must appear among the ancestors, innermost last.
bool ancestorsMatch(const eng::Node& node, const std::vector<std::string>& names) {
    size_t want = names.size() - 1;
    // For A/B/C, want starts at 2: the climb looks for B, then for A above it, passing over
    // unrelated ancestors. A single name needs no climb.
    for (const eng::Node* up = node.getParent(); up && want > 0; up = up->getParent())
        if (up->getName() == names[want - 1]) --want;
    return want == 0;
}

bool matches(const eng::Node& node, const Pattern& p) {
    if (p.byTag) return node.getTag() == p.tag;
    return node.getName() == p.names.back() && ancestorsMatch(node, p.names);
}

// Walks in draw order; the last visible match is the top-most.
void walk(eng::Node* node, const Pattern& p, eng::Node*& best) {
    if (!node->isVisible()) return;
    const auto& kids = node->getChildren();
    size_t i = 0;
    // Relies on children sorted by z-order: negative ones draw behind the node, so they are
    // visited before it.
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) walk(kids[i].get(), p, best);
    if (matches(*node, p)) best = node;
    for (; i < kids.size(); ++i) walk(kids[i].get(), p, best);
}

}  // namespace

eng::Node* findVisibleNode(eng::Node* root, const std::string& target) {
    Pattern pattern;
    if (!root || !parsePattern(target, pattern)) return nullptr;
    eng::Node* best = nullptr;
    walk(root, pattern, best);
    return best;
}

eng::Vec2 nodeCentre(const eng::Node& node) {
    eng::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

}  // namespace sim
