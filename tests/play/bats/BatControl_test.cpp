// The bumper bats of a level: the pool and the two bats of the start of
// play, where homes may lie, the seventh bat that strengthens instead, the
// broken combo, and a falling bubble bouncing off a bat.
#include <rapidjson/document.h>

#include "play/bats/BatsFixture.h"
#include "src/play/rules/GameBox2dNode.h"
#include "src/sim/PlaySnapshot.h"

namespace {

// The pool keeps the bats in play as well as the resting ones, so having a parent is what tells
// them apart.
size_t onScreen(const std::vector<eng::RefPtr<TheBat>>& bats) {
    return size_t(
        std::count_if(bats.begin(), bats.end(), [](const auto& b) { return b->getParent() != nullptr; }));
}

}  // namespace

using BatControlTest = BatsTest;

// Sampling begins with the counter at 165, so the first of the eight frames makes the first bat
// and the sixth makes the last. The two further frames show that the count then stays at six.
TEST_F(BatControlTest, TheWarmUpPoolsOneBatInEachOfItsFrames165To170) {
    GameScene& play = start(kOnlyCarrier);
    const TheBatControl& control = bats(play);
    while (play.warmUp().counter < 165) frames(1);
    // Subtracted from each sample, so bats already pooled by then do not affect the result.
    const size_t before = control.pool().size();
    std::vector<size_t> made;
    for (int n = 0; n < 8; ++n) {
        frames(1);
        made.push_back(control.pool().size() - before);
    }
    EXPECT_EQ(made, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 6, 6}));
    for (const auto& bat : control.pool()) EXPECT_EQ(bat->level(), 0);
}

TEST_F(BatControlTest, TwoBatsTakeTheirPlacesWhenPlayStarts) {
    GameScene& play = open(kOnlyCarrier);
    const TheBatControl& control = bats(play);
    ASSERT_EQ(control.activeBats().size(), 2u);
    EXPECT_EQ(onScreen(control.pool()), 2u);
    EXPECT_EQ(control.leftCount() + control.rightCount(), 2);
    // Each bat in play has one box in the physics world, so the box count follows the active bats
    // throughout these tests.
    EXPECT_EQ(play.parts().physics->boxCount(), 2u);
    for (const auto& bat : control.activeBats()) {
        EXPECT_EQ(bat->level(), 0);
        EXPECT_EQ(bat->getParent(), &play);
        EXPECT_EQ(bat->getLocalZOrder(), TheBatControl::kBatZ);
        // Exact equality holds because open() has already waited out the half second of the flight
        // in.
        EXPECT_EQ(bat->getPosition(), bat->home());
        EXPECT_NEAR(bat->getScale(), TheBatControl::kSizeFactor * W(play) / TheBat::kBaseSize, 1e-5f);
    }
}

// Fills the screen to six bats, checks each home, then clears it, twelve times over, so the rules
// are tried on many homes. The first round adds only four, since the two opening bats are already
// out.
TEST_F(BatControlTest, HomesKeepClearOfTheLauncherTheEdgesAndEachOther) {
    GameScene& play = open(kOnlyCarrier);
    TheBatControl& control = bats(play);
    const float W = play.cell() * 11.f;
    const float cell = W / 11.f;
    const float size = TheBatControl::kSizeFactor * W;
    // On a screen 720 wide a cell is 65.45, so homes must be at least 65.45 + 25.6 = 91.05 apart.
    const float apart = cell + 0.8f * W * 48.f / 1080.f;
    const int top = int(control.bandTop() - float(int(cell) / 2));
    for (int round = 0; round < 12; ++round) {
        while (control.activeBats().size() < 6) control.init_bat({W / 2.f, 300.f});
        frames(kFlyInFrames);
        int left = 0;
        const auto& active = control.activeBats();
        for (size_t i = 0; i < active.size(); ++i) {
            const eng::Vec2 h = active[i]->home();
            left += h.x < W / 2.f;
            // The gap around the launcher is lopsided: one whole cell to the left of the middle
            // and two to the right. At a width of 720 no home may lie between 295 and 490.
            EXPECT_FALSE(h.x > W / 2.f - float(int(cell)) && h.x < W / 2.f + 2.f * float(int(cell))) << h.x;
            EXPECT_FALSE(h.x > size / 2.f && h.x < cell + size / 2.f) << h.x;
            EXPECT_FALSE(h.x > W - cell - size / 2.f && h.x < W - size / 2.f) << h.x;
            EXPECT_LE(h.y, float(top));
            // Homes lie in a band two and a half cells deep below the top. With a cell truncated
            // to 65 that is 32 + 130 = 162 pixels.
            EXPECT_GT(h.y, float(top - (int(cell) / 2 + 2 * int(cell))));
            for (size_t j = 0; j < i; ++j) EXPECT_GE(active[j]->home().distance(h), apart);
        }
        EXPECT_EQ(control.leftCount(), left);
        EXPECT_LE(left, TheBatControl::kMostOnASide);
        EXPECT_LE(6 - left, TheBatControl::kMostOnASide);
        EXPECT_EQ(play.parts().physics->boxCount(), 6u);
        // Each broken combo sends away two bats at most, so three of them take six down to none.
        for (int n = 0; n < 3; ++n) control.comb_false();
        EXPECT_EQ(control.leftCount() + control.rightCount(), 0);
        // Waits until the leaving bats are off the screen, so the next round starts without them.
        frames(kFlyOutFrames + 1);
    }
}

