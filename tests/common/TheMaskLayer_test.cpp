#include "src/common/TheMaskLayer.h"

#include <gtest/gtest.h>

#include "tests/app/AppFixture.h"

namespace {

class MaskTest : public AppTest {
protected:
    // A screen with a listener at the back and `mask` over it; counts what reaches the back.
    // A screen with listeners at the back and `mask` over it; counts the
    // touches and wheel turns that reach the back.
    int touchesThrough(TheMaskLayer* mask) {
        eng::RefPtr<eng::Scene> scene = eng::Scene::create();
        int reached = 0;
        eng::RefPtr<eng::TouchListener> back = eng::TouchListener::create();
        back->onTouchBegan = [&reached](eng::Touch&) { return ++reached, true; };
        eng::RefPtr<eng::ScrollListener> wheel = eng::ScrollListener::create();
        wheel->onScroll = [&reached](eng::Vec2, float) { return ++reached, true; };
        eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
        events.addListenerWithSceneGraphPriority(back.get(), scene.get());
        events.addListenerWithSceneGraphPriority(wheel.get(), scene.get());
        scene->addChild(mask);
        run(scene);
        events.queueTouch(eng::TouchPhase::Began, 0, {10, 10});
        events.queueTouch(eng::TouchPhase::Ended, 0, {10, 10});
        events.queueScroll({10, 10}, -1.f);
        frames(1);
        return reached;
    }
};

TEST_F(MaskTest, StartsTransparentAndSwallowsEveryTouch) {
    eng::RefPtr<TheMaskLayer> mask = TheMaskLayer::create();
    EXPECT_EQ(mask->getOpacity(), 0);
    EXPECT_TRUE(mask->isListening());
    EXPECT_EQ(touchesThrough(mask.get()), 0);
}

TEST_F(MaskTest, SwitchedOffLetsTouchesThrough) {
    eng::RefPtr<TheMaskLayer> mask = TheMaskLayer::create();
    mask->SetTouchEnable(false);
    EXPECT_EQ(touchesThrough(mask.get()), 2);
}

TEST_F(MaskTest, SetBlackDimsAndLeavingTheSceneStopsListening) {
    eng::RefPtr<TheMaskLayer> mask = TheMaskLayer::create();
    mask->set_black(102);
    EXPECT_EQ(mask->getOpacity(), 102);
    EXPECT_EQ(mask->getColor(), (eng::Color3B{0, 0, 0}));
    touchesThrough(mask.get());
    mask->removeFromParent();
    EXPECT_FALSE(mask->isListening());
}

}  // namespace
