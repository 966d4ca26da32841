// Matching after a landing: the group of same-coloured bubbles around the
// shot is found wave by wave, and a group of three or more (or any group of
// a rainbow shot) pops outward from the landing cell, scoring as it goes.
#include <algorithm>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/core/Expects.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr int kFirstItemKind = 6;  // rainbows join colours and lava only
constexpr float kFlashSeconds = 0.03f;
constexpr float kFarthestCells = 80.f;
constexpr float kWaveFactor = 0.8f;
constexpr float kPopStep = 0.08f;  // seconds per unit of pop delay
constexpr float kPopStart = 0.1f;
constexpr float kPopTail = 0.7f;  // the pop's animation after it starts

bool joins(const Bubble& c, const Bubble& n) {
    const bool rainbow = c.kind == BubbleNum::Rainbow;
    if (n.kind != c.kind && !rainbow) return false;
    if (rainbow && n.kind >= kFirstItemKind) return false;
    return n.kind != BubbleNum::Ceiling && !n.visited;
}

// Keeps the last entry of each bubble, in order; compacts toward the back in
// one pass.
void keepLast(std::vector<eng::RefPtr<Bubble>>& list) {
    size_t w = list.size();
    for (size_t i = list.size(); i-- > 0;) {
        Bubble& b = *list[i];
        if (b.dedupe) continue;
        b.dedupe = true;
        if (--w != i) list[w] = std::move(list[i]);
    }
    list.erase(list.begin(), list.begin() + std::ptrdiff_t(w));
    for (const eng::RefPtr<Bubble>& b : list) b->dedupe = false;
}

int popSound(size_t members) {
    if (members <= 2) return 17;
    if (members <= 4) return 18;
    if (members <= 7) return 19;
    return 20;
}

}  // namespace

void GameScene::matchFrom(Bubble* shot) {
    OG_EXPECTS(shot != nullptr);
    shot->canPop = true;
    match_.examined.clear();
    match_.group.assign(1, eng::RefPtr<Bubble>(shot));
    match_.frontier.assign(1, eng::RefPtr<Bubble>(shot));
    check_pop();
}

// A bubble under a cloud joins a group but the group does not grow through it;
// the landing may have blown the cloud off already, so it keeps a record.
bool GameScene::spreadsGroup(const Bubble& c) const {
    if (c.cloudShowing()) return false;
    return !flight_.cloudedAtLanding.contains(CellKey::of(c.get_m_pos()));
}

void GameScene::check_pop() {
    growGroup();
    for (const eng::RefPtr<Bubble>& b : match_.group) b->canPop = true;
    popGroup();
}

// Wave by wave, each frontier bubble from the last to the first is examined
// once and reaches the neighbours that join it. A bubble reached more than
// once stands where it was reached last; it joins the next frontier there
// unless this wave has examined it already. So each member enters the lists
// a few times at most, and the search takes time linear in the group.
void GameScene::growGroup() {
    std::vector<eng::RefPtr<Bubble>> reached;
    while (!match_.frontier.empty()) {
        reached.clear();
        for (size_t i = match_.frontier.size(); i-- > 0;) {
            Bubble& c = *match_.frontier[i];
            c.visited = true;
            match_.examined.push_back(match_.frontier[i]);
            if (!spreadsGroup(c)) continue;
            for (CellKey cell : CCCalculate::GetRoundKeys(CellKey::of(c.get_m_pos()))) {
                auto it = board_.map.find(cell);
                if (it != board_.map.end() && joins(c, *it->second)) reached.push_back(it->second);
            }
        }
        keepLast(reached);
        match_.frontier.clear();
        for (eng::RefPtr<Bubble>& n : reached) {
            if (!n->visited) match_.frontier.push_back(n);
            match_.group.push_back(std::move(n));
        }
    }
    keepLast(match_.group);
}

size_t GameScene::searchGroup(Bubble* shot) {
    OG_EXPECTS(shot != nullptr);
    match_.examined.clear();
    match_.group.assign(1, eng::RefPtr<Bubble>(shot));
    match_.frontier.assign(1, eng::RefPtr<Bubble>(shot));
    growGroup();
    for (const eng::RefPtr<Bubble>& b : match_.examined) b->visited = false;
    return match_.group.size();
}

void GameScene::popGroup() {
    if (match_.group.empty()) return;
    Bubble& shot = *match_.group.front();
    const eng::Vec2 landing = CCCalculate::Enter_pos_Back_pos(shot.get_m_pos());
    shot.setLocalZOrder(shot.getLocalZOrder() + 1);
    CellKey at = CellKey::of(shot.get_m_pos());
    if (eng::RefPtr<Bubble> flash = Bubble::create(BallObj(shot.kind, 0, at.col, at.row, 0))) {
        flash->setPosition(landing);
        board_.parent->addChild(flash);
        flash->runAction(
            eng::Sequence::create(eng::DelayTime::create(kFlashSeconds), eng::RemoveSelf::create()));
    }

    const size_t w = match_.group.size();
    playSound(popSound(w));
    if (w > 2 || aim_.touchKind == BubbleNum::Rainbow) {
        batsReact();
        int k = 0;
        for (size_t i = w; i-- > 0; ++k) {
            Bubble& m = *match_.group[i];
            if (!CCCalculate::Check_is_item(m.kind)) m.zombieTouched = false;
            roofStarFly(m);
            if (m.kind == BubbleNum::AnimalPart) {
                dropBall(match_.group[i].get());
                continue;
            }
            float g = std::min(landing.distance(CCCalculate::Enter_pos_Back_pos(m.get_m_pos())) / cell(),
                               kFarthestCells);
            float h = kWaveFactor * g;
            m.popDelay = 1.5f * (h + (100.f - h) * kPopStep / 100.f);
            m.groupSize = int(w);
            m.Deley_die();
            match_.popWait = std::max(match_.popWait, kPopStep * m.popDelay + kPopStart + kPopTail);
            show_add_score(false, screenPosOf(m), 10 * k + 5, kPopStep * m.popDelay + kPopStart, false);
            match_.erase.push_back(m.get_m_pos());
        }
        if (w > 2) showComboBadge(int(w), landing);
    }
    drop_.frontier.clear();
    for (const eng::RefPtr<Bubble>& b : match_.examined) b->visited = false;
}
