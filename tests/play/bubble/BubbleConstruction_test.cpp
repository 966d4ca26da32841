/*
 * Checks what a newly built bubble looks like for each sort of kind and overlay. A table covers
 * the kinds with a fixed result; separate tests take the colours, position, default marks, effect
 * details and the overlays whose colour is drawn at random. Those random tests seed the generator,
 * and two of them repeat the draw beforehand to know which colour must come. The last test empties
 * the picture and animation caches and expects building to go on without them.
 */
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "BubbleFixture.h"

namespace bubbletest {
namespace {

using namespace BubbleNum;

// One row per kind. The effects list names children that must be present; an empty list does not
// claim that there are none.
struct KindCase {
    int kind;
    const char* frame;  // sprite frame shown
    int lives;
    bool visible;
    bool hiddenBig;
    int steps;
    std::vector<const char*> effects;  // children that must exist
    // Belongs to the first entry of effects, so a row with a movement needs at least one effect
    // and has to list the playing one first.
    const char* movement;              // what the first effect plays ("" none)
};

// BubbleTest is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class KindTable : public BubbleTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindTable, BuildsPictureLivesAndEffects) {
    const KindCase& c = GetParam();
    Bubble* b = place(c.kind);
    // The checks describe the bubble after it has been stepped once, though that first step counts
    // no time for its actions.
    frames(1);

    EXPECT_EQ(b->kind, c.kind);
    EXPECT_EQ(b->overlay, 0);
    EXPECT_TRUE(shows(*b, c.frame));
    EXPECT_EQ(b->lives, c.lives);
    EXPECT_EQ(b->isVisible(), c.visible);
    // Being invisible and being hiddenBig are separate marks: AnimalPart is hidden without being
    // hiddenBig.
    EXPECT_EQ(b->hiddenBig, c.hiddenBig);
    EXPECT_EQ(b->steps, c.steps);
    EXPECT_FLOAT_EQ(b->getScaleX(), kCell / kFramePixels);
    EXPECT_FLOAT_EQ(b->getScaleY(), kCell / kFramePixels);
    EXPECT_FLOAT_EQ(b->baseScale, kCell / kFramePixels);
    for (const char* name : c.effects) EXPECT_NE(b->getChildByName(name), nullptr) << name;
    if (*c.movement) {
        eng::Armature* effect = armature(*b, c.effects.front());
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getAnimation()->getCurrentMovementID(), c.movement);
        EXPECT_TRUE(effect->getAnimation()->isPlaying());
    }
}

// Fire and BlackHole are the kinds here with more than one life, and Fire alone has 30 steps. Code
// 59, which has no name, and NoBubble still build a visible bubble with the plain bright picture.
INSTANTIATE_TEST_SUITE_P(
    Bubble, KindTable,
    ::testing::Values(
        KindCase{Lava, "14_lavaBubbleDown.png", 1, true, false, 41, {}, ""},
        KindCase{Rainbow, "08_rainbowBubble.png", 1, true, false, 41, {}, ""},
        KindCase{Fire, "02_bubbleBrightness.png", 2, true, false, 30, {"FireBall"}, "daiji"},
        KindCase{Magic, "Magic_ball.png", 1, true, false, 41, {"MFQ_FX_Effect"}, "daiji"},
        KindCase{Ceiling, "02_bubbleBrightness.png", 1, false, true, 41, {}, ""},
        KindCase{BossPart, "02_bubbleBrightness.png", 1, false, true, 41, {}, ""},
        KindCase{WheelHub, "02_bubbleBrightness.png", 1, false, true, 41, {}, ""},
        KindCase{Lightning, "Balllighting.png", 1, true, false, 41, {"shandianqiu_daiji"}, "daiji"},
        KindCase{AnimalPart, "02_bubbleBrightness.png", 1, false, false, 41, {}, ""},
        KindCase{BlackHole, "blackHole01.png", 3, true, false, 41, {"heidong"}, "daiji"},
        KindCase{Black, "00_blackBubble.png", 1, true, false, 41, {}, ""},
        KindCase{ThreeEye, "Balllighting.png", 1, true, false, 41, {"sanyanguai"}, "daiji"},
        KindCase{Bomb, "09_bubble_bomb_down.png", 1, true, false, 41, {}, ""},
        KindCase{AddThree,
                 "02_bubbleBrightness.png",
                 1,
                 true,
                 false,
                 41,
                 {"BuChongQiu_DaiJi_Effect", "extraBubbleFall", "extraBubbleFall_addthree"},
                 "daiji"},
        KindCase{Zombie, "Balllighting.png", 1, true, false, 41, {"binduqiu"}, "daiji"},
        KindCase{Gear, "Balllighting.png", 1, true, false, 41, {"chilun", "chulun_waiq"}, "daiji"},
        KindCase{59, "02_bubbleBrightness.png", 1, true, false, 41, {}, ""},
        KindCase{NoBubble, "02_bubbleBrightness.png", 1, true, false, 41, {}, ""}));

