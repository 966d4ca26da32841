// The level map with the rewards and the level gates connected, as
// start-up connects them, on the game's real layouts and pictures.
#pragma once

#include "engine/ui/Helper.h"
#include "src/meta/RewardHooks.h"
#include "tests/meta/map/MapFixture.h"

class RewardsTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        registerRewardHooks();
    }

    // The map's dialog of class T, or null.
    template <class T>
    static T* dialogOn(eng::Node* screen = nullptr) {
        for (const auto& child : (screen ? screen : map())->getChildren())
            if (auto* d = dynamic_cast<T*>(child.get())) return d;
        return nullptr;
    }
    template <class T>
    static int countOn(eng::Node* screen = nullptr) {
        int n = 0;
        for (const auto& child : (screen ? screen : map())->getChildren())
            n += dynamic_cast<T*>(child.get()) != nullptr;
        return n;
    }
    // Wall clock and frames move on together.
    static void later(int64_t s) { eng::WallClock::advance(double(s)); }
    static eng::Node* widget(eng::Node* root, const char* name) {
        return root ? eng::ui::Helper::seekNodeByName(root, name) : nullptr;
    }
};
