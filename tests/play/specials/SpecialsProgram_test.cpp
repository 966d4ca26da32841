// The built program on boards made to show the specials (show/): one shot a
// little left of straight up lands beside a bomb, a lightning bubble or an
// add-three bubble; one straight up goes into a black hole; a monster on
// screen watches a shot.
#include <gtest/gtest.h>

#include <string>

#include "support/GuidesSeen.h"
#include "support/ProgramRun.h"

namespace {

struct ShowCase {
    // Picks the branch of checks in the test as well as naming the case, so a name without its own
    // branch gets the black hole's checks.
    const char* name;
    int level;
    int touchX;  // the touch that aims, at y 1020
};

std::string caseName(const testing::TestParamInfo<ShowCase>& info) { return info.param.name; }

// Null when no bubble has that cell. The pointer reaches into the parsed dump, so it is good only
// while that document lives.
const rapidjson::Value* cellAt(const rapidjson::Value& play, int col, int row) {
    for (const rapidjson::Value& b : play["board"].GetArray())
        if (b["col"].GetInt() == col && b["row"].GetInt() == row) return &b;
    return nullptr;
}

int kindCount(const rapidjson::Value& play, int kind) {
    int n = 0;
    for (const rapidjson::Value& b : play["board"].GetArray()) n += b["kind"].GetInt() == kind;
    return n;
}

class SpecialsProgramTest : public ogtest::ProgramTest, public testing::WithParamInterface<ShowCase> {
protected:
    // Ready, one shot, and the board once touch is back, the effects are over
    // and added shots are in.
    std::pair<rapidjson::Document, rapidjson::Document> play(const ShowCase& c) {
        // Began and ended share this tail, so the finger lifts where it went down and the aim does
        // not shift.
        const std::string touch = ",\"x\":" + std::to_string(c.touchX) + ",\"y\":1020}\n";
        // The order matters: the first dump has to come before the touch to hold the untouched
        // board, and each wait starts from the state the one before it reached. The last 80 frames
        // give added shots time to join the queue.
        const std::string lines = "{\"until\":\"input_enabled\",\"max_frames\":1000}\n{\"dump\":\"" +
                                  (dir / "ready.json").string() + "\"}\n{\"touch\":\"began\"" + touch +
                                  "{\"frames\":2}\n{\"touch\":\"ended\"" + touch +
                                  "{\"until\":\"shot_settled\",\"max_frames\":400}\n"
                                  "{\"until\":\"input_enabled\",\"max_frames\":200}\n"
                                  "{\"until\":\"effects_idle\",\"max_frames\":100}\n"
                                  "{\"frames\":80}\n";
        const std::string res = std::string(OG_SOURCE_DIR) + "/tests/play/specials/show";
        // The fixed seed and clock keep a run repeatable. The dump to "-" goes to standard output,
        // which is read back below as the end state.
        const ogtest::ProgramOutcome run =
            this->run("--res '" + res + "' --start-level " + std::to_string(c.level) +
                      " --seed 7 --clock 1800000000 --dump - " + ogtest::kGuidesSeen + script(lines));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return {json(ogtest::readWholeFile(dir / "ready.json")), json(run.out)};
    }
};

TEST_P(SpecialsProgramTest, OneShotShowsTheSpecial) {
    const ShowCase& c = GetParam();
    // These two documents own the JSON; before, after and every cell pointer below refer into
    // them.
    const auto [ready, end] = play(c);
    const rapidjson::Value& before = ready["play"];
    const rapidjson::Value& after = end["play"];
    EXPECT_TRUE(after["input_enabled"].GetBool());
    EXPECT_EQ(after["darkening"].GetInt(), 0);
    EXPECT_TRUE(after["lava"].GetArray().Empty());
    for (const rapidjson::Value& b : after["board"].GetArray()) {
        EXPECT_TRUE(b["zombie"].IsBool());
        EXPECT_TRUE(b["three_eye"].IsInt());
    }
    // A std::string, so that == compares the text and not two pointers.
    const std::string name = c.name;
    if (name == "Bomb") {
        EXPECT_EQ(kindCount(before, 58), 2);
        EXPECT_EQ(kindCount(after, 58), 0);
        EXPECT_EQ(cellAt(after, 3, 2), nullptr) << "the bomb's ring";
    } else if (name == "Lightning") {
        // Without a bubble in row 3 beforehand, the loop below would pass on a row that was empty
        // all along.
        ASSERT_NE(cellAt(before, 1, 3), nullptr);
        for (const rapidjson::Value& b : after["board"].GetArray()) EXPECT_NE(b["row"].GetInt(), 3);
        EXPECT_FALSE(after["effects_running"].GetBool());
    } else if (name == "AddThree") {
        // One shot is spent and three come in: 10 before would give 12 after.
        EXPECT_EQ(after["shots"].GetInt(), before["shots"].GetInt() - 1 + 3);
    } else if (name == "Monster") {
        EXPECT_EQ((*cellAt(after, 1, 11))["three_eye"].GetInt(), 1) << "on screen, it watched the shot";
        EXPECT_EQ((*cellAt(after, 9, 1))["three_eye"].GetInt(), 0) << "off screen";
    } else {
        // The black hole's case: it survives a single shot, going from three lives to two, and the
        // swallowed shot is not given back.
        const rapidjson::Value* hole = cellAt(after, 5, 2);
        ASSERT_NE(hole, nullptr);
        EXPECT_EQ((*hole)["kind"].GetInt(), 54);
        EXPECT_EQ((*hole)["lives"].GetInt(), 2);
        EXPECT_EQ(after["shots"].GetInt(), before["shots"].GetInt() - 1);
    }
}

// Touching at x 360 aims straight up, into the hole; 348, 12 to the left, gives the slight lean
// that lands the shot beside a special.
INSTANTIATE_TEST_SUITE_P(Boards, SpecialsProgramTest,
                         testing::Values(ShowCase{"Bomb", 3, 348}, ShowCase{"Lightning", 5, 348},
                                         ShowCase{"AddThree", 7, 348}, ShowCase{"BlackHole", 8, 360},
                                         ShowCase{"Monster", 9, 348}),
                         caseName);

}  // namespace
