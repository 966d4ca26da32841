// On the wheel the player foresees what a shot leaves: the game's shot,
// fired along the same direction, turns the wheel by the predicted turn, and
// once the board is still it holds exactly the cells the player's model
// kept after the pop, the drop and the turn's sweep.
#include <cmath>
#include <numbers>
#include <set>

#include "sim/player/PlayerFixture.h"
#include "src/sim/player/ShotOutcome.h"
#include "src/sim/player/ShotPredictor.h"
#include "src/sim/player/WheelTurn.h"

namespace {

eng::Vec2 unitAt(float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.f;
    return eng::Vec2{std::cos(a), std::sin(a)}.normalized();
}

std::set<CellKey> cellsOf(const sim::BoardModel& model) {
    std::set<CellKey> out;
    for (int i = 0; i < model.size(); ++i)
        if (model.cell(i).occupied) out.insert(model.keyOf(i));
    return out;
}

std::set<CellKey> cellsOf(const GameScene& play) {
    std::set<CellKey> out;
    for (const auto& [key, bubble] : play.board().map) out.insert(key);
    return out;
}

}  // namespace

using WheelPredictionTest = PlayerTest;

TEST_F(WheelPredictionTest, TheTurnAndWhatItSweepsOutAreForeseen) {
    GameScene& play = ready(205);
    // Past the hub on either side, off a wall, and near the middle.
    const float aims[] = {80.f, 100.f, 62.f, 125.f, 40.f, 95.f, 140.f, 70.f};
    int turned = 0;
    for (float degrees : aims) {
        if (play.board().map.size() < 2 || play.launcher().queue.empty()) break;
        play.check_Drops();
        const eng::Vec2 direction = unitAt(degrees);
        const sim::PredictedShot shot = sim::ShotPredictor(play).follow(direction);
        ASSERT_TRUE(shot.cell) << degrees;
        const sim::WheelView view{play.board().grid, play.boardNode()->getPosition(),
                                  play.boardNode()->getRotation(), 720.f, 1280.f};
        const float turn = sim::strikeTurn(view, shot.velocity, shot.contact, shot.hit);
        sim::BoardModel after;
        sim::simulateShot(sim::BoardModel::of(play.board().map, play.board().grid), *shot.cell,
                          play.launcher().queue.front()->kind, &after);
        sim::sweepTurn(after, view, turn);

        const float before = play.boardNode()->getRotation();
        play.gamelayer_shoot(direction);
        ASSERT_TRUE(still(play)) << degrees;
        play.check_Drops();
        EXPECT_NEAR(play.boardNode()->getRotation() - before, turn, 1e-3f) << degrees;
        EXPECT_EQ(cellsOf(play), cellsOf(after)) << degrees;
        turned += std::fabs(turn) > 0.f ? 1 : 0;
    }
    EXPECT_GE(turned, 4);
}
