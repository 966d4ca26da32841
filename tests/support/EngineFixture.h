// Test fixture that gives each test a fresh Director (scheduler, actions,
// input) and ends every engine singleton afterwards.
#pragma once

#include <gtest/gtest.h>

#include "engine/app/Shutdown.h"
#include "engine/scene/Director.h"

namespace ogtest {

class EngineTest : public ::testing::Test {
protected:
    void TearDown() override { eng::shutdown(); }
    // Steps `n` frames of 1/40 s.
    static void frames(int n, float dt = 1.f / 40.f) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance().stepFrame(dt);
    }
};

}  // namespace ogtest
