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

// Keeps the last entry of each bubble; a rainbow may stand more than once.
// Compacts toward the back in one pass, keeping the order.
void dedupe(std::vector<eng::RefPtr<Bubble>>& group) {
    size_t w = group.size();
    for (size_t i = group.size(); i-- > 0;) {
        Bubble& b = *group[i];
        if (b.dedupe && b.kind != BubbleNum::Rainbow) continue;
        b.dedupe = true;
        if (--w != i) group[w] = std::move(group[i]);
    }
    group.erase(group.begin(), group.begin() + std::ptrdiff_t(w));
    for (const eng::RefPtr<Bubble>& b : group) b->dedupe = false;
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

void GameScene::growGroup() {
    while (!match_.frontier.empty()) {
        std::vector<eng::RefPtr<Bubble>> next;
        while (!match_.frontier.empty()) {
            eng::RefPtr<Bubble> c = match_.frontier.back();
            c->visited = true;
            match_.examined.push_back(c);
            if (spreadsGroup(*c)) {
                for (CellKey cell : CCCalculate::GetRoundKeys(CellKey::of(c->get_m_pos()))) {
                    auto it = board_.map.find(cell);
                    if (it == board_.map.end() || !joins(*c, *it->second)) continue;
                    next.push_back(it->second);
                    match_.group.push_back(it->second);
                }
            }
            match_.frontier.pop_back();
        }
        match_.frontier = std::move(next);
        dedupe(match_.group);
    }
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
                drop_.loose.push_back(match_.group[i]);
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
