// The built program on the hit and save modes: the first levels of each
// played to a win by the built-in player, and the harness's view of both
// modes (the snapshot's bosses, fairy and animals, the goal_progress
// condition) on fixture boards.
#include <string>

#include "tests/support/ProgramRun.h"

namespace {

// Passed to each run below together with a fixed seed, so that a result does not hang on the time
// of day.
constexpr const char* kClock = "--clock 1800000000";

// The single quotes keep a source path that contains spaces together as one argument.
std::string fixtures() { return std::string("--res '") + OG_SOURCE_DIR + "/tests/play/modes/data'"; }

// Expects an array of strings, and an empty array gives false.
bool hasDialog(const rapidjson::Value& dialogs, const char* name) {
    for (const auto& d : dialogs.GetArray())
        if (std::string(d.GetString()) == name) return true;
    return false;
}

class ModesProgramTest : public ogtest::ProgramTest {};

}  // namespace

TEST_F(ModesProgramTest, TheFirstHitAndSaveLevelsAreWonByTheBuiltInPlayer) {
    for (int level : {21, 11}) {
        const std::string n = std::to_string(level);
        // The unlock number is set to the level under test, so a win there has to move it on by
        // one: 21 becomes 22, 11 becomes 12. The dump goes to standard output, which is why
        // `o.out` parses as JSON.
        const ogtest::ProgramOutcome o =
            run(std::string(kClock) + " --set INT_INT_UNLOCK_NUM=" + n + " --start-level " + n +
                " --seed 7 --autoplay --max-frames 60000 --dump -");
        ASSERT_EQ(o.exitCode, 0) << o.err;
        rapidjson::Document doc = json(o.out);
        ASSERT_TRUE(hasDialog(doc["dialogs"], "CGameWin")) << level;
        const rapidjson::Value& store = doc["store"];
        EXPECT_EQ(store[("SCORE" + n).c_str()].GetInt(), doc["play"]["score"].GetInt()) << level;
        EXPECT_EQ(store[("STAR" + n).c_str()].GetInt(), doc["play"]["stars"].GetInt()) << level;
        EXPECT_EQ(store["INT_INT_UNLOCK_NUM"].GetInt(), level + 1) << level;
        EXPECT_EQ(doc["play"]["progress"].GetInt(), doc["play"]["goal"].GetInt()) << level;
        // Both passes share `dir`, so the data is removed before the next level starts; otherwise
        // the second run could find what the first one stored.
        std::filesystem::remove_all(dir / "data");
    }
}

TEST_F(ModesProgramTest, TheSnapshotShowsTheAnimalsUntilOneShotFreesBoth) {
    // The order matters: the first dump must come before the touch, while both animals are still
    // caged. Began and ended at one point make a single shot, and the last wait fails the run if
    // that shot has not brought the progress to 2 within 400 frames.
    const std::string lines = std::string("{\"until\":\"input_enabled\",\"max_frames\":2000}\n") +
                              "{\"dump\":\"" + (dir / "before.json").string() + "\"}\n" +
                              "{\"touch\":\"began\",\"x\":360,\"y\":900}\n" +
                              "{\"touch\":\"ended\",\"x\":360,\"y\":900}\n" +
                              "{\"until\":\"goal_progress:2\",\"max_frames\":400}\n";
    const ogtest::ProgramOutcome o =
        run(fixtures() + " " + kClock + " --start-level 61 --seed 7 " + script(lines) + " --dump -");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    rapidjson::Document before = json(ogtest::readWholeFile(dir / "before.json"));
    const rapidjson::Value& animals = before["play"]["animals"];
    ASSERT_EQ(animals.Size(), 2u);
    for (const auto& a : animals.GetArray()) {
        EXPECT_EQ(a["size"].GetInt(), 1);
        EXPECT_EQ(a["cells"].Size(), 1u);
        EXPECT_EQ(a["cage"].Size(), 2u);
    }
    EXPECT_EQ(animals[0]["cells"][0][0].GetInt(), 3);
    EXPECT_EQ(animals[1]["cells"][0][0].GetInt(), 6);
    // Another mode's entry is absent, not empty, whereas the animals entry stays as an empty array
    // once both are freed.
    EXPECT_FALSE(before["play"].HasMember("bosses"));
    rapidjson::Document after = json(o.out);
    EXPECT_EQ(after["play"]["animals"].Size(), 0u);
    EXPECT_EQ(after["play"]["progress"].GetInt(), 2);
}

TEST_F(ModesProgramTest, TheSnapshotShowsTheBossesAndTheFairy) {
    // The 80 frames after input opens leave time for things to settle, as the dump must show the
    // fairy at rest.
    const std::string lines =
        std::string("{\"until\":\"input_enabled\",\"max_frames\":2000}\n") + "{\"frames\":80}\n";
    const ogtest::ProgramOutcome o =
        run(fixtures() + " " + kClock + " --start-level 51 --seed 7 " + script(lines) + " --dump -");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    rapidjson::Document doc = json(o.out);
    const rapidjson::Value& bosses = doc["play"]["bosses"];
    ASSERT_EQ(bosses.Size(), 2u);
    EXPECT_EQ(bosses[0]["cells"].Size(), 7u);
    // The fairy goes to the lowest boss first, which is the second in the list here; the one still
    // waiting reports colour -1.
    EXPECT_FALSE(bosses[0]["active"].GetBool());
    EXPECT_EQ(bosses[0]["colour"].GetInt(), -1);
    EXPECT_TRUE(bosses[1]["active"].GetBool());
    EXPECT_EQ(bosses[1]["colour"].GetInt(), 0);
    EXPECT_FALSE(doc["play"]["fairy"]["flying"].GetBool());
    EXPECT_EQ(doc["play"]["fairy"]["position"].Size(), 2u);
    EXPECT_FALSE(doc["play"].HasMember("animals"));
}

TEST_F(ModesProgramTest, GoalProgressWaitsForAWholeNumberOfUnits) {
    // No shot is fired, so progress stays 0: waiting for 0 succeeds at once, while 1 runs out its
    // 20 frames and exits with 1. A value that is no number ends the same way, but an empty one
    // exits with 2.
    struct Case {
        const char* condition;
        int exitCode;
    } cases[] = {
        {"goal_progress:0", 0}, {"goal_progress:1", 1}, {"goal_progress:x", 1}, {"goal_progress:", 2}};
    for (const Case& c : cases) {
        const std::string lines = std::string("{\"until\":\"input_enabled\",\"max_frames\":2000}\n") +
                                  "{\"until\":\"" + c.condition + "\",\"max_frames\":20}\n";
        const ogtest::ProgramOutcome o =
            run(fixtures() + " " + kClock + " --start-level 61 --seed 7 " + script(lines));
        EXPECT_EQ(o.exitCode, c.exitCode) << c.condition << " " << o.err;
    }
}
