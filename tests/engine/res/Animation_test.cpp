/*
 * Checks how an animation cleans up its input and how the cache stores animations by name. The
 * frames are made from one small shared texture, since their identity and number matter here and
 * not their pixels. The cache test runs in a fixed order, because replacing, missing and removing
 * a name build on the entries before.
 */
#include "engine/res/Animation.h"

#include <cmath>

#include "ResTestDir.h"
#include "engine/res/AnimationCache.h"

namespace {

using eng::Animation;
using eng::AnimationCache;

class AnimationTest : public ogtest::ResTest {
protected:
    void TearDown() override {
        // Drops the texture before the base class cleans up, so the fixture doesn't keep it alive
        // past that.
        texture_.reset();
        ResTest::TearDown();
    }
    // Makes a new frame on each call, so two results differ as objects although they show the same
    // picture.
    eng::RefPtr<eng::SpriteFrame> frame() { return eng::SpriteFrame::create(texture_); }

    eng::RefPtr<eng::Texture> texture_ = eng::Texture::create(eng::Image(4, 4));
};

TEST_F(AnimationTest, KeepsFramesInOrderAndLeavesOutNulls) {
    auto a = frame(), b = frame();
    auto anim = Animation::create({a, nullptr, b}, 0.1f);
    ASSERT_EQ(anim->frames().size(), 2u);
    EXPECT_EQ(anim->frames()[0], a);
    EXPECT_EQ(anim->frames()[1], b);
    anim->addSpriteFrame(nullptr);
    anim->addSpriteFrame(a);
    EXPECT_EQ(anim->frames().size(), 3u);
    // Three frames at 0.1 seconds; the nulls add no time.
    EXPECT_FLOAT_EQ(anim->duration(), 0.3f);
    EXPECT_EQ(anim->loops(), 1u);
    EXPECT_FALSE(anim->restoreOriginalFrame());
}

TEST_F(AnimationTest, DelayAndLoopsStayUsable) {
    // Negative, NaN and infinite delays become 0, while 0 itself is allowed.
    struct Case {
        float delay;
        float expected;
    } cases[] = {{0.05f, 0.05f}, {0.f, 0.f}, {-1.f, 0.f}, {NAN, 0.f}, {INFINITY, 0.f}};
    for (const auto& c : cases) {
        EXPECT_EQ(Animation::create({}, c.delay)->delayPerUnit(), c.expected) << c.delay;
    }
    // Asking for zero loops gives one.
    auto anim = Animation::create({}, 0.1f, 0);
    EXPECT_EQ(anim->loops(), 1u);
    anim->setLoops(3);
    EXPECT_EQ(anim->loops(), 3u);
}

TEST_F(AnimationTest, CacheFindsReplacesAndLogsUnknownNamesOnce) {
    auto& cache = AnimationCache::getInstance();
    auto first = Animation::create({frame()}, 0.1f);
    auto second = Animation::create({frame(), frame()}, 0.2f);
    cache.addAnimation(first, "BallDie");
    EXPECT_EQ(cache.getAnimation("BallDie"), first);
    cache.addAnimation(second, "BallDie");
    // Adding null under a known name is ignored and doesn't erase the entry.
    cache.addAnimation(nullptr, "BallDie");
    EXPECT_EQ(cache.getAnimation("BallDie"), second);

    EXPECT_FALSE(cache.getAnimation("UI_KBMS"));
    // The second lookup of the same unknown name must not raise the count of missing assets again.
    EXPECT_FALSE(cache.getAnimation("UI_KBMS"));
    EXPECT_EQ(eng::log::missingAssetCount(), 1u);
    cache.removeAnimation("BallDie");
    EXPECT_FALSE(cache.getAnimation("BallDie"));
}

}  // namespace
