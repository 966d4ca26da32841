// The spark rain's choice of the bubbles its meteors strike. On the wheel
// one eligible bubble drawn at random; elsewhere one bubble of the lowest
// eligible row at or above the scan row, and one more for each band of 22
// rows that the board reaches further down.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/RefPtr.h"
#include "src/play/board/BubbleMap.h"

class Bubble;

// A random draw, non-negative (lrand48 in play).
using SparkDraw = std::function<long()>;

struct SparkRules {
    static constexpr int kScanRow = 6;  // where the search starts
    static constexpr int kBand = 22;    // rows per extra target
    static constexpr int kWheelPicks = 100;
};

// The targets on `board`, in the order the meteors strike them.
std::vector<eng::RefPtr<Bubble>> chooseSparkTargets(const BubbleMap& board, bool wheel, const SparkDraw& draw,
                                                    int scanRow = SparkRules::kScanRow);
