// The program played by its built-in player: level 1 is won, and a run is
// the same every time for the same seed, for the expert and the casual player.
#include <filesystem>
#include <string>

#include "support/ProgramRun.h"

namespace {

const std::string kLevelOne = "--clock 1800000000 --start-level 1 --dump - ";

bool hasDialog(const rapidjson::Document& dump, const char* name) {
    for (const rapidjson::Value& d : dump["dialogs"].GetArray())
        if (std::string(d.GetString()) == name) return true;
    return false;
}

}  // namespace

class AutoplayProgramTest : public ogtest::ProgramTest {
protected:
    // Level 1 played from a fresh data folder.
    ogtest::ProgramOutcome play(const std::string& player, int seed) {
        std::filesystem::remove_all(dir / "data");
        return run(kLevelOne + player + " --seed " + std::to_string(seed));
    }
};

TEST_F(AutoplayProgramTest, LevelOneIsWonAndTheRunRepeats) {
    for (const char* player : {"--autoplay", "--autoplay=casual"}) {
        const ogtest::ProgramOutcome first = play(player, 7);
        ASSERT_EQ(first.exitCode, 0) << player << ": " << first.err;
        const rapidjson::Document dump = json(first.out);
        EXPECT_TRUE(hasDialog(dump, "CGameWin")) << player << ": " << first.out.substr(0, 400);
        EXPECT_FALSE(hasDialog(dump, "CGameOver")) << player;
        EXPECT_TRUE(dump["play"]["goal_reached"].GetBool()) << player;

        const ogtest::ProgramOutcome second = play(player, 7);
        ASSERT_EQ(second.exitCode, 0) << player << ": " << second.err;
        EXPECT_EQ(second.out, first.out) << player;
    }
}

TEST_F(AutoplayProgramTest, TheExpertIsTheDefaultAndTheCasualPlayerAnother) {
    const std::string expert = play("--autoplay", 7).out;
    EXPECT_EQ(play("--autoplay=expert", 7).out, expert);
    EXPECT_NE(play("--autoplay=casual", 7).out, expert);
}
