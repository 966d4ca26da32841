// The butterfly's choices: which board bubbles it may change, into what, and
// when it comes back. It looks at the lowest five rows below its reference
// row; on the wheel that row stays 0, so every row qualifies there.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/RefPtr.h"
#include "src/play/board/BubbleMap.h"

class Bubble;

struct ButterflyRules {
    static constexpr int kRowsLooked = 5;   // the reference row and the four above it
    static constexpr int kReturnRows = 16;  // the lowest row moves up this far before it returns
};

// The largest row holding a board bubble, 0 at least.
int butterflyLowestRow(const BubbleMap& board);

// The bubbles it may change: alive colours, black holes, clouds and
// three-eyed monsters in rows >= referenceRow - 4, in board order, without
// those `skip` names (bubbles flying with a bat).
std::vector<eng::RefPtr<Bubble>> butterflyCandidates(const BubbleMap& board, int referenceRow,
                                                     const std::function<bool(const Bubble&)>& skip);

// The kind a draw makes: a bomb, lightning or add-three; on the wheel a bomb
// or add-three.
int butterflyKind(long draw, bool wheel);

// It returns once the lowest row is at least 16 rows above its reference row.
bool butterflyReturns(int referenceRow, int lowestRow);
