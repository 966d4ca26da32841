/*
 * Collects the group of viruses connected to a start bubble and bursts it if it is large enough.
 * The search marks bubbles through flags on the bubbles themselves, so it has to clear them before
 * it returns. Four viruses only play the stay sound; five burst.
 */
#include "src/play/specials/VirusSpread.h"

#include <utility>

#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleMap.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/specials/SpecialsHost.h"

void VirusSpread::Check_Zombie(Bubble& start) {
    const std::vector<eng::RefPtr<Bubble>> group = groupOf(host_.specialsBoard(), start);
    if (group.size() >= kBurstAt)
        burst(group);
    else
        host_.playSound(kStaySound);
}

std::vector<eng::RefPtr<Bubble>> VirusSpread::groupOf(const BubbleMap& board, Bubble& start) {
    std::vector<eng::RefPtr<Bubble>> group{eng::RefPtr<Bubble>(&start)};
    std::vector<eng::RefPtr<Bubble>> frontier = group;
    std::vector<eng::RefPtr<Bubble>> seen;
    std::vector<eng::RefPtr<Bubble>> next;
    while (!frontier.empty()) {
        next.clear();
        for (size_t i = frontier.size(); i-- > 0;) {
            Bubble& b = *frontier[i];
            b.zombieSeen = true;
            seen.push_back(frontier[i]);
            for (CellKey cell : CCCalculate::GetRoundKeys(CellKey::of(b.get_m_pos()))) {
                auto it = board.find(cell);
                if (it == board.end()) continue;
                Bubble& n = *it->second;
                // zombieQueued keeps a virus that borders two bubbles of the same wave from being
                // listed twice. The start needs no such mark, as it is flagged seen before its
                // neighbours are looked at.
                if (n.kind != BubbleNum::Zombie || n.zombieSeen || n.zombieQueued) continue;
                n.zombieQueued = true;
                next.push_back(it->second);
                group.push_back(it->second);
            }
        }
        std::swap(frontier, next);
    }
    // Each queued bubble reaches a later wave and so ends up in `seen`; a flag left set would hide
    // that virus from the next search.
    for (const eng::RefPtr<Bubble>& b : seen) {
        b->zombieSeen = false;
        b->zombieQueued = false;
    }
    return group;
}

void VirusSpread::burst(const std::vector<eng::RefPtr<Bubble>>& group) {
    // Backwards, so the wave found last goes first and the start bubble last.
    for (size_t i = group.size(); i-- > 0;) {
        Bubble& b = *group[i];
        b.zombieTouched = false;
        host_.goalToken(b);
        b.die();
        host_.eraseLater(b.get_m_pos());
    }
}
