/*
 * Plays frame animations on a sprite and checks which picture is on show after a given number of
 * engine frames. The action runs on the sprite of the running scene, and since each check moves
 * time on, the steps within a test add up.
 */
#include "engine/scene/Animate.h"

#include <gtest/gtest.h>

#include "engine/res/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::RefPtr;
using eng::SpriteFrame;

// Frames step every 0.1 s; the fixture's frames are 0.025 s, and the first
// step after starting counts no time.
class AnimateTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        // The 40 by 10 image is cut into four pictures of 10 by 10. The last is the sprite's
        // original and is never part of the animation, so it can be recognised after a restore.
        auto texture = eng::Texture::create(eng::Image(40, 10));
        for (int i = 0; i < 4; ++i)
            pictures.push_back(SpriteFrame::create(texture, eng::Rect(10.f * i, 0, 10, 10)));
        sprite = eng::Sprite::createWithSpriteFrame(pictures[3]);
        auto scene = eng::Scene::create();
        scene->addChild(sprite);
        eng::Director::getInstance().runWithScene(scene.get());
    }
    RefPtr<eng::Animation> animation(unsigned loops = 1, bool restore = false) {
        auto a = eng::Animation::create({pictures[0], pictures[1], pictures[2]}, 0.1f, loops);
        a->setRestoreOriginalFrame(restore);
        return a;
    }
    // Frame index on show after `steps` frames, or -1 for the original.
    int shownAfter(int steps) {
        frames(steps);
        for (int i = 0; i < 4; ++i)
            if (sprite->isFrameDisplayed(pictures[size_t(i)].get())) return i == 3 ? -1 : i;
        // None of the known pictures is on show, which no test expects.
        return -2;
    }
    std::vector<RefPtr<SpriteFrame>> pictures;
    RefPtr<eng::Sprite> sprite;
};

// Steps add up to 1, 6, 10 and 14, of which the first counts no time: 0, 0.125, 0.225 and 0.325 s.
// The final value is past the 0.3 s duration, so the action is gone while its last picture stays.
TEST_F(AnimateTest, PlaysFramesInTurnAndKeepsTheLast) {
    auto animate = eng::Animate::create(animation());
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    sprite->runAction(animate);
    EXPECT_EQ(shownAfter(1), 0);
    EXPECT_EQ(shownAfter(5), 1);  // 0.125 s
    EXPECT_EQ(shownAfter(4), 2);  // 0.225 s
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(shownAfter(4), 2);  // past 0.3 s: done
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, LoopsStartOverAndRestoreTheOriginalAtTheEnd) {
    auto animate = eng::Animate::create(animation(2, true));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    sprite->runAction(animate);
    EXPECT_EQ(shownAfter(11), 2);   // 0.25 s
    // 0.35 s is 0.05 s into the second lap, so the first picture is back. The last check is at 25
    // * 0.025 = 0.625 s.
    EXPECT_EQ(shownAfter(4), 0);    // 0.35 s, second lap
    EXPECT_EQ(shownAfter(11), -1);  // past 0.6 s
}

TEST_F(AnimateTest, ReverseAndCloneKeepTheTiming) {
    auto animate = eng::Animate::create(animation());
    auto backwards = animate->reverse();
    sprite->runAction(backwards);
    EXPECT_EQ(shownAfter(1), 2);
    // Ten steps after the start is 0.25 s, the third slot, which holds picture 0 when played
    // backwards.
    EXPECT_EQ(shownAfter(10), 0);
    auto copy = animate->clone();
    ASSERT_TRUE(copy);
    EXPECT_FLOAT_EQ(static_cast<eng::Animate*>(copy.get())->getDuration(), 0.3f);
}

TEST_F(AnimateTest, NullAnimationOrNonSpriteTargetIsHarmless) {
    EXPECT_FALSE(eng::Animate::create(nullptr));
    auto plain = eng::Node::create();
    sprite->getParent()->addChild(plain);
    plain->runAction(eng::Animate::create(animation()));
    // 20 frames are longer than the 0.3 s the action lasts, so it must have finished on a target
    // with no picture to change.
    frames(20);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
    auto empty = eng::Animate::create(eng::Animation::create());
    sprite->runAction(empty);
    EXPECT_EQ(shownAfter(2), -1);
}

}  // namespace
