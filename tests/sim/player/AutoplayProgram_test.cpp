// The program played by its built-in player: level 1 is won, and a run is
// the same every time for the same seed.
#include <filesystem>
#include <string>

#include "support/ProgramRun.h"

namespace {

const char* kLevelOne = "--clock 1800000000 --start-level 1 --seed 7 --autoplay --dump -";

bool hasDialog(const rapidjson::Document& dump, const char* name) {
    for (const rapidjson::Value& d : dump["dialogs"].GetArray())
        if (std::string(d.GetString()) == name) return true;
    return false;
}

}  // namespace

using AutoplayProgramTest = ogtest::ProgramTest;

TEST_F(AutoplayProgramTest, LevelOneIsWonAndTheRunRepeats) {
    const ogtest::ProgramOutcome first = run(kLevelOne);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const rapidjson::Document dump = json(first.out);
    EXPECT_TRUE(hasDialog(dump, "CGameWin")) << first.out.substr(0, 400);
    EXPECT_FALSE(hasDialog(dump, "CGameOver"));
    EXPECT_TRUE(dump["play"]["goal_reached"].GetBool());

    // A fresh data folder, as for the first run.
    std::filesystem::remove_all(dir / "data");
    const ogtest::ProgramOutcome second = run(kLevelOne);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.out, first.out);
}
