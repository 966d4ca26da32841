// Opens a fresh save store in a temporary folder and builds the state
// singletons over it, as start-up does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/WallClock.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/BubbleSaveManage.h"
#include "src/data/GameStore.h"

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("og-state-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        ASSERT_TRUE(GameStore::open(dir_.string()));
        BubbleSaveManage::createInstance();
        BubbleDataCenter::createInstance();
    }
    void TearDown() override {
        BubbleDataCenter::deleteInstance();
        BubbleSaveManage::deleteInstance();
        GameStore::close();
        eng::WallClock::unpin();
        std::filesystem::remove_all(dir_);
    }
    // Ends the process-lifetime objects and starts them again on the same store.
    void restart() {
        BubbleDataCenter::deleteInstance();
        BubbleSaveManage::deleteInstance();
        GameStore::close();
        ASSERT_TRUE(GameStore::open(dir_.string()));
        BubbleSaveManage::createInstance();
        BubbleDataCenter::createInstance();
    }
    static BubbleDataCenter& dc() { return *BubbleDataCenter::getInstance(); }
    static eng::KeyValueStore& store() { return GameStore::get(); }

    std::filesystem::path dir_;
};
