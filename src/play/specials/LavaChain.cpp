/*
 * Picks and converts the whole chain at once, while the change of look and the fall are spread out
 * by delays. check_lavapop calls itself, each time searching around the bubble converted last,
 * until no neighbour fits or the step limit is passed. list_ holds the shot and its victims from
 * start until the delayed drop hands them to the fall queue and empties it.
 */
#include "src/play/specials/LavaChain.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleMap.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/specials/SpecialsHost.h"

namespace {

constexpr int kMostSteps = 2;  // the third conversion ends the chain
constexpr float kConvertStep = 0.1f;
constexpr float kDropAfterChain = 0.9f;
constexpr float kDropWhenStuck = 0.2f;

}  // namespace

void LavaChain::start(Bubble& shot) {
    list_.assign(1, eng::RefPtr<Bubble>(&shot));
    current_ = &shot;
    steps_ = 0;
    chain_ = 1;
    host_.playSound(kLavaSound);
    check_lavapop();
}

void LavaChain::check_lavapop() {
    ++steps_;
    Bubble* next = nextVictim();
    if (!next) {
        recordCells();
        dropAfter(kDropWhenStuck);
        return;
    }
    convert(*next);
    recordCells();
    // steps_ is already raised here: 1 and 2 go on, 3 is above kMostSteps and ends the chain.
    if (steps_ > kMostSteps)
        dropAfter(kDropAfterChain);
    else
        check_lavapop();
}

// The first neighbour, in ring order, that is no item. One already in the
// chain still shows its old colour until its turn comes, and is passed over.
Bubble* LavaChain::nextVictim() const {
    BubbleMap& board = host_.specialsBoard();
    for (eng::Vec2 cell : CCCalculate::GetRoundPosVt(current_->get_m_pos())) {
        auto it = board.find(CellKey::of(cell));
        if (it == board.end() || CCCalculate::Check_is_item(it->second->kind)) continue;
        if (std::find(list_.begin(), list_.end(), it->second) != list_.end()) continue;
        return it->second.get();
    }
    return nullptr;
}

void LavaChain::convert(Bubble& b) {
    b.delete_cloud();
    // Upright on the wheel, whatever its turn.
    if (const eng::Node* node = host_.boardNode()) b.setRotation(-node->getRotation());
    // chain_ starts at 1, so the three victims change after 0.1, 0.2 and 0.3 s, well before the
    // drop at 0.9 s.
    b.Deley_change_type(BubbleNum::Lava, kConvertStep * float(chain_));
    list_.emplace_back(&b);
    ++chain_;
    current_ = &b;
}

void LavaChain::recordCells() {
    for (const eng::RefPtr<Bubble>& b : list_) host_.eraseLater(b->get_m_pos());
}

void LavaChain::dropAfter(float seconds) {
    // The callback uses this object, which must outlive the delay.
    host_.playScreen()->runAction(eng::Sequence::create(
        eng::DelayTime::create(seconds), eng::CallFunc::create([this] { deley_drop_lava(nullptr); })));
}

void LavaChain::deley_drop_lava(eng::Node*) {
    // The last converted bubble is queued first and the shot last.
    for (size_t i = list_.size(); i-- > 0;) {
        host_.goalToken(*list_[i]);
        host_.queueFall(*list_[i]);
    }
    list_.clear();
    current_ = nullptr;
}
