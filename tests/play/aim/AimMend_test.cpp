// The aim line never draws from a surface that no longer fits the board: a
// move draws only for a touch whose began aimed, and the aim assist's
// demonstration rebuilds the surface before its first line.
#include "play/aim/AimFixture.h"

namespace {

struct RejectedBegan {
    const char* name;
    bool onSwapHint;  // otherwise inside the band
};

class RejectedBeganTest : public AimTest, public ::testing::WithParamInterface<RejectedBegan> {};

}  // namespace

TEST_P(RejectedBeganTest, MovesAfterItDrawNothing) {
    GameScene& play = ready();
    const eng::Vec2 lp = play.launcherPoint();
    const eng::Rect box = swapHintBox(play);
    // Each began lies on the side of the launcher that its move goes on to.
    const bool hint = GetParam().onSwapHint;
    began(play, hint ? eng::Vec2{box.midX(), box.minY() + 1.f} : lp + eng::Vec2{0.f, 20.f});
    ASSERT_FALSE(aimLine(play).shown);
    const eng::Vec2 aimed = lp + eng::Vec2{0.f, hint ? -300.f : 300.f};
    moved(play, aimed);
    EXPECT_FALSE(aimLine(play).shown);
    EXPECT_EQ(play.aimState().aimTarget, nullptr);
    ended(play, aimed);
    EXPECT_FALSE(play.frameState().shotInFlight);
}

INSTANTIATE_TEST_SUITE_P(Began, RejectedBeganTest,
                         ::testing::Values(RejectedBegan{"InTheBand", false},
                                           RejectedBegan{"OnTheSwapHint", true}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

std::vector<CellKey> cellsOf(const std::vector<eng::RefPtr<Bubble>>& bubbles) {
    std::vector<CellKey> out;
    for (const eng::RefPtr<Bubble>& b : bubbles) out.push_back(CellKey::of(b->get_m_pos()));
    return out;
}

}  // namespace

TEST_F(AimTest, TheDemonstrationAimsAtTheSurfaceOfTheBuiltBoard) {
    GameScene& play = start(1, 3);
    ASSERT_TRUE(play.startState().aimAssist);
    int n = 0;
    while (n++ < 800 && !play.aimState().dots->shown) frames(1);
    ASSERT_TRUE(play.aimState().dots->shown);
    ASSERT_FALSE(play.isPlayRunning());
    // What the first line of the sweep was drawn against is what the board
    // gives now.
    const std::vector<CellKey> drawnAgainst = cellsOf(play.board().surface);
    play.Check_Side_Vt();
    EXPECT_EQ(drawnAgainst, cellsOf(play.board().surface));
    EXPECT_NE(play.aimState().aimTarget, nullptr);
}

TEST_F(AimTest, TheDemonstrationEndsBeforePlayOpens) {
    GameScene& play = start(1, 3);
    int sweepFrames = 0;
    for (int n = 0; n < 800 && !play.isInputEnabled(); ++n) {
        frames(1);
        sweepFrames += play.aimState().dots->shown ? 1 : 0;
    }
    // 60 steps of 0.02 s at 1/40 s a frame.
    EXPECT_GE(sweepFrames, 45);
    EXPECT_TRUE(play.isInputEnabled());
    EXPECT_FALSE(play.aimState().dots->shown);
    EXPECT_EQ(play.frameState().darkening, 0);
}
