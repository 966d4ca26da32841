// The built program from a fresh store, as a player starts levels: the
// title, the map, the level-1 button, the pre-level dialog's start button,
// the play screen. Each start takes a life and the first one starts the
// life clock; half an hour later the map is full again.
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"

namespace {

constexpr long kClock = 1800000000;

const std::string kStartLevelOne =
    "{\"until\":\"visible:Button_start\",\"max_frames\":2000}\n"
    "{\"tap\":\"Button_start\"}\n"
    "{\"until\":\"scene:SelectLevel\",\"max_frames\":400}\n"
    "{\"frames\":10}\n"
    "{\"tap\":\"tag:11\"}\n"
    "{\"until\":\"dialog:StartLevel\",\"max_frames\":100}\n"
    "{\"frames\":21}\n"
    "{\"tap\":\"star_button\"}\n"
    "{\"until\":\"scene:GameScene\",\"max_frames\":400}\n";

class LivesProgramTest : public ogtest::ProgramTest {
protected:
    rapidjson::Document runAt(long clock, const std::string& lines) {
        const ogtest::ProgramOutcome out =
            run("--seed 7 --clock " + std::to_string(clock) + " --dump - " + script(lines));
        EXPECT_EQ(out.exitCode, 0) << out.err;
        return json(out.out);
    }
};

TEST_F(LivesProgramTest, ThreeStartsLeaveSevenLivesAndHalfAnHourFillsThemAgain) {
    const rapidjson::Document first = runAt(kClock, kStartLevelOne);
    EXPECT_STREQ(first["scene"].GetString(), "GameScene");
    EXPECT_EQ(first["store"]["INT_INT_HEART_NUM"].GetInt(), 9);
    // The life clock starts at the start button, after the title's few seconds.
    ASSERT_TRUE(first["store"].HasMember("LONG_LONG_EXIT_TIME"));
    const long stamp = std::stol(first["store"]["LONG_LONG_EXIT_TIME"].GetString());
    EXPECT_GE(stamp, kClock);
    EXPECT_LT(stamp, kClock + 30);

    runAt(kClock + 60, kStartLevelOne);
    const rapidjson::Document third = runAt(kClock + 120, kStartLevelOne);
    EXPECT_EQ(third["store"]["INT_INT_HEART_NUM"].GetInt(), 7);

    const std::string toTheMap =
        "{\"until\":\"visible:Button_start\",\"max_frames\":2000}\n"
        "{\"tap\":\"Button_start\"}\n"
        "{\"until\":\"scene:SelectLevel\",\"max_frames\":400}\n"
        "{\"frames\":10}\n";
    const rapidjson::Document before = runAt(kClock + 180, toTheMap);
    EXPECT_EQ(before["map"]["lives"].GetInt(), 7);
    EXPECT_FALSE(before["map"]["full"].GetBool());

    const rapidjson::Document later =
        runAt(kClock + 180, toTheMap + "{\"advance_clock\":1800}\n{\"frames\":20}\n");
    EXPECT_EQ(later["map"]["lives"].GetInt(), 10);
    EXPECT_TRUE(later["map"]["full"].GetBool());
    EXPECT_EQ(later["store"]["INT_INT_HEART_NUM"].GetInt(), 10);
}

}  // namespace
