// The built program starting level 12 with each of the start boosters and
// the yellow potion, dumped once input opens: the lava shots' places, the
// butterfly's change among the lowest five rows, fewer bubbles after the
// spark rain, and no "boosters" key when the level starts without any.
#include <set>
#include <string>

#include "support/ProgramRun.h"

namespace {

class BoostersProgramTest : public ogtest::ProgramTest {
protected:
    // The play section once input is enabled on level 12 with `options`.
    rapidjson::Document playAtInput(const std::string& options) {
        const ogtest::ProgramOutcome o =
            run("--seed 7 --clock 1800000000 --start-level 12 " + options + " " +
                script("{\"until\":\"input_enabled\",\"max_frames\":4000}\n") + " --dump -");
        EXPECT_EQ(o.exitCode, 0) << o.err;
        rapidjson::Document doc = json(o.out);
        rapidjson::Document play;
        play.CopyFrom(doc["play"], play.GetAllocator());
        return play;
    }
    static int boardBubbles(const rapidjson::Value& play) {
        int n = 0;
        for (const auto& b : play["board"].GetArray()) n += b["kind"].GetInt() != 49;
        return n;
    }
};

}  // namespace

TEST_F(BoostersProgramTest, LavaShotsStandAtEveryTenthPlaceOfTheLauncher) {
    const rapidjson::Document play = playAtInput("--boosters 0,1,0");
    const auto launcher = play["launcher"].GetArray();
    ASSERT_GT(launcher.Size(), 10u);
    for (rapidjson::SizeType i = 0; i < launcher.Size(); ++i)
        EXPECT_EQ(launcher[i].GetInt() == 5, i % 10 == 0) << i;
    EXPECT_TRUE(play.HasMember("boosters"));
}

TEST_F(BoostersProgramTest, TheButterflyHasMadeASpecialAmongTheLowestFiveRows) {
    const rapidjson::Document play = playAtInput("--boosters 0,0,1");
    const auto changes = play["boosters"]["butterfly_changes"].GetArray();
    ASSERT_EQ(changes.Size(), 1u);
    const int col = changes[0]["col"].GetInt(), row = changes[0]["row"].GetInt();
    EXPECT_GE(row, play["lowest_row"].GetInt() - 4);
    int kind = -1;
    for (const auto& b : play["board"].GetArray())
        if (b["col"].GetInt() == col && b["row"].GetInt() == row) kind = b["kind"].GetInt();
    EXPECT_TRUE(std::set<int>({52, 58, 61}).count(kind)) << kind;
}

TEST_F(BoostersProgramTest, TheSparkRainLeavesFewerBubblesAndNoKeyWithoutBoosters) {
    const rapidjson::Document plain = playAtInput("");
    EXPECT_FALSE(plain.HasMember("boosters"));
    const rapidjson::Document rained = playAtInput("--potion 2");
    EXPECT_GE(rained["boosters"]["spark_struck"].GetInt(), 1);
    EXPECT_LT(boardBubbles(rained), boardBubbles(plain));
}
