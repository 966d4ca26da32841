// Fixture for resource tests: a fresh scratch folder as the only search
// path, empty caches and a clean missing-asset record for every test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Shutdown.h"
#include "engine/core/Log.h"
#include "engine/core/ReleasePool.h"
#include "engine/res/AnimationCache.h"
#include "engine/res/BitmapFontCache.h"
#include "engine/res/FileUtils.h"
#include "engine/res/Image.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/res/TextureCache.h"
#include "tests/support/ScratchFolder.h"

namespace ogtest {

// dir_ is built with the fixture object and destroyed after TearDown, so the folder still exists
// while the engine shuts down.
class ResTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log::resetMissingAssets();
        eng::FileUtils::getInstance().setSearchPaths({dir_.string()});
    }

    void TearDown() override {
        // Comes before the second reset, so a miss recorded during shutdown cannot leak into the
        // next test's count.
        eng::shutdown();
        eng::log::resetMissingAssets();
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // An output stream does not create folders, so a name such as "sheets/a.plist" needs its
    // parent made first.
    void writeFile(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    void writePng(const std::string& name, int w, int h, eng::Color4B fill = {255, 255, 255, 255}) const {
        std::filesystem::create_directories((dir_ / name).parent_path());
        // A failed assertion here leaves only this helper; the calling test is marked failed but
        // keeps running.
        ASSERT_TRUE(eng::Image(w, h, fill).savePng(path(name)));
    }

    ScratchFolder dir_{"og-res"};
};

}  // namespace ogtest
