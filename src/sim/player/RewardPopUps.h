// What the built-in player does with a reward or gate dialog that opens by
// itself on its way: it closes it, as a player who only wants to play would.
#pragma once

namespace eng {
class Node;
}

namespace sim {

// The close button of the top-most reward or gate dialog open under
// `root`, or null when none is.
eng::Node* rewardDialogClose(eng::Node* root);

}  // namespace sim
