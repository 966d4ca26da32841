// The wheel played on small fixture boards (data/): a landing turns the
// wheel and its borders sweep out what it carries past them; once only the
// hub is left the elf flies to the goal icon once and lights it; and a last
// shot whose turn is still sweeping when the launcher has been empty for
// half a second wins the level instead of losing it; what hung only from
// swept-out bubbles falls when the turn ends; and at the goal a carrier
// waiting on a cell another bubble took leaves that bubble where it is.
#include <set>

#include "engine/anim/Armature.h"
#include "play/scene/SceneFixture.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/modes/WheelMode.h"
#include "src/play/rules/CGameWin.h"
#include "src/play/rules/GameRevive.h"
#include "src/sim/PlaySnapshot.h"

namespace {

// An arm of five colours right of a hub just under the top line; one shot
// straight up strikes its tip and the turn sweeps the arm out at the top.
constexpr int kArmUnderTheTop = 71;
// An arm hanging from a hub at the left edge; one shot off the right wall
// strikes its foot, and the turn carries the arm's root out last, after the
// launcher has been empty for more than half a second.
constexpr int kLateSweep = 72;
// A hub and three bubbles in a row, with one more hanging from the first two.
constexpr int kHangingBubble = 63;
// A bat carrier left of a hub and a row of four right of it.
constexpr int kCarrierBesideTheHub = 64;
constexpr int kOutOfShotsFrames = 21;  // 0.5 s, and the frame that starts the wait

class WheelPlayTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ogtest::searchTestDataThenGame({"play/modes/data", "play/scene/data"});
        AudioManager::GetInstance()->init();
    }

    GameScene& ready(int level) {
        GameScene& play = start(level);
        EXPECT_GE(framesUntilInput(play, 800), 0);
        return play;
    }
    // Fires the one shot along `direction` and runs frames until it has
    // landed; the frames that took.
    static int fireAndLand(GameScene& play, eng::Vec2 direction) {
        play.gamelayer_shoot(direction.normalized());
        for (int n = 1; n < 200; ++n) {
            frames(1);
            if (!play.flightState().wallCheckArmed && play.launcher().queue.empty() &&
                play.boardNode()->getNumberOfRunningActions() > 0)
                return n;
        }
        return -1;
    }
    static const WheelMode& wheel(const GameScene& play) {
        return dynamic_cast<const WheelMode&>(play.modeRules());
    }
    // Frames until the won or the continue dialog opens; which one, or null.
    static const char* result(GameScene& play, int limit) {
        for (int n = 0; n < limit; ++n) {
            if (play.getChildByName(CGameWin::kName)) return CGameWin::kName;
            if (play.getChildByName(GameRevive::kName)) return GameRevive::kName;
            frames(1);
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(WheelPlayTest, TheTurnSweepsTheArmOutAndTheElfFliesToTheGoalOnceAndLightsIt) {
    GameScene& play = ready(kArmUnderTheTop);
    std::vector<eng::RefPtr<Bubble>> arm;
    for (const auto& [key, bubble] : play.board().map)
        if (bubble->kind != BubbleNum::WheelHub) arm.push_back(bubble);
    ASSERT_EQ(arm.size(), 5u);
    ASSERT_EQ(wheel(play).elf(), WheelMode::Elf::OnHub);
    ASSERT_GE(fireAndLand(play, {0.f, 1.f}), 0);
    EXPECT_EQ(played(WheelMode::kTurnSound), 1);

    std::set<const eng::Node*> lights;
    int flights = 0;
    for (int n = 0; n < 120; ++n) {
        frames(1);
        for (const eng::RefPtr<eng::Node>& child : play.getChildren())
            if (auto* a = dynamic_cast<const eng::Armature*>(child.get());
                a && a->getArmatureData().name == "mubiaotexiao")
                lights.insert(a);
        flights = std::max(flights, int(play.parts().top->getChildren().size()));
    }
    // Counter-clockwise: the shot passed right of the hub.
    EXPECT_LT(play.boardNode()->getRotation(), -0.1f * play.cell());
    EXPECT_EQ(play.board().map.size(), 1u);
    for (const eng::RefPtr<Bubble>& b : arm) EXPECT_EQ(b->lives, 0);
    EXPECT_EQ(play.scoreState().progress, 1);
    EXPECT_TRUE(play.scoreState().goalReached);
    EXPECT_EQ(wheel(play).elf(), WheelMode::Elf::Freed);
    EXPECT_EQ(played(WheelMode::kFreedSound), 1);
    EXPECT_EQ(lights.size(), 1u);

    rapidjson::Document doc;
    const rapidjson::Value dump = sim::playSnapshot(&play, doc.GetAllocator());
    ASSERT_TRUE(dump.HasMember("wheel") && dump.HasMember("elf"));
    EXPECT_FLOAT_EQ(float(dump["wheel"]["rotation"].GetDouble()), play.boardNode()->getRotation());
    EXPECT_FALSE(dump["wheel"]["turning"].GetBool());
    EXPECT_FALSE(dump["wheel"]["wall_check"].GetBool());
    EXPECT_FALSE(dump["elf"]["on_hub"].GetBool());
    EXPECT_FALSE(dump["elf"]["flying"].GetBool());
    EXPECT_TRUE(dump["elf"]["freed"].GetBool());
    EXPECT_STREQ(result(play, 2000), CGameWin::kName);
}

TEST_F(WheelPlayTest, AClassicLevelDumpsNoWheelAndNoElf) {
    GameScene& play = ready(1);
    rapidjson::Document doc;
    const rapidjson::Value dump = sim::playSnapshot(&play, doc.GetAllocator());
    EXPECT_FALSE(dump.HasMember("wheel"));
    EXPECT_FALSE(dump.HasMember("elf"));
}

TEST_F(WheelPlayTest, TheLastShotsTurnStillSweepingWinsTheLevelInsteadOfLosingIt) {
    GameScene& play = ready(kLateSweep);
    const size_t cells = play.board().map.size();
    // Aimed at the foot of the arm seen in the right wall: the shot comes
    // off it going up-left and passes left of the hub.
    const float wall = 720.f - play.cell() / 2.f;
    const eng::Vec2 foot = play.boardNode()->getPosition() + CCCalculate::Enter_pos_Back_pos({2.f, 7.f});
    ASSERT_GE(fireAndLand(play, eng::Vec2{2.f * wall - foot.x, foot.y} - play.launcherPoint()), 0);
    ASSERT_TRUE(play.launcher().queue.empty());

    // When the empty launcher is first judged, the turn is still at work.
    frames(kOutOfShotsFrames + 1);
    EXPECT_GT(play.boardNode()->getRotation(), 0.f);
    EXPECT_TRUE(play.flightState().wallCheckArmed);
    EXPECT_GT(play.board().map.size(), 1u);
    EXPECT_LT(play.board().map.size(), cells);
    EXPECT_FALSE(play.getChildByName(GameRevive::kName));

    EXPECT_STREQ(result(play, 2000), CGameWin::kName);
    EXPECT_EQ(play.board().map.size(), 1u);
}

TEST_F(WheelPlayTest, WhatHungOnlyFromSweptOutBubblesFallsWhenTheTurnEnds) {
    GameScene& play = ready(kHangingBubble);
    eng::RefPtr<Bubble> hanging(at(play, 1, 1));
    ASSERT_TRUE(hanging);
    // The row carried up into the top border, the bubble under it not.
    play.boardNode()->stopAllActions();
    play.boardNode()->setPositionY(0.90625f * 1280.f - play.cell() / 2.f + 4.f);
    play.start_check_Hitwall();
    frames(1);
    for (int col = 0; col <= 3; ++col) EXPECT_FALSE(at(play, col, 0)) << col;
    // The walls' own pass ran while the row still held it up.
    ASSERT_EQ(at(play, 1, 1), hanging.get());
    frames(3);
    ASSERT_EQ(at(play, 1, 1), hanging.get());

    play.disarmWallCheck();
    EXPECT_FALSE(at(play, 1, 1));
    EXPECT_EQ(hanging->lives, 0);
}

TEST_F(WheelPlayTest, AtTheGoalACarrierWaitingOnATakenCellLeavesItToTheBubbleThere) {
    GameScene& play = ready(kCarrierBesideTheHub);
    eng::RefPtr<Bubble> carrier(at(play, -1, 0));
    ASSERT_TRUE(carrier && carrier->getChildByName("Dragon"));
    eng::Node& board = *play.boardNode();
    board.stopAllActions();
    const float r = play.cell() / 2.f;
    const float top = 0.90625f * 1280.f;
    // The left edge takes the carrier alone, with the row just under the top
    // line: its bat carries it to a free cell under the row.
    board.setPosition(r + play.cell() - 10.f, top - 60.f);
    play.start_check_Hitwall();
    frames(1);
    ASSERT_EQ(play.batState().targets.size(), 1u);
    const CellKey cell = play.batState().targets.begin()->first;
    ASSERT_EQ(cell, (CellKey{2, 1}));

    // A shot straight up takes that cell before the carrier comes.
    board.setPositionX(play.launcherPoint().x - CCCalculate::Enter_pos_Back_pos(cell.toCell()).x);
    play.gamelayer_shoot({0.f, 1.f});
    for (int n = 0; n < 40 && !at(play, 2, 1); ++n) frames(1);
    eng::RefPtr<Bubble> shot(at(play, 2, 1));
    ASSERT_TRUE(shot);
    ASSERT_EQ(play.batState().targets.size(), 1u);

    // The top line takes the row and the hub, not the shot: the goal is met
    // with the shot alone on the wheel while the carrier is still flying.
    board.stopAllActions();
    board.setRotation(0.f);
    board.setPositionY(top - r + 3.f + 1.f);
    for (int n = 0; n < 5 && !play.scoreState().goalReached; ++n) frames(1);
    ASSERT_TRUE(play.scoreState().goalReached);
    ASSERT_EQ(play.batState().targets.size(), 1u);

    // The carrier comes to its cell, finds it taken and is let go at once;
    // the bubble in the cell stays (until a later walk finds it hangs from
    // nothing).
    for (int n = 0; n < 80 && carrier->getChildByName("Dragon"); ++n) frames(1);
    ASSERT_FALSE(carrier->getChildByName("Dragon"));
    EXPECT_TRUE(play.batState().targets.empty());
    EXPECT_TRUE(play.dropState().carriers.empty());
    EXPECT_EQ(CellKey::of(carrier->get_m_pos()), cell);
    EXPECT_EQ(at(play, 2, 1), shot.get());
    EXPECT_GT(shot->lives, 0);
}
