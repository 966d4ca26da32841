// The level score's sources and labels, the stars one award can earn, the
// star bar's pace and the goal counter.
#include "engine/ui/TextAtlas.h"
#include "play/score/ScoreFixture.h"
#include "src/play/rules/GamePotAfter.h"

namespace {

// A pooled label counts as in use while it has a parent; idle ones stay in the pool without one.
int parented(const std::vector<eng::RefPtr<eng::ui::TextBMFont>>& pool) {
    return int(
        std::count_if(pool.begin(), pool.end(), [](const auto& l) { return l->getParent() != nullptr; }));
}

// Star animations on the play screen for star n.
int starFlights(const GameScene& play, int n) {
    // Both the tag and the type must match, since other children of the play screen may carry the
    // same small tag number.
    const auto& children = play.getChildren();
    return int(std::count_if(children.begin(), children.end(), [n](const auto& c) {
        return c->getTag() == n && dynamic_cast<eng::Armature*>(c.get()) != nullptr;
    }));
}

}  // namespace

TEST_F(ScoreTest, AThreeMatchScoresFortyFiveWithOneFloatingLabelEach) {
    GameScene& play = board(1);
    play.matchFrom(at(play, 2, 0));
    // Three bubbles at 15 points each, with one pooled label per bubble.
    EXPECT_EQ(play.scoreState().score, 45);
    EXPECT_EQ(parented(play.warmUp().clearScore), 3);
    // The score label shows the total at once, the labels still wait.
    auto* label = dynamic_cast<eng::ui::TextBMFont*>(play.topHud().scoreLabel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "45");
    // Long enough for the waiting labels to play out and leave their parents.
    frames(200);
    EXPECT_EQ(parented(play.warmUp().clearScore), 0);
}

TEST_F(ScoreTest, PopLabelsShowWholeAndAreGoneBeforeTheyReachTheTopHud) {
    // Twelve greens over three rows, then the four reds of the top row on
    // labels the greens faded.
    GameScene& play = board(2);
    const std::pair<int, int> pops[] = {{0, 3}, {0, 0}};
    for (size_t pop = 0; pop < std::size(pops); ++pop) {
        play.matchFrom(at(play, pops[pop].first, pops[pop].second));
        int whole = 0;
        for (int frame = 0; frame < 200; ++frame) {
            frames(1);
            for (const auto& label : play.warmUp().clearScore) {
                if (!label->getParent() || !label->isVisible()) continue;
                const float top =
                    label->getParent()->convertToWorldSpace({0.f, label->getBoundingBox().maxY()}).y;
                if (top >= play.topHudBottom()) {
                    EXPECT_EQ(label->getDisplayedOpacity(), 0) << "pop " << pop << ", frame " << frame;
                }
                if (label->getDisplayedOpacity() == 255) ++whole;
            }
        }
        EXPECT_GT(whole, 0) << "pop " << pop << ": the labels show at full strength first";
    }
}

TEST_F(ScoreTest, RingPopsPayFiveTimesTheComboPlusOneInGoldAboveThree) {
    struct Case {
        int col;
        int hits;
        int each;
        bool golden;
    };
    GameScene& play = board(1);
    // The pay per bubble is 5 * (combo + 1): with no hits 5 * 1 = 5, after four hits 5 * 5 = 25.
    // Four is also above three, so the second case expects golden labels. Both cases share one
    // play screen, so they start from different columns.
    for (Case c : {Case{1, 0, 5, false}, Case{5, 4, 25, true}}) {
        for (int i = 0; i < c.hits; ++i) hitShot(play);
        // Score, erased bubbles and golden labels carry over from the case before, so the checks
        // below compare differences from these values.
        const int score = play.scoreState().score;
        const int erased = int(play.matchState().erase.size());
        const int golden = parented(play.warmUp().goldenScore);
        play.pop_round(at(play, c.col, 0));
        const int popped = int(play.matchState().erase.size()) - erased;
        // Without this, a pop that erased nothing would pass the score check as 0 == 0.
        ASSERT_GT(popped, 0) << c.col;
        EXPECT_EQ(play.scoreState().score - score, c.each * popped) << c.col;
        EXPECT_EQ(parented(play.warmUp().goldenScore) - golden, c.golden ? popped : 0) << c.col;
    }
}

TEST_F(ScoreTest, NonPositiveAwardsAreIgnored) {
    GameScene& play = board(1);
    play.addScore(0);
    play.addScore(-40);
    EXPECT_EQ(play.scoreState().score, 0);
}

