/*
 * Saves window settings to files in a scratch folder and loads them back, feeds the loader missing
 * and damaged files, and checks the path built from the environment. The loader answers
 * std::nullopt for a file it cannot use and the saver answers false when it cannot write. The path
 * test changes environment variables only through a guard that acts again when its scope ends.
 */
#include "engine/app/WindowSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test (unset when `value` is null).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, as the setenv or unsetenv below may invalidate the pointer getenv
        // gave.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_.empty() ? ::unsetenv(name_) : ::setenv(name_, old_.c_str(), 1); }

private:
    const char* name_;
    std::string old_;
};

class WindowSettingsTest : public ::testing::Test {
protected:
    fs::path write(const std::string& text) {
        fs::path file = dir / "window.json";
        // The temporary stream closes at the end of this statement, so the text is written before
        // the path is returned; a second call replaces it.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    ogtest::ScratchFolder dir{"og-window-settings"};
};

TEST_F(WindowSettingsTest, ASavedWindowComesBackAsItWas) {
    // Neither folder exists yet, so the first save has to make both; the second save overwrites a
    // file.
    const fs::path file = dir / "new" / "folder" / "window.json";
    for (const eng::WindowSettings& saved :
         {eng::WindowSettings{{416.f, 740.f}, false}, eng::WindowSettings{{1280.f, 720.f}, true}}) {
        ASSERT_TRUE(eng::saveWindowSettings(file, saved));
        EXPECT_EQ(eng::loadWindowSettings(file), saved);
    }
    EXPECT_FALSE(fs::exists(dir / "new" / "folder" / "window.json.new"));
}

TEST_F(WindowSettingsTest, AMissingFileMeansDefaults) {
    EXPECT_EQ(eng::loadWindowSettings(dir / "none.json"), std::nullopt);
}

TEST_F(WindowSettingsTest, AGarbledFileMeansDefaults) {
    for (const char* text : {
             "",
             "{\"width\":504,",
             "[504, 896, false]",
             "{\"width\":\"504\",\"height\":896,\"fullscreen\":false}",
             "{\"width\":504.5,\"height\":896,\"fullscreen\":false}",
             "{\"width\":0,\"height\":896,\"fullscreen\":false}",
             "{\"width\":504,\"height\":99999,\"fullscreen\":false}",
             "{\"width\":504,\"height\":896}",
             "{\"width\":504,\"height\":896,\"fullscreen\":1}",
         })
        EXPECT_EQ(eng::loadWindowSettings(write(text)), std::nullopt) << text;
}

TEST_F(WindowSettingsTest, ASaveThatCannotBeWrittenSaysSo) {
    // A plain file stands where the save needs a folder. The empty path is what
    // windowSettingsPath() gives with neither variable set.
    const fs::path blocker = write("not a folder");
    EXPECT_FALSE(eng::saveWindowSettings(blocker / "window.json", {{504.f, 896.f}, false}));
    EXPECT_FALSE(eng::saveWindowSettings({}, {{504.f, 896.f}, false}));
}

TEST(WindowSettingsPath, LivesInTheUsersConfigurationFolder) {
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/cfg");
        EXPECT_EQ(eng::windowSettingsPath(), fs::path("/tmp/cfg/orbglimmers/window.json"));
    }
    // Stays unset to the end of the test, so both cases below have to go by HOME.
    ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    {
        ScopedEnv home("HOME", "/home/someone");
        EXPECT_EQ(eng::windowSettingsPath(), fs::path("/home/someone/.config/orbglimmers/window.json"));
    }
    ScopedEnv home("HOME", nullptr);
    EXPECT_EQ(eng::windowSettingsPath(), fs::path());
}

}  // namespace
