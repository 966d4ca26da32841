// The butterfly in flight, on a fake screen: aiming is off from its start
// until it turns to leave, it changes one bubble of the lowest five rows,
// and it comes back only once the lowest row has moved up 16 rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "play/boosters/FakeBoosterHost.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/items/StartBoosters.h"
#include "support/EngineFixture.h"

namespace {

constexpr int kFlightFrames = 106;  // 1 s in, 0.4 s, 0.4 s, 1.2 s out, at 40 frames a second

class ButterflyFlightTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::getInstance().runWithScene(scene.get());
        scene->addChild(host.screen);
        host.screen->addChild(host.boardNode);
        boosters = StartBoosters::create(host, {720.f, 1280.f});
        scene->addChild(boosters);
        host.rows(-1, -1, BubbleNum::Ceiling);
    }
    int specials() const {
        return int(std::count_if(host.board.begin(), host.board.end(), [](const auto& e) {
            const int k = e.second->kind;
            return k == BubbleNum::Bomb || k == BubbleNum::Lightning || k == BubbleNum::AddThree;
        }));
    }
    // Frames until aiming comes back on; -1 when not within a flight.
    int framesUntilInput() {
        for (int n = 0; n <= kFlightFrames; ++n) {
            if (host.input) return n;
            frames(1);
        }
        return -1;
    }
    FakeBoosterHost host;
    eng::RefPtr<eng::Scene> scene;
    eng::RefPtr<StartBoosters> boosters;
};

}  // namespace

TEST_F(ButterflyFlightTest, AFlightTurnsInputOffChangesOneLowBubbleAndTurnsInputOnToLeave) {
    host.rows(0, 30, BubbleNum::Red);
    boosters->Start_ButterflyElf();
    EXPECT_EQ(host.sounds, (std::vector<int>{50}));
    EXPECT_EQ(host.steps, (std::vector<std::string>{"input off"}));
    EXPECT_TRUE(boosters->butterflyFlying());
    // In for 1 s, hovering 0.4 s, the change, 0.4 s more (from the frame after
    // it set off): input comes back on leaving.
    EXPECT_EQ(framesUntilInput(), 73);
    EXPECT_EQ(host.sounds, (std::vector<int>{50, 51}));
    ASSERT_EQ(boosters->butterflyChanges().size(), 1u);
    EXPECT_GE(boosters->butterflyChanges()[0].cell.row, 26);
    EXPECT_EQ(specials(), 1);
    EXPECT_EQ(boosters->butterflyRow(), 30);
    frames(kFlightFrames);
    EXPECT_FALSE(boosters->butterflyFlying());
}

TEST_F(ButterflyFlightTest, ItComesBackWhenNoBubbleIsLeftBelowSixteenRowsAboveItsLastRow) {
    host.rows(0, 30, BubbleNum::Blue);
    boosters->Start_ButterflyElf();
    frames(kFlightFrames);
    ASSERT_EQ(boosters->butterflyRow(), 30);
    struct Step {
        int lowest;
        int flights;
    } steps[] = {{20, 1}, {15, 1}, {14, 2}};
    for (const Step& s : steps) {
        host.clearBelow(s.lowest);
        boosters->afterShot(true);
        EXPECT_EQ(boosters->butterflyFlights(), s.flights) << s.lowest;
        frames(kFlightFrames);
    }
    // The second flight counted from the board's new lowest row and changed a
    // bubble there (the first special went with the rows taken off).
    EXPECT_EQ(boosters->butterflyRow(), 14);
    ASSERT_EQ(boosters->butterflyChanges().size(), 2u);
    EXPECT_GE(boosters->butterflyChanges()[1].cell.row, 10);
    EXPECT_EQ(specials(), 1);
    // Its return plays no start sound.
    EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), 50), 1);
}

TEST_F(ButterflyFlightTest, NoReturnWithoutTheBoosterOrOnceTheGoalIsReached) {
    host.rows(0, 30, BubbleNum::Blue);
    boosters->Start_ButterflyElf();
    frames(kFlightFrames);
    host.clearBelow(2);
    boosters->afterShot(false);
    host.goalOpen = false;
    boosters->afterShot(true);
    EXPECT_EQ(boosters->butterflyFlights(), 1);
}

TEST_F(ButterflyFlightTest, WithNothingToChangeItStillFliesAndInputComesBack) {
    host.rows(0, 3, BubbleNum::Black);
    boosters->Start_ButterflyElf();
    EXPECT_EQ(framesUntilInput(), 73);
    EXPECT_TRUE(boosters->butterflyChanges().empty());
    EXPECT_EQ(specials(), 0);
}

TEST_F(ButterflyFlightTest, OnTheWheelItMakesABombOrAddThreeAnywhere) {
    host.wheel = true;
    host.board.clear();
    host.rows(0, 12, BubbleNum::Green);
    for (int flight = 0; flight < 6; ++flight) {
        boosters->Start_ButterflyElf();
        frames(kFlightFrames);
    }
    ASSERT_EQ(boosters->butterflyChanges().size(), 6u);
    for (const StartBoosters::Change& c : boosters->butterflyChanges())
        EXPECT_TRUE(c.kind == BubbleNum::Bomb || c.kind == BubbleNum::AddThree) << c.kind;
    EXPECT_EQ(boosters->butterflyRow(), 0);
}
