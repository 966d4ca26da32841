// The combo from shot to shot: the praise hint each count queues, one hint
// on screen at a time, and double-score mode from the sixth hit to the miss.
#include "play/score/ScoreFixture.h"
#include "src/play/rules/GamePotBefore.h"

TEST_F(ScoreTest, EachHitQueuesItsPraiseAndTheSixthEntersDoubleScore) {
    GameScene& play = board(1);
    // Hint queued by the n-th hit in a row (-1: none).
    const int expected[] = {-1, 1, 2, 3, 4, 0, 4};
    for (int n = 1; n <= 7; ++n) {
        const size_t before = play.comboState().hints.size();
        hitShot(play);
        EXPECT_EQ(play.scoreState().combo, n);
        const auto& hints = play.comboState().hints;
        if (expected[n - 1] < 0) {
            EXPECT_EQ(hints.size(), before) << n;
        } else {
            ASSERT_EQ(hints.size(), before + 1) << n;
            EXPECT_EQ(hints.back(), expected[n - 1]) << n;
        }
        EXPECT_EQ(play.isDoubleScore(), n >= 6) << n;
    }
    EXPECT_EQ(played(35), 1);
    EXPECT_EQ(played(36, true), 1);
    EXPECT_EQ(childrenNamed(play, "xiaochu_paopao"), 5);
    EXPECT_NE(play.getChildByName("kbmsliz"), nullptr);
}

TEST_F(ScoreTest, AShotCountsOnceHoweverOftenItIsCounted) {
    GameScene& play = board(1);
    hitShot(play);
    play.comb();
    EXPECT_EQ(play.scoreState().combo, 1);
}

TEST_F(ScoreTest, AMissLeavesDoubleScoreAndZeroesTheCount) {
    GameScene& play = board(1);
    for (int n = 0; n < 6; ++n) hitShot(play);
    frames(20);  // the flash has faded into the blue backdrop
    EXPECT_NE(play.getChildByName("blue_bg"), nullptr);
    play.comboShotFired();
    play.comb_false();
    EXPECT_EQ(play.scoreState().combo, 0);
    EXPECT_FALSE(play.isDoubleScore());
    frames(2);
    for (const char* name : {"kbmsliz", "blue_bg", "kbms_2_1_01", "xiaochu_paopao"})
        EXPECT_EQ(play.getChildByName(name), nullptr) << name;
    const auto& calls = audio().calls();
    const int loop = AudioManager::GetInstance()->lastHandle(36);
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const eng::AudioCall& c) {
        return c.op == "stopEffect" && c.handle == loop;
    }));
}

TEST_F(ScoreTest, PotsPayDoubleOnlyInDoubleScore) {
    GameScene& play = board(1);
    EXPECT_FALSE(play.isDoubleScore());
    play.pat_shake(true);
    EXPECT_TRUE(play.isDoubleScore());
    EXPECT_TRUE(play.parts().potBefore->getDoublePanel() == nullptr ||
                play.parts().potBefore->getDoublePanel()->isVisible());
    play.pat_shake(false);
    EXPECT_FALSE(play.isDoubleScore());
}

TEST_F(ScoreTest, HintsPlayOneAtATimeWithTheirSounds) {
    GameScene& play = board(1);
    for (int n = 0; n < 3; ++n) hitShot(play);  // queues hints 1 and 2
    play.limit_comb();
    play.limit_comb();
    EXPECT_EQ(play.comboState().hints.size(), 1u);
    EXPECT_FALSE(play.comboState().hintReady);
    EXPECT_EQ(played(60), 1);
    EXPECT_EQ(played(61), 0);
    frames(400);  // the praise plays out and the next one follows
    play.limit_comb();
    EXPECT_EQ(played(61), 1);
}
