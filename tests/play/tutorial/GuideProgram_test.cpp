// The guides in the built program on the real levels, headless: which level
// shows which guide on a fresh store and on the next play, and what a tap
// inside and outside the hole does.
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"

namespace {

// Two script lines: wait at most 2000 frames for input to be enabled, then run 30 more. Both end
// in a newline, so callers can append further lines directly.
const std::string kUntilInput = "{\"until\":\"input_enabled\",\"max_frames\":2000}\n{\"frames\":30}\n";

// Builds one script line for a touch. The phase goes in as it stands, so it must be a word the
// script parser knows, such as began or ended.
std::string touch(const char* phase, double x, double y) {
    return "{\"touch\":\"" + std::string(phase) + "\",\"x\":" + std::to_string(x) +
           ",\"y\":" + std::to_string(y) + "}\n";
}

class GuideProgramTest : public ogtest::ProgramTest {
protected:
    // Plays `lines` on `level`, in the test's one data folder; the final dump.
    rapidjson::Document play(int level, const std::string& lines) {
        // Seed and clock are fixed, so separate runs of one level can be compared with each other.
        // The final dump goes to standard output, where the JSON is read from.
        const ogtest::ProgramOutcome out = run("--seed 7 --clock 1800000000 --start-level " +
                                               std::to_string(level) + " --dump - " + script(lines));
        // A non-fatal check, because the fatal kind needs a function that returns void. After a
        // failed run the output is still parsed.
        EXPECT_EQ(out.exitCode, 0) << out.err;
        return json(out.out);
    }
    // Reads a dump that a script line wrote in the middle of a run, so play() has to return before
    // this is called.
    rapidjson::Document dumpAt(const char* name) const { return json(ogtest::readWholeFile(dir / name)); }
    std::string dumpLine(const char* name) const { return "{\"dump\":\"" + (dir / name).string() + "\"}\n"; }
    // The guide's lead type, or -1 when none is open.
    static int guideType(const rapidjson::Document& d) {
        // The dump holds a JSON null when no guide is open, and GetInt may only be called on a
        // real guide object.
        const rapidjson::Value& guide = d["play"]["guide"];
        return guide.IsNull() ? -1 : guide["type"].GetInt();
    }
};

struct LevelCase {
    int level;
    int firstPlay;  // lead type, -1 for none
    int secondPlay;
};

class GuideByLevelTest : public GuideProgramTest, public ::testing::WithParamInterface<LevelCase> {};

// Both plays share the test's data folder, so the second one meets the store the first one left.
// LevelCase{1, 0, -1} expects type 0 and then no guide, while LevelCase{4, 5, 5} expects type 5
// both times.
TEST_P(GuideByLevelTest, EachGuidedLevelShowsItsTypeOnceOrEveryTime) {
    const LevelCase c = GetParam();
    EXPECT_EQ(guideType(play(c.level, kUntilInput)), c.firstPlay) << c.level;
    EXPECT_EQ(guideType(play(c.level, kUntilInput)), c.secondPlay) << c.level;
}

INSTANTIATE_TEST_SUITE_P(Levels, GuideByLevelTest,
                         ::testing::Values(LevelCase{1, 0, -1}, LevelCase{4, 5, 5}, LevelCase{11, 4, 4},
                                           LevelCase{21, 6, 6}, LevelCase{2, 1, -1}, LevelCase{3, -1, -1}));

TEST_F(GuideProgramTest, TheFirstGuideWaitsForTheHoleAndPassesThatTouchOnAsAnAim) {
    // This first run only finds out where the hole is and how many shots the level starts with.
    // The second run needs those values to write its script.
    const rapidjson::Document opened = play(1, kUntilInput + dumpLine("opened.json"));
    const rapidjson::Value& guide = opened["play"]["guide"];
    ASSERT_TRUE(guide.IsObject());
    ASSERT_TRUE(guide["hole"].IsArray());
    const double x = guide["hole"][0].GetDouble();
    const double y = guide["hole"][1].GetDouble();
    // 720 / 11 is about 65.45, times 1.5 is 98.18, and half of that gives a radius of about 49.09.
    EXPECT_NEAR(guide["radius"].GetDouble(), 720.0 / 11 * 1.5 / 2, 1e-3);
    // The first shot is red, for the red group the hole shows.
    EXPECT_EQ(opened["play"]["launcher"][0].GetInt(), 2);

    // A fresh store again: the first play of level 1.
    std::filesystem::remove_all(dir / "data");
    // The script taps outside the hole and dumps, then touches the hole's centre and dumps again
    // before letting go. The second dump has to come between began and ended, since the aim is
    // looked for while the finger is still down.
    const std::string lines = kUntilInput + touch("began", 100, 700) + touch("ended", 100, 700) +
                              "{\"frames\":5}\n" + dumpLine("outside.json") + touch("began", x, y) +
                              dumpLine("inside.json") + touch("ended", x, y) +
                              "{\"until\":\"shot_settled\",\"max_frames\":600}\n";
    const rapidjson::Document settled = play(1, lines);
    const rapidjson::Document outside = dumpAt("outside.json");
    EXPECT_EQ(guideType(outside), 0);
    // The two runs use the same seed and level, so an equal count means the outside tap fired
    // nothing.
    EXPECT_EQ(outside["play"]["shots"], opened["play"]["shots"]);
    EXPECT_TRUE(outside["play"]["aim_target"].IsNull());
    const rapidjson::Document inside = dumpAt("inside.json");
    EXPECT_EQ(guideType(inside), -1);
    EXPECT_TRUE(inside["play"]["aim_target"].IsArray());
    // Letting go inside the hole fires exactly one shot, and the wait for shot_settled makes sure
    // it has landed before the final dump.
    EXPECT_EQ(settled["play"]["shots"].GetInt(), opened["play"]["shots"].GetInt() - 1);
}

TEST_F(GuideProgramTest, AModeGuidesClosingTapDoesNotAim) {
    // The one-frame wait for guide:5 fails the run unless that guide is open, so the tap is known
    // to meet a guide.
    const std::string lines = kUntilInput + "{\"until\":\"guide:5\",\"max_frames\":1}\n" +
                              touch("began", 360, 900) + dumpLine("began.json") + touch("ended", 360, 900) +
                              "{\"frames\":40}\n";
    const rapidjson::Document after = play(4, lines);
    const rapidjson::Document began = dumpAt("began.json");
    // The guide is already gone when the touch begins, yet that same touch has set no aim.
    EXPECT_EQ(guideType(began), -1);
    EXPECT_TRUE(began["play"]["aim_target"].IsNull());
    // Forty frames after the release the count is unchanged, so the rest of the tap did not shoot
    // either.
    EXPECT_EQ(after["play"]["shots"], began["play"]["shots"]);
    EXPECT_TRUE(after["play"]["falling"].Empty());
}

// The guide lies above the pause dialog: the back key leaves it to be answered.
TEST_F(GuideProgramTest, TheBackKeyOpensNoPauseUnderAnOpenGuide) {
    const rapidjson::Document d = play(1, kUntilInput + "{\"key\":\"back\"}\n{\"frames\":20}\n");
    EXPECT_EQ(guideType(d), 0);
    for (const rapidjson::Value& v : d["dialogs"].GetArray()) EXPECT_STRNE(v.GetString(), "PauseLayer");
}

// Level 3 shows no guide on its first play, as the level table has it. The five-frame wait
// therefore runs out, and the program must report that with exit code 1.
TEST_F(GuideProgramTest, TheGuideConditionWaitsForAnOpenGuide) {
    const ogtest::ProgramOutcome out = run("--seed 7 --clock 1800000000 --start-level 3 " +
                                           script(kUntilInput + "{\"until\":\"guide\",\"max_frames\":5}\n"));
    EXPECT_EQ(out.exitCode, 1) << out.err;
}

class GuideAutoplayTest : public GuideProgramTest, public ::testing::WithParamInterface<int> {};

// Runs without a script on levels that open a guide on a fresh store. A player stuck behind the
// guide would use up the 30000 frames and leave no result dialog in the dump.
TEST_P(GuideAutoplayTest, TheBuiltInPlayerGetsPastTheGuideToAResult) {
    const ogtest::ProgramOutcome out =
        run("--seed 7 --clock 1800000000 --start-level " + std::to_string(GetParam()) +
            " --autoplay --max-frames 30000 --dump -");
    ASSERT_EQ(out.exitCode, 0) << out.err;
    const rapidjson::Document d = json(out.out);
    // Winning and losing both count, since the test asks only that the level reaches an end.
    bool result = false;
    for (const rapidjson::Value& v : d["dialogs"].GetArray())
        result =
            result || std::string(v.GetString()) == "CGameWin" || std::string(v.GetString()) == "CGameOver";
    EXPECT_TRUE(result) << out.out;
}

INSTANTIATE_TEST_SUITE_P(Levels, GuideAutoplayTest, ::testing::Values(1, 4, 11, 21));

}  // namespace
