/*
 * Checks that easing wrappers bend the progress of an inner action without changing its end
 * points, duration or frame count. The parameterised tests call update by hand with a chosen
 * fraction and look at what reaches the inner action, through a recording probe or a node's
 * position. Each curve in the table goes through the same four tests, covering the curve, its
 * clone, its reverse and a null inner. The last two tests run eased actions in a live scene, frame
 * by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "ActionFixture.h"

namespace {

using namespace eng;
using ogtest::ActionTest;
using ogtest::Probe;

struct EaseCase {
    std::string name;
    // Hides any extra argument, such as a period or rate, so the tests can treat all curves alike.
    std::function<RefPtr<ActionInterval>(RefPtr<ActionInterval>)> wrap;
    float atHalf;          // the curve at t = 0.5
    float reversedAtHalf;  // the curve of the reverse at t = 0.5
};

class Easing : public ogtest::EngineTest, public ::testing::WithParamInterface<EaseCase> {};

// Returns the fraction the wrapper handed to its inner action. The probe starts at -1, so a
// wrapper that passes nothing on fails even at t = 0. A null target will do because the probe
// never touches it.
float shownAt(const EaseCase& c, float t) {
    auto probe = Probe::create(1.f);
    auto eased = c.wrap(probe);
    eased->startWithTarget(nullptr);
    eased->update(t);
    return probe->last;
}

TEST_P(Easing, EndPointsAreExactAndTheMiddleFollowsTheCurve) {
    // The ends are compared exactly, since an action must start and land on its precise values;
    // only the middle is allowed rounding.
    EXPECT_EQ(shownAt(GetParam(), 0.f), 0.f);
    EXPECT_EQ(shownAt(GetParam(), 1.f), 1.f);
    EXPECT_NEAR(shownAt(GetParam(), 0.5f), GetParam().atHalf, 1e-5f);
}

TEST_P(Easing, CloneFollowsTheSameCurve) {
    // The wrapped original is released at the end of this statement, so the copy has to own an
    // inner action of its own.
    auto copy = GetParam().wrap(Probe::create(1.f))->clone();
    auto* eased = static_cast<ActionEase*>(copy.get());
    eased->startWithTarget(nullptr);
    eased->update(0.5f);
    EXPECT_NEAR(static_cast<Probe*>(eased->getInnerAction())->last, GetParam().atHalf, 1e-5f);
}

TEST_P(Easing, ReverseFollowsThePartnerCurveWithTheSameParameter) {
    RefPtr<Node> node = Node::create();
    // Uses MoveBy because its reverse is visible in a position: the inner runs towards -100 while
    // the partner curve shapes the progress. For In2 the halfway point is -100 * 0.7071 = -70.71.
    auto back = GetParam().wrap(MoveBy::create(1.f, {100.f, 0.f}))->reverse();
    ASSERT_NE(back, nullptr);
    auto* eased = static_cast<ActionInterval*>(back.get());
    eased->startWithTarget(node.get());
    eased->update(0.5f);
    EXPECT_NEAR(node->getPositionX(), -100.f * GetParam().reversedAtHalf, 1e-3f);
}

TEST_P(Easing, CloneKeepsTheDurationAndNoInnerGivesNoEase) {
    auto eased = GetParam().wrap(Probe::create(2.f));
    auto copy = eased->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(static_cast<ActionInterval*>(copy.get())->getDuration(), 2.f);
    // Wrapping nothing gives null rather than an ease with no inner action to drive.
    EXPECT_EQ(GetParam().wrap(nullptr), nullptr);
}

template <class E>
EaseCase plain(const char* name, float atHalf, float reversedAtHalf) {
    return {name, [](RefPtr<ActionInterval> a) -> RefPtr<ActionInterval> { return E::create(std::move(a)); },
            atHalf, reversedAtHalf};
}

// Halfway values come from the formulas. SineIn is 1 - cos 45° = 0.2929. ExponentialIn is (2^5 -
// 1) / 1023, scaled so that it is exactly 0 at the start and 1 at the end. ElasticIn is -2^-5 *
// 0.5 = -0.015625, below zero because the curve swings past its ends.
INSTANTIATE_TEST_SUITE_P(
    Curves, Easing,
    ::testing::Values(plain<EaseSineIn>("SineIn", 0.29289322f, 0.70710678f),
                      plain<EaseSineOut>("SineOut", 0.70710678f, 0.29289322f),
                      plain<EaseSineInOut>("SineInOut", 0.5f, 0.5f),
                      plain<EaseExponentialIn>("ExponentialIn", 31.f / 1023.f, 992.f / 1023.f),
                      plain<EaseExponentialOut>("ExponentialOut", (1.f - 1.f / 32.f) * 1024.f / 1023.f,
                                                31.f / 1023.f),
                      plain<EaseElasticIn>("ElasticIn", -0.015625f, 1.015625f),
                      plain<EaseElasticOut>("ElasticOut", 1.015625f, -0.015625f),
                      EaseCase{"ElasticOutPeriod",
                               [](RefPtr<ActionInterval> a) -> RefPtr<ActionInterval> {
                                   // The sine is taken at (0.5 - 0.45 / 4) / 0.45 of a turn, 310°,
                                   // which gives -0.766 and a value just under 1.
                                   return EaseElasticOut::create(std::move(a), 0.45f);
                               },
                               1.f - 0.03125f * 0.76604444f, 0.03125f * 0.76604444f},
                      EaseCase{"In2",
                               [](RefPtr<ActionInterval> a) -> RefPtr<ActionInterval> {
                                   // The rate is an exponent: 0.5^2 = 0.25, and the reverse uses
                                   // 0.5^(1/2) = 0.7071.
                                   return EaseIn::create(std::move(a), 2.f);
                               },
                               0.25f, 0.70710678f},
                      EaseCase{"Out2",
                               [](RefPtr<ActionInterval> a) -> RefPtr<ActionInterval> {
                                   return EaseOut::create(std::move(a), 2.f);
                               },
                               0.70710678f, 0.25f},
                      EaseCase{"ElasticInWithoutPeriodUsesTheDefault",
                               [](RefPtr<ActionInterval> a) -> RefPtr<ActionInterval> {
                                   // A period of 0 can't be divided by, so the result must equal
                                   // the plain ElasticIn row.
                                   return EaseElasticIn::create(std::move(a), 0.f);
                               },
                               -0.015625f, 1.015625f},
                      EaseCase{"InWithoutRateRunsLinear",
                               [](RefPtr<ActionInterval> a) -> RefPtr<ActionInterval> {
                                   // A rate that isn't positive acts as 1, leaving 0.5 unchanged
                                   // both ways.
                                   return EaseIn::create(std::move(a), -1.f);
                               },
                               0.5f, 0.5f}),
    [](const auto& info) { return info.param.name; });

TEST_F(ActionTest, EasedActionKeepsTheFrameCountOfItsInner) {
    node->runAction(EaseExponentialOut::create(MoveTo::create(1.f, {80.f, 0.f})));
    // One second is 40 frames, yet the action ends on the 41st: with the first frame at t = 0,
    // frame 40 is at 39/40, about 79.99 of 80.
    frames(40);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_GT(node->getPositionX(), 79.f);
    frame();
    EXPECT_EQ(node->getPositionX(), 80.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ElasticScaleOvershootsThenLands) {
    node->runAction(EaseElasticOut::create(ScaleTo::create(1.f, 2.f)));
    float highest = 0.f;
    for (int i = 0; i < 41; ++i) {
        frame();
        highest = std::max(highest, node->getScaleX());
    }
    // Passes only if fractions above 1 reach the inner action unclamped.
    EXPECT_GT(highest, 2.f);
    EXPECT_EQ(node->getScaleX(), 2.f);
}

}  // namespace
