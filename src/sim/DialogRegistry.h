// Which nodes are dialogs, for the snapshot's "dialogs" list and for
// "until dialog:NAME". The game marks its dialog layers by node name or by
// class; a dialog is reported by its node name or, where it has none, by
// the class name it was marked with.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Node;
}

namespace sim {

class DialogRegistry {
public:
    using Test = std::function<bool(const eng::Node&)>;

    // Nodes with this name are dialogs.
    void addName(const std::string& name);
    // Nodes of class T (or derived from it) are dialogs.
    template <class T>
    void addClass(const std::string& className) {
        add([](const eng::Node& n) { return dynamic_cast<const T*>(&n) != nullptr; }, className);
    }
    void add(Test test, const std::string& className);

    // The dialogs in the tree under `root`, bottom to top (draw order).
    std::vector<std::string> openDialogs(const eng::Node* root) const;

private:
    struct Rule {
        Test test;
        std::string className;
    };
    // The label for `node` when it is a dialog, else "".
    std::string label(const eng::Node& node) const;
    void collect(const eng::Node& node, std::vector<std::string>& out) const;

    std::vector<Rule> rules_;
};

}  // namespace sim
