/*
 * Searches a node tree by name or tag. The public lookups differ only in the predicate they pass
 * to seek, which tests nodes in pre-order and stops at the first match.
 */
#include "engine/ui/Helper.h"

#include <vector>

namespace eng::ui {

namespace {

// Iterative pre-order walk, so deep trees cannot overflow the stack.
template <class Match>
Node* seek(Node* root, Match match) {
    if (!root) return nullptr;
    std::vector<Node*> stack{root};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (match(n)) return n;
        const auto& kids = n->getChildren();
        // Pushed in reverse so that the first child is popped, and its whole subtree searched,
        // before the second.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

}  // namespace

Node* Helper::seekNodeByName(Node* root, const std::string& name) {
    return seek(root, [&](Node* n) { return n->getName() == name; });
}

Widget* Helper::seekWidgetByName(Node* root, const std::string& name) {
    // The predicate has already proved the type, so static_cast is enough; null stays null.
    return static_cast<Widget*>(
        seek(root, [&](Node* n) { return n->getName() == name && dynamic_cast<Widget*>(n) != nullptr; }));
}

Widget* Helper::seekWidgetByTag(Node* root, int tag) {
    return static_cast<Widget*>(
        seek(root, [&](Node* n) { return n->getTag() == tag && dynamic_cast<Widget*>(n) != nullptr; }));
}

}  // namespace eng::ui