TEST_F(BubbleTest, ColourShowsItsFileFittedWithoutTheRim) {
    // Indexed by the colour code, so the order must follow Blue = 0 to Violet = 4.
    const char* files[] = {"win_blue", "win_green", "win_red", "win_yellow", "win_violet"};
    for (int colour = Blue; colour <= Violet; ++colour) {
        Bubble* b = place(colour);
        std::string path = std::string("UI_Layout/UI/bubble/") + files[colour] + ".png";
        EXPECT_EQ(b->getTexture(), eng::TextureCache::getInstance().addImage(path).get()) << path;
        // Colours are fitted by their picture size less two pixels, so they come out slightly
        // larger than a cell, unlike the framed kinds above.
        EXPECT_FLOAT_EQ(b->getScaleX(), kCell / (kColourPixels - 2));
        EXPECT_FLOAT_EQ(b->baseScale, kCell / (kColourPixels - 2));
        EXPECT_EQ(b->lives, 1);
        // A plain colour leaves its overlay sprite empty.
        EXPECT_FALSE(b->overlaySprite()->getSpriteFrame());
    }
}

TEST_F(BubbleTest, SitsOnItsCellOfTheBoard) {
    Bubble* b = place(Red, 0, 3, 2);
    EXPECT_EQ(b->get_m_pos(), (eng::Vec2{3.f, 2.f}));
    // Row 2 is not shifted when the stagger flag is 1.
    EXPECT_FLOAT_EQ(b->getPositionX(), 3.f * kCell);
    // The same height as CCCalculate gives for a cell: kCell - 10 - (kCell - 7) * 3 equals -3 -
    // (kCell - 7) * 2, about -119.9 for row 2.
    EXPECT_FLOAT_EQ(b->getPositionY(), kCell - 10.f - (kCell - 7.f) * 3.f);
    Bubble* shifted = place(Red, 0, 3, 1);
    EXPECT_FLOAT_EQ(shifted->getPositionX(), 3.f * kCell + kCell / 2.f);
}

TEST_F(BubbleTest, DefaultsOfTheMarks) {
    Bubble* b = place(Green);
    EXPECT_FALSE(b->moving);
    EXPECT_EQ(b->velocity, eng::Vec2{});
    EXPECT_FLOAT_EQ(b->screenW, 720.f);
    EXPECT_FLOAT_EQ(b->screenH, 1280.f);
    EXPECT_TRUE(b->faceRight);
    EXPECT_FLOAT_EQ(b->popDelay, 1.f);
    // The marks are joined into one check, so a failure says that one of them starts set but not
    // which.
    EXPECT_FALSE(b->canPop || b->visited || b->dropQueued || b->dropDone || b->bounceTop || b->landed ||
                 b->zombieTouched || b->burned || b->comboDeath || b->dedupe || b->lit);
    EXPECT_EQ(b->groupSize, 0);
    EXPECT_EQ(b->getLocalZOrder(), 0);
}

TEST_F(BubbleTest, BlackHoleSpinsOnceEveryOnePointTwoSeconds) {
    Bubble* b = place(BlackHole);
    // Half of the 1.2 s turn, hence 180 degrees.
    frames(25);  // 24 steps of time: 0.6 s
    EXPECT_NEAR(b->getRotation(), 180.f, 1e-3f);
}

TEST_F(BubbleTest, ThreeEyeMonsterIsEnlarged) {
    Bubble* b = place(ThreeEye);
    EXPECT_FLOAT_EQ(armature(*b, "sanyanguai")->getScale(), 1.2f);
}

TEST_F(BubbleTest, FireRisesFromTheBallsBottomEdge) {
    Bubble* b = place(Fire);
    eng::Armature* fire = armature(*b, "FireBall");
    EXPECT_EQ(fire->getAnchorPoint(), (eng::Vec2{0.5f, 0.f}));
    // Measured in the ball's unscaled picture: halfway across and at the bottom. The ball's own
    // scale then carries the fire along.
    EXPECT_EQ(fire->getPosition(), (eng::Vec2{kFramePixels / 2.f, 0.f}));
}

