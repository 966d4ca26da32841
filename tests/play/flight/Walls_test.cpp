// The wheel's wall check: which board positions a turn has carried beyond
// the play area, and what the check does with the bubbles there.
#include "play/flight/FlightFixture.h"

namespace {

struct WallCase {
    const char* name;
    eng::Vec2 screen;
    bool beyond;
};

}  // namespace

using WallsTest = FlightTest;

TEST_F(WallsTest, PlayAreaEdgesAreHalfACellInside) {
    // Level 34 (scene fixtures) is a wheel.
    GameScene& play = start(34);
    const float r = play.cell() / 2.f;
    const float top = 0.90625f * 1280.f;
    const float floor = 0.375f * 1280.f;
    // Half a pixel either side of each edge.
    const WallCase cases[] = {
        {"left edge", {r - 0.5f, 700.f}, true},          {"inside left", {r + 0.5f, 700.f}, false},
        {"right edge", {720.f - r + 0.5f, 700.f}, true}, {"inside right", {720.f - r - 0.5f, 700.f}, false},
        {"top", {360.f, top - r + 0.5f}, true},          {"below top", {360.f, top - r - 0.5f}, false},
        {"floor", {360.f, floor + r - 0.5f}, true},      {"above floor", {360.f, floor + r + 0.5f}, false}};
    const eng::Vec2 node = play.boardNode()->getPosition();
    ASSERT_EQ(play.boardNode()->getRotation(), 0.f);
    for (const WallCase& c : cases) EXPECT_EQ(play.Check_hit_wall(c.screen - node), c.beyond) << c.name;
}

TEST_F(WallsTest, WheelBubblesCarriedOutOfTheAreaLeaveTheBoard) {
    GameScene& play = start(34);
    ASSERT_GE(framesUntilInput(play, 800), 0);
    ASSERT_FALSE(play.board().map.empty());
    std::vector<eng::RefPtr<Bubble>> before;
    for (const auto& [key, bubble] : play.board().map) before.push_back(bubble);
    // Everything carried past the left edge at once.
    play.boardNode()->stopAllActions();
    play.boardNode()->setPositionX(-2000.f);
    play.start_check_Hitwall();
    frames(1);
    EXPECT_TRUE(play.board().map.empty());
    for (const auto& b : before) EXPECT_EQ(b->lives, 0);
}

TEST_F(WallsTest, OutsideTheWheelTheCheckDoesNothing) {
    GameScene& play = ready(101);
    const size_t cells = play.board().map.size();
    play.boardNode()->stopAllActions();
    play.boardNode()->setPositionX(-2000.f);
    play.Check_hitWalls();
    EXPECT_EQ(play.board().map.size(), cells);
}
