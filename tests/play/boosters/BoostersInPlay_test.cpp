// The start boosters and potions on the play screen: the opening's steps
// with each of them, the ten balls' shots, the lava shots' places, the red
// potion's swaps, the spark rain's meteors (none on a bubble already gone,
// no endless search over black rows) and the butterfly's change.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "play/scene/SceneFixture.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/items/StartBoosters.h"

namespace {

constexpr int kLongOpening = 1200;  // frames: the longest opening here takes about 450

// The observer records a step when its name is in this set and drops the rest, so the tests can
// compare whole sequences. A step that a test expects must be listed here too, or it is never
// recorded and the comparison fails.
const std::set<std::string> kSteps = {"Ready_game",      "use_lave",      "use_Sparksrain",
                                      "use_addtenball",  "Cohesion_ball", "End_Cohesion_ball",
                                      "Start_Oracle",    "Start_aim",     "End_all_other_item",
                                      "startGameBefore", "StartGame",     "Start_ButterflyElf"};

class BoostersInPlayTest : public SceneTest {
protected:
    // The base fixture is set up first, then the data folders and the audio. The observer is in
    // place before a test calls start, which is how the very first step, Ready_game, gets into
    // `steps`.
    void SetUp() override {
        SceneTest::SetUp();
        ogtest::searchTestDataThenGame({"play/boosters/data", "play/scene/data"});
        AudioManager::GetInstance()->init();
        GameScene::setStepObserver([this](const char* name) {
            if (kSteps.count(name)) steps.emplace_back(name);
        });
    }
    // Kinds in queue order, so index 0 is the bubble at the launcher point and index 10 the
    // eleventh shot.
    static std::vector<int> launcherKinds(const GameScene& play) {
        std::vector<int> out;
        for (const auto& b : play.launcher().queue) out.push_back(b->kind);
        return out;
    }
    // Ceiling cells lie in the same map as the bubbles, so they are left out of the count.
    // Otherwise a board cleared by a booster would still seem to hold them.
    static int boardBubbles(const GameScene& play) {
        return int(std::count_if(play.board().map.begin(), play.board().map.end(),
                                 [](const auto& e) { return e.second->kind != BubbleNum::Ceiling; }));
    }
    std::vector<std::string> steps;
};

using Steps = std::vector<std::string>;

}  // namespace

