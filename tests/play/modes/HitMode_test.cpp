// The hit mode on small boards: only blocks of seven boss cells become
// bosses; the fairy goes to the lowest boss first and on to the next one at
// 500 points per second with touch off; a strike with the boss's colour, a
// Rainbow or a Fire ball defeats it while other shots only recolour it, once
// per shot and at most six draws; a bomb's blast defeats it without the
// neighbour drop; and a real shot both wins the level and, with the wrong
// colour, makes the fairy mock.
#include <cmath>
#include <string>

#include "play/modes/ModesFixture.h"
#include "src/data/BubbleDataCenter.h"
#include "src/play/rules/CGameWin.h"

namespace {

constexpr int kBlocksLevel = 50;  // a boss of seven, blocks of six and eight
constexpr int kTwoBosses = 51;    // one high on the left, one low on the right
constexpr int kBombLevel = 52;    // a bomb beside a boss, a red bubble beside it
constexpr int kTwoColours = 53;   // a boss over the launcher, two colours
constexpr int kOneColour = 54;    // the same, one colour: the boss is always blue
constexpr float kFrame = 1.f / 40.f;

bool isAnchor(const GameScene& play, const Bubble* b) {
    for (const eng::RefPtr<Bubble>& a : play.board().anchors)
        if (a.get() == b) return true;
    return false;
}

}  // namespace

TEST_F(ModesTest, OnlyABlockOfSevenBossCellsIsABossTheOthersStayAnchors) {
    GameScene& play = ready(kBlocksLevel);
    const HitMode& rules = hit(play);
    ASSERT_EQ(rules.bosses().size(), 1u);
    EXPECT_EQ(rules.bosses()[0].cells.size(), 7u);
    EXPECT_EQ(rules.bosses()[0].shield->getParent(), play.boardNode());
    EXPECT_EQ(rules.bosses()[0].colour, 0);  // the fairy landed on the only boss
    struct Case {
        int col, row;
        int boss;  // the boss holding the cell, -1 for none
    } cases[] = {
        {2, 1, 0},  {3, 2, 0},   // the seven
        {5, 0, -1}, {6, 2, -1},  // the six
        {8, 0, -1}, {9, 3, -1},  // the eight
    };
    for (const Case& c : cases) {
        Bubble* cell = at(play, c.col, c.row);
        ASSERT_NE(cell, nullptr) << c.col << "," << c.row;
        EXPECT_EQ(rules.bossOf(*cell), c.boss) << c.col << "," << c.row;
        EXPECT_TRUE(isAnchor(play, cell)) << c.col << "," << c.row;
    }
    // Struck with any colour, a plain anchor block does nothing.
    load(play, BubbleNum::Blue);
    play.hit_boss(at(play, 5, 0));
    EXPECT_EQ(play.matchState().erase.size(), 0u);
    EXPECT_EQ(play.scoreState().progress, 0);
}

TEST_F(ModesTest, PlayOpensWithTouchOffUntilTheFairyHasLandedOnTheFirstBoss) {
    GameScene& play = start(kTwoBosses);
    ASSERT_TRUE(runUntil([&] { return play.isPlayRunning(); }));
    const HitMode& rules = hit(play);
    int flying = 0;
    ASSERT_TRUE(runUntil([&] {
        if (!rules.fairyFlying()) return true;
        EXPECT_FALSE(play.isInputEnabled());
        ++flying;
        return false;
    }));
    EXPECT_GT(flying, 0);
    EXPECT_TRUE(play.isInputEnabled());
    EXPECT_EQ(rules.bosses()[1].colour, 0);
}

TEST_F(ModesTest, TheFairyGoesToTheLowestBossThenFliesOnAtItsSpeedWithTouchOff) {
    GameScene& play = ready(kTwoBosses);
    const HitMode& rules = hit(play);
    ASSERT_EQ(rules.bosses().size(), 2u);
    ASSERT_EQ(rules.lowestBoss(), 1);
    const eng::Vec2 lowShield = rules.bosses()[1].shield->getPosition();
    const eng::Vec2 highShield = rules.bosses()[0].shield->getPosition();
    EXPECT_EQ(rules.fairy()->getPosition(), lowShield);
    EXPECT_EQ(rules.bosses()[0].colour, HitMode::kInactive);
    EXPECT_EQ(rules.bosses()[1].colour, 0);

    load(play, BubbleNum::Blue);
    play.hit_boss(at(play, 7, 5));
    ASSERT_EQ(rules.bosses().size(), 1u);
    EXPECT_TRUE(rules.fairyFlying());
    EXPECT_FALSE(play.isInputEnabled());
    EXPECT_EQ(rules.fairy()->getScaleX(), 1.f);  // the next boss lies to its left
    int flightFrames = 0;
    ASSERT_TRUE(runUntil([&] {
        if (!rules.fairyFlying()) return true;
        EXPECT_FALSE(play.isInputEnabled());
        ++flightFrames;
        return false;
    }));
    const float seconds = lowShield.distance(highShield) / HitMode::kFairySpeed;
    EXPECT_NEAR(float(flightFrames), std::ceil(seconds / kFrame), 1.f);
    EXPECT_EQ(rules.fairy()->getPosition(), highShield);
    EXPECT_EQ(rules.bosses()[0].colour, 0);
    EXPECT_TRUE(play.isInputEnabled());
}

