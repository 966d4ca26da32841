// The shot items through the program's harness: taps on the bar by widget
// name, the snapshot's item keys, and the store after firing or buying.
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"

namespace {

// Drives the built program with a script of JSON commands and checks what it reports. dumpLine
// adds a command that writes a snapshot to a file partway through, and dumped parses the file of
// that name after the run, so both must be given the same name. The state at the end comes from
// run.out, which --dump - fills. Each test asserts the exit code before it parses anything.
class ItemsProgramTest : public ogtest::ProgramTest {
protected:
    std::string dumpLine(const char* name) { return "{\"dump\":\"" + (dir / name).string() + "\"}\n"; }
    rapidjson::Document dumped(const char* name) { return json(ogtest::readWholeFile(dir / name)); }
    // Level, seed and clock are fixed so that a run repeats. The trailing space is needed because
    // the --set options are appended straight to it.
    static constexpr const char* kStart = "--start-level 3 --seed 7 --clock 1800000000 ";
};

TEST_F(ItemsProgramTest, TheFireButtonLoadsUnloadsAndTheShotCostsTheStockNotALevelShot) {
    // Three taps load, unload and load again, then the touch fires the ball. The third tap has no
    // dump of its own.
    const std::string lines =
        "{\"until\":\"input_enabled\",\"max_frames\":2000}\n" + dumpLine("ready.json") +
        "{\"tap\":\"Button_fire\"}\n{\"frames\":20}\n" + dumpLine("loaded.json") +
        "{\"tap\":\"Button_fire\"}\n{\"frames\":20}\n" + dumpLine("unloaded.json") +
        "{\"tap\":\"Button_fire\"}\n{\"frames\":20}\n"
        "{\"touch\":\"began\",\"x\":300,\"y\":900}\n{\"touch\":\"ended\",\"x\":300,\"y\":900}\n"
        "{\"until\":\"shot_settled\",\"max_frames\":2000}\n";
    const ogtest::ProgramOutcome run = this->run(
        std::string(kStart) +
        "--set INT_INT_ITEM_FIREBALL_NUM=1 --set BOOL_BOOL_WIN_FIRE_BALL=true --dump - " + script(lines));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const rapidjson::Document ready = dumped("ready.json");
    const int shots = ready["play"]["shots"].GetInt();
    EXPECT_TRUE(ready["play"]["loaded_item"].IsNull());
    // The index is the item's tag: the WIN_FIRE_BALL flag set below introduces tag 1 and leaves
    // tag 0 untouched.
    EXPECT_TRUE(ready["play"]["introduced"][1].GetBool());
    EXPECT_FALSE(ready["play"]["introduced"][0].GetBool());

    const rapidjson::Document loaded = dumped("loaded.json");
    EXPECT_EQ(loaded["play"]["loaded_item"].GetInt(), 7);
    EXPECT_EQ(loaded["play"]["launcher"][0].GetInt(), 7);
    // Loading adds one to the counter and firing takes one off, so the final dump is back at the
    // count seen in ready.json.
    EXPECT_EQ(loaded["play"]["shots"].GetInt(), shots + 1);

    const rapidjson::Document unloaded = dumped("unloaded.json");
    EXPECT_TRUE(unloaded["play"]["loaded_item"].IsNull());
    EXPECT_EQ(unloaded["play"]["shots"].GetInt(), shots);
    EXPECT_EQ(unloaded["play"]["items"][1].GetInt(), 1);

    const rapidjson::Document end = json(run.out);
    EXPECT_EQ(end["play"]["shots"].GetInt(), shots);
    EXPECT_EQ(end["play"]["items"][1].GetInt(), 0);
    EXPECT_EQ(end["store"]["INT_INT_ITEM_FIREBALL_NUM"].GetInt(), 0);
    // The ball was loaded twice but fired once, so a report made on loading would push this count
    // above one.
    int fireReports = 0;
    for (const rapidjson::Value& event : end["platform"]["analytics"].GetArray())
        fireReports += std::string(event.GetString()) == "item 7" ? 1 : 0;
    EXPECT_EQ(fireReports, 1) << "the fired ball is reported once";
}

TEST_F(ItemsProgramTest, ThreeThousandCoinsBuyThreeMagicBallsAndLoadOne) {
    const std::string lines =
        "{\"until\":\"input_enabled\",\"max_frames\":2000}\n{\"tap\":\"Button_magic\"}\n"
        "{\"until\":\"dialog:BuyItem\",\"max_frames\":10}\n{\"frames\":20}\n{\"tap\":\"BuyItem_buy\"}\n{"
        "\"frames\":20}\n";
    const ogtest::ProgramOutcome run = this->run(
        std::string(kStart) +
        "--set INT_INT_GOLD_NUM=3000 --set INT_INT_ITEM_MAGICBALL_NUM=0 --set BOOL_BOOL_WIN_MAGIC_BALL=true "
        "--dump - " +
        script(lines));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const rapidjson::Document end = json(run.out);
    EXPECT_EQ(end["store"]["INT_INT_GOLD_NUM"].GetInt(), 0);
    // All three are still in stock although one is loaded, because loading takes nothing from it.
    EXPECT_EQ(end["play"]["items"][2].GetInt(), 3);
    EXPECT_EQ(end["play"]["loaded_item"].GetInt(), 8);
    EXPECT_EQ(end["dialogs"].Size(), 1u) << "the shop has closed over the settings";
}

}  // namespace
