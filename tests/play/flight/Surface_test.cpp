// The collision surface: the bubbles touching the empty region below the
// lowest row, on either stagger of the rows, and the contact query.
#include "play/flight/FlightFixture.h"

namespace {

std::vector<CellKey> surfaceOf(const GameScene& play) {
    std::vector<CellKey> out;
    for (const auto& b : play.board().surface) out.push_back(CellKey::of(b->get_m_pos()));
    return out;
}

std::vector<CellKey> ceiling(int first, int last) {
    std::vector<CellKey> out;
    for (int col = first; col <= last; ++col) out.push_back({col, -1});
    return out;
}

}  // namespace

using SurfaceTest = FlightTest;

TEST_F(SurfaceTest, SurfaceHoldsWhatTouchesTheOpenRegion) {
    GameScene& play = ready(101);
    play.Check_Side_Vt();
    // Odd rows shifted: the ceiling row has columns 0..9.
    std::vector<CellKey> expected = ceiling(0, 5);
    for (CellKey key : {CellKey{5, 0}, CellKey{5, 1}, CellKey{5, 2}}) expected.push_back(key);
    for (CellKey key : ceiling(6, 9)) expected.push_back(key);
    EXPECT_EQ(surfaceOf(play), expected);
}

TEST_F(SurfaceTest, EvenRowsShiftedTheStartRowHasElevenCellsAndTheFloodEnds) {
    GameScene& play = ready(103);
    ASSERT_EQ(BubbleDataCenter::getInstance()->getbubbleposPY(), 0);
    play.Check_Side_Vt();
    EXPECT_EQ(play.board().lowestRow, 0);
    // The ceiling row has columns 0..10; (0, -1) hides behind the corner
    // bubble; (10, -1) is reached through row 0's last cell.
    std::vector<CellKey> expected{{0, 0}};
    for (CellKey key : ceiling(1, 10)) expected.push_back(key);
    EXPECT_EQ(surfaceOf(play), expected);
}

TEST_F(SurfaceTest, ContactPicksTheLaterOfTwoNearBubbles) {
    GameScene& play = ready(101);
    play.Check_Side_Vt();
    const eng::Vec2 upper = CCCalculate::Enter_pos_Back_pos({5.f, 1.f});
    const eng::Vec2 lower = CCCalculate::Enter_pos_Back_pos({5.f, 2.f});
    const eng::Vec2 between = (upper + lower) * 0.5f;
    const Bubble* hit = play.surfaceHitAt(between);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(CellKey::of(hit->get_m_pos()), (CellKey{5, 2}));
    EXPECT_EQ(play.surfaceHitAt(lower + eng::Vec2{0.f, -200.f}), nullptr);
}
