/*
 * Works out which cells the special bubbles around a landed shot take away, without touching the
 * board. One short-lived object holds the landing: it marks cells as taken, and each later effect
 * sees a marked cell as empty. That keeps the removed list free of duplicates and stops chains
 * from running back. The order of effects therefore matters: black hole first, then the lava
 * chain, then the neighbours in ring order.
 */
#include "src/sim/player/SpecialsModel.h"

#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"

namespace sim {

namespace {

constexpr int kLavaChain = 3;
constexpr int kAddedShots = 3;

// Kinds an area pop passes over. An animal's cell is not one of them: the
// blast knocks it loose, and that frees the animal.
bool withstandsPop(int kind) {
    return kind == BubbleNum::Lava || kind == BubbleNum::Ceiling || kind == BubbleNum::WheelHub ||
           kind == BubbleNum::BossPart;
}

class Landing {
public:
    Landing(const BoardModel& board, int at) : board_(board), taken_(size_t(board.size()), 0), at_(at) {}

    SpecialsOutcome run(int kind) {
        // A swallowed shot ends here, so no neighbouring special goes off. Lava and magic shots
        // skip this check.
        if (kind != BubbleNum::Lava && kind != BubbleNum::Magic && besideHole()) {
            take(at_);
            out_.swallowed = true;
            return out_;
        }
        if (kind == BubbleNum::Lava) lavaChain();
        // Presence is checked again for each neighbour, because an earlier one may have cleared
        // it: a bomb already taken by lightning in its row does not explode.
        for (int n : board_.ring(at_))
            if (present(n)) touched(n);
        return out_;
    }

private:
    bool present(int i) const {
        return i != BoardModel::kNone && board_.cell(i).occupied && !taken_[size_t(i)];
    }
    int kindOf(int i) const { return board_.cell(i).kind; }
    void take(int i) {
        taken_[size_t(i)] = 1;
        out_.removed.push_back(i);
    }

    bool besideHole() const {
        for (int n : board_.ring(at_))
            if (present(n) && kindOf(n) == BubbleNum::BlackHole) return true;
        return false;
    }

    void lavaChain() {
        take(at_);
        int current = at_;
        // The shot is not counted in the chain, so a full chain removes four cells. Each link is
        // the first neighbour in ring order that is no item, and the chain ends early when there
        // is none.
        for (int step = 0; step < kLavaChain; ++step) {
            int next = BoardModel::kNone;
            for (int n : board_.ring(current))
                if (present(n) && !CCCalculate::Check_is_item(kindOf(n))) {
                    next = n;
                    break;
                }
            if (next == BoardModel::kNone) return;
            take(next);
            current = next;
        }
    }

    void touched(int n) {
        switch (kindOf(n)) {
            case BubbleNum::Lightning:
                clearRow(n);
                break;
            case BubbleNum::Bomb:
                explode(n);
                break;
            case BubbleNum::AddThree:
                out_.addedShots += kAddedShots;
                take(n);
                break;
            default:
                break;
        }
    }

    // The lightning goes with its own row, and so does the shot if it lies there. Bombs and
    // add-three bubbles in the row are removed without their own effect.
    void clearRow(int lightning) {
        const int row = board_.keyOf(lightning).row;
        for (int i = 0; i < board_.size(); ++i) {
            if (!present(i) || board_.keyOf(i).row != row) continue;
            const int k = kindOf(i);
            if (k == BubbleNum::WheelHub || k == BubbleNum::BossPart || k == BubbleNum::Ceiling) continue;
            take(i);
        }
    }

    void explode(int bomb) {
        std::vector<int> bombs{bomb};
        // Bombs are marked as taken when they are queued, so two bombs side by side cannot set
        // each other off again and the loop ends.
        take(bomb);
        while (!bombs.empty()) {
            const int b = bombs.back();
            bombs.pop_back();
            for (int n : board_.ring(b)) {
                if (!present(n) || withstandsPop(kindOf(n))) continue;
                const int k = kindOf(n);
                if (k == BubbleNum::Lightning) {
                    // No take() is needed here, since clearRow removes the lightning too.
                    clearRow(n);
                    continue;
                }
                if (k == BubbleNum::AddThree) out_.addedShots += kAddedShots;
                take(n);
                if (k == BubbleNum::Bomb) bombs.push_back(n);
            }
        }
    }

    const BoardModel& board_;
    std::vector<char> taken_;
    int at_;
    SpecialsOutcome out_;
};

}  // namespace

SpecialsOutcome landSpecials(const BoardModel& board, int at, int kind) {
    return Landing(board, at).run(kind);
}

}  // namespace sim
