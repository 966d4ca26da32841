// What screens share, on a running screen: the dialog fixture (empty
// store, recording audio, effect table) reading the small layout and
// pictures under tests/common/data.
#pragma once

#include <string>

#include "tests/app/dialogs/DialogFixture.h"

class CommonTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        eng::FileUtils::getInstance().setSearchPaths({std::string(OG_SOURCE_DIR) + "/tests/common/data"});
        screen_ = openScreen("Screen");
    }

    static constexpr const char* kPanel = "shell/Panel.json";
    static constexpr const char* kBackground = "newres/bg_panel.png";

    eng::Layer* screen_ = nullptr;
};
