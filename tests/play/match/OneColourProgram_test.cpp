// The built program, one shot into a board of 903 bubbles of one colour (as
// many as 30 x 30): the whole board pops at once and leaves the ceiling.
#include <gtest/gtest.h>

#include <string>

#include "support/GuidesSeen.h"
#include "support/ProgramRun.h"

namespace {

class OneColourProgramTest : public ogtest::ProgramTest {};

TEST_F(OneColourProgramTest, OneShotPopsEveryBubbleOnce) {
    const std::string lines =
        "{\"until\":\"input_enabled\",\"max_frames\":1000}\n"
        "{\"touch\":\"began\",\"x\":360,\"y\":900}\n"
        "{\"touch\":\"ended\",\"x\":360,\"y\":900}\n"
        "{\"until\":\"shot_settled\",\"max_frames\":1000}\n";
    const std::string res = std::string(OG_SOURCE_DIR) + "/tests/play/match/one_colour";
    const ogtest::ProgramOutcome run =
        this->run("--res '" + res + "' --start-level 2 --seed 7 --clock 1800000000 --dump - " +
                  ogtest::kGuidesSeen + script(lines));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const rapidjson::Document end = json(run.out);
    const rapidjson::Value& play = end["play"];
    for (const rapidjson::Value& b : play["board"].GetArray()) EXPECT_EQ(b["row"].GetInt(), -1);
    // The shot and the 903: the k-th member scores 10 k + 5.
    const int members = 904;
    EXPECT_EQ(play["score"].GetInt(), 5 * members + 10 * members * (members - 1) / 2);
}

}  // namespace
