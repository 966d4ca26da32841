#include "src/play/items/SparkTargets.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "src/play/board/Bubble.h"
#include "src/play/items/BoosterTarget.h"

namespace {

std::vector<eng::RefPtr<Bubble>> eligibleInRow(const BubbleMap& board, int row) {
    std::vector<eng::RefPtr<Bubble>> out;
    for (const auto& [key, b] : board)
        if (key.row == row && isBoosterTarget(*b)) out.push_back(b);
    return out;
}

std::vector<eng::RefPtr<Bubble>> wheelTargets(const BubbleMap& board, const SparkDraw& draw) {
    if (board.empty()) return {};
    for (int pick = 0; pick < SparkRules::kWheelPicks; ++pick) {
        auto it = board.begin();
        std::advance(it, draw() % long(board.size()));
        if (isBoosterTarget(*it->second)) return {it->second};
    }
    std::vector<eng::RefPtr<Bubble>> all;
    for (const auto& [key, b] : board)
        if (isBoosterTarget(*b)) all.push_back(b);
    return all;
}

int deepestRow(const BubbleMap& board) {
    int deepest = INT_MIN;
    for (const auto& [key, b] : board) deepest = std::max(deepest, key.row);
    return deepest;
}

}  // namespace

std::vector<eng::RefPtr<Bubble>> chooseSparkTargets(const BubbleMap& board, bool wheel, const SparkDraw& draw,
                                                    int scanRow) {
    if (wheel) return wheelTargets(board, draw);
    std::vector<eng::RefPtr<Bubble>> targets;
    const int deepest = deepestRow(board);
    int lastRow = INT_MIN;
    int r = scanRow;
    for (;;) {
        // Upward from r to the first row with an eligible bubble; never above row 0.
        std::vector<eng::RefPtr<Bubble>> row;
        for (; r >= 0 && row.empty(); --r) row = eligibleInRow(board, r);
        if (row.empty()) break;
        const int found = r + 1;
        // Rows of bubbles no meteor may strike below the last target would
        // lead the search back to it for ever: a new target must lie lower.
        if (found <= lastRow) break;
        targets.push_back(row[size_t(draw() % long(row.size()))]);
        lastRow = found;
        if (deepest - found <= SparkRules::kBand) break;
        r += SparkRules::kBand;
    }
    return targets;
}
