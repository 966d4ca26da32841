// The bosses' and the animals' entries that the shot's steps call, and what
// their modes ask of the screen. The rules themselves are the mode's.
#include <algorithm>

#include "src/play/board/Bubble.h"
#include "src/play/board/MagicBombEffect.h"
#include "src/play/modes/ModeRules.h"
#include "src/play/scene/GameScene.h"

namespace {

// A defeated boss bursts at twice the burst's size at each shield.
constexpr float kShieldBurstScale = 2.f;

}  // namespace

void GameScene::place_boss() { modeRules_->playOpens(); }

void GameScene::hit_boss(Bubble* b) { modeRules_->blockTouched(*b); }

void GameScene::dropboss(Bubble* b) { modeRules_->blockLoose(*b); }

void GameScene::Animal_move(Bubble* b) { modeRules_->blockTouched(*b); }

void GameScene::check_animal_drop() { modeRules_->beforeLastRemoval(); }

int GameScene::currentShotKind() const {
    return launcher_.queue.empty() ? -1 : launcher_.queue.front()->kind;
}

void GameScene::forgetAnchor(const Bubble& cell) {
    std::erase_if(board_.anchors, [&cell](const eng::RefPtr<Bubble>& a) { return a.get() == &cell; });
}

void GameScene::eraseWithShot(const Bubble& cell) {
    // Only while the cell still holds this bubble: a cell cut loose earlier
    // may hold a newer bubble by now, which must stay.
    auto it = board_.map.find(CellKey::of(cell.get_m_pos()));
    if (it != board_.map.end() && it->second.get() == &cell) match_.erase.push_back(cell.get_m_pos());
}

void GameScene::fallIntoPots(Bubble& cell) { drop_.fallQueue.push_back(eng::RefPtr<Bubble>(&cell)); }

eng::Vec2 GameScene::goalIconPlace() const {
    eng::Node* icon = hud_.goalIcons[0];
    return icon ? convertToNodeSpace(icon->convertToWorldSpaceAR({0.f, 0.f})) : eng::Vec2{W_ / 2.f, H_};
}

void GameScene::magicBombBurst(eng::Vec2 boardPos) {
    MagicBomb_effect(*boardNode(), kShieldBurstScale, boardPos);
}
