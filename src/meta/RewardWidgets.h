// Small steps the reward and gate dialogs share: finding a widget of their
// layout, giving a picture widget another picture, the slow spin of a glow
// and the item pop-ups that follow a claim, 2.1 s apart.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Node;
}

namespace RewardWidgets {

// Pop-ups of one claim follow each other this far apart.
inline constexpr float kPopUpGap = 2.1f;
inline constexpr int kPopUpZ = 155;

// The node named `name` under `root`, or null (null root too).
eng::Node* find(eng::Node* root, const std::string& name);
// Shows `picture` on an image, a button (all three states) or a sprite.
void setPicture(eng::Node* node, const std::string& picture);
// One full turn every `seconds`, for ever.
void spin(eng::Node* node, float seconds);
// The pop-ups of `kinds` (GetItem kinds) on `screen` at z 155, the first at
// once and each next one kPopUpGap later.
void showPopUps(eng::Node& screen, const std::vector<int>& kinds);

}  // namespace RewardWidgets
