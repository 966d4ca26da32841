// Taking bubbles off the board: the removal pass over the cells a shot
// listed, the area pop of a bomb or a spark, and the whole-row clearance and
// drop with their row effects.
#include <algorithm>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/Expects.h"
#include "src/data/Overlay.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/scene/GameScene.h"

namespace {

// In units of pop delay, which matching counts as 0.08 seconds each, so 1.4 is about 0.11 seconds.
// The whole row shares it, whereas a matched group's delays grow with distance from the landing.
constexpr float kRowPopDelay = 1.4f;
constexpr int kAddedShots = 3;
constexpr float kRingScoreStep = 0.08f;  // each ring pop's label a little later
constexpr float kRowScoreDelay = 0.416f;

// The board's bubbles in the given cells, in key order.
std::vector<eng::RefPtr<Bubble>> bubblesIn(const BubbleMap& map, std::vector<eng::Vec2> cells) {
    std::vector<CellKey> keys;
    for (eng::Vec2 c : cells) keys.push_back(CellKey::of(c));
    // Sorting puts equal keys side by side, which unique needs to drop repeats; a cell given twice
    // then yields its bubble once.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::vector<eng::RefPtr<Bubble>> out;
    // Cells without a bubble are skipped. The result holds its own references, so the caller can
    // change the map while going through it.
    for (CellKey key : keys)
        if (auto it = map.find(key); it != map.end()) out.push_back(it->second);
    return out;
}

}  // namespace

// Removes the map entry and nothing more; taking the bubble's node off the screen is left to the
// caller or to the bubble's own death.
void GameScene::EraseBubble(CellKey cell) { board_.map.erase(cell); }

// The return value tells whether cells were listed, not whether bubbles were found: a list of
// cells that are already empty still sets hit and gives true. An empty list leaves hit as it was.
bool GameScene::Check_m_erasr_vt() {
    if (match_.erase.empty()) return false;
    match_.hit = true;
    for (eng::Vec2 cell : match_.erase) {
        auto it = board_.map.find(CellKey::of(cell));
        // A cell may be listed twice; the second time its entry is gone and it is passed over.
        if (it == board_.map.end()) continue;
        // The bat of a carrier flies off on its own (bats).
        if (it->second->overlay == Overlay::BatCarrier) releaseCarrierBat(it->first, *it->second);
        // Both the list being walked and the found entry are still in use after this call, so the
        // helpers called in this loop must neither add to match_.erase nor remove this entry.
        clearRound_cloud(cell);
        // A boss cell has no death of its own: it leaves the board node here.
        if (it->second->kind == BubbleNum::BossPart) it->second->removeFromParent();
        EraseBubble(it->first);
    }
    match_.erase.clear();
    return true;
}

void GameScene::pop_round(Bubble* b) {
    OG_EXPECTS(b != nullptr);
    int popped = 0;
    for (const eng::RefPtr<Bubble>& n : bubblesIn(board_.map, CCCalculate::GetRoundPosVt(b->get_m_pos()))) {
        roofStarFly(*n);
        n->delete_cloud();
        // For lightning, bomb and add-three bubbles this chooses between their own effect and an
        // ordinary pop: one with no lives left breaks out of the switch and is listed and scored
        // like a coloured bubble.
        const bool alive = n->lives > 0;
        switch (n->kind) {
            case BubbleNum::Lava:
            case BubbleNum::Ceiling:
            case BubbleNum::WheelHub:
                continue;
            case BubbleNum::BossPart:
            case BubbleNum::AnimalPart:
                dropBall(n.get());
                continue;
            case BubbleNum::Lightning:
                if (!alive) break;
                fireLightning(*n);
                continue;
            case BubbleNum::Bomb:
                if (!alive) break;
                dropBall(n.get());
                n->lives = 0;
                match_.erase.push_back(n->get_m_pos());
                continue;
            case BubbleNum::AddThree:
                if (!alive) break;
                add_ball(kAddedShots, screenPosOf(*n));
                n->die();
                match_.erase.push_back(n->get_m_pos());
                continue;
            default:
                break;
        }
        match_.erase.push_back(n->get_m_pos());
        n->die();
        // With a combo of 2 each bubble earns (2 + 1) * 5 = 15 points. The counter rises only for
        // bubbles that get this far, so their labels follow at 0, 0.08 and 0.16 seconds without
        // gaps for the skipped ones.
        show_add_score(false, screenPosOf(*n), (score_.combo + 1) * 5, kRingScoreStep * float(popped++),
                       false);
    }
}

