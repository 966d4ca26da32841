// Lightning: touched by a landing, reached by an area pop or cut loose, a
// lightning bubble clears its whole row a frame later, every colour bubble
// of it scoring; the darkening holds the lost-level test until it lifts.
#include "play/specials/SpecialsFixture.h"

namespace {

struct RowCase {
    const char* name;
    int level;
    bool match;     // the shot takes the colour of (5,2)
    eng::Vec2 dir;  // of the shot
    int row;        // the row the lightning clears
    CellKey keep;   // stays: it hangs in the row above
    int scored;     // points of this shot at least, the row's 5 each among them
};

std::string caseName(const testing::TestParamInfo<RowCase>& info) { return info.param.name; }

}  // namespace

class LightningTest : public SpecialsTest, public testing::WithParamInterface<RowCase> {};

TEST_P(LightningTest, ItsRowLeavesTheBoard) {
    const RowCase& c = GetParam();
    GameScene& play = ready(c.level);
    const int before = play.scoreState().score;
    shoot(play, c.match ? kindAt(play, 5, 2) : kNoMatch, c.dir);
    ASSERT_TRUE(settle(play));
    frames(2);
    EXPECT_GT(play.frameState().darkening, 0);
    EXPECT_TRUE(play.frameState().effectsRunning);
    for (const auto& [key, b] : play.board().map) EXPECT_NE(key.row, c.row) << key.col;
    EXPECT_TRUE(has(play, c.keep.col, c.keep.row));
    EXPECT_GE(play.scoreState().score - before, c.scored);
    // The darkening lifts 1.2 s on, and with it the hold on the lost-level test.
    frames(50);
    EXPECT_EQ(play.frameState().darkening, 0);
    EXPECT_FALSE(play.frameState().effectsRunning);
}

INSTANTIATE_TEST_SUITE_P(Reached, LightningTest,
                         testing::Values(
                             // The shot at (4,3) touches it: the shot and (1,3) go with the row.
                             RowCase{"ByLanding", 302, false, {-0.02f, 1.f}, 3, {1, 2}, 10},
                             // The bomb beside the shot pops its ring, the lightning at (2,3) in it.
                             RowCase{"ByAreaPop", 303, false, {-0.02f, 1.f}, 3, {1, 2}, 5},
                             // A shot of its colour pops the group of column 5; the lightning
                             // hanging from it falls and clears row 2, (9,2) of column 9 with it.
                             RowCase{"ByCut", 2, true, {-0.02f, 1.f}, 2, {9, 1}, 5}),
                         caseName);
