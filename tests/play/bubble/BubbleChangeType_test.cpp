/*
 * Checks what happens when a bubble already on the board becomes another kind, at once or after a
 * delay. Each test places a bubble, calls change_type or a relative of it, and then looks at the
 * picture, scale, lives, marks and named child effects. A change has two halves: the old kind's
 * overlay, rotation, actions and effects must go, and the new kind's must come. The one look that
 * may survive is the colour-changing overlay, as long as the new kind is also a colour.
 */
#include "BubbleFixture.h"

namespace bubbletest {
namespace {

using namespace BubbleNum;

TEST_F(BubbleTest, LavaOnABatCarrierDropsTheBat) {
    Bubble* b = place(Green, 2);
    // A turn that the change has to undo; without it the zero rotation checked below would prove
    // nothing.
    b->setRotation(30.f);
    b->change_type(Lava);
    EXPECT_EQ(b->kind, Lava);
    EXPECT_EQ(b->overlay, 0);
    EXPECT_EQ(b->getChildByName("Dragon"), nullptr);
    EXPECT_FLOAT_EQ(b->getRotation(), 0.f);
    EXPECT_TRUE(shows(*b, "14_lavaBubbleDown.png"));
    EXPECT_FLOAT_EQ(b->getScaleX(), kCell / kFramePixels);
    EXPECT_FLOAT_EQ(b->baseScale, kCell / kFramePixels);
    EXPECT_FALSE(b->overlaySprite()->isVisible());

    eng::Armature* lava = armature(*b, "Ball_HBQ");
    ASSERT_NE(lava, nullptr);
    // The effect hangs from its bottom centre. As a child it also inherits the bubble's scale, so
    // its width on screen is the product of both scales and its content width.
    EXPECT_EQ(lava->getAnchorPoint(), (eng::Vec2{0.5f, 0.f}));
    EXPECT_EQ(lava->getAnimation()->getCurrentMovementID(), "daiji");
    // A cell wide on screen.
    EXPECT_NEAR(lava->getContentSize().width * lava->getScaleX() * b->getScaleX(), kCell, 1e-3f);
}

TEST_F(BubbleTest, ShotItemsGetTheirEffects) {
    Bubble* fire = place(Red);
    fire->change_type(Fire);
    EXPECT_EQ(fire->lives, 2);
    EXPECT_NE(fire->getChildByName("FireBall"), nullptr);

    Bubble* magic = place(Red);
    magic->change_type(Magic);
    EXPECT_NE(magic->getChildByName("MFQ_FX_Effect"), nullptr);

    Bubble* rainbow = place(Red);
    rainbow->change_type(Rainbow);
    EXPECT_TRUE(shows(*rainbow, "08_rainbowBubble.png"));
}

TEST_F(BubbleTest, ChangeToAColourShowsItsFile) {
    Bubble* b = place(Bomb);
    b->change_type(Violet);
    // The texture cache hands out one object per path, so comparing pointers is enough to tell
    // which file is shown.
    EXPECT_EQ(b->getTexture(),
              eng::TextureCache::getInstance().addImage("UI_Layout/UI/bubble/win_violet.png").get());
    EXPECT_FLOAT_EQ(b->getScaleX(), kCell / (kColourPixels - 2));
}

TEST_F(BubbleTest, ChangeToABlackHoleOrAnchorSetsItsMarks) {
    Bubble* hole = place(Red);
    hole->change_type(BlackHole);
    EXPECT_EQ(hole->lives, 3);

    Bubble* ceiling = place(Red);
    ceiling->change_type(Ceiling);
    EXPECT_TRUE(ceiling->hiddenBig);
    EXPECT_FALSE(ceiling->isVisible());

    Bubble* hub = place(Red);
    hub->change_type(WheelHub);
    EXPECT_TRUE(hub->hiddenBig);
}

TEST_F(BubbleTest, ChangeTypeStopsTheOldKindsActions) {
    Bubble* b = place(BlackHole);
    // Four of the five steps count time, so the hole has turned 0.1 s at 300 degrees per second,
    // about 30 degrees.
    frames(5);
    b->change_type(Red);
    EXPECT_FLOAT_EQ(b->getRotation(), 0.f);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(b->getChildByName("heidong"), nullptr);
    // Further frames catch a spin that was reset but not stopped.
    frames(5);
    EXPECT_FLOAT_EQ(b->getRotation(), 0.f);
}

TEST_F(BubbleTest, ColourChangingBubbleKeepsItsLookAcrossColours) {
    Bubble* b = place(Red, 4);
    // The colour placed is random, so the next one modulo five is taken to be sure that it
    // differs.
    int other = (b->kind + 1) % 5;
    b->change_type(other);
    EXPECT_EQ(b->kind, other);
    EXPECT_EQ(b->overlay, 4);
    EXPECT_TRUE(b->overlaySprite()->isVisible());
    EXPECT_TRUE(shows(*b, "yellow_haima_end_0.png"));
    EXPECT_FLOAT_EQ(b->getScaleX(), 1.f);

    // Lava is not a colour, so here the overlay goes and the scale fits the ordinary frame again.
    b->change_type(Lava);
    EXPECT_EQ(b->overlay, 0);
    EXPECT_FALSE(b->overlaySprite()->isVisible());
    EXPECT_FLOAT_EQ(b->getScaleX(), kCell / kFramePixels);
}

TEST_F(BubbleTest, ChangeToZombieAddsTheVirus) {
    Bubble* b = place(Blue);
    b->change_to_Zombie();
    EXPECT_EQ(b->kind, Zombie);
    EXPECT_TRUE(shows(*b, "Balllighting.png"));
    ASSERT_NE(armature(*b, "binduqiu"), nullptr);
    EXPECT_EQ(armature(*b, "binduqiu")->getAnimation()->getCurrentMovementID(), "daiji");
}

TEST_F(BubbleTest, DelayedChangeHappensWhenItsTimeIsReached) {
    Bubble* b = place(Blue);
    b->Deley_change_type(Lava, 0.1f);
    // The first step counts no time, so 0.1 s is reached on the fifth.
    EXPECT_EQ(frameWhen([&] { return b->kind == Lava; }), 5);
    EXPECT_NE(b->getChildByName("Ball_HBQ"), nullptr);
    // Steps the bubble on after the change, so trouble left by switching kinds in mid-frame would
    // surface here.
    frames(2);
}

TEST_F(BubbleTest, ClearAllEffectRemovesEveryLayeredChild) {
    // The gear brings its own two wheels; the loop adds plain nodes under the other effect names,
    // since removal goes by name.
    Bubble* b = place(Gear);
    b->magic_light();
    for (const char* name : {"sanyanguai", "heidong", "Dragon", "FireBall", "MFQ_FX_Effect", "binduqiu",
                             "Ball_HBQ", "yun", "yundie_node"}) {
        auto extra = eng::Node::create();
        b->addChild(extra, 0, name);
    }
    b->Clear_all_effect();
    for (const char* name : {"sanyanguai", "chulun_waiq", "chilun", "heidong", "yun", "Dragon", "FireBall",
                             "MFQ_FX_Effect", "binduqiu", "Ball_HBQ", "yundie_node"})
        EXPECT_EQ(b->getChildByName(name), nullptr) << name;
    EXPECT_FALSE(b->lit);
    // The overlay sprite is a child too, but belongs to the bubble for good and must survive the
    // clearing.
    EXPECT_NE(b->overlaySprite()->getParent(), nullptr);
}

}  // namespace
}  // namespace bubbletest
