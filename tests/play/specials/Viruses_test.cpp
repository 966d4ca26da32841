// Viruses: a shot that settles beside one without popping turns virus; five
// or more connected viruses burst, fewer only grumble.
#include "play/specials/SpecialsFixture.h"
#include "src/play/specials/VirusSpread.h"

namespace {

struct VirusCase {
    const char* name;
    int level;
    bool burst;
};

std::string caseName(const testing::TestParamInfo<VirusCase>& info) { return info.param.name; }

}  // namespace

class VirusesTest : public SpecialsTest, public testing::WithParamInterface<VirusCase> {};

TEST_P(VirusesTest, TheInfectedShotJoinsItsGroup) {
    const VirusCase& c = GetParam();
    GameScene& play = ready(c.level);
    Bubble& shot = shoot(play, kNoMatch);
    ASSERT_TRUE(settle(play));
    EXPECT_EQ(played(VirusSpread::kStaySound), c.burst ? 0 : 1);
    EXPECT_EQ(shot.kind, BubbleNum::Zombie);
    EXPECT_EQ(has(play, 4, 3), !c.burst);
    for (int row : {1, 2, 3}) EXPECT_EQ(has(play, 3, row), !c.burst) << row;
    // The search leaves no mark behind.
    for (const auto& [key, b] : play.board().map) {
        EXPECT_FALSE(b->zombieSeen);
        EXPECT_FALSE(b->zombieQueued);
    }
    EXPECT_TRUE(has(play, 5, 2));
}

INSTANTIATE_TEST_SUITE_P(Groups, VirusesTest,
                         testing::Values(VirusCase{"FourAndOneBurst", 309, true},
                                         VirusCase{"ThreeAndOneStay", 310, false}),
                         caseName);
