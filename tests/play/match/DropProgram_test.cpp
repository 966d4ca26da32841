// The built program, one shot on a board made for it: the shot completes a
// red three across the top, the three blues hanging from the reds lose their
// hold, leave the board in the same pass, fall, and land in the pots.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/GuidesSeen.h"
#include "support/ProgramRun.h"

namespace {

constexpr int kDumps = 30;  // one every two frames after the release

using Cells = std::set<std::pair<int, int>>;

Cells boardCells(const rapidjson::Value& play) {
    Cells cells;
    for (const rapidjson::Value& b : play["board"].GetArray())
        if (b["row"].GetInt() >= 0) cells.insert({b["col"].GetInt(), b["row"].GetInt()});
    return cells;
}

class DropProgramTest : public ogtest::ProgramTest {};

TEST_F(DropProgramTest, APopCutsOffAClusterThatFallsIntoThePots) {
    std::string lines =
        "{\"until\":\"input_enabled\",\"max_frames\":1000}\n"
        "{\"dump\":\"" +
        (dir / "ready.json").string() +
        "\"}\n"
        "{\"touch\":\"began\",\"x\":556,\"y\":1060}\n{\"frames\":2}\n"
        "{\"touch\":\"ended\",\"x\":556,\"y\":1060}\n";
    for (int i = 0; i < kDumps; ++i)
        lines +=
            "{\"frames\":2}\n{\"dump\":\"" + (dir / ("d" + std::to_string(i) + ".json")).string() + "\"}\n";
    lines += "{\"until\":\"shot_settled\",\"max_frames\":600}\n";
    const std::string res = std::string(OG_SOURCE_DIR) + "/tests/play/match/drop_show";
    const ogtest::ProgramOutcome run =
        this->run("--res '" + res + "' --start-level 2 --seed 7 --clock 1800000000 --dump - " +
                  ogtest::kGuidesSeen + script(lines));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const rapidjson::Document ready = json(ogtest::readWholeFile(dir / "ready.json"));
    ASSERT_EQ(ready["play"]["launcher"][0].GetInt(), 1) << "the seed gives a red shot first";
    const Cells kept{{0, 0}, {1, 0}, {2, 0}};
    const Cells before = boardCells(ready["play"]);
    ASSERT_TRUE(std::includes(before.begin(), before.end(), kept.begin(), kept.end()));
    ASSERT_TRUE(before.count({5, 1}) && before.count({6, 0}));

    // The first dump without the reds shows the blues gone too (the same
    // pass), and the falling count rises from there.
    std::vector<size_t> falling;
    for (int i = 0; i < kDumps; ++i) {
        const rapidjson::Document d = json(ogtest::readWholeFile(dir / ("d" + std::to_string(i) + ".json")));
        const Cells now = boardCells(d["play"]);
        if (now.count({6, 0})) continue;
        EXPECT_EQ(now, kept) << "dump " << i;
        falling.push_back(d["play"]["falling"].Size());
    }
    ASSERT_FALSE(falling.empty()) << "the shot never popped the reds";
    EXPECT_EQ(falling.front(), 0u);
    EXPECT_EQ(*std::max_element(falling.begin(), falling.end()), 3u);

    const rapidjson::Document end = json(run.out);
    const rapidjson::Value& play = end["play"];
    EXPECT_EQ(play["falling"].Size(), 0u);
    const rapidjson::Value& tallies = play["tallies"];
    EXPECT_EQ(tallies[0].GetInt(), 3) << "the three blues";
    for (rapidjson::SizeType colour = 1; colour < tallies.Size(); ++colour)
        EXPECT_EQ(tallies[colour].GetInt(), 0);
    // The pop's 5 + 15 + 25, and the pots on top of it.
    EXPECT_GT(play["score"].GetInt(), 45);
}

}  // namespace
