// The school in the built program: opened from the map's button, a red brew
// started and finished by the clock, as the map's "school" value shows.
#include <gtest/gtest.h>

#include "support/ProgramRun.h"

namespace {

class SchoolProgramTest : public ogtest::ProgramTest {};

TEST_F(SchoolProgramTest, ARedBrewStartsFromTheSchoolAndFinishesAfterHalfAnHour) {
    const std::string started = (dir / "started.json").string();
    const std::string lines =
        "{\"until\":\"visible:Button_start\",\"max_frames\":200}\n{\"tap\":\"Button_start\"}\n"
        "{\"until\":\"scene:SelectLevel\",\"max_frames\":5}\n{\"frames\":60}\n"
        "{\"tap\":\"magic_school\"}\n{\"until\":\"dialog:MagicSchool\",\"max_frames\":10}\n{\"frames\":20}\n"
        "{\"tap\":\"red_button\"}\n{\"frames\":5}\n{\"dump\":\"" +
        started + "\"}\n{\"advance_clock\":1800}\n{\"frames\":5}\n";
    // The red potion a new player holds is used up, so its button brews.
    const ogtest::ProgramOutcome out =
        run("--seed 7 --clock 1800000000 --set INT_INT_UNLOCK_NUM=40 --set INT_INT_RED_BUBBLE_NUM=80"
            " --set INT_ITEM_REDMAGIC_NUM=0 --dump - " +
            script(lines));
    ASSERT_EQ(out.exitCode, 0) << out.err;
    const rapidjson::Document before = json(ogtest::readWholeFile(started));
    const rapidjson::Value& brewing = before["map"]["school"];
    EXPECT_EQ(brewing["state"].GetInt(), 1);
    EXPECT_EQ(brewing["item"].GetInt(), 0);
    EXPECT_EQ(brewing["ingredients"][0].GetInt(), 0);
    EXPECT_GT(brewing["seconds_left"].GetInt(), 1790);
    const rapidjson::Document after = json(out.out);
    const rapidjson::Value& done = after["map"]["school"];
    EXPECT_EQ(done["state"].GetInt(), 2);
    EXPECT_EQ(done["potions"][0].GetInt(), 1);
    EXPECT_EQ(done["seconds_left"].GetInt(), 0);
}

}  // namespace