TEST_F(BubbleTest, CloudCodeGivesARandomColourUnderACloud) {
    srand48(11);
    // Takes the draw the bubble will make, then seeds again so that it repeats. This holds only
    // while the colour is the first number drawn during placing.
    long draw = lrand48() % 3;
    srand48(11);
    // The draw is limited by the level's colour count, so three colours mean a code from 0 to 2.
    BubbleDataCenter::getInstance()->setColorCount(3);
    Bubble* b = place(Cloud);
    // Cloud is passed as a kind but not kept as one: the bubble becomes a colour, and the cloud is
    // recorded as overlay 1.
    EXPECT_EQ(b->kind, draw);
    EXPECT_EQ(b->overlay, 1);
    auto* cloud = dynamic_cast<eng::Sprite*>(b->getChildByName("yun"));
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(shows(*cloud, "bubbleCloud.png"));
    EXPECT_FLOAT_EQ(cloud->getScale(), 0.8f);
    EXPECT_EQ(cloud->getPosition(), (eng::Vec2{kCell / 2.f, kCell / 2.f}));
    ASSERT_EQ(cloud->getChildrenCount(), 1u);
    // The child is centred in the cloud's own picture, so it uses the frame size where the cloud
    // itself uses the cell size.
    EXPECT_EQ(cloud->getChildren()[0]->getPosition(), (eng::Vec2{kFramePixels / 2.f, kFramePixels / 2.f}));
}

TEST_F(BubbleTest, BatCarrierIsARandomColourWithItsBatAbove) {
    std::set<int> kinds;
    for (int seed = 1; seed <= 12; ++seed) {
        srand48(seed);
        Bubble* b = place(Yellow, 2);
        // Collects the colours over twelve seeds. Yellow is asked for each time, so more than one
        // colour proves that the request is replaced by a draw.
        kinds.insert(b->kind);
        EXPECT_EQ(b->overlay, 2);
        // Raised above ordinary bubbles, which have order 0.
        EXPECT_EQ(b->getLocalZOrder(), 1);
        eng::Armature* bat = armature(*b, "Dragon");
        ASSERT_NE(bat, nullptr);
        EXPECT_EQ(bat->getLocalZOrder(), 3);
        EXPECT_EQ(bat->getAnimation()->getCurrentMovementID(), "daiji");
    }
    EXPECT_GT(kinds.size(), 1u);
    EXPECT_LT(*kinds.rbegin(), 5);
}

TEST_F(BubbleTest, ColourChangingBubbleStartsItsColoursAnimation) {
    srand48(3);
    // Here the draw is made over five colours.
    long draw = lrand48() % 5;
    srand48(3);
    Bubble* b = place(Blue, 4);
    ASSERT_EQ(b->kind, draw);
    EXPECT_EQ(b->overlay, 4);
    // This base picture is the same whatever colour was drawn; the colour itself shows in the
    // overlay on top.
    EXPECT_TRUE(shows(*b, "yellow_haima_end_0.png"));
    EXPECT_FLOAT_EQ(b->getScaleX(), 1.f);
    // The two scales differ for this look: the bubble is shown at 1 while baseScale holds the
    // factor that would fit the picture to a cell.
    EXPECT_FLOAT_EQ(b->baseScale, kCell / (kDiscolorPixels - 2));
    EXPECT_EQ(b->getLocalZOrder(), 1);

    // Indexed by colour code. The animation files say purple where the colour files say violet.
    const char* colours[] = {"blue", "green", "red", "yellow", "purple"};
    std::string start = std::string(colours[b->kind]) + "_haima_start_";
    eng::Sprite* overlay = b->overlaySprite();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->getPosition(), (eng::Vec2{kDiscolorPixels / 2.f, kDiscolorPixels / 2.f}));
    // The first step counts no time, so the animation stands on its first picture.
    frames(1);
    EXPECT_TRUE(shows(*overlay, start + "0.png"));
    frames(4);  // 0.1 s in: the second frame of 0.07 s each
    EXPECT_TRUE(shows(*overlay, start + "1.png"));
}

TEST_F(BubbleTest, MissingContentStillBuildsAPlainBubble) {
    // Dropped after the fixture has filled them, so lookups made while placing find neither frames
    // nor animations.
    eng::ArmatureDataManager::destroyInstance();
    eng::SpriteFrameCache::destroyInstance();
    for (int kind : {int(Lava), int(Fire), int(BlackHole), int(Gear), int(AddThree), int(Zombie)}) {
        Bubble* b = place(kind);
        // With no picture there is no size to fit to a cell, so the scale stays 1.
        EXPECT_FLOAT_EQ(b->getScaleX(), 1.f) << kind;
        EXPECT_FALSE(b->getSpriteFrame());
        EXPECT_EQ(b->getChildByName("heidong"), nullptr);
    }
    EXPECT_EQ(place(Red, 2)->getChildByName("Dragon"), nullptr);
    // A bubble without its effects must also get through being stepped.
    frames(3);
}

}  // namespace
}  // namespace bubbletest