// The two opening bats and four more make six, the most that are out at once. Triggers 7 to 12
// play sound 23, 13 to 18 play sound 22, and 19 and 20 play neither. By the end every bat has
// risen from level 0 to 2, and the pool has not grown.
TEST_F(BatControlTest, TheSeventhBatStrengthensBlueFirstThenGreenThenNothing) {
    GameScene& play = open(kOnlyCarrier);
    TheBatControl& control = bats(play);
    for (int n = 0; n < 4; ++n) control.init_bat({300.f, 600.f});
    ASSERT_EQ(control.activeBats().size(), 6u);
    const size_t pooled = control.pool().size();
    audio().clearCalls();
    // Per trigger: which sound plays (0: none).
    std::vector<int> expected(6, 23);
    expected.insert(expected.end(), 6, 22);
    expected.insert(expected.end(), 2, 0);
    for (size_t k = 0; k < expected.size(); ++k) {
        const int before23 = played(23), before22 = played(22);
        control.init_bat({300.f, 600.f});
        EXPECT_EQ(control.activeBats().size(), 6u);
        EXPECT_EQ(played(23) - before23, expected[k] == 23 ? 1 : 0) << "trigger " << k + 7;
        EXPECT_EQ(played(22) - before22, expected[k] == 22 ? 1 : 0) << "trigger " << k + 7;
    }
    for (const auto& bat : control.activeBats()) EXPECT_EQ(bat->level(), 2);
    EXPECT_EQ(control.pool().size(), pooled);
}

// Bats beyond the opening two (-1: one of those has left already), and how
// many stay after the broken combo.
struct ComboCase {
    int extra;
    size_t stay;
};

class BrokenComboTest : public BatsTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(BrokenComboTest, SendsTheTwoOldestBatsAwayAtMost) {
    const ComboCase c = GetParam();
    GameScene& play = open(kOnlyCarrier);
    TheBatControl& control = bats(play);
    if (c.extra < 0) control.bat_fly();
    for (int n = 0; n < c.extra; ++n) control.init_bat({W(play) / 2.f, 300.f});
    frames(kFlyInFrames);
    // A copy with its own references, kept because the active list shrinks below while the order
    // and the leaving bats are still needed.
    const std::vector<eng::RefPtr<TheBat>> before = control.activeBats();
    audio().clearCalls();
    play.comb_false();
    EXPECT_EQ(played(21), 1);
    EXPECT_EQ(played(44), 1);
    ASSERT_EQ(control.activeBats().size(), c.stay);
    // The active list runs from oldest to newest, so the bats that stay must be the tail of the
    // earlier list, in the same order.
    EXPECT_TRUE(
        std::equal(control.activeBats().begin(), control.activeBats().end(), before.end() - long(c.stay)));
    // The box of a leaving bat goes at once, while its picture is still flying up.
    EXPECT_EQ(play.parts().physics->boxCount(), c.stay);
    // The leaving bats fly up for a second, then wait in the pool.
    const size_t gone = before.size() - c.stay;
    // 39 frames are 0.975 s, just short of the one-second flight, so the leaving bats must still
    // be on the screen. Three more frames take them past its end.
    frames(kFlyOutFrames - 2);
    for (size_t i = 0; i < gone; ++i) EXPECT_NE(before[i]->getParent(), nullptr);
    frames(3);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i]->getParent() == nullptr, i < gone) << i;
    EXPECT_EQ(onScreen(control.pool()), c.stay);
}

