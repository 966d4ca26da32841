/*
 * Tests the extras a bubble wears on top of its colour: cloud, bat, aim highlight, colour-changing
 * overlay and falling looks. Each test places a bubble through the fixture, calls the bubble's
 * method directly, then steps frames and looks up child nodes by name or compares the picture a
 * sprite shows. Timing rests on frames of 0.025 s, with the first frame after a call only starting
 * the animation: 21 frames therefore mean 0.5 s. Animation state is advanced only by the frames a
 * test runs, so the order of calls and frame steps matters.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "BubbleFixture.h"

namespace bubbletest {
namespace {

using namespace BubbleNum;

// Indexed by a bubble's colour kind, so the order must match the colour numbers 0 to 4.
const char* kHaima[] = {"blue", "green", "red", "yellow", "purple"};

// For example, colour 0, phase "end" and i 0 give "blue_haima_end_0.png".
std::string haimaFrame(int colour, const char* phase, int i) {
    return std::string(kHaima[colour]) + "_haima_" + phase + "_" + std::to_string(i) + ".png";
}

TEST_F(BubbleTest, LiftingACloudPuffsForHalfASecond) {
    Bubble* b = place(Cloud);
    b->delete_cloud();
    EXPECT_EQ(b->getChildByName("yun"), nullptr);
    auto* puff = dynamic_cast<eng::Sprite*>(b->getChildByName("yundie_node"));
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->getLocalZOrder(), 3);
    // At the centre of the colour picture the cloud covered.
    EXPECT_EQ(puff->getPosition(), (eng::Vec2{kColourPixels / 2.f, kColourPixels / 2.f}));
    frames(1);
    EXPECT_TRUE(shows(*puff, "BallDie_0.png"));
    frames(3);  // 0.075 s: the second frame of 0.06 s each
    EXPECT_TRUE(shows(*puff, "BallDie_1.png"));
    // The 4 frames already run are added back: 1 starting frame plus 20 of 0.025 s make 21, which
    // is half a second.
    EXPECT_EQ(frameWhen([&] { return !b->getChildByName("yundie_node"); }) + 4, 21);
}

TEST_F(BubbleTest, NoCloudNothingToLift) {
    Bubble* b = place(Red);
    // Comparing the child count also catches a puff added to a bubble that had no cloud to lift.
    size_t children = b->getChildrenCount();
    b->delete_cloud();
    EXPECT_EQ(b->getChildrenCount(), children);
}

TEST_F(BubbleTest, CloudShowsOnlyWhileACloudBubbleKeepsItsCloud) {
    struct Case {
        const char* name;
        int kind;
        int overlay;
        void (*after)(Bubble&);
        bool showing;
    };
    const Case cases[] = {
        {"cloud code", Cloud, Overlay::None, [](Bubble&) {}, true},
        {"cloud blown off", Cloud, Overlay::None, [](Bubble& b) { b.delete_cloud(); }, false},
        {"turned special", Cloud, Overlay::None, [](Bubble& b) { b.change_type(Lava); }, false},
        {"cloud overlay without a cloud", Red, Overlay::Cloud, [](Bubble&) {}, false},
        {"bat carrier", Red, Overlay::BatCarrier, [](Bubble&) {}, false},
        {"plain colour", Red, Overlay::None, [](Bubble&) {}, false},
    };
    for (const Case& c : cases) {
        Bubble* b = place(c.kind, c.overlay);
        c.after(*b);
        EXPECT_EQ(b->cloudShowing(), c.showing) << c.name;
    }
}

TEST_F(BubbleTest, BatFlinchesWhenANeighbourIsHitThenIdlesAgain) {
    Bubble* b = place(Red, 2);
    eng::Armature* bat = armature(*b, "Dragon");
    b->hit_by_shoot();
    EXPECT_EQ(bat->getAnimation()->getCurrentMovementID(), "shouji");
    frames(16);
    EXPECT_EQ(bat->getAnimation()->getCurrentMovementID(), "daiji");
    EXPECT_TRUE(bat->getAnimation()->isPlaying());
}

// This bubble has an armature of its own, so the test shows that a hit leaves a non-bat armature
// idling.
TEST_F(BubbleTest, HitWithoutBatDoesNothing) {
    Bubble* b = place(ThreeEye);
    b->hit_by_shoot();
    EXPECT_EQ(armature(*b, "sanyanguai")->getAnimation()->getCurrentMovementID(), "daiji");
}

TEST_F(BubbleTest, BlackHoleHurtsOnItsFirstLostLife) {
    BubbleHost::install(&host_);
    Bubble* b = place(BlackHole);
    b->swirl_hurt();
    EXPECT_EQ(b->lives, 2);
    EXPECT_EQ(host_.hurts, 1);
    // Three more hits on two remaining lives: the count must stop at 0 rather than reach -1, and
    // the host must not be told of a hurt again.
    b->swirl_hurt();
    b->swirl_hurt();
    b->swirl_hurt();
    EXPECT_EQ(b->lives, 0);
    EXPECT_EQ(host_.hurts, 1);
}

TEST_F(BubbleTest, AimHighlightShowsOnceAtItsOwnSize) {
    Bubble* b = place(Red);
    b->magic_light();
    // The second call must not add a second light, since a single clear has to leave no child of
    // that name.
    b->magic_light();
    auto* light = dynamic_cast<eng::Sprite*>(b->getChildByName("light"));
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(b->lit);
    EXPECT_EQ(light->getLocalZOrder(), 2);
    EXPECT_TRUE(shows(*light, "game_BallEnergy.png"));
    // A child inherits its parent's scale, so the light has to carry the inverse of the bubble's
    // scale to appear at 1.
    EXPECT_FLOAT_EQ(light->getScaleX() * b->getScaleX(), 1.f);
    EXPECT_EQ(light->getPosition(), (eng::Vec2{kColourPixels / 2.f, kColourPixels / 2.f}));
    frames(11);  // 0.25 s into the fade-out
    EXPECT_NEAR(light->getOpacity(), 128, 1);
    frames(10);  // a new pass starts at full light
    EXPECT_GT(light->getOpacity(), 240);

    b->clear_magic_light();
    EXPECT_EQ(b->getChildByName("light"), nullptr);
    EXPECT_FALSE(b->lit);
}

// The shuffle of the colour list, as the level loader does it.
int firstOtherAfterShuffle(std::vector<int> colours, int current) {
    // The number and order of the random draws must match those in StepDiscolor, or the prediction
    // drifts. Four colours take three draws, modulo 2, 3 and 4.
    for (size_t i = 1; i < colours.size(); ++i) std::swap(colours[i], colours[lrand48() % (i + 1)]);
    for (int c : colours)
        if (c != current) return c;
    // Reached only when the list holds no colour but the current one.
    return current;
}

TEST_F(BubbleTest, ColourChangingBubbleCyclesThroughThePresentColours) {
    Bubble* b = place(Red, 4);
    frames(10);
    for (int round = 0; round < 6; ++round) {
        int old = b->kind;
        long seed = 100 + round;
        srand48(seed);
        int expected = firstOtherAfterShuffle({0, 1, 2, 3}, old);
        // Seeding again rewinds the generator, so StepDiscolor draws the same numbers the
        // prediction just used.
        srand48(seed);
        b->StepDiscolor({0, 1, 2, 3});
        EXPECT_EQ(b->kind, expected);
        EXPECT_NE(b->kind, old);
        EXPECT_EQ(b->overlay, 4);

        eng::Sprite* overlay = b->overlaySprite();
        frames(1);
        EXPECT_TRUE(shows(*overlay, haimaFrame(old, "end", 0)));
        // The new colour starts 0.5 s after the old one began to end.
        EXPECT_EQ(frameWhen([&] { return shows(*overlay, haimaFrame(b->kind, "start", 0)); }) + 1, 21);
        frames(10);
    }
}

TEST_F(BubbleTest, StepDiscolorNeedsAnotherColourAndTheOverlay) {
    Bubble* changing = place(Red, 4);
    int kind = changing->kind;
    // Two entries but no second colour: the length of the list alone must not trigger a change.
    changing->StepDiscolor({kind, kind});
    EXPECT_EQ(changing->kind, kind);

    Bubble* plain = place(Red);
    // At least two of these colours differ from the bubble's own, so only the missing overlay can
    // keep it unchanged.
    plain->StepDiscolor({0, 1, 3});
    EXPECT_EQ(plain->kind, Red);
}

TEST_F(BubbleTest, FallingLooks) {
    Bubble* eye = place(ThreeEye);
    eye->ball_down();
    EXPECT_TRUE(shows(*eye, "sanyanguai_jiluodiaoxia_qiu.png"));
    EXPECT_FLOAT_EQ(eye->getScaleX(), 1.f);
    EXPECT_EQ(eye->getChildByName("sanyanguai"), nullptr);

    Bubble* gear = place(Gear);
    gear->ball_down();
    EXPECT_TRUE(shows(*gear, "cl_zsw0.png"));
    EXPECT_EQ(gear->getChildByName("chilun"), nullptr);
    EXPECT_EQ(gear->getChildByName("chulun_waiq"), nullptr);

    // Indexed by kind, in the same colour order as kHaima.
    const char* falling[] = {"xiaohaima_lan.png", "xiaohaima_lv.png", "xiaohaima_hong.png",
                             "xiaohaima_huang.png", "xiaohaima_zi.png"};
    Bubble* changing = place(Red, 4);
    changing->ball_down();
    EXPECT_TRUE(shows(*changing, falling[changing->kind]));
    EXPECT_FALSE(changing->overlaySprite()->isVisible());

    Bubble* clouded = place(Cloud);
    clouded->delete_cloud();
    // No frame runs after the cloud is lifted, so the puff is still playing and ball_down itself
    // has to remove it.
    clouded->ball_down();
    EXPECT_EQ(clouded->getChildByName("yundie_node"), nullptr);
}

}  // namespace
}  // namespace bubbletest