void GameScene::showRowEffect(const char* name, int movement, int z, int row) {
    eng::RefPtr<eng::Armature> effect = eng::Armature::create(name);
    if (!effect) return;
    float x = isWheel() ? 0.f : W_ / 2.f;
    // Rows go downward from the board's origin, a cell less 7 apart: if a cell were 47, row 2
    // would lie 40 * 3 = 120 below it, plus half the effect's height.
    effect->setPosition(x, effect->getContentSize().height / 2.f - (cell() - 7.f) * float(row + 1));
    effect->getAnimation()->setMovementEventCallFunc(
        [](eng::Armature* a, eng::MovementEventType type, const std::string&) {
            if (type == eng::MovementEventType::Complete) a->removeFromParent();
        });
    board_.parent->addChild(effect, z);
    effect->getAnimation()->playWithIndex(movement, 0);
}

void GameScene::Lighting_effect(int row) { showRowEffect("SDQ_SJ_Effect", 0, 3, row); }

void GameScene::Magic_effect(int row) { showRowEffect("MFQ_Effect", 1, 2, row); }

void GameScene::LightingDie_effect() {
    playSound(29);
    playSound(32);
    showRowEffect("TY_SJ_Effect", 0, 3, 0);
}

// Works in two passes: the first collects the row and lists its cells, the second pops or drops.
// Dropping can then change the map without disturbing the walk over it. The wheel hub is left out
// of both.
void GameScene::clearOneFloor(int row, bool magic) {
    if (magic)
        Magic_effect(row);
    else
        Lighting_effect(row);
    std::vector<eng::RefPtr<Bubble>> taken;
    for (const auto& [key, b] : board_.map) {
        if (key.row != row || b->kind == BubbleNum::WheelHub) continue;
        taken.push_back(b);
        if (b->kind == BubbleNum::BossPart) {
            // One life keeps the lives test in the second pass from skipping the boss part. Its
            // cell is not listed for erasing here.
            b->lives = 1;
            continue;
        }
        b->Clear_all_effect();
        match_.erase.push_back(key.toCell());
    }
    for (const eng::RefPtr<Bubble>& b : taken) {
        roofStarFly(*b);
        if (CCCalculate::Check_is_item(b->kind)) {
            // An item already without lives is not dropped again, though its cell was listed above
            // and still gets cleared.
            if (b->lives <= 0) continue;
            b->lives = 0;
            dropBall(b.get());
            continue;
        }
        b->popDelay = kRowPopDelay;
        b->Deley_die();
        b->lives = 0;
        show_add_score(false, screenPosOf(*b), (score_.combo + 1) * 5, kRowScoreDelay, false);
    }
    afterRowGone();
    check_target();
    check_poplayer();
    update_shoot_color(true);
}

// Unlike clearOneFloor, this drops the whole row whatever the kind, wheel hub and boss parts
// included, and adds no score of its own.
void GameScene::dropOneFloor(int row) {
    LightingDie_effect();
    Lighting_effect(row);
    std::vector<eng::RefPtr<Bubble>> taken;
    for (const auto& [key, b] : board_.map) {
        if (key.row != row) continue;
        match_.erase.push_back(key.toCell());
        taken.push_back(b);
    }
    for (const eng::RefPtr<Bubble>& b : taken) {
        roofStarFly(*b);
        b->lives = 0;
        dropBall(b.get());
    }
    afterRowGone();
    check_poplayer();
}

// What follows a whole row leaving: the end-of-shot passes, and a new walk
// for the bats' places while carriers wait (the bats then fly to them).
void GameScene::afterRowGone() {
    End_shoot_check();
    if (!score_.goalReached && !drop_.carriers.empty()) {
        // The returned time, which openingScroll uses as its wait, is not needed here. The bats
        // are sent off last, once the walk and check_Drops have run.
        check_poplayer_times();
        check_Drops();
        batsFlyToSpawnCells();
    }
}
