// Death timings at dt = 1/40 s. An action's first step counts no time, so
// something due t seconds after die() happens on frame 1 + ceil(40 t).
#include "BubbleFixture.h"

namespace bubbletest {
namespace {

using namespace BubbleNum;

// The tests hold the bubble in a RefPtr; otherwise leaving the board could free it before its
// parent is read here.
bool gone(const Bubble* b) { return b->getParent() == nullptr; }

// The puffs and bursts a death leaves on the board (everything but bubbles).
std::vector<eng::Node*> leftovers(const eng::Node& board) {
    // Raw pointers without ownership, so a list is good only until the next frame may take a burst
    // off the board. The tests ask for a new one each time.
    std::vector<eng::Node*> found;
    for (const auto& child : board.getChildren())
        if (!dynamic_cast<Bubble*>(child.get())) found.push_back(child.get());
    return found;
}

// For popDelay 1 the ball hides at 0.16 s: 40 * 0.16 = 6.4, rounded up to 7, plus 1 is frame 8. It
// leaves at 0.18 s: 7.2 becomes 8, plus 1 is frame 9.
struct SimpleCase {
    float popDelay;
    float grow;
    int hiddenOn;  // frame the bubble hides on
    int goneOn;    // frame it leaves the board on
};

class SimpleDeath : public BubbleTest, public ::testing::WithParamInterface<SimpleCase> {};

TEST_P(SimpleDeath, GrowsHidesThenPuffs) {
    const SimpleCase& c = GetParam();
    eng::RefPtr<Bubble> b = place(Red);
    // Must be set before die(), which uses it for the timing of the death.
    b->popDelay = c.popDelay;
    float base = b->getScaleX();
    // Kept from before the death, because the puff has to appear where the ball was.
    eng::Vec2 at = b->getPosition();
    b->die();
    // The lives drop to 0 at once, well before the ball leaves the board.
    EXPECT_EQ(b->lives, 0);

    // frameWhen counts from the moment it is called, so later waits continue from this frame.
    EXPECT_EQ(frameWhen([&] { return !b->isVisible(); }), c.hiddenOn);
    EXPECT_NEAR(b->getScaleX(), base * c.grow, 1e-4f);
    // Zero frames when popDelay is 0, where the ball hides and leaves together.
    frames(c.goneOn - c.hiddenOn);
    EXPECT_TRUE(gone(b.get()));
    ASSERT_EQ(leftovers(*board_).size(), 1u);
    auto* puff = dynamic_cast<eng::Sprite*>(leftovers(*board_)[0]);
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->getPosition(), at);
    EXPECT_EQ(puff->getLocalZOrder(), 3);
    EXPECT_TRUE(shows(*puff, "BallDie_0.png"));
    // Its actions took their first step on the frame it came: 0.5 s is 20 frames on.
    EXPECT_EQ(frameWhen([&] { return leftovers(*board_).empty(); }), 20);
}

// f = 1: grows over 0.16 s, leaves 0.02 s later; f = 0 does not grow.
INSTANTIATE_TEST_SUITE_P(Bubble, SimpleDeath,
                         ::testing::Values(SimpleCase{1.f, 1.3f, 8, 9}, SimpleCase{0.f, 1.f, 5, 5},
                                           SimpleCase{1.4f, 1.3f, 9, 10}));

struct ComboCase {
    int groupSize;
    const char* movement;
    int movementFrames;
};

class ComboDeath : public BubbleTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(ComboDeath, PlaysTheGroupsMovementThenLeaves) {
    const ComboCase& c = GetParam();
    // With a host installed, the combo animation is requested from it instead of being made by the
    // bubble.
    BubbleHost::install(&host_);
    eng::RefPtr<Bubble> b = place(Blue);
    eng::Vec2 at = b->getPosition();
    // Has to come before Deley_die(), which chooses between the combo and the simple death by this
    // size.
    b->groupSize = c.groupSize;
    b->Deley_die();
    EXPECT_TRUE(b->comboDeath);
    EXPECT_EQ(b->lives, 0);

    // The combo comes 0.08 s after the start.
    EXPECT_EQ(frameWhen([&] { return !effectsOf(*board_, "XC_lianxiao_Effect").empty(); }), 5);
    eng::Armature* combo = effectsOf(*board_, "XC_lianxiao_Effect")[0];
    EXPECT_EQ(combo->getPosition(), at);
    EXPECT_EQ(combo->getLocalZOrder(), 3);
    EXPECT_EQ(combo->getAnimation()->getCurrentMovementID(), c.movement);

