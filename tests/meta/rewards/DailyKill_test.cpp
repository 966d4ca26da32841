// The built program killed right after the map's day check: the new day
// it stored survives, so the week that was claimed in full starts again
// at day 1 and that day can be claimed after the restart.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/ProgramRun.h"

namespace {

// 2027-01-02 12:00 UTC, and the day before.
constexpr int64_t kToday = 1798891200;
constexpr int64_t kYesterday = kToday - 86400;

const std::string kToTheMap =
    "{\"until\":\"visible:Button_start\",\"max_frames\":600}\n"
    "{\"tap\":\"Button_start\"}\n"
    "{\"until\":\"scene:SelectLevel\",\"max_frames\":5}\n"
    "{\"frames\":10}\n";

class DailyKillTest : public ogtest::ProgramTest {
protected:
    // Both runs see the same calendar.
    void SetUp() override { setenv("TZ", "UTC", 1); }
};

TEST_F(DailyKillTest, AKillAfterTheDayCheckLeavesDay1Claimable) {
    const std::string week =
        " --set INT_INT_DAILYREWARD=254 --set INT_INT_DAILYREWARD_INDEX=7"
        " --set INT_INT_DAILYREWARD_STATE=2 --set LONG_LONG_DAILYREWARD_TIME=" +
        std::to_string(kYesterday);
    const std::filesystem::path opened = dir / "opened.json";
    const std::string waitForKill =
        script(kToTheMap + "{\"dump\":\"" + opened.string() + "\"}\n{\"frames\":100000000}\n");
    // The program runs in the background; the test kills it once the map is open.
    const std::string pidFile = (dir / "pid").string();
    const std::string cmd = "'" + std::string(OG_PROGRAM) + "' --headless --data-dir '" +
                            (dir / "data").string() + "' --clock " + std::to_string(kToday) + week + " " +
                            waitForKill + " >/dev/null 2>&1 </dev/null & echo $! >'" + pidFile + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const pid_t pid = std::stoi(ogtest::readWholeFile(pidFile));
    // Bounded: the map opens in a few hundred frames.
    for (int i = 0; i < 6000 && !std::filesystem::exists(opened); ++i) usleep(10000);
    ASSERT_TRUE(std::filesystem::exists(opened));
    usleep(100000);
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    for (int i = 0; i < 500 && kill(pid, 0) == 0; ++i) usleep(10000);

    const ogtest::ProgramOutcome after =
        run("--clock " + std::to_string(kToday + 60) + " --dump - " +
            script(kToTheMap + "{\"dump\":\"" + (dir / "restarted.json").string() +
                   "\"}\n{\"tap\":\"Button_Login\"}\n{\"frames\":20}\n{\"tap\":\"Button_sign_confirm\"}\n{"
                   "\"frames\":5}\n"));
    ASSERT_EQ(after.exitCode, 0) << after.err;
    const rapidjson::Document restarted = json(ogtest::readWholeFile(dir / "restarted.json"));
    const auto& daily = restarted["map"]["daily"];
    EXPECT_EQ(daily["flags"].GetInt(), 0);
    EXPECT_EQ(daily["day"].GetInt(), 1);
    EXPECT_EQ(daily["state"].GetInt(), 1);

    const rapidjson::Document claimed = json(after.out);
    const auto& store = claimed["store"];
    EXPECT_EQ(store["INT_INT_DAILYREWARD"].GetInt(), 2) << "day 1 claimed";
    EXPECT_EQ(store["INT_INT_DAILYREWARD_STATE"].GetInt(), 2);
    EXPECT_EQ(store["INT_INT_ITEM_RAINBOWBALL_NUM"].GetInt(),
              restarted["store"].HasMember("INT_INT_ITEM_RAINBOWBALL_NUM")
                  ? restarted["store"]["INT_INT_ITEM_RAINBOWBALL_NUM"].GetInt() + 1
                  : 2);
}

}  // namespace