// One bat leaves none, three leave one and four leave two.
INSTANTIATE_TEST_SUITE_P(Bats, BrokenComboTest,
                         ::testing::Values(ComboCase{-1, 0}, ComboCase{1, 1}, ComboCase{2, 2}));

TEST_F(BatControlTest, WithNoBatOutABrokenComboIsSilent) {
    GameScene& play = open(kOnlyCarrier);
    bats(play).bat_fly();
    bats(play).bat_fly();
    // Cleared after both bats have been sent off, so only sounds from the broken combo are
    // counted.
    audio().clearCalls();
    play.comb_false();
    EXPECT_EQ(played(21), 0);
    EXPECT_EQ(played(44), 0);
}

TEST_F(BatControlTest, AFallingBubbleBouncingOffABatScoresItsPoints) {
    GameScene& play = open(kOnlyCarrier);
    TheBat& bat = *bats(play).activeBats().front();
    eng::RefPtr<Bubble> ball = Bubble::create(BallObj(BubbleNum::Blue, 0, 0, 0, 0));
    play.addChild(ball, 2);
    // Straight above the bat, so the falling bubble comes down on it.
    ball->setPosition(bat.getPosition() + eng::Vec2{0.f, 160.f});
    const int before = play.scoreState().score;
    play.parts().physics->ball_simple_dowm(ball.get(), BubbleNum::Blue);
    auto* label = static_cast<eng::ui::TextBMFont*>(nullptr);
    // Stops at the first frame in which the bat carries a score label, and gives up after 60
    // frames, or 1.5 s.
    for (int n = 0; n < 60 && !label; ++n) {
        frames(1);
        label = dynamic_cast<eng::ui::TextBMFont*>(bat.getChildByName("Bat_score"));
    }
    ASSERT_NE(label, nullptr);
    // The label's tag holds the points as a number, at least 25. The score must have grown by just
    // that much, and the text must show the same figure.
    EXPECT_GE(label->getTag(), 25);
    EXPECT_EQ(play.scoreState().score - before, label->getTag());
    EXPECT_EQ(label->getString(), std::to_string(label->getTag()));
    EXPECT_EQ(label->getLocalZOrder(), 10);
}

TEST_F(BatControlTest, ThePlaySnapshotListsTheBatsAndTheCarriers) {
    GameScene& play = open(kOnlyCarrier);
    // Popping the reds frees the carrier that hung under them. No frame runs before the snapshot
    // is taken, and it still counts that one carrier.
    popTheReds(play);
    rapidjson::Document doc;
    // The value takes its memory from the document's allocator, so the document must outlive it.
    rapidjson::Value snap = sim::playSnapshot(&play, doc.GetAllocator());
    ASSERT_TRUE(snap["bats"].IsArray());
    const auto& active = bats(play).activeBats();
    ASSERT_EQ(snap["bats"].Size(), active.size());
    for (rapidjson::SizeType i = 0; i < snap["bats"].Size(); ++i) {
        EXPECT_EQ(snap["bats"][i]["level"].GetInt(), active[i]->level());
        // The snapshot holds positions as doubles, and they are narrowed back to float for the
        // comparison with the bat's own.
        EXPECT_FLOAT_EQ(float(snap["bats"][i]["x"].GetDouble()), active[i]->getPositionX());
        EXPECT_FLOAT_EQ(float(snap["bats"][i]["y"].GetDouble()), active[i]->getPositionY());
    }
    EXPECT_EQ(snap["carriers"].GetInt(), 1);
    EXPECT_TRUE(snap.HasMember("board"));
}
