/*
 * Plays the small hero skeleton from the fixture and checks its events, poses and displays frame
 * by frame. The skeleton runs at 40 frames per second, so at normal speed one step moves the
 * playhead by one movement frame. Playing a movement sets it up, and its Start event comes with
 * the next step, which already advances time. The fixture records movement events with the number
 * of the step they came on, and most tests compare that record. Others read the bones directly or
 * install callbacks of their own.
 */
#include "engine/anim/Armature.h"

#include <gtest/gtest.h>

#include "AnimFixture.h"

namespace {

using animtest::Event;
using eng::MovementEventType;
using Type = eng::MovementEventType;

class ArmatureTest : public animtest::AnimTest {};

// Names that were never loaded, for an armature or a bone, give null.
TEST_F(ArmatureTest, CreateByNameOnlyOnceLoaded) {
    EXPECT_EQ(eng::Armature::create("nobody"), nullptr);
    eng::RefPtr<eng::Armature> hero = eng::Armature::create("hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->getName(), "hero");
    EXPECT_EQ(hero->getBones().size(), 3u);
    EXPECT_NE(hero->getBone("Layer4"), nullptr);
    EXPECT_EQ(hero->getBone("tail"), nullptr);
}

TEST_F(ArmatureTest, ListsItsMovements) {
    eng::ArmatureAnimation* anim = addHero()->getAnimation();
    EXPECT_EQ(anim->getMovementCount(), 3);
    EXPECT_EQ(anim->getMovementNames(), (std::vector<std::string>{"once", "cycle", "eased"}));
    EXPECT_EQ(anim->getCurrentMovementID(), "");
}

// The step that raises Start also counts as the first frame of time, so 60 frames end on step 60
// and not 61. After that the movement stays complete and raises nothing more.
TEST_F(ArmatureTest, OneAndAHalfSecondMovementCompletesOnItsSixtiethFrame) {
    eng::ArmatureAnimation* anim = addHero()->getAnimation();
    anim->play("once");
    step(59);
    EXPECT_EQ(events_, (std::vector<Event>{{1, Type::Start, "once"}}));
    EXPECT_TRUE(anim->isPlaying());
    step(1);
    EXPECT_EQ(events_.back(), (Event{60, Type::Complete, "once"}));
    EXPECT_TRUE(anim->isComplete());
    EXPECT_FALSE(anim->isPlaying());
    step(100);
    EXPECT_EQ(events_.size(), 2u);
}

// Cycles stay 20 steps apart with no frame lost at the wrap, and looping never makes the movement
// complete.
TEST_F(ArmatureTest, LoopRaisesLoopCompleteAtEveryCycle) {
    eng::ArmatureAnimation* anim = addHero()->getAnimation();
    anim->play("cycle");
    step(61);
    EXPECT_EQ(events_, (std::vector<Event>{{1, Type::Start, "cycle"},
                                           {20, Type::LoopComplete, "cycle"},
                                           {40, Type::LoopComplete, "cycle"},
                                           {60, Type::LoopComplete, "cycle"}}));
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FALSE(anim->isComplete());
}

struct LoopCase {
    const char* movement;
    // -1 keeps the loop flag from the file, 0 plays once and 1 loops, whatever the file says.
    int loop;
    // The second event, the one that follows Start.
    Event expected;
};

class ArmatureLoopOverride : public animtest::AnimTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(ArmatureLoopOverride, DecidesBetweenCompleteAndLoopComplete) {
    addHero()->getAnimation()->play(GetParam().movement, GetParam().loop);
    // Long enough for the longer of the two movements to reach its end once.
    step(60);
    ASSERT_GE(events_.size(), 2u);
    EXPECT_EQ(events_[1], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Loops, ArmatureLoopOverride,
                         ::testing::Values(LoopCase{"once", -1, {60, Type::Complete, "once"}},
                                           LoopCase{"once", 1, {60, Type::LoopComplete, "once"}},
                                           LoopCase{"cycle", -1, {20, Type::LoopComplete, "cycle"}},
                                           LoopCase{"cycle", 0, {20, Type::Complete, "cycle"}}));

// Index 3 is one past the last movement. Rejected requests must not disturb the current one
// either, so its first loop still comes on step 20.
TEST_F(ArmatureTest, PlaysByIndexAndIgnoresUnknownMovements) {
    eng::ArmatureAnimation* anim = addHero()->getAnimation();
    anim->playWithIndex(1);
    EXPECT_EQ(anim->getCurrentMovementID(), "cycle");
    anim->playWithIndex(3);
    anim->playWithIndex(-1);
    anim->play("dance");
    EXPECT_EQ(anim->getCurrentMovementID(), "cycle");
    step(20);
    EXPECT_EQ(events_.back(), (Event{20, Type::LoopComplete, "cycle"}));
}

// The second play discards the 50 frames already played, so the end moves from step 60 to 50 + 60
// = 110.
TEST_F(ArmatureTest, PlayingAgainRestartsTheMovement) {
    eng::ArmatureAnimation* anim = addHero()->getAnimation();
    anim->play("once");
    step(50);
    anim->play("once");
    step(59);
    EXPECT_EQ(events_.back().type, Type::Start);
    step(1);
    EXPECT_EQ(events_.back(), (Event{110, Type::Complete, "once"}));
}

// The new movement gets no time from the step that completed the old one. It starts on step 61,
// and its 20 frames run through step 80.
TEST_F(ArmatureTest, PlayingFromInsideACallbackStartsTheNextMovement) {
    eng::Armature* hero = addHero();
    hero->getAnimation()->setMovementEventCallFunc(
        [this](eng::Armature* a, MovementEventType type, const std::string& name) {
            events_.push_back({frame_, type, name});
            if (type == Type::Complete) a->getAnimation()->play("cycle");
        });
    hero->getAnimation()->play("once");
    step(80);
    EXPECT_EQ(events_, (std::vector<Event>{{1, Type::Start, "once"},
                                           {60, Type::Complete, "once"},
                                           {61, Type::Start, "cycle"},
                                           {80, Type::LoopComplete, "cycle"}}));
}

TEST_F(ArmatureTest, RemovingItselfFromACallbackIsSafe) {
    // Only the scene holds a reference to the hero, so this pointer must not be used once the
    // callback has removed it.
    eng::Armature* hero = addHero();
    int calls = 0;
    hero->getAnimation()->setMovementEventCallFunc(
        [&calls](eng::Armature* a, MovementEventType type, const std::string&) {
            ++calls;
            if (type == Type::LoopComplete) a->removeFromParent();
        });
    hero->getAnimation()->play("cycle");
    step(60);
    EXPECT_EQ(calls, 2);  // start, first loop; then it is gone
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

// The callback clears itself while it is still running, so the animation must not depend on the
// stored function after the call. Only Start gets through.
TEST_F(ArmatureTest, ACallbackMayReplaceItself) {
    eng::Armature* hero = addHero();
    int calls = 0;
    hero->getAnimation()->setMovementEventCallFunc(
        [&calls](eng::Armature* a, MovementEventType, const std::string&) {
            ++calls;
            a->getAnimation()->setMovementEventCallFunc(nullptr);
        });
    hero->getAnimation()->play("cycle");
    step(60);
    EXPECT_EQ(calls, 1);
}

// Ten steps at double speed cover 20 frames, the ten paused steps cover none, and 20 more steps
// cover the remaining 40, so the end comes on step 40.
TEST_F(ArmatureTest, PauseHoldsTimeAndSpeedScaleStretchesIt) {
    eng::ArmatureAnimation* anim = addHero()->getAnimation();
    anim->play("once");
    anim->setSpeedScale(2.f);
    step(10);
    anim->pause();
    EXPECT_FALSE(anim->isPlaying());
    step(10);
    anim->resume();
    step(19);
    EXPECT_EQ(events_.back().type, Type::Start);
    step(1);
    EXPECT_EQ(events_.back(), (Event{40, Type::Complete, "once"}));
}

// NaN is ignored and leaves the scale at 1, while a negative value becomes 0, so time stands still
// and never runs backwards.
TEST_F(ArmatureTest, SpeedScaleRejectsNaNAndNegatives) {
    eng::ArmatureAnimation* anim = addHero()->getAnimation();
    anim->setSpeedScale(std::nanf(""));
    EXPECT_EQ(anim->getSpeedScale(), 1.f);
    anim->setSpeedScale(-3.f);
    EXPECT_EQ(anim->getSpeedScale(), 0.f);
    anim->play("once");
    step(100);
    EXPECT_EQ(events_.size(), 1u);  // started, never moves
}

// Only Start is recorded: a stopped movement does not report itself as complete.
TEST_F(ArmatureTest, StopEndsPlayWithoutAnEvent) {
    eng::ArmatureAnimation* anim = addHero()->getAnimation();
    anim->play("once");
    step(5);
    anim->stop();
    step(100);
    EXPECT_EQ(events_.size(), 1u);
    EXPECT_FALSE(anim->isPlaying());
}

// The armature is played but never added to the scene, so the steps do not reach it.
TEST_F(ArmatureTest, OutsideARunningSceneTimeStandsStill) {
    eng::RefPtr<eng::Armature> hero = eng::Armature::create("hero");
    hero->getAnimation()->play("once");
    step(100);
    EXPECT_EQ(hero->getAnimation()->getCurrentFrame(), 0.0);
}

// The movement has no keys for the arm, so it can only move by following the body and keeps its
// rest offset of 10.
TEST_F(ArmatureTest, ChildBonesFollowTheirParent) {
    eng::Armature* hero = addHero();
    hero->getAnimation()->play("once");
    step(30);
    const eng::Vec2 body = hero->getBone("body")->getPosition();
    const eng::Vec2 arm = hero->getBone("arm")->getPosition();
    EXPECT_NEAR(arm.x - body.x, 10.f, 1e-3f);
    // Bone positions are measured from the corner of the content box, so the anchor point, where
    // the skeleton's origin lies, is taken off first. Halfway through a move of 60 that leaves 30.
    EXPECT_NEAR(body.x - hero->getAnchorPointInPoints().x, 30.f, 1e-3f);
}

TEST_F(ArmatureTest, KeysBlendThroughTheirCurve) {
    eng::Armature* hero = addHero();
    // Keys are added to the rest pose, so the rest height is read before the movement changes it.
    const float restY = hero->getBone("body")->getPositionY();
    hero->getAnimation()->play("eased");
    step(5);
    EXPECT_NEAR(hero->getBone("body")->getPositionY() - restY, 25.f, 1e-3f);  // quadIn at half time
}

// The body spans -20 to 20 by -10 to 10 and the hands reach only x = 15, so the body alone sets
// the box. The origin is in its middle, hence the anchor of one half.
TEST_F(ArmatureTest, ContentBoxHoldsTheRestPoseAndTheAnchorItsOrigin) {
    eng::RefPtr<eng::Armature> hero = eng::Armature::create("hero");
    // body 40x20 around (0,0); the hands (10x10) around (10,0).
    EXPECT_EQ(hero->getContentSize(), (eng::Size{40.f, 20.f}));
    EXPECT_EQ(hero->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f}));
}

// Displays switch on the key and do not blend: the key at frame 30 takes effect on step 30, and
// step 29 still shows the first picture.
TEST_F(ArmatureTest, MovementKeysSwitchTheDisplay) {
    eng::Armature* hero = addHero();
    eng::Bone* words = hero->getBone("Layer4");
    hero->getAnimation()->play("once");
    step(29);
    EXPECT_EQ(words->getDisplayIndex(), 0);
    step(1);
    EXPECT_EQ(words->getDisplayIndex(), 1);
    EXPECT_TRUE(words->getDisplay()->isVisible());
}

// The movement has display keys at frames 0 and 30, and both have been passed after 40 steps. A
// forced choice must survive them.
TEST_F(ArmatureTest, ForcedDisplayOutlastsTheMovementKeys) {
    eng::Armature* hero = addHero();
    eng::Bone* words = hero->getBone("Layer4");
    words->changeDisplayWithIndex(3, true);
    hero->getAnimation()->playWithIndex(0);
    step(40);
    EXPECT_EQ(words->getDisplayIndex(), 3);
    int visible = 0;
    // Adds 1 for a visible child, to make sure no earlier picture is left showing behind the
    // forced one.
    for (const auto& child : words->getChildren()) visible += child->isVisible();
    EXPECT_EQ(visible, 1);
}

// The key at frame 0 is applied by the first step and not by play itself, so the choice holds
// until then.
TEST_F(ArmatureTest, UnforcedDisplayLastsUntilTheNextKey) {
    eng::Armature* hero = addHero();
    eng::Bone* words = hero->getBone("Layer4");
    hero->getAnimation()->play("once");
    words->changeDisplayWithIndex(2, false);
    EXPECT_EQ(words->getDisplayIndex(), 2);
    step(1);
    EXPECT_EQ(words->getDisplayIndex(), 0);
}

// The bone has displays 0 to 3, so 4 and -2 are out of range. Ignoring them leaves the index at -1
// and nothing visible.
TEST_F(ArmatureTest, DisplayMinusOneHidesAndOutOfRangeIsIgnored) {
    eng::Bone* words = addHero()->getBone("Layer4");
    words->changeDisplayWithIndex(-1, true);
    EXPECT_EQ(words->getDisplay(), nullptr);
    words->changeDisplayWithIndex(4, true);
    words->changeDisplayWithIndex(-2, true);
    EXPECT_EQ(words->getDisplayIndex(), -1);
    for (const auto& child : words->getChildren()) EXPECT_FALSE(child->isVisible());
}

// The key is at frame 0, so it fires on the first step and again when the loop wraps on steps 20
// and 40. The next one would come on step 60, after the test has ended.
TEST_F(ArmatureTest, FrameEventsComeWhenThePlayheadReachesTheirKey) {
    eng::Armature* hero = addHero();
    std::vector<int> at;
    hero->getAnimation()->setFrameEventCallFunc([&](eng::Bone* bone, const std::string& event, int key, int) {
        EXPECT_EQ(bone->getName(), "arm");
        EXPECT_EQ(event, "swing");
        EXPECT_EQ(key, 0);
        at.push_back(frame_);
    });
    hero->getAnimation()->play("cycle");
    step(45);
    EXPECT_EQ(at, (std::vector<int>{1, 20, 40}));
}

// Removing the file only stops new armatures from being made. One that already exists can still
// start a movement and play it to the end.
TEST_F(ArmatureTest, ArmatureKeepsItsDataWhenTheFileIsRemoved) {
    eng::Armature* hero = addHero();
    eng::ArmatureDataManager::getInstance().removeArmatureFileInfo("fx/hero.ExportJson");
    EXPECT_EQ(eng::Armature::create("hero"), nullptr);
    hero->getAnimation()->play("once");
    step(60);
    EXPECT_EQ(events_.back(), (Event{60, Type::Complete, "once"}));
}

}  // namespace
