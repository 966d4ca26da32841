// The dotted aim line: where it ends, its dots around a wall bounce, their
// pictures, and the Magic shot's row highlight.
#include <rapidjson/document.h>

#include <set>

#include "play/aim/AimFixture.h"
#include "src/play/board/BubbleNum.h"
#include "src/sim/PlaySnapshot.h"

namespace {

// A shallow shot to the left wall, banking off it toward the board.
const eng::Vec2 kBankShot{-300.f, 120.f};

struct DotSplit {
    int beforeBounce = 0;
    int afterBounce = 0;
};

// Sorts the walk's dots by whether a wall was hit before them. The conditional yields the counter
// itself, so the increment lands on the chosen field.
DotSplit splitOf(const AimWalk& walk) {
    DotSplit s;
    for (const AimWalk::Dot& d : walk.dots) ++(d.bouncesBefore > 0 ? s.afterBounce : s.beforeBounce);
    return s;
}

}  // namespace

TEST_F(AimTest, StraightUpEndsOnABubbleWithEveryDotShown) {
    GameScene& play = ready();
    began(play, play.launcherPoint() + eng::Vec2{0.f, 300.f});
    const lineNode& dots = aimLine(play);
    const AimState& aim = play.aimState();
    ASSERT_NE(aim.aimTarget, nullptr);
    // The walk and the aim state each keep the target, and the cell key is stored beside it; all
    // three must name the same bubble.
    EXPECT_EQ(dots.lastWalk().target, aim.aimTarget.get());
    EXPECT_EQ(dots.lastWalk().bounces, 0);
    EXPECT_GT(dots.visibleDots(), 0);
    // Without a bounce no dot is held back, so the visible count equals the whole walk.
    EXPECT_EQ(dots.visibleDots(), int(dots.lastWalk().dots.size()));
    EXPECT_EQ(aim.aimTargetIt, CellKey::of(aim.aimTarget->get_m_pos()));

    rapidjson::Document doc(rapidjson::kObjectType);
    rapidjson::Value snap = sim::playSnapshot(&play, doc.GetAllocator());
    ASSERT_TRUE(snap["aim_target"].IsArray());
    // The snapshot writes the target cell as column first, then row.
    EXPECT_EQ(snap["aim_target"][0].GetInt(), aim.aimTargetIt.col);
    EXPECT_EQ(snap["aim_target"][1].GetInt(), aim.aimTargetIt.row);
}

TEST_F(AimTest, TheEndPointIsTheLinesEnd) {
    GameScene& play = ready();
    began(play, play.launcherPoint() + kBankShot);
    lineNode& dots = *play.aimState().dots;
    // Working out the end on request must agree with the end stored when the line was drawn.
    EXPECT_EQ(dots.getLineEndPos(play, {}), dots.lastWalk().end);
}

TEST_F(AimTest, BeyondAWallBounceOnlyTwoDotsShow) {
    GameScene& play = ready();
    began(play, play.launcherPoint() + kBankShot);
    const lineNode& dots = aimLine(play);
    const DotSplit split = splitOf(dots.lastWalk());
    EXPECT_GE(dots.lastWalk().bounces, 1);
    // The path needs more dots after the bounce than the limit allows; with fewer, the sum below
    // would not hold, and with exactly as many, the limit would hide nothing.
    ASSERT_GT(split.afterBounce, lineNode::kDotsAfterBounce);
    EXPECT_EQ(dots.visibleDots(), split.beforeBounce + lineNode::kDotsAfterBounce);
}

TEST_F(AimTest, WithTheAimAssistTheWholePathIsDotted) {
    // Start item 3 switches the aim assist on, which lifts the limit on dots after a bounce.
    GameScene& play = ready(3);
    ASSERT_TRUE(play.startState().aimAssist);
    began(play, play.launcherPoint() + kBankShot);
    const lineNode& dots = aimLine(play);
    const DotSplit split = splitOf(dots.lastWalk());
    ASSERT_GT(split.afterBounce, lineNode::kDotsAfterBounce);
    EXPECT_EQ(dots.visibleDots(), split.beforeBounce + split.afterBounce);
    for (const eng::RefPtr<line>& dot : dots.dots()) {
        if (dot->isVisible()) {
            // Assisted dots use a second set of types, six above the plain ones: Magic is 5
            // without the assist and 11 with it.
            EXPECT_GE(dot->type(), 6);
        }
    }
}

