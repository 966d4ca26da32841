// Test fixture that gives each test a fresh Director (scheduler, actions,
// input) and frees everything afterwards.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Director.h"

namespace ogtest {

class EngineTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Director::destroyInstance(); }
    // Steps `n` frames of 1/40 s.
    static void frames(int n, float dt = 1.f / 40.f) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance().stepFrame(dt);
    }
};

}  // namespace ogtest
