// Opens a fresh save store in a temporary folder and builds the state
// singletons over it, as start-up does.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/BubbleSaveManage.h"
#include "src/data/GameStore.h"
#include "support/ScratchStore.h"

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.open());
        BubbleSaveManage::createInstance();
        BubbleDataCenter::createInstance();
    }
    void TearDown() override {
        BubbleDataCenter::deleteInstance();
        BubbleSaveManage::deleteInstance();
        GameStore::close();
        eng::WallClock::unpin();
    }
    // Ends the process-lifetime objects and starts them again on the same store.
    void restart() {
        BubbleDataCenter::deleteInstance();
        BubbleSaveManage::deleteInstance();
        GameStore::close();
        ASSERT_TRUE(scratch_.open());
        BubbleSaveManage::createInstance();
        BubbleDataCenter::createInstance();
    }
    static BubbleDataCenter& dc() { return *BubbleDataCenter::getInstance(); }
    static eng::KeyValueStore& store() { return GameStore::get(); }

    ogtest::ScratchStore scratch_{"og-state"};
};