TEST_F(ScoreTest, APotPaysItsValueAndASecondBubbleRaisesTheSameLabel) {
    GameScene& play = board(1);
    frames(10);  // the warm-up makes the pot labels first
    ASSERT_EQ(play.warmUp().dropScore.size(), 5u);
    eng::Node* pot = play.parts().potAfter->getScoreNode(2);
    ASSERT_NE(pot, nullptr);
    play.show_water_score(2, 1000);
    play.show_water_score(2, 1000);
    EXPECT_EQ(play.scoreState().score, 2000);
    // Two awards but one child of that name: the second call found the label and raised it from
    // 1000 to 2000 instead of adding another.
    EXPECT_EQ(childrenNamed(*pot, "Bat_score"), 1);
    auto* label = dynamic_cast<eng::ui::TextBMFont*>(pot->getChildByName("Bat_score"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "2000");
    // The running sum is kept in the tag as a number, next to the text that shows it.
    EXPECT_EQ(label->getTag(), 2000);
    frames(40);
    // The label is read after it has left the pot, so this relies on an owner other than the pot
    // keeping it alive.
    EXPECT_EQ(label->getParent(), nullptr);
}

TEST_F(ScoreTest, OneLargeAwardEarnsEveryStarWithAFlightAndASoundEach) {
    GameScene& play = board(1);
    play.addScore(3000);
    EXPECT_EQ(play.scoreState().stars, 3);
    EXPECT_EQ(played(65), 3);
    for (int tag : {1, 2, 3}) EXPECT_EQ(starFlights(play, tag), 1) << tag;
    // Sound 65 starts with the award, but 25, 26 and 27 must wait until frames have run and the
    // flights have got somewhere.
    for (int sound : {25, 26, 27}) EXPECT_EQ(played(sound), 0);
    frames(200);
    for (int sound : {25, 26, 27}) EXPECT_EQ(played(sound), 1) << sound;
    for (eng::ui::Widget* button : play.topHud().starButtons) {
        ASSERT_NE(button, nullptr);
        // An earned star is shown by its button no longer being bright.
        EXPECT_FALSE(button->isBright());
    }
    for (int tag : {1, 2, 3}) EXPECT_EQ(starFlights(play, tag), 0) << tag;
}

TEST_F(ScoreTest, StarsComeOneAtATimeAsTheScorePassesEachThreshold) {
    GameScene& play = board(1);
    // The totals run 999, 1000, 2500, 2999, 3000, which pins the first star to exactly 1000 and
    // the third to exactly 3000, with the second reached by 2500. Only the first element names
    // std::pair; the other braces take their type from it.
    for (auto [award, stars] : {std::pair{999, 0}, {1, 1}, {1500, 2}, {499, 2}, {1, 3}}) {
        play.addScore(award);
        EXPECT_EQ(play.scoreState().stars, stars) << play.scoreState().score;
    }
    EXPECT_EQ(played(65), 3);
}

TEST_F(ScoreTest, EqualStarScoresEarnAllThreeWithTheFirstAwardThatReachesThem) {
    GameScene& play = board(50);
    // Level 50 stops one point short at 299, then 300 earns all three stars in a single award.
    play.addScore(299);
    EXPECT_EQ(play.scoreState().stars, 0);
    play.addScore(1);
    EXPECT_EQ(play.scoreState().stars, 3);
}

TEST_F(ScoreTest, TheStarBarCatchesUpOnePercentPerFrame) {
    GameScene& play = board(1);
    play.addScore(1500);
    // 1500 of the 3000 points needed for the third star is 50 percent. The award sets only the
    // target; the bar itself moves in the update calls below.
    EXPECT_EQ(play.topHud().barTarget, 50);
    eng::ui::LoadingBar* bar = play.topHud().bar;
    ASSERT_NE(bar, nullptr);
    // No frames run here, so each step comes from this direct call. The ten calls after the 50th
    // check that the bar stops at its target.
    for (int n = 1; n <= 60; ++n) {
        play.Update_Score_bar();
        EXPECT_FLOAT_EQ(bar->getPercent(), float(std::min(n, 50))) << n;
    }
    ASSERT_NE(play.topHud().edge, nullptr);
    EXPECT_TRUE(play.topHud().edge->isVisible());
    // Left end of the bar, taking its position as its centre. At 50 percent the edge marker must
    // sit half a width to the right of it.
    const float x0 = bar->getPositionX() - bar->getContentSize().width / 2.f;
    EXPECT_FLOAT_EQ(play.topHud().edge->getPositionX(), x0 + bar->getContentSize().width / 2.f);
}

TEST_F(ScoreTest, TheBarIsAScoreStepOfThePlayLoop) {
    GameScene& play = board(1);
    ASSERT_GE(framesUntilInput(play), 0);
    // 300 points set a target of 10 percent, so after five frames the bar is still climbing and
    // its value equals the frame count.
    play.addScore(300);
    frames(5);
    EXPECT_FLOAT_EQ(play.topHud().bar->getPercent(), 5.f);
}

TEST_F(ScoreTest, TheGoalCounterShowsProgressAndGoal) {
    GameScene& play = board(1);
    auto* counter = dynamic_cast<eng::ui::TextAtlas*>(play.topHud().goalCounter);
    ASSERT_NE(counter, nullptr);
    // Progress and goal are joined by a colon: a progress of 2 towards this level's goal of 6
    // would read "2:6".
    const std::string expected =
        std::to_string(play.scoreState().progress) + ":" + std::to_string(play.board().record.goalCount);
    EXPECT_EQ(counter->getString(), expected);
    EXPECT_EQ(play.board().record.goalCount, 6);
}

TEST_F(ScoreTest, AGroupOfThreeShowsItsBadgeForAboutASecond) {
    GameScene& play = board(1);
    play.matchFrom(at(play, 2, 0));
    eng::Node* inner = nullptr;
    // getChildByName looks only at direct children, so the badge's inner node is searched for one
    // level below the play screen.
    for (const auto& c : play.getChildren())
        if (eng::Node* n = c->getChildByName("doud_node")) inner = n;
    ASSERT_NE(inner, nullptr);
    auto* count = dynamic_cast<eng::ui::TextBMFont*>(inner->getChildByName("comb_str"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "3");
    // The badge is remembered through its parent because the inner node itself is expected to be
    // gone after the frames below.
    eng::Node* badge = inner->getParent();
    frames(45);
    EXPECT_EQ(badge->getChildByName("doud_node"), nullptr);
}

TEST_F(ScoreTest, TheBadgesTextStaysUnderThePoppingGroupThroughItsBounce) {
    struct Case {
        const char* what;
        int col;
        int row;
    };
    GameScene& play = board(2);
    for (const Case c :
         {Case{"twelve greens over three rows", 0, 3}, Case{"four reds of the top row", 0, 0}}) {
        const size_t before = play.matchState().erase.size();
        play.matchFrom(at(play, c.col, c.row));
        const std::vector<eng::Vec2>& erase = play.matchState().erase;
        ASSERT_GT(erase.size(), before + 2) << c.what;
        float groupBottom = play.screenSize().height;
        for (size_t i = before; i < erase.size(); ++i) {
            const Bubble* b = at(play, int(erase[i].x), int(erase[i].y));
            ASSERT_NE(b, nullptr) << c.what;
            groupBottom = std::min(groupBottom, b->convertToWorldSpaceAR({0.f, 0.f}).y - play.cell() / 2.f);
        }
        eng::Node* inner = nullptr;
        for (const auto& child : play.getChildren())
            if (eng::Node* n = child->getChildByName("doud_node")) inner = n;
        ASSERT_NE(inner, nullptr) << c.what;
        const eng::RefPtr<eng::Node> keep(inner);
        for (int frame = 0; frame < 45 && inner->getParent(); ++frame) {
            for (const auto& part : inner->getChildren()) {
                const eng::Rect box = part->getBoundingBox();
                const float top = inner->convertToWorldSpace({box.midX(), box.maxY()}).y;
                EXPECT_LT(top, groupBottom) << c.what << ", frame " << frame << ", " << part->getName();
            }
            frames(1);
        }
        EXPECT_EQ(inner->getParent(), nullptr) << c.what << ": the badge has gone";
    }
}

TEST_F(ScoreTest, AGoalTokenFliesToTheGoalIconAndLightsIt) {
    GameScene& play = board(1);
    const size_t before = play.getChildrenCount();
    play.show_topStarFly({100.f, 600.f});
    EXPECT_EQ(played(65), 1);
    ASSERT_EQ(play.getChildrenCount(), before + 1);
    frames(42);
    // The token has landed: the light plays and the counter pulses.
    EXPECT_TRUE(play.topHud().targetLightPlaying);
    eng::Node* counter = play.topHud().goalCounter;
    ASSERT_NE(counter, nullptr);
    // Five frames catch the counter while it is enlarged; forty more let it settle back to its
    // normal scale.
    frames(5);
    EXPECT_GT(counter->getScaleY(), 1.f);
    frames(40);
    EXPECT_FLOAT_EQ(counter->getScaleY(), 1.f);
}

TEST_F(ScoreTest, EachPoppedBubbleOfTheTopRowSendsItsRoofStar) {
    GameScene& play = board(1);
    ASSERT_EQ(play.board().roofStars.size(), 11u);
    play.matchFrom(at(play, 2, 0));
    // Sound 65 also accompanies earned stars, but this match scores only 45, far below the first
    // star at 1000, so the three plays belong to the three popped bubbles.
    EXPECT_EQ(played(65), 3);
}
