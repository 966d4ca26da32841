/*
 * Stateless choices over the board map: the caller keeps the reference row and passes in the
 * random draw, so the same input gives the same answer. The lowest row found here can serve as the
 * reference for the candidates and for the return test.
 */
#include "src/play/items/ButterflyChoice.h"

#include <algorithm>

#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/items/BoosterTarget.h"

int butterflyLowestRow(const BubbleMap& board) {
    int lowest = 0;
    for (const auto& [key, b] : board) lowest = std::max(lowest, key.row);
    return lowest;
}

std::vector<eng::RefPtr<Bubble>> butterflyCandidates(const BubbleMap& board, int referenceRow,
                                                     const std::function<bool(const Bubble&)>& skip) {
    std::vector<eng::RefPtr<Bubble>> out;
    // A reference row of 20 gives a top of 16. Only this upper edge is tested, so rows past the
    // reference qualify too.
    const int top = referenceRow - (ButterflyRules::kRowsLooked - 1);
    for (const auto& [key, b] : board)
        if (key.row >= top && isBoosterTarget(*b) && !(skip && skip(*b))) out.push_back(b);
    return out;
}

int butterflyKind(long draw, bool wheel) {
    if (wheel) return draw % 2 == 1 ? BubbleNum::Bomb : BubbleNum::AddThree;
    switch (draw % 3) {
        case 1:
            return BubbleNum::Bomb;
        case 2:
            return BubbleNum::Lightning;
        default:
            return BubbleNum::AddThree;
    }
}

bool butterflyReturns(int referenceRow, int lowestRow) {
    // With a reference row of 40, a lowest row of 24 passes and 25 does not.
    return referenceRow - ButterflyRules::kReturnRows >= lowestRow;
}
