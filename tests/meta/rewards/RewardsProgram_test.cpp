// The built program from the title: a gate that holds level 13 until six
// hours have passed, and a level started from full lives.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GuidesSeen.h"
#include "tests/support/ProgramRun.h"

namespace {

constexpr int64_t kNow = 1800000000;

// Each step is one JSON object on its own line. An "until" step waits for its condition for at
// most max_frames frames, so later taps find their target in place.
const std::string kToTheMap =
    "{\"until\":\"visible:Button_start\",\"max_frames\":600}\n"
    "{\"tap\":\"Button_start\"}\n"
    "{\"until\":\"scene:SelectLevel\",\"max_frames\":5}\n";

class RewardsProgramTest : public ogtest::ProgramTest {
protected:
    // Saves the program's state to a file at this point of the script. That allows several moments
    // of one run to be compared after it has ended; dumped() reads such a file back.
    std::string dumpLine(const char* name) const { return "{\"dump\":\"" + (dir / name).string() + "\"}\n"; }
    rapidjson::Document dumped(const char* name) const { return json(ogtest::readWholeFile(dir / name)); }
    // Looks for an exact name in the "dialogs" array of a dump.
    static bool hasDialog(const rapidjson::Document& d, const char* name) {
        for (const auto& v : d["dialogs"].GetArray())
            if (std::string(v.GetString()) == name) return true;
        return false;
    }
};

TEST_F(RewardsProgramTest, Level13WaitsForItsGateAndStartsOnceItOpens) {
    // The gate's dialog must come up without a tap. It is closed, level 13's button (tag 23) is
    // tapped in vain, the clock moves on by 21601 seconds, one more than six hours, and the same
    // tap must then open StartLevel.
    const std::string steps = kToTheMap + "{\"until\":\"dialog:AndroidLockLevel\",\"max_frames\":40}\n" +
                              dumpLine("shown.json") + "{\"tap\":\"Button_lock_close\"}\n{\"frames\":5}\n" +
                              "{\"tap\":\"tag:23\"}\n{\"frames\":5}\n" + dumpLine("closed.json") +
                              "{\"advance_clock\":21601}\n{\"frames\":100}\n" + dumpLine("opened.json") +
                              "{\"tap\":\"tag:23\"}\n{\"until\":\"dialog:StartLevel\",\"max_frames\":40}\n";
    // The lock time is set to the starting clock, so the full six hours lie ahead. The "--dump -"
    // option prints the final state to standard output, which is read from r.out below.
    const ogtest::ProgramOutcome r =
        run("--clock " + std::to_string(kNow) +
            " --set INT_INT_UNLOCK_NUM=13 --set LONG_LONG_LOCKLEVEL_TIME=" + std::to_string(kNow) +
            " --dump - " + script(steps));
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const rapidjson::Document shown = dumped("shown.json");
    const auto& gate1 = shown["map"]["gates"][0];
    EXPECT_EQ(gate1["level"].GetInt(), 13);
    EXPECT_FALSE(gate1["open"].GetBool());
    // Six hours are 21600 seconds, counted from the stored lock time.
    EXPECT_EQ(gate1["due"].GetInt64(), kNow + 21600);
    // The second gate has no due time, as its wait has not begun.
    EXPECT_TRUE(shown["map"]["gates"][1]["due"].IsNull());
    // The title started the first online reward's countdown; the map runs it.
    const auto& online = shown["map"]["online"];
    EXPECT_EQ(online["index"].GetInt(), 1);
    // The countdown starts at 300 seconds. The range leaves room for the frames run since then,
    // and a value above 280 shows that it has only just begun.
    EXPECT_GT(online["seconds_left"].GetInt(), 280);
    EXPECT_LE(online["seconds_left"].GetInt(), 300);
    EXPECT_TRUE(online["button_shown"].GetBool());
    EXPECT_EQ(shown["map"]["daily"]["day"].GetInt(), 1);
    EXPECT_EQ(shown["map"]["daily"]["state"].GetInt(), 1);

    const rapidjson::Document closed = dumped("closed.json");
    // This dump was taken five frames after the tap on level 13, with the gate's dialog already
    // closed, so neither dialog may be listed.
    EXPECT_FALSE(hasDialog(closed, "StartLevel")) << "level 13 does not start behind its gate";
    EXPECT_FALSE(hasDialog(closed, "AndroidLockLevel"));

    const rapidjson::Document opened = dumped("opened.json");
    EXPECT_TRUE(opened["map"]["gates"][0]["open"].GetBool());
    // An open gate no longer reports a due time.
    EXPECT_TRUE(opened["map"]["gates"][0]["due"].IsNull());
    // The last step's result is in the final dump, not in opened.json, which was written before
    // the second tap.
    EXPECT_TRUE(hasDialog(json(r.out), "StartLevel"));
}

TEST_F(RewardsProgramTest, ALevelStartedFromFullLivesLeavesNineAndAFreshCountdown) {
    // The level is started from its dialog, paused with the back key once input is enabled, and
    // left through the pause and game over dialogs, so the life is spent along the way a player
    // would take.
    const std::string steps =
        kToTheMap +
        "{\"frames\":20}\n{\"tap\":\"tag:11\"}\n"
        "{\"until\":\"dialog:StartLevel\",\"max_frames\":40}\n{\"frames\":40}\n"
        "{\"tap\":\"star_button\"}\n{\"until\":\"scene:GameScene\",\"max_frames\":200}\n"
        "{\"until\":\"input_enabled\",\"max_frames\":2000}\n{\"key\":\"back\"}\n"
        "{\"until\":\"dialog:PauseLayer\",\"max_frames\":40}\n{\"frames\":20}\n"
        "{\"tap\":\"PauseLayer/Button_exit\"}\n{\"until\":\"dialog:CGameOver\",\"max_frames\":400}\n"
        "{\"frames\":40}\n{\"tap\":\"CGameOver/Button_exit\"}\n"
        "{\"until\":\"scene:SelectLevel\",\"max_frames\":400}\n{\"frames\":10}\n";
    // Full for long: the stored stamp is hours old.
    const ogtest::ProgramOutcome r =
        run("--clock " + std::to_string(kNow) + " --set INT_INT_HEART_NUM=10 --set BOOL_BOOL_ONESTART=true" +
            " --set LONG_LONG_EXIT_TIME=" + std::to_string(kNow - 20000) + " --dump - " +
            ogtest::kGuidesSeen + script(steps));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const rapidjson::Document d = json(r.out);
    // The stored stamp is 20000 seconds old, enough for 33 lives at ten minutes each. Had the
    // count gone on from it, the spent life would have been back at once and this would read 10.
    EXPECT_EQ(d["map"]["lives"].GetInt(), 9);
    const std::string countdown = d["map"]["countdown"].GetString();
    // The time spent in the level has already come off the ten minutes, so only the minutes are
    // compared. Anything from 09:00 to 09:59 passes.
    EXPECT_EQ(countdown.substr(0, 3), "09:") << countdown;
}

}  // namespace
