/*
 * Cleans up the gear list first, then turns what is left. Gears missing from the board doom the
 * gears beside them, and doomed gears leave both list and board before anything moves. Each
 * remaining gear then shifts its ring, with the shifted bubbles held in one map shared by all
 * gears and kept off the board until the last gear is done. Only then do they return to the board,
 * so a bubble between two gears is moved once at most.
 */
#include "src/play/specials/GearTurn.h"

#include <algorithm>
#include <string>

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleMap.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/specials/SpecialsHost.h"

namespace {

constexpr float kTurnSeconds = 0.25f;
constexpr const char* kTeeth = "chulun_waiq";
constexpr const char* kWheel = "chilun";
constexpr const char* kHitMovement = "shouji";
constexpr int kTurnMovement = 0;
constexpr int kIdleMovement = 1;

}  // namespace

void GearTurn::Mouse_rotary(std::vector<eng::RefPtr<Bubble>>& gears, bool rotate) {
    // Runs even when nothing rotates, so losses are settled after such a shot too. forgetGone
    // finishes before markDoomed starts, which therefore sees only gears still on the board.
    markDoomed(gears, forgetGone(gears));
    removeDoomed(gears);
    if (!rotate || gears.empty()) return;
    // One gear in view is enough, and the sound plays once however many gears turn.
    const bool seen = std::any_of(gears.begin(), gears.end(), [this](const eng::RefPtr<Bubble>& g) {
        return CCCalculate::Check_is_can_see(g->get_m_pos(), host_.lowestRow());
    });
    if (seen) host_.playSound(kTurnSound);
    std::map<CellKey, eng::RefPtr<Bubble>> moved;
    for (const eng::RefPtr<Bubble>& g : gears) {
        turnTeeth(*g);
        moveRing(*g, moved);
    }
    putBack(moved);
}

// A gear is gone when its cell is empty or holds a different bubble, hence the comparison of
// pointers. The cells are returned because the dropped gears are no longer in the list to ask.
std::vector<eng::Vec2> GearTurn::forgetGone(std::vector<eng::RefPtr<Bubble>>& gears) const {
    const BubbleMap& board = host_.specialsBoard();
    std::vector<eng::Vec2> lost;
    std::erase_if(gears, [&](const eng::RefPtr<Bubble>& g) {
        auto it = board.find(CellKey::of(g->get_m_pos()));
        if (it != board.end() && it->second == g) return false;
        lost.push_back(g->get_m_pos());
        return true;
    });
    return lost;
}

void GearTurn::markDoomed(std::vector<eng::RefPtr<Bubble>>& gears, const std::vector<eng::Vec2>& lost) {
    for (const eng::RefPtr<Bubble>& g : gears)
        for (eng::Vec2 cell : lost)
            if (CCCalculate::Check_is_round(g->get_m_pos(), cell)) g->gearDoomed = true;
    // Repeats until a pass marks nothing new. With gears A, B and C in a line and A lost, the loop
    // above marks B and this one marks C.
    for (bool spread = true; spread;) {
        spread = false;
        for (const eng::RefPtr<Bubble>& a : gears) {
            if (!a->gearDoomed) continue;
            for (const eng::RefPtr<Bubble>& b : gears) {
                if (b->gearDoomed || !CCCalculate::Check_is_round(a->get_m_pos(), b->get_m_pos())) continue;
                b->gearDoomed = true;
                spread = true;
            }
        }
    }
}

void GearTurn::removeDoomed(std::vector<eng::RefPtr<Bubble>>& gears) const {
    BubbleMap& board = host_.specialsBoard();
    std::erase_if(gears, [&board](const eng::RefPtr<Bubble>& g) {
        if (!g->gearDoomed) return false;
        // Frees the cell before any ring moves, so a bubble can shift into it in the same turn.
        board.erase(CellKey::of(g->get_m_pos()));
        g->die();
        return true;
    });
}

