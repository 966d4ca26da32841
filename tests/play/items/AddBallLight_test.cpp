// The light on the shot counter: every bubble that arrives in the launcher
// brings one, and each goes when its animation is over.
#include "src/play/items/AddBallLight.h"

#include <gtest/gtest.h>

#include "play/items/ItemsFixture.h"

namespace {

class AddBallLightTest : public ItemsTest {
protected:
    static int lights(const GameScene& play) {
        int n = 0;
        for (const auto& child : play.launcherUi().counter->getChildren())
            n += child->getName() == AddBallLight::kName ? 1 : 0;
        return n;
    }
};

TEST_F(AddBallLightTest, ArrivingBubblesLightTheCounterAndTheLightsGo) {
    GameScene& play = open(kFullRows);
    ASSERT_NE(play.launcherUi().counter, nullptr);
    EXPECT_EQ(lights(play), 0);
    play.add_ball(2, {360.f, 640.f});
    int most = 0;
    for (int n = 0; n < 400 && play.isAddingShots(); ++n) {
        frames(1);
        most = std::max(most, lights(play));
    }
    EXPECT_FALSE(play.isAddingShots());
    EXPECT_GE(most, 1);
    EXPECT_LE(most, 2);
    frames(400);
    EXPECT_EQ(lights(play), 0) << "each light leaves at its end";
}

}  // namespace
