// Fixture for resource tests: a fresh scratch folder as the only search
// path, empty caches and a clean missing-asset record for every test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ReleasePool.h"
#include "engine/res/AnimationCache.h"
#include "engine/res/BitmapFontCache.h"
#include "engine/res/FileUtils.h"
#include "engine/res/Image.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/res/TextureCache.h"

namespace ogtest {

// A subclass that overrides SetUp or TearDown has to call the version here too, or it loses the
// scratch folder and the cleanup.
class ResTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep parallel runs and neighbouring tests out
        // of each other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("og_res_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        // An earlier process with the same id may have died before its TearDown and left files
        // here.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        eng::log::resetMissingAssets();
        eng::FileUtils::getInstance().setSearchPaths({dir_.string()});
    }

    void TearDown() override {
        // Sprite frames refer to textures, so their cache goes before the texture cache. The pool
        // is drained after the caches are gone.
        eng::AnimationCache::destroyInstance();
        eng::SpriteFrameCache::destroyInstance();
        eng::BitmapFontCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::FileUtils::destroyInstance();
        eng::ReleasePool::instance().drain();
        eng::log::resetMissingAssets();
        std::filesystem::remove_all(dir_);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    void writeFile(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((dir_ / name).parent_path());
        // Binary mode keeps the bytes unchanged, and the temporary stream closes at the end of the
        // statement, so the file is complete before a test reads it.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    void writePng(const std::string& name, int w, int h, eng::Color4B fill = {255, 255, 255, 255}) const {
        std::filesystem::create_directories((dir_ / name).parent_path());
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(eng::Image(w, h, fill).savePng(path(name)));
    }

    std::filesystem::path dir_;
};

}  // namespace ogtest
