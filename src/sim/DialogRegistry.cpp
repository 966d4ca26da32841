/*
 * Walks a node tree and lists the labels of nodes that match a registered rule. For each node the
 * first matching rule decides, so a node that fits several is listed once.
 */
#include "src/sim/DialogRegistry.h"

#include "engine/scene/Node.h"

namespace sim {

void DialogRegistry::addName(const std::string& name) {
    add([name](const eng::Node& n) { return n.getName() == name; }, name);
}

void DialogRegistry::add(Test test, const std::string& className) {
    rules_.push_back({std::move(test), className});
}

std::string DialogRegistry::label(const eng::Node& node) const {
    for (const Rule& rule : rules_)
        if (rule.test(node)) return node.getName().empty() ? rule.className : node.getName();
    return {};
}

void DialogRegistry::collect(const eng::Node& node, std::vector<std::string>& out) const {
    const auto& kids = node.getChildren();
    size_t i = 0;
    // Children with a negative z are drawn behind their parent, so they are listed before it. The
    // split at the first non-negative z relies on the children being sorted by z.
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collect(*kids[i], out);
    std::string name = label(node);
    if (!name.empty()) out.push_back(name);
    for (; i < kids.size(); ++i) collect(*kids[i], out);
}

std::vector<std::string> DialogRegistry::openDialogs(const eng::Node* root) const {
    std::vector<std::string> out;
    if (root && !rules_.empty()) collect(*root, out);
    return out;
}

}  // namespace sim