    // Gone with the movement's last frame (the frame it came on played its
    // first), and no puff.
    EXPECT_EQ(frameWhen([&] { return gone(b.get()); }), c.movementFrames - 1);
    EXPECT_EQ(combo->getParent(), nullptr);
    EXPECT_TRUE(leftovers(*board_).empty());
}

// Each size from 4 to 6 has its own movement; a larger group such as 9 uses that of 6.
INSTANTIATE_TEST_SUITE_P(Bubble, ComboDeath,
                         ::testing::Values(ComboCase{4, "lianxiao4", 8}, ComboCase{5, "lianxiao5", 10},
                                           ComboCase{6, "lianxiao6", 12}, ComboCase{9, "lianxiao6", 12}));

TEST_F(BubbleTest, GroupOfThreeDiesTheSimpleWay) {
    eng::RefPtr<Bubble> b = place(Blue);
    b->groupSize = 3;
    b->Deley_die();
    EXPECT_FALSE(b->comboDeath);
    // Same timing as the simple death with the default popDelay of 1.
    EXPECT_EQ(frameWhen([&] { return gone(b.get()); }), 9);
    EXPECT_TRUE(effectsOf(*board_, "XC_lianxiao_Effect").empty());
    EXPECT_EQ(leftovers(*board_).size(), 1u);
}

TEST_F(BubbleTest, IdleComboAnimationsAreReused) {
    BubbleHost::install(&host_);
    for (int i = 0; i < 2; ++i) {
        eng::RefPtr<Bubble> b = place(Blue);
        b->groupSize = 4;
        b->Deley_die();
        // Longer than the whole death: the combo comes on frame 5 and its 8 frames end on frame
        // 12. The first animation is therefore idle when the second bubble asks for one.
        frames(20);
        EXPECT_TRUE(gone(b.get()));
    }
    EXPECT_EQ(host_.comboRequests, 2);
    // Two requests were served by a single pooled animation.
    EXPECT_EQ(host_.pool.size(), 1u);
}

TEST_F(BubbleTest, ComboWithoutAPlayScreenMakesItsOwnAnimation) {
    eng::RefPtr<Bubble> b = place(Blue);
    b->groupSize = 5;
    b->Deley_die();
    // From frame 5, ten frames of "lianxiao5".
    EXPECT_EQ(frameWhen([&] { return gone(b.get()); }), 14);
    EXPECT_TRUE(leftovers(*board_).empty());
}

// The burst names are animations left on the board, not children of the bubble, which is why they
// can outlast it.
struct BurstCase {
    int kind;
    bool burned;
    std::vector<const char*> bursts;
    int lastFrame;  // frame the last burst leaves on
};

class BurstDeath : public BubbleTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(BurstDeath, LeavesAtOnceBehindItsBurst) {
    const BurstCase& c = GetParam();
    eng::RefPtr<Bubble> b = place(c.kind);
    // A burned bubble gets the burning death whatever its kind. This even removes a BossPart,
    // which otherwise stays on the board.
    b->burned = c.burned;
    eng::Vec2 at = b->getPosition();
    b->die();
    frames(1);
    EXPECT_TRUE(gone(b.get()));
    for (const char* name : c.bursts) {
        auto found = effectsOf(*board_, name);
        ASSERT_EQ(found.size(), 1u) << name;
        EXPECT_EQ(found[0]->getPosition(), at);
        EXPECT_EQ(found[0]->getLocalZOrder(), 3);
    }
    // No simple puff is added to the bursts.
    EXPECT_EQ(leftovers(*board_).size(), c.bursts.size());
    // The added 1 is the frame already run above, since lastFrame counts from die().
    EXPECT_EQ(frameWhen([&] { return leftovers(*board_).empty(); }) + 1, c.lastFrame);
}

INSTANTIATE_TEST_SUITE_P(Bubble, BurstDeath,
                         ::testing::Values(BurstCase{Rainbow, false, {"CHQ_Effect"}, 20},
                                           BurstCase{Fire, false, {"huoyanqiu_baozha_"}, 21},
                                           BurstCase{BlackHole, false, {"heidong_shouji"}, 25},
                                           BurstCase{Bomb, false, {"TYH_SJ_Effect", "TY_SJ_Effect"}, 23},
                                           BurstCase{AddThree, false, {"BuChongQiu_ShouJi_Effect"}, 24},
                                           BurstCase{Red, true, {"hyq_siwang"}, 26},
                                           BurstCase{BossPart, true, {"hyq_siwang"}, 26}));

TEST_F(BubbleTest, MagicFlashesThenBursts) {
    eng::RefPtr<Bubble> b = place(Magic);
    // 0.04 s gives 1.6, rounded up to 2, so the flash comes on frame 3. The burst at 0.06 s gives
    // 2.4, rounded up to 3, so it comes on frame 4.
    b->die();
    // Flash at 0.04 s, burst 0.02 s later.
    EXPECT_EQ(frameWhen([&] { return !effectsOf(*board_, "qiugaoguang").empty(); }), 3);
    EXPECT_EQ(effectsOf(*board_, "qiugaoguang")[0]->getAnimation()->getCurrentMovementID(),
              "shandian_gaoguang");
    EXPECT_FALSE(gone(b.get()));
    frames(1);
    EXPECT_TRUE(gone(b.get()));
    ASSERT_EQ(effectsOf(*board_, "MFQ_Effect").size(), 1u);
    EXPECT_EQ(effectsOf(*board_, "MFQ_Effect")[0]->getAnimation()->getCurrentMovementID(), "baozha");
}

// The flash frame is added back below because frameWhen starts again from zero: 0.42 s gives 16.8,
// rounded up to 17, plus 1 is frame 18.
TEST_F(BubbleTest, LightningFlashesThenBurstsLater) {
    eng::RefPtr<Bubble> b = place(Lightning);
    b->die();
    // Flash at 0.02 s, burst at 0.42 s.
    EXPECT_EQ(frameWhen([&] { return !effectsOf(*board_, "qiugaoguang").empty(); }), 2);
    EXPECT_EQ(frameWhen([&] { return gone(b.get()); }) + 2, 18);
    EXPECT_EQ(effectsOf(*board_, "TY_SJ_Effect").size(), 1u);
}

TEST_F(BubbleTest, ZombieBurstsWithItsVirus) {
    eng::RefPtr<Bubble> b = place(Zombie);
    b->die();
    // The virus stays a child of the ball and bursts there, so the ball has to remain on the board
    // until the movement ends on frame 24.
    eng::Armature* virus = armature(*b, "binduqiu");
    EXPECT_EQ(virus->getAnimation()->getCurrentMovementID(), "baozha");
    EXPECT_EQ(frameWhen([&] { return gone(b.get()); }), 24);
}

// These kinds lose their lives but keep their place: no death action starts, the scale is
// untouched and nothing is left behind. Forty frames are one second, longer than the burst deaths
// above take.
TEST_F(BubbleTest, AnchorsAndOwnedCellsStay) {
    for (int kind : {int(Ceiling), int(BossPart), int(AnimalPart)}) {
        eng::RefPtr<Bubble> b = place(kind);
        b->die();
        EXPECT_EQ(b->lives, 0);
        frames(40);
        EXPECT_FALSE(gone(b.get())) << kind;
        EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(b->getScaleX(), kCell / kFramePixels);
    }
    EXPECT_TRUE(leftovers(*board_).empty());
}

// A bubble outside any board has nowhere to leave effects and nothing to be removed from, so die()
// starts no action.
TEST_F(BubbleTest, BubbleWithoutParentOnlyLosesItsLives) {
    eng::RefPtr<Bubble> b = Bubble::create(BallObj(Red, 0, 0, 0, 0));
    b->die();
    EXPECT_EQ(b->lives, 0);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
}

TEST_F(BubbleTest, DeathLiftsTheCloud) {
    eng::RefPtr<Bubble> b = place(Cloud);
    // The cloud is swapped for its falling version inside die() itself; no frame is run before the
    // checks.
    b->die();
    EXPECT_EQ(b->getChildByName("yun"), nullptr);
    EXPECT_NE(b->getChildByName("yundie_node"), nullptr);
}

// Unlike die(), this removes the bubble within the call, without waiting for a frame.
TEST_F(BubbleTest, JustDieLeavesAtOnce) {
    eng::RefPtr<Bubble> b = place(Red);
    b->Just_Die();
    EXPECT_TRUE(gone(b.get()));
}

}  // namespace
}  // namespace bubbletest