TEST_F(ModesTest, TheBossColourARainbowOrAFireBallDefeatsItAnyOtherShotRecolours) {
    struct Case {
        const char* name;
        int kind;  // -1: the boss's own colour
        bool defeats;
    } cases[] = {
        {"its colour", -1, true},         {"rainbow", BubbleNum::Rainbow, true},
        {"fire", BubbleNum::Fire, true},  {"magic", BubbleNum::Magic, false},
        {"lava", BubbleNum::Lava, false}, {"violet", BubbleNum::Violet, false},
    };
    for (const Case& c : cases) {
        GameScene& play = ready(kTwoColours);
        const HitMode& rules = hit(play);
        ASSERT_EQ(rules.bosses().size(), 1u) << c.name;
        const int before = rules.bosses()[0].colour;
        ASSERT_GE(before, 0) << c.name;
        const int defeatSounds = played(47);
        load(play, c.kind < 0 ? before : c.kind);
        play.hit_boss(at(play, 4, 1));
        if (c.defeats) {
            EXPECT_TRUE(rules.bosses().empty()) << c.name;
            // The seven cells leave with the shot; the ceiling they touch stays.
            EXPECT_EQ(play.matchState().erase.size(), 7u) << c.name;
            EXPECT_GT(at(play, 4, -1)->lives, 0) << c.name;
            EXPECT_FALSE(at(play, 4, 1)->isVisible()) << c.name;
            EXPECT_EQ(at(play, 4, 1)->lives, 0) << c.name;
            EXPECT_FALSE(isAnchor(play, at(play, 4, 1))) << c.name;
            EXPECT_EQ(played(47) - defeatSounds, 1) << c.name;
        } else {
            ASSERT_EQ(rules.bosses().size(), 1u) << c.name;
            EXPECT_EQ(rules.bosses()[0].colour, 1 - before) << c.name;
            EXPECT_TRUE(rules.struckWrongColour()) << c.name;
            EXPECT_TRUE(play.matchState().erase.empty()) << c.name;
        }
    }
}

TEST_F(ModesTest, ABossIsStruckOncePerShot) {
    GameScene& play = ready(kTwoColours);
    const HitMode& rules = hit(play);
    const int before = rules.bosses()[0].colour;
    load(play, BubbleNum::Violet);
    play.hit_boss(at(play, 4, 1));
    play.hit_boss(at(play, 5, 2));  // a Fire ball burning on through the boss
    EXPECT_EQ(rules.bosses()[0].colour, 1 - before);
    load(play, 1 - before);
    play.hit_boss(at(play, 4, 0));
    EXPECT_EQ(rules.bosses().size(), 1u);
}

TEST_F(ModesTest, AfterSixEqualDrawsTheBossKeepsItsColour) {
    GameScene& play = ready(kOneColour);
    const HitMode& rules = hit(play);
    ASSERT_EQ(rules.bosses()[0].colour, 0);
    load(play, BubbleNum::Red);
    play.hit_boss(at(play, 4, 1));
    ASSERT_EQ(rules.bosses().size(), 1u);
    EXPECT_EQ(rules.bosses()[0].colour, 0);
    EXPECT_TRUE(rules.struckWrongColour());
}

TEST_F(ModesTest, ABombsBlastDefeatsTheActiveBossWithoutDroppingItsNeighbours) {
    GameScene& play = ready(kBombLevel);
    const HitMode& rules = hit(play);
    ASSERT_EQ(rules.bosses().size(), 1u);
    Bubble* red = at(play, 4, 1);
    ASSERT_NE(red, nullptr);
    play.dropBall(at(play, 1, 2));
    EXPECT_TRUE(rules.bosses().empty());
    EXPECT_EQ(play.matchState().erase.size(), 7u);
    EXPECT_GT(red->lives, 0);
    ASSERT_TRUE(runUntil([&] { return play.scoreState().progress == 1; }, 100));
    EXPECT_TRUE(play.scoreState().goalReached);
}

TEST_F(ModesTest, AShotOfTheBossColourDefeatsItAndWinsTheLevel) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    while (dc.getLevelLock() < kOneColour) dc.levelUnlock();
    GameScene& play = ready(kOneColour);
    eng::RefPtr<Bubble> cell = hit(play).bosses()[0].cells[0];
    shootUp(play, BubbleNum::Blue);
    ASSERT_TRUE(runUntil([&] { return play.scoreState().goalReached; }, 400));
    EXPECT_EQ(cell->getParent(), nullptr);  // the removal pass took the defeated cell off the board
    EXPECT_TRUE(hit(play).bosses().empty());
    EXPECT_EQ(play.scoreState().progress, 1);
    for (int col : {4, 5})
        for (int row : {0, 1, 2}) EXPECT_EQ(at(play, col, row), nullptr) << col << "," << row;
    ASSERT_TRUE(runUntil([&] { return play.getChildByName(CGameWin::kName) != nullptr; }, 3000));
    EXPECT_EQ(dc.getLevelScore(kOneColour), play.scoreState().score);
    EXPECT_EQ(dc.getLevelStar(kOneColour), play.scoreState().stars);
    EXPECT_EQ(dc.getLevelLock(), kOneColour + 1);
}

TEST_F(ModesTest, AWrongColourShotThatPopsNothingRecoloursTheBossAndTheFairyMocks) {
    GameScene& play = ready(kTwoColours);
    const HitMode& rules = hit(play);
    const int before = rules.bosses()[0].colour;
    shootUp(play, 1 - before);
    ASSERT_TRUE(runUntil([&] { return play.shotSettled() && played(70) > 0; }, 400));
    EXPECT_EQ(played(70), 1);
    EXPECT_EQ(rules.bosses()[0].colour, before == 0 ? 1 : 0);
    auto* seated = dynamic_cast<eng::Armature*>(rules.bosses()[0].shield->getChildByName("huaijingling"));
    ASSERT_NE(seated, nullptr);
    EXPECT_EQ(seated->getAnimation()->getCurrentMovementID(), "caofeng");
    EXPECT_EQ(play.scoreState().combo, 0);
    EXPECT_FALSE(rules.struckWrongColour());  // the next shot starts clean
}
