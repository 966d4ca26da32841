/*
 * Counts shots for each monster in view and turns full counts into new bubbles. Check_ThreeEye
 * adds up what the monsters are due in spawnCount_, and Add_Game_ball works that number off,
 * spreading outwards from the given cells. The on-screen flag is set by noteOnScreen and can only
 * be cleared by Check_ThreeEye, so a monster that comes into view counts from the next
 * noteOnScreen on.
 */
#include "src/play/specials/ThreeEyeMonsters.h"

#include <cstdlib>
#include <string>

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleMap.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/specials/SpecialsHost.h"

namespace {

constexpr const char* kMonsterChild = "sanyanguai";
constexpr const char* kLookMovement = "shouji";
constexpr const char* kIdleMovement = "daiji";
constexpr float kShowAfter = 0.5f;

}  // namespace

void ThreeEyeMonsters::forgetGone(std::vector<eng::RefPtr<Bubble>>& monsters) const {
    const BubbleMap& board = host_.specialsBoard();
    std::erase_if(monsters, [&board](const eng::RefPtr<Bubble>& m) {
        auto it = board.find(CellKey::of(m->get_m_pos()));
        return m->lives <= 0 || it == board.end() || it->second != m;
    });
}

void ThreeEyeMonsters::Check_ThreeEye(std::vector<eng::RefPtr<Bubble>>& monsters,
                                      const std::vector<eng::Vec2>& spawnCells) {
    forgetGone(monsters);
    int counted = 0;
    for (const eng::RefPtr<Bubble>& m : monsters) {
        if (!CCCalculate::Check_is_can_see_bubble(m->get_m_pos(), host_.lowestRow()))
            m->threeEyeOnScreen = false;
        if (!m->threeEyeOnScreen) continue;
        Three_eye_effect(*m);
        // The count goes 1, 2, and at 3 the monster calls its bubbles and starts again from 0.
        // Shots made while it is off screen leave the count as it is.
        if (++m->threeEyeCount < kWatchedShots) continue;
        m->threeEyeCount = 0;
        ++counted;
    }
    // Two monsters due at the same shot give 3 * 2 = 6 bubbles.
    spawnCount_ = kSpawnEach * counted;
    if (spawnCount_ > 0) Add_Game_ball(spawnCells);
}

// Expects spawnCount_ above zero, since the count is tested only after a bubble is placed. If the
// neighbours of the given cells do not suffice, the cells just filled become the next starting
// points; a round that fills none ends the search, even with bubbles still due.
void ThreeEyeMonsters::Add_Game_ball(const std::vector<eng::Vec2>& cells) {
    std::vector<eng::Vec2> filled;
    for (eng::Vec2 cell : cells) {
        for (eng::Vec2 n : CCCalculate::GetRoundPosVt(cell)) {
            if (!canSpawnAt(n)) continue;
            spawnAt(n);
            filled.push_back(n);
            if (--spawnCount_ <= 0) return;
        }
    }
    if (!filled.empty()) Add_Game_ball(filled);
}

void ThreeEyeMonsters::noteOnScreen(const std::vector<eng::RefPtr<Bubble>>& monsters) const {
    for (const eng::RefPtr<Bubble>& m : monsters)
        m->threeEyeOnScreen = CCCalculate::Check_is_can_see_bubble(m->get_m_pos(), host_.lowestRow());
}

void ThreeEyeMonsters::Three_eye_effect(Bubble& monster) {
    auto* look = dynamic_cast<eng::Armature*>(monster.getChildByName(kMonsterChild));
    if (!look) return;
    look->getAnimation()->setMovementEventCallFunc(
        [](eng::Armature* a, eng::MovementEventType type, const std::string& name) {
            if (type == eng::MovementEventType::Complete && name == kLookMovement)
                a->getAnimation()->play(kIdleMovement);
        });
    look->getAnimation()->play(kLookMovement, 0);
}

bool ThreeEyeMonsters::canSpawnAt(eng::Vec2 cell) const {
    // A cell beside an anchor is refused as well as a taken one or one outside the board.
    return !host_.specialsBoard().count(CellKey::of(cell)) && !CCCalculate::Check_is_outWorld(cell) &&
           !host_.besideAnchor(cell);
}

void ThreeEyeMonsters::spawnAt(eng::Vec2 cell) {
    const std::vector<int> colours = host_.presentColours();
    // With no colour left on the board the new bubble gets colour 0.
    const int colour = colours.empty() ? 0 : colours[size_t(lrand48() % long(colours.size()))];
    const CellKey at = CellKey::of(cell);
    eng::RefPtr<Bubble> b = Bubble::create(BallObj(colour, 0, at.col, at.row, 0));
    if (!b) return;
    b->setpos(cell);
    b->setVisible(false);
    host_.boardNode()->addChild(b);
    b->runAction(eng::Sequence::create(eng::DelayTime::create(kShowAfter), eng::Show::create()));
    // The cell is taken at once though the bubble stays hidden for 0.5 s, so the next canSpawnAt
    // already sees it as full.
    host_.specialsBoard().emplace(at, b);
    host_.joinedBoard(b);
}