TEST_F(AimTest, AMoveRedrawsTheLineFromScratch) {
    GameScene& play = ready();
    const eng::Vec2 lp = play.launcherPoint();
    began(play, lp + kBankShot);
    // Kept so the last check can tell a redrawn line from one that still shows the banked dots.
    const int banked = aimLine(play).visibleDots();
    moved(play, lp + eng::Vec2{0.f, 300.f});
    EXPECT_EQ(aimLine(play).lastWalk().bounces, 0);
    EXPECT_EQ(aimLine(play).visibleDots(), int(aimLine(play).lastWalk().dots.size()));
    EXPECT_NE(aimLine(play).visibleDots(), banked);
}

namespace {

struct DotTypeCase {
    int kind;
    bool assist;
    int type;
};

class DotTypeTest : public ::testing::TestWithParam<DotTypeCase> {};

}  // namespace

TEST_P(DotTypeTest, ColoursKeepTheirDotsOthersAreWhite) {
    EXPECT_EQ(line::typeFor(GetParam().kind, GetParam().assist), GetParam().type);
}

// The plain cases show colours keeping a type of their own, such as Violet at 4, while Fire,
// Rainbow and Magic share 5. The assisted ones show the shift of six.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DotTypeTest,
    ::testing::Values(DotTypeCase{BubbleNum::Blue, false, 0}, DotTypeCase{BubbleNum::Violet, false, 4},
                      DotTypeCase{BubbleNum::Fire, false, 5}, DotTypeCase{BubbleNum::Rainbow, false, 5},
                      DotTypeCase{BubbleNum::Magic, false, 5}, DotTypeCase{BubbleNum::Red, true, 8},
                      DotTypeCase{BubbleNum::Magic, true, 11}));

TEST_F(AimTest, DotsTakeTheCurrentBubblesColour) {
    GameScene& play = ready();
    Bubble& current = *play.launcher().queue.front();
    // The type changes before the touch because the dots take their pictures when the line is
    // drawn.
    current.change_type(BubbleNum::Yellow);
    began(play, play.launcherPoint() + eng::Vec2{0.f, 300.f});
    for (const eng::RefPtr<line>& dot : aimLine(play).dots()) {
        if (dot->isVisible()) {
            EXPECT_EQ(dot->type(), 3);
        }
    }
    // Released at the launcher point, inside the band, so nothing is fired and the same bubble
    // stays at the front of the queue for the second half.
    ended(play, play.launcherPoint());
    current.change_type(BubbleNum::Fire);
    began(play, play.launcherPoint() + eng::Vec2{0.f, 300.f});
    for (const eng::RefPtr<line>& dot : aimLine(play).dots()) {
        if (dot->isVisible()) {
            EXPECT_EQ(dot->type(), 5);
        }
    }
}

TEST_F(AimTest, AMagicShotLightsTheTargetRowAndFollowsTheAim) {
    GameScene& play = ready();
    play.launcher().queue.front()->change_type(BubbleNum::Magic);
    // Gathers the rows holding at least one lit bubble. A row counts even if it is only partly
    // lit, which is why the loop further down checks every bubble of the target row.
    auto litRows = [&play] {
        std::set<int> rows;
        for (const auto& [key, bubble] : play.board().map)
            if (bubble->lit) rows.insert(key.row);
        return rows;
    };
    const eng::Vec2 lp = play.launcherPoint();
    // Straight up from the middle reaches the ceiling row; toward the
    // fixture's bubbles in the top-left corner it reaches a board row.
    began(play, lp + eng::Vec2{0.f, 300.f});
    ASSERT_NE(play.aimState().aimTarget, nullptr);
    const int first = play.aimState().aimTargetRow;
    EXPECT_EQ(litRows(), std::set<int>{first});
    moved(play, screenOf(play, {1.f, 1.f}));
    ASSERT_NE(play.aimState().aimTarget, nullptr);
    const int second = play.aimState().aimTargetRow;
    // The two aims must reach different rows; otherwise a highlight left over from the first aim
    // could not be noticed.
    ASSERT_NE(second, first);
    EXPECT_EQ(litRows(), std::set<int>{second});
    // The highlight covers the whole row, not just the bubble that was aimed at.
    for (const auto& [key, bubble] : play.board().map) {
        if (key.row == second) {
            EXPECT_TRUE(bubble->lit);
        }
    }
    // Lifting the finger puts the highlight out, wherever the aim was at that moment.
    ended(play, screenOf(play, {1.f, 1.f}));
    EXPECT_TRUE(litRows().empty());
}
