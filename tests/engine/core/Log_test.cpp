// The asset log: a missing asset is a debug line, a broken one a warning that
// shows without verbose; either is named once per name.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AssetLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log::setVerbose(false);
        eng::log::resetMissingAssets();
    }
    void TearDown() override { eng::log::resetMissingAssets(); }

    // What `report` writes on stderr.
    template <class Report>
    static std::string stderrOf(Report&& report) {
        ::testing::internal::CaptureStderr();
        report();
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(AssetLogTest, ABrokenAssetWarnsWithoutVerboseOncePerName) {
    const std::string first = stderrOf([] {
        for (int i = 0; i < 3; ++i) eng::log::brokenAsset("Start/Main_1.json", "malformed layout");
    });
    EXPECT_EQ(first, "[warn] Start/Main_1.json: malformed layout\n");
    EXPECT_EQ(stderrOf([] { eng::log::brokenAsset("env.csv", "no rows"); }), "[warn] env.csv: no rows\n");
    EXPECT_EQ(eng::log::missingAssetCount(), 2u);
}

TEST_F(AssetLogTest, AMissingAssetIsQuietWithoutVerboseAndNamedOnceWithIt) {
    EXPECT_EQ(stderrOf([] { eng::log::missingAsset("nowhere.png"); }), "");
    eng::log::resetMissingAssets();
    eng::log::setVerbose(true);
    const std::string logged = stderrOf([] {
        eng::log::missingAsset("nowhere.png");
        eng::log::missingAsset("nowhere.png");
    });
    eng::log::setVerbose(false);
    EXPECT_EQ(logged, "[debug] asset missing: nowhere.png\n");
    EXPECT_EQ(eng::log::missingAssetCount(), 1u);
}

}  // namespace
