// What the player reckons a shot sets off beside the butterfly's specials: a
// bomb's ring, a lightning's row, an add-three's three shots; a special the
// butterfly did not make counts for nothing.
#include "src/sim/player/ButterflySpecials.h"

#include <gtest/gtest.h>

#include "src/play/board/BoardGrid.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "support/EngineFixture.h"

namespace {

class ButterflySpecialsTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        for (int row = -1; row <= 3; ++row)
            for (int col = 0; col < 11; ++col) put(col, row, row < 0 ? BubbleNum::Ceiling : BubbleNum::Blue);
        put(1, 3, BubbleNum::Bomb);
        put(5, 3, BubbleNum::Lightning);
        put(9, 3, BubbleNum::AddThree);
    }
    void put(int col, int row, int kind) {
        map.erase({col, row});
        map.emplace({col, row}, Bubble::create(BallObj(kind, 0, col, row, 0)));
    }
    // A free cell of the model's beside `special`.
    static CellKey freeBeside(const sim::BoardModel& board, CellKey special) {
        for (int n : board.ring(board.indexOf(special)))
            if (n != sim::BoardModel::kNone && !board.cell(n).occupied) return board.keyOf(n);
        ADD_FAILURE() << "no free cell beside " << special.col << "," << special.row;
        return special;
    }
    BubbleMap map;
};

}  // namespace

TEST_F(ButterflySpecialsTest, AShotBesideASpecialCountsWhatItSetsOff) {
    const sim::BoardModel board = sim::BoardModel::of(map, BoardGrid(720.f, 1, false));
    const std::vector<CellKey> specials = {{1, 3}, {5, 3}, {9, 3}};
    struct Case {
        CellKey beside;
        int taken;
        int shots;
    } cases[] = {
        {{1, 3}, 5, 0},   // the bomb and the four bubbles of its ring
        {{5, 3}, 11, 0},  // the lightning's whole row
        {{9, 3}, 1, 3},   // the add-three itself, and three shots
    };
    for (const Case& c : cases) {
        const sim::SpecialsTouched t = sim::specialsTouched(board, freeBeside(board, c.beside), specials);
        EXPECT_EQ(t.taken, c.taken) << c.beside.col;
        EXPECT_EQ(t.shotsAdded, c.shots) << c.beside.col;
        EXPECT_EQ(t.roofTaken, 0) << c.beside.col;
    }
    // The same bomb counts for nothing when the butterfly did not make it.
    const sim::SpecialsTouched none = sim::specialsTouched(board, freeBeside(board, {1, 3}), {{5, 3}});
    EXPECT_EQ(none.taken, 0);
}
