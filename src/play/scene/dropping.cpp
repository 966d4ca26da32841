// Detached bubbles: the walk outward from the anchors, and what becomes of
// every bubble it does not reach; the boss's neighbour drop; the list of
// bubbles in the rows on screen.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Expects.h"
#include "src/data/Overlay.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/modes/ModeRules.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr size_t kMostEmptyNeighbours = 5;  // a lone bubble is not listed as reached

// These kinds hold themselves up, so check_Drops and drop_round both pass them over.
bool anchorKind(int kind) {
    return kind == BubbleNum::Ceiling || kind == BubbleNum::BossPart || kind == BubbleNum::WheelHub;
}

// Swaps each place with a random one at or before it: in a list of three, place 1 draws from 0 to
// 1 and place 2 from 0 to 2.
template <typename T>
void shuffle(std::vector<T>& list) {
    for (size_t i = 1; i < list.size(); ++i) std::swap(list[i], list[size_t(lrand48()) % (i + 1)]);
}

}  // namespace

// Walks out from the anchors and drops what the walk never marked. With B beside anchor A and C
// beside B, the waves are A, B, C; a bubble touching none of them is loose.
void GameScene::check_Drops() {
    drop_.frontier = board_.anchors;
    board_.reached.clear();
    drop_.spawnCells.clear();
    check_drop();
    // Once for the whole walk: shuffling every wave costs a draw per cell per wave.
    shuffle(drop_.spawnCells);

    // Gathered first, with references held, so that the map is not being walked while its cells
    // are emptied.
    std::vector<eng::RefPtr<Bubble>> loose;
    for (const auto& [key, b] : board_.map)
        if (!b->dropQueued && !anchorKind(b->kind) && b->lives > 0) loose.push_back(b);
    for (const eng::RefPtr<Bubble>& b : loose) EraseBubble(CellKey::of(b->get_m_pos()));
    for (const eng::RefPtr<Bubble>& b : loose) {
        // Each listed bubble had lives when gathered; one without them was spent since, perhaps by
        // an earlier drop in this loop, and must not drop twice.
        if (b->lives <= 0) continue;
        dropBall(b.get());
        if (b->overlay != Overlay::BatCarrier) b->lives = 0;
    }
    // A dropQueued mark left over would make a detached bubble look held in the next walk.
    for (const auto& [key, b] : board_.map) {
        b->dropQueued = false;
        b->dropDone = false;
    }
}

// Handles one wave, then calls itself until a wave finds nothing new. dropQueued keeps neighbours
// from queueing a bubble twice and is also the mark check_Drops reads afterwards.
void GameScene::check_drop() {
    std::vector<eng::RefPtr<Bubble>> next;
    for (const eng::RefPtr<Bubble>& a : drop_.frontier) {
        a->dropDone = true;
        size_t empty = 0;
        for (CellKey cell : CCCalculate::GetRoundKeys(CellKey::of(a->get_m_pos()))) {
            auto it = board_.map.find(cell);
            if (it == board_.map.end()) {
                ++empty;
                continue;
            }
            Bubble& n = *it->second;
            if (n.dropQueued || n.dropDone) continue;
            n.dropQueued = true;
            next.push_back(it->second);
        }
        // Six empty neighbours exceed the limit and keep the bubble out of reached and spawnCells;
        // with five it is still listed.
        if (empty > kMostEmptyNeighbours) continue;
        board_.reached.push_back(a);
        if (a->kind != BubbleNum::WheelHub &&
            CCCalculate::Check_is_can_see_bubble(a->get_m_pos(), board_.lowestRow))
            drop_.spawnCells.push_back(a->get_m_pos());
    }
    drop_.frontier = std::move(next);
    if (!drop_.frontier.empty()) check_drop();
}

// The overlay decides before the kind does. The cell is left to the callers: check_Drops empties
// it beforehand, drop_round lists it for erasing afterwards.
void GameScene::dropBall(Bubble* b) {
    OG_EXPECTS(b != nullptr);
    b->delete_cloud();
    eng::RefPtr<Bubble> keep(b);
    if (b->overlay == Overlay::BatCarrier && !score_.goalReached) {
        // The bat carries it away (bats).
        drop_.carriers.push_back(keep);
        return;
    }
    switch (b->kind) {
        case BubbleNum::BlackHole:
            b->die();
            return;
        case BubbleNum::Lightning:
            fireLightning(*b);
            return;
        case BubbleNum::AnimalPart:
            // The save mode frees the animal it belongs to.
            modeRules_->blockLoose(*b);
            return;
        case BubbleNum::BossPart:
            dropboss(b);
            return;
        case BubbleNum::Bomb:
            playSound(58);
            b->die();
            pop_round(b);
            return;
        default:
            drop_.fallQueue.push_back(keep);
            return;
    }
}

void GameScene::drop_round(Bubble* b) {
    OG_EXPECTS(b != nullptr);
    if (!launcher_.queue.empty()) {
        int shot = launcher_.queue.front()->kind;
        if (shot == BubbleNum::Rainbow || shot == BubbleNum::Magic) return;
    }
    std::vector<CellKey> around;
    for (eng::Vec2 cell : CCCalculate::GetRoundPosVt(b->get_m_pos())) around.push_back(CellKey::of(cell));
    std::vector<eng::RefPtr<Bubble>> hit;
    // The anchors stay: a boss against the ceiling leaves the ceiling whole.
    for (const auto& [key, n] : board_.map)
        if (!anchorKind(n->kind) && std::find(around.begin(), around.end(), key) != around.end())
            hit.push_back(n);
    // Here a bat carrier dies at once instead of joining drop_.carriers as it could in dropBall.
    for (const eng::RefPtr<Bubble>& n : hit) {
        if (n->overlay == Overlay::BatCarrier) {
            n->die();
        } else {
            dropBall(n.get());
            n->lives = 0;
        }
        match_.erase.push_back(n->get_m_pos());
    }
}

// Relies on board_.lowestRow as check_poplayer or check_poplayer_times last measured it.
void GameScene::Check_CanSee_bubble_vt() {
    drop_.visible.clear();
    for (const auto& [key, b] : board_.map)
        if (CCCalculate::Check_is_can_see(key.toCell(), board_.lowestRow)) drop_.visible.push_back(b);
}
