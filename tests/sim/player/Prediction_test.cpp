// The player's prediction of where a shot rests equals where the game's own
// shot, fired along the same direction and stepped frame by frame, settles:
// straight shots, shots off one, two and three walls, and shots through
// an open roof that end under the ceiling.
#include <cmath>
#include <numbers>
#include <span>

#include "sim/player/PlayerFixture.h"
#include "src/sim/player/ShotPredictor.h"

namespace {

struct ShotCase {
    float degrees;
    int bounces;
};

eng::Vec2 unitAt(float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.f;
    return eng::Vec2{std::cos(a), std::sin(a)}.normalized();
}

}  // namespace

class PredictionTest : public PlayerTest {
protected:
    // Fires each direction in turn on the board as the earlier shots left it,
    // and compares each prediction with where the shot settles.
    static void expectPredictionsHold(GameScene& play, std::span<const ShotCase> cases) {
        for (const ShotCase& c : cases) {
            ASSERT_FALSE(play.launcher().queue.empty()) << c.degrees;
            const eng::Vec2 direction = unitAt(c.degrees);
            // What a touch does before it aims: the drop pass and a fresh surface.
            play.check_Drops();
            play.Check_Side_Vt();
            const sim::PredictedShot predicted = sim::ShotPredictor(play).follow(direction);
            EXPECT_EQ(predicted.bounces, c.bounces) << c.degrees;
            eng::RefPtr<Bubble> shot = play.launcher().queue.front();
            play.gamelayer_shoot(direction);
            ASSERT_TRUE(still(play)) << c.degrees;
            ASSERT_TRUE(predicted.cell) << c.degrees;
            // A shot that popped has left the board; it rested where it landed.
            EXPECT_TRUE(shot->landed) << c.degrees;
            const CellKey real = CellKey::of(shot->get_m_pos());
            EXPECT_EQ(real, *predicted.cell)
                << c.degrees << " predicted " << predicted.cell->col << "," << predicted.cell->row << " real "
                << real.col << "," << real.row;
        }
    }
};

TEST_F(PredictionTest, PredictedCellIsWhereTheRealShotSettles) {
    GameScene& play = ready(201);
    const ShotCase cases[] = {{90.f, 0}, {71.25f, 0}, {118.5f, 0}, {33.f, 1},   {147.75f, 1},
                              {24.f, 2}, {19.5f, 2},  {161.f, 2},  {12.25f, 3}, {100.25f, 0}};
    expectPredictionsHold(play, cases);
}

TEST_F(PredictionTest, ShotsThroughAnOpenRoofSettleUnderTheCeilingAsPredicted) {
    GameScene& play = ready(204);
    const ShotCase cases[] = {{90.f, 0}, {80.f, 0},  {100.f, 0}, {62.5f, 1},
                              {50.f, 1}, {130.f, 1}, {86.75f, 0}};
    expectPredictionsHold(play, cases);
    // The roof was open where these went: new bubbles hang in row 0 now.
    int roof = 0;
    for (const auto& [key, bubble] : play.board().map) roof += key.row == 0 ? 1 : 0;
    EXPECT_GT(roof, 5);
}
