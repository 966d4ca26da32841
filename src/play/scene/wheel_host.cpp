// What the wheel asks of the screen: the board node it turns, the bubbles
// riding it, and the goal icon its elf flies to.
#include "src/play/scene/GameScene.h"

eng::Node* GameScene::wheelNode() { return board_.parent.get(); }

void GameScene::forEachWheelBubble(const std::function<void(Bubble&)>& visit) {
    for (const auto& [key, bubble] : board_.map) visit(*bubble);
    for (const auto& [key, bubble] : bats_.targets) visit(*bubble);
}

eng::Vec2 GameScene::goalIconInHud() const {
    eng::Node* hud = parts_.top.get();
    eng::Node* icon = hud_.goalIcons[0];
    if (!hud || !icon) return {W_ / 2.f, H_};
    return hud->convertToNodeSpace(icon->convertToWorldSpaceAR({0.f, 0.f}));
}
