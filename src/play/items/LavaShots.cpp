#include "src/play/items/LavaShots.h"

#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"

namespace {

constexpr int kEvery = 10;

}  // namespace

std::vector<size_t> lavaShotIndices(size_t queueSize, bool itemInFront) {
    std::vector<size_t> out;
    // The counter runs -1 over the item in front, then 0..9 over and over.
    int counter = itemInFront ? -1 : 0;
    for (size_t i = 0; i < queueSize; ++i) {
        if (counter == 0) out.push_back(i);
        counter = (counter + 1) % kEvery;
    }
    return out;
}

// The lava kind brings both the lava picture and the "Ball_HBQ" flow.
void makeLavaShot(Bubble& b) { b.change_type(BubbleNum::Lava); }