void GearTurn::turnTeeth(Bubble& gear) const {
    const float sign = gear.faceRight ? 1.f : -1.f;
    if (eng::Node* teeth = gear.getChildByName(kTeeth))
        teeth->runAction(eng::RotateTo::create(kTurnSeconds, sign * (gear.gearAngle + kTurnDegrees)));
    // The stored angle grows without the sign, which is applied only to the target: from 0, a gear
    // facing right goes to 60 and then 120, the other to -60 and then -120.
    gear.gearAngle += kTurnDegrees;
    auto* wheel = dynamic_cast<eng::Armature*>(gear.getChildByName(kWheel));
    if (!wheel) return;
    wheel->getAnimation()->setMovementEventCallFunc(
        [](eng::Armature* a, eng::MovementEventType type, const std::string& name) {
            if (type == eng::MovementEventType::Complete && name == kHitMovement)
                a->getAnimation()->playWithIndex(kIdleMovement);
        });
    wheel->getAnimation()->playWithIndex(kTurnMovement, 0);
}

// Beside the board's edge a ring runs off it; only the ceiling row above the
// board takes a bubble, which then falls.
bool GearTurn::offBoard(eng::Vec2 cell) const {
    return !host_.wheelMode() && CellKey::of(cell).row >= 0 && CCCalculate::Check_is_outWorld(cell);
}

bool GearTurn::canMove(const Bubble& b, const Bubble& gear) const {
    if (CCCalculate::Check_is_big_ball(b.kind) || b.kind == BubbleNum::Ceiling || b.lives <= 0) return false;
    const BubbleMap& board = host_.specialsBoard();
    // A bubble that also touches another big ball stays put; the turning gear itself is left out
    // of the test.
    for (CellKey cell : CCCalculate::GetRoundKeys(CellKey::of(b.get_m_pos()))) {
        auto it = board.find(cell);
        if (it != board.end() && it->second.get() != &gear &&
            CCCalculate::Check_is_big_ball(it->second->kind))
            return false;
    }
    return true;
}

// A bubble moves only into a cell that is free or whose bubble moves on too;
// one blocked ahead blocks the one behind it, so nothing lands on another.
void GearTurn::moveRing(const Bubble& gear, std::map<CellKey, eng::RefPtr<Bubble>>& moved) const {
    BubbleMap& board = host_.specialsBoard();
    const std::vector<eng::Vec2> ring = CCCalculate::GetRoundPosALLVt(gear.get_m_pos());
    const size_t n = ring.size();
    // One place backwards is n - 1 places forwards, which keeps the index unsigned: with six
    // cells, 0 goes to (0 + 5) % 6 = 5.
    const size_t step = gear.faceRight ? 1 : n - 1;
    std::vector<eng::RefPtr<Bubble>> at(n);
    std::vector<bool> moves(n, false);
    for (size_t i = 0; i < n; ++i) {
        auto it = board.find(CellKey::of(ring[i]));
        if (it == board.end()) continue;
        at[i] = it->second;
        moves[i] = canMove(*it->second, gear);
    }
    // One pass is not enough. With step 1 and a fixed bubble at 2, the first pass stops the bubble
    // at 1, and only the second finds that the one at 0 is now blocked.
    for (bool blocked = true; blocked;) {
        blocked = false;
        for (size_t i = 0; i < n; ++i) {
            const size_t to = (i + step) % n;
            const bool taken =
                (at[to] && !moves[to]) || moved.count(CellKey::of(ring[to])) || offBoard(ring[to]);
            if (moves[i] && taken) {
                moves[i] = false;
                blocked = true;
            }
        }
    }
    // Off the board, these bubbles are not found by the gears that turn later; `at` keeps hold of
    // them meanwhile.
    for (size_t i = 0; i < n; ++i)
        if (moves[i]) board.erase(CellKey::of(ring[i]));
    for (size_t i = 0; i < n; ++i) {
        if (!moves[i]) continue;
        const eng::Vec2 to = ring[(i + step) % n];
        at[i]->just_setPos(to, true);
        moved[CellKey::of(to)] = at[i];
    }
}

void GearTurn::putBack(const std::map<CellKey, eng::RefPtr<Bubble>>& moved) const {
    BubbleMap& board = host_.specialsBoard();
    for (const auto& [cell, b] : moved) {
        board.emplace(cell, b);
        // A bubble pushed into a row above 0, such as -1, is put on the board like the others and
        // then detached, with its cell noted for the removal pass. In wheel mode negative rows are
        // ordinary cells.
        if (cell.row >= 0 || host_.wheelMode()) continue;
        host_.eraseLater(cell.toCell());
        host_.detach(*b);
    }
}