// Each row builds its expected sequence from shared parts, with the steps of its boosters and
// potion put in between. Ten balls raise the shots from 10 to 15. With the yellow potion and all
// three boosters no use_addtenball step is expected, yet the count is still 15. Lava adds no step
// of its own either: use_lave is in `head` for every row, and the kind of the front bubble shows
// whether the booster was taken.
TEST_F(BoostersInPlayTest, TheOpeningRunsTheStepsOfEachBoosterAndPotionInOrder) {
    const Steps head = {"Ready_game", "use_lave"};
    const Steps gather = {"Cohesion_ball", "End_Cohesion_ball"};
    const Steps open = {"End_all_other_item", "startGameBefore", "StartGame"};
    // Appends the parts in the order given: head, gather and open, for instance, give 2 + 2 + 3 =
    // 7 names.
    auto join = [](std::initializer_list<Steps> parts) {
        Steps out;
        for (const Steps& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    struct Case {
        const char* name;
        int potion;
        std::array<bool, 3> boosts;
        Steps steps;
        int shots;
    } cases[] = {
        {"nothing", 0, {}, join({head, gather, open}), 10},
        {"ten balls", 0, {true, false, false}, join({head, {"use_addtenball"}, gather, open}), 15},
        {"lava", 0, {false, true, false}, join({head, gather, open}), 10},
        {"butterfly", 0, {false, false, true}, join({head, gather, open, {"Start_ButterflyElf"}}), 10},
        {"red", 1, {}, join({head, gather, {"Start_Oracle"}, open}), 10},
        {"yellow", 2, {}, join({head, {"use_Sparksrain"}, gather, open}), 10},
        {"blue", 3, {}, join({head, gather, {"Start_aim"}, open}), 10},
        // One potion at a time: each with all three boosters.
        {"red and all",
         1,
         {true, true, true},
         join({head, {"use_addtenball"}, gather, {"Start_Oracle"}, open, {"Start_ButterflyElf"}}),
         15},
        {"yellow and all",
         2,
         {true, true, true},
         join({head, {"use_Sparksrain"}, gather, open, {"Start_ButterflyElf"}}),
         15},
        {"blue and all",
         3,
         {true, true, true},
         join({head, {"use_addtenball"}, gather, {"Start_aim"}, open, {"Start_ButterflyElf"}}),
         15},
    };
    for (const Case& c : cases) {
        // The observer appends to the same vector for every screen, so the names of the case
        // before must go first.
        steps.clear();
        GameScene& play = start(1, c.potion, c.boosts[0], c.boosts[1], c.boosts[2]);
        ASSERT_GE(framesUntilInput(play, kLongOpening), 0) << c.name;
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_EQ(play.launcher().shotCount, c.shots) << c.name;
        // Darkening must be back at 0 when input opens, whichever presentations ran.
        EXPECT_EQ(play.frameState().darkening, 0) << c.name;
        // Compares two truths, so a lava shot in front without the booster fails just as a missing
        // one does.
        EXPECT_EQ(launcherKinds(play).front() == BubbleNum::Lava, c.boosts[1]) << c.name;
        // Comes after the last read of `play`, and lets the next case start on a new director.
        eng::Director::destroyInstance();
    }
}

// Level 60 gives 25 shots and the start has no potion, so the places are 0, 10 and 20. The check
// goes both ways: a lava shot at any other index fails too.
TEST_F(BoostersInPlayTest, LavaShotsStandAtQueuePlacesZeroTenAndTwenty) {
    GameScene& play = start(60, 0, false, true, false);
    ASSERT_GE(framesUntilInput(play), 0);
    const std::vector<int> kinds = launcherKinds(play);
    ASSERT_EQ(kinds.size(), 25u);
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(kinds[i] == BubbleNum::Lava, i % 10 == 0) << i;
    EXPECT_EQ(play.launcher().queue[0]->getPosition(), play.launcherPoint());
}

TEST_F(BoostersInPlayTest, TheRedPotionSwapsTheThreeLauncherBubblesThreeTimesBeforePlay) {
    GameScene& play = start(1, 1);
    std::vector<Bubble*> before;
    std::vector<std::vector<Bubble*>> orders;
    // Steps one frame at a time so that no order between two swaps is missed. The frame limit ends
    // the loop if input never opens.
    for (int n = 0; n < kLongOpening && !play.isInputEnabled(); ++n) {
        frames(1);
        std::vector<Bubble*> now;
        // Bubbles are told apart by address, since two of the same colour would hide a swap.
        for (size_t i = 0; i < 3; ++i) now.push_back(play.launcher().queue[i].get());
        // An order is kept when it differs from the last one kept, so the many frames between
        // swaps add nothing.
        if (orders.empty() || orders.back() != now) orders.push_back(now);
    }
    ASSERT_TRUE(play.isInputEnabled());
    // The order the screen was built with, then three turns of the three.
    ASSERT_EQ(orders.size(), 4u);
    // Each turn moves the front bubble to third place: a b c becomes b c a, then c a b, then a b
    // c. Three turns end where they began, so the final queue alone would not show that anything
    // had moved.
    for (size_t turn = 1; turn < orders.size(); ++turn)
        EXPECT_EQ(orders[turn],
                  (std::vector<Bubble*>{orders[turn - 1][1], orders[turn - 1][2], orders[turn - 1][0]}))
            << turn;
    EXPECT_EQ(played(0), 3);
}

TEST_F(BoostersInPlayTest, TheSparkRainSkipsATargetAnEarlierMeteorCutLoose) {
    GameScene& plain = start(61);
    ASSERT_GE(framesUntilInput(plain, kLongOpening), 0);
    // The count is copied out because the second run, on the same level with the potion, replaces
    // this screen.
    const int plainBubbles = boardBubbles(plain);
    eng::Director::destroyInstance();

    GameScene& play = start(61, 2);
    ASSERT_GE(framesUntilInput(play, kLongOpening), 0);
    const StartBoosters& boosters = play.startBoosters();
    // Row 6 and row 27 of the column were chosen; the first meteor cut the second loose.
    EXPECT_EQ(boosters.sparkTargetCount(), 2u);
    EXPECT_EQ(boosters.sparkStruck(), 1u);
    EXPECT_FALSE(boosters.sparkRaining());
    EXPECT_LT(boardBubbles(play), plainBubbles);
    // After the rain nothing may be left in row 5 or lower, and no bubble with its lives spent may
    // still be on the board.
    for (const auto& [key, b] : play.board().map) {
        EXPECT_LE(key.row, 4) << key.col << "," << key.row;
        EXPECT_GT(b->lives, 0) << key.col << "," << key.row;
    }
    EXPECT_FALSE(play.scroll().slowFirstScroll);
}

TEST_F(BoostersInPlayTest, TheSparkRainOverRowsOfBlackBubblesEnds) {
    GameScene& play = start(62, 2);
    ASSERT_GE(framesUntilInput(play, kLongOpening), 0);
    // One target chosen and one struck: black rows further down add no second target, and unlike
    // on level 61 none is skipped.
    EXPECT_EQ(play.startBoosters().sparkTargetCount(), 1u);
    EXPECT_EQ(play.startBoosters().sparkStruck(), 1u);
}

TEST_F(BoostersInPlayTest, TheButterflyChangesOneBubbleOfTheLowestRowsWhileInputIsOff) {
    GameScene& play = start(1, 0, false, false, true);
    int runningWithoutInput = 0;
    for (int n = 0; n < kLongOpening && !play.isInputEnabled(); ++n) {
        frames(1);
        // Counts the frames in which play already runs but aiming is still off. At 40 frames a
        // second, 1.8 s make 72 of them.
        runningWithoutInput += play.isPlayRunning() && !play.isInputEnabled();
    }
    ASSERT_TRUE(play.isInputEnabled());
    // Play ran for the butterfly's 1.8 s before it let the player aim.
    EXPECT_GE(runningWithoutInput, 72);
    const auto& changes = play.startBoosters().butterflyChanges();
    ASSERT_EQ(changes.size(), 1u);
    // The bubble is looked up on the board, so the recorded change has to agree with what really
    // stands in that cell.
    const Bubble* changed = at(play, changes[0].cell.col, changes[0].cell.row);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->kind, changes[0].kind);
    EXPECT_TRUE(changed->kind == BubbleNum::Bomb || changed->kind == BubbleNum::Lightning ||
                changed->kind == BubbleNum::AddThree)
        << changed->kind;
    // Five rows counting the lowest: with lowestRow 9, rows 5 to 9 pass.
    EXPECT_GE(changes[0].cell.row, play.board().lowestRow - 4);
    EXPECT_EQ(played(50), 1);
    EXPECT_EQ(played(51), 1);
}

TEST_F(BoostersInPlayTest, EachPresentationPlaysItsBannerAndSounds) {
    constexpr int kBanner = 54, kMeteor = 52, kBang = 53, kButterfly = 50, kChange = 51, kShotsIn = 46;
    // A count of 0 asserts silence, as with the meteor sound under the red potion. The yellow row
    // uses level 61, where two targets are chosen but one is struck, hence a single meteor and a
    // single bang.
    struct Case {
        const char* name;
        int level;
        int potion;
        std::array<bool, 3> boosts;
        std::vector<std::pair<int, int>> sounds;  // sound, times
    } cases[] = {
        {"red", 1, 1, {}, {{kBanner, 1}, {kMeteor, 0}}},
        {"yellow", 61, 2, {}, {{kBanner, 1}, {kMeteor, 1}, {kBang, 1}}},
        {"blue", 1, 3, {}, {{kBanner, 1}}},
        {"ten balls", 1, 0, {true, false, false}, {{kBanner, 0}, {kShotsIn, 1}}},
        {"butterfly", 1, 0, {false, false, true}, {{kBanner, 0}, {kButterfly, 1}, {kChange, 1}}},
    };
    for (const Case& c : cases) {
        // Sounds are counted per case, so the calls of the previous screen are dropped before the
        // new one starts.
        audio().clearCalls();
        GameScene& play = start(c.level, c.potion, c.boosts[0], c.boosts[1], c.boosts[2]);
        ASSERT_GE(framesUntilInput(play, kLongOpening), 0) << c.name;
        for (auto [sound, times] : c.sounds) EXPECT_EQ(played(sound), times) << c.name << " " << sound;
        eng::Director::destroyInstance();
    }
}

TEST_F(BoostersInPlayTest, TheTenBallPictureGrowsForASecondThenBurstsIntoFiveShots) {
    GameScene& play = start(1, 0, true, false, false);
    // Stops on the frame in which use_addtenball became the latest step. The test for an empty
    // vector must come first, as back() on an empty vector is undefined.
    for (int n = 0; n < kLongOpening && (steps.empty() || steps.back() != "use_addtenball"); ++n) frames(1);
    const eng::Node* picture = play.getChildByName("TenBallsPicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->getScale(), 0.f);
    // 20 frames are half a second, so a picture that grows for one second is near half size. The
    // wide bounds leave room for a frame more or less.
    frames(20);
    EXPECT_GT(picture->getScale(), 0.3f);
    EXPECT_LT(picture->getScale(), 0.7f);
    EXPECT_FALSE(play.isAddingShots());
    frames(22);
    // 20 + 22 = 42 frames take it just past the second. The picture is looked up by name again
    // because the earlier pointer must not be used once the node is gone.
    EXPECT_EQ(play.getChildByName("TenBallsPicture"), nullptr);
    EXPECT_TRUE(play.isAddingShots());
    EXPECT_NE(play.getChildByName("TY_SJ_Effect"), nullptr);
}
