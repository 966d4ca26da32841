// The won dialog: what building it stores, what it shows and where its
// buttons lead.
#include "src/play/rules/CGameWin.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "play/result/ResultFixture.h"

namespace resulttest {
namespace {

// The values all differ, so swapped labels are noticed, and they include a zero and a two-digit
// count.
const ColourCounts kCounts{4, 0, 12, 7, 1};

class WinTest : public ResultTest {
protected:
    eng::RefPtr<CGameWin> win(int level, int score, int stars) {
        eng::RefPtr<CGameWin> dialog = CGameWin::createWin(level, score, stars, kCounts, &host_);
        open(dialog, CGameWin::kZOrder);
        return dialog;
    }
    // Works for both label classes. A null or a node of another class fails both casts and yields
    // a text that matches no expected value, so the comparison fails readably instead of crashing.
    static std::string text(eng::Node* label) {
        if (auto* atlas = dynamic_cast<eng::ui::TextAtlas*>(label)) return atlas->getString();
        if (auto* plain = dynamic_cast<eng::ui::Text*>(label)) return plain->getString();
        return "<no label>";
    }
};

TEST_F(WinTest, KeepsTheBestScoreAndStarsOfTheLevel) {
    struct Case {
        int savedScore, savedStars, score, stars, wantScore, wantStars;
    };
    const Case cases[] = {
        {0, 0, 1200, 1, 1200, 1},     // first win
        {900, 1, 2500, 3, 2500, 3},   // better on both
        {5000, 3, 1800, 1, 5000, 3},  // worse on both: nothing lowered
        {5000, 1, 1800, 2, 5000, 2},  // more stars with fewer points
        {800, 3, 4000, 2, 4000, 3},   // more points with fewer stars
    };
    unlockUpTo(20);
    // Score and stars are each kept at their own maximum: saved 5000 points with 1 star, then a
    // win of 1800 with 2 stars, leaves 5000 and 2.
    for (const Case& c : cases) {
        data().setLevelScore(4, c.savedScore);
        data().setLevelStar(4, c.savedStars);
        // The results are stored while the dialog is being built, so it can be closed at once
        // without running a frame.
        win(4, c.score, c.stars)->removeFromParent();
        EXPECT_EQ(data().getLevelScore(4), c.wantScore) << c.score;
        EXPECT_EQ(data().getLevelStar(4), c.wantStars) << c.score;
        // The store is read as well as the data object, to show that the value was written
        // through.
        EXPECT_EQ(store().getInt("SCORE4"), c.wantScore);
        EXPECT_EQ(store().getInt("STAR4"), c.wantStars);
    }
}

TEST_F(WinTest, UnlocksTheNextLevelOnlyAfterTheHighestOne) {
    unlockUpTo(7);
    data().setShowMapLevel(3);
    // Level 5 is below the highest unlocked level, 7, so neither the lock nor the map level
    // changes.
    win(5, 1000, 1)->removeFromParent();
    EXPECT_EQ(data().getLevelLock(), 7);
    EXPECT_EQ(store().getInt("INT_INT_SHOW_LEVEL"), 3);

    // Winning the highest level raises the lock to 8 and sets the stored map level to 7, the level
    // just won.
    win(7, 1000, 1)->removeFromParent();
    EXPECT_EQ(data().getLevelLock(), 8);
    EXPECT_EQ(store().getInt("INT_INT_UNLOCK_NUM"), 8);
    EXPECT_EQ(store().getInt("INT_INT_SHOW_LEVEL"), 7);
}

TEST_F(WinTest, GivesTheLifeBackAndRestartsTheClockWhenFull) {
    struct Case {
        int lives, wantLives;
        bool clockRestarts;
    };
    // A win adds one life up to the limit of 10. The clock restarts when the result is full, even
    // if it was full before; with 5 lives becoming 6 the old stamp stays, so the waiting time
    // already served is kept.
    const Case cases[] = {{9, 10, true}, {5, 6, false}, {10, 10, true}, {0, 1, false}};
    // Must differ from kNow, or a restarted clock would look the same as an untouched one.
    constexpr int64_t kOldStamp = kNow - 300;
    for (const Case& c : cases) {
        data().setLife(c.lives);
        data().setLastTime(kOldStamp);
        win(1, 100, 0)->removeFromParent();
        EXPECT_EQ(data().getLife(), c.wantLives) << c.lives;
        EXPECT_EQ(data().getLastLifeTime(), c.clockRestarts ? kNow : kOldStamp) << c.lives;
    }
}

TEST_F(WinTest, ScoreCountsUpInFifteenthsAndStopsOnTheScore) {
    struct Case {
        int score;
        std::vector<int> shown;  // every value after the first, in order
    };
    // The step is a fifteenth of the score in whole numbers, but at least 1. For 1000 it is 66, so
    // fifteen steps reach 990 and a sixteenth is cut to land on 1000. For 7 the division gives 0,
    // and the count goes up by ones.
    const Case cases[] = {
        {0, {}},
        {7, {1, 2, 3, 4, 5, 6, 7}},
        {14, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {1000, {66, 132, 198, 264, 330, 396, 462, 528, 594, 660, 726, 792, 858, 924, 990, 1000}},
    };
    for (const Case& c : cases) {
        std::vector<int> shown;
        // The assignment inside push_back feeds each value into the next step. The limit of 100
        // ends the loop if the count ever stops advancing, and a score of 0 never enters it.
        for (int v = 0; v < c.score && shown.size() < 100;)
            shown.push_back(v = CGameWin::nextShownScore(v, c.score));
        EXPECT_EQ(shown, c.shown) << c.score;
    }
}

TEST_F(WinTest, ScoreLabelStartsAtZeroAndEndsOnTheScore) {
    for (int score : {0, 7, 1000}) {
        eng::RefPtr<CGameWin> dialog = win(2, score, 1);
        eng::Node* label = dialog->widget("Label_Score");
        ASSERT_TRUE(label);
        // Stops two frames short of the delay, at 40 frames a second, so the label must still read
        // 0. The count then needs at most 2 + 16 * 2 = 34 frames, which the 40 below cover.
        frames(int(CGameWin::kCountDelay * 40) - 2);
        EXPECT_EQ(text(label), "0") << score;
        // A score of 0 has nothing to count, so the counter is never started.
        EXPECT_EQ(dialog->isCounting(), score > 0);
        // 16 steps of 0.05 s at most (1000 needs 16), with room to spare.
        frames(40);
        EXPECT_EQ(text(label), std::to_string(score));
        EXPECT_EQ(dialog->getShownScore(), score);
        EXPECT_FALSE(dialog->isCounting());
        dialog->removeFromParent();
    }
}

TEST_F(WinTest, ShowsEarnedStarsWithOneFlowerEach) {
    for (int stars = 0; stars <= 3; ++stars) {
        eng::RefPtr<CGameWin> dialog = win(3, 500, stars);
        const char* names[] = {"star1", "star2", "star3"};
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(dialog->widget(names[k]));
            // Stars fill from the left: with 2 earned, star1 and star2 show and star3 is hidden.
            EXPECT_EQ(dialog->widget(names[k])->isVisible(), k < stars) << stars << " stars, " << names[k];
        }
        // Held, so a finished flower's memory is not reused by the next one.
        std::vector<eng::RefPtr<eng::Node>> flowers;
        // Flowers can come and go during these frames, so the children are scanned after each one
        // and a flower seen before is not counted twice.
        for (int f = 0; f < 100; ++f) {
            frames(1);
            for (const auto& child : dialog->getChildren())
                if (child->getName() == CGameWin::kFlowerName &&
                    std::find(flowers.begin(), flowers.end(), child) == flowers.end())
                    flowers.push_back(child);
        }
        EXPECT_EQ(int(flowers.size()), stars);
        dialog->removeFromParent();
    }
}

TEST_F(WinTest, ShowsTheLevelAndTheColourCounts) {
    eng::RefPtr<CGameWin> dialog = win(12, 500, 1);
    eng::Node* number = dialog->widget("level_num");
    ASSERT_TRUE(number);
    EXPECT_EQ(text(number), "12");
    // Anchored at its left edge, the number grows to the right as it gains digits.
    EXPECT_EQ(number->getAnchorPoint().x, 0.f);
    const char* labels[] = {"red_num", "yellow_num", "blue_num", "green_num", "violet_num"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(text(dialog->widget(labels[k])), std::to_string(kCounts[size_t(k)]));
}

// The invisible touch mask the layout sits in must not fade or blacken it.
TEST_F(WinTest, DrawsItsLayoutUnfadedInsideTheMask) {
    eng::RefPtr<CGameWin> dialog = win(1, 100, 1);
    eng::Node* panel = dialog->widget("Panel_32");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getDisplayedOpacity(), 255);
    const eng::Color3B colour = panel->getDisplayedColor();
    // No channel can exceed 255, so the sum reaches 3 * 255 just when all three are full.
    EXPECT_EQ(colour.r + colour.g + colour.b, 3 * 255);
}

TEST_F(WinTest, SetsTheShowWinFlagWhileOpen) {
    eng::RefPtr<CGameWin> dialog = win(1, 100, 1);
    EXPECT_TRUE(data().getShow_Win());
    // Removal alone must clear the flag, whichever way the dialog is closed.
    dialog->removeFromParent();
    EXPECT_FALSE(data().getShow_Win());
}

TEST_F(WinTest, StartOffersTheNextLevelOnTheMap) {
    struct Case {
        int level, wantCurrent;
    };
    // Start moves on by one level, from 199 to 200, but 200 is the last and is offered again.
    for (const Case c : {Case{6, 7}, Case{199, 200}, Case{200, 200}}) {
        // The cases share one data object and host, so what the previous tap left behind is reset
        // first.
        data().setShowStart(false);
        data().setWinWond(0);
        data().setCurrLevel(c.level);
        host_.maps = 0;
        eng::RefPtr<CGameWin> dialog = win(c.level, 100, 1);
        frames(20);  // past the pop-in
        tap(*dialog->widget("Button_start"));
        EXPECT_EQ(host_.maps, 1) << c.level;
        EXPECT_TRUE(data().getShowStart());
        EXPECT_EQ(data().getWinWond(), 1);
        EXPECT_EQ(data().getCurrLevel(), c.wantCurrent) << c.level;
        dialog->removeFromParent();
    }
}

TEST_F(WinTest, ExitGoesToTheMapWithoutOfferingALevel) {
    data().setCurrLevel(6);
    eng::RefPtr<CGameWin> dialog = win(6, 100, 1);
    frames(20);
    tap(*dialog->widget("Button_exit"));
    EXPECT_EQ(host_.maps, 1);
    EXPECT_FALSE(isOpen(dialog.get()));
    EXPECT_FALSE(data().getShowStart());
    EXPECT_EQ(data().getWinWond(), 0);
    // The current level stays at 6, because only the start button moves it on.
    EXPECT_EQ(data().getCurrLevel(), 6);
}

TEST_F(WinTest, ColourCountsComeInDialogOrderAndBankOnlyWhenAskedAndOpen) {
    // Tallies by colour kind: blue, green, red, yellow, violet.
    const std::array<int, 5> tallies{3, 4, 5, 6, 7};
    struct Case {
        bool bank, schoolOpen;
        int red, yellow, blue;  // essences after, from 10 each
    };
    for (const Case c :
         {Case{true, true, 15, 16, 13}, Case{true, false, 10, 10, 10}, Case{false, true, 10, 10, 10}}) {
        data().setLockMagic(c.schoolOpen);
        data().setRedNum(10);
        data().setYellowNum(10);
        data().setBlueNum(10);
        // The counts are reordered to red, yellow, blue, green, violet, so {3, 4, 5, 6, 7} becomes
        // {5, 6, 3, 4, 7}. This result is the same whether or not anything is banked.
        EXPECT_EQ(CGameWin::countColours(tallies, c.bank), (ColourCounts{5, 6, 3, 4, 7}));
        // With banking asked for and the school open, 10 becomes 10 + 5 red, 10 + 6 yellow and 10
        // + 3 blue. If either condition is missing, all three stay at 10.
        EXPECT_EQ(data().getRedNum(), c.red);
        EXPECT_EQ(data().getYellowNum(), c.yellow);
        EXPECT_EQ(data().getBlueNum(), c.blue);
    }
}

}  // namespace
}  // namespace resulttest
