// Fixture for widget tests: a running scene, and a temporary resource
// folder with small generated pictures and a bitmap font, searched before
// the checked-in fixtures in data/.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/EventDispatcher.h"
#include "engine/res/BitmapFontCache.h"
#include "engine/res/FileUtils.h"
#include "engine/res/Image.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/res/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"
#include "support/EngineFixture.h"

namespace ogtest {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        // The files have to exist before a test resolves a picture or font through the search
        // paths set next.
        makeAssets();
        eng::FileUtils::getInstance().setSearchPaths({assetDir(), OG_SOURCE_DIR "/tests/engine/ui/data"});
        scene_ = eng::Scene::create();
        eng::Director::getInstance().runWithScene(scene_.get());
    }

    void TearDown() override {
        // Gives up this fixture's reference before the base class tears down, so scene_ does not
        // keep the scene alive beyond that point.
        scene_ = nullptr;
        EngineTest::TearDown();
    }

    eng::Scene& scene() { return *scene_; }

    // Queues one touch event and runs the frame that dispatches it.
    static void touch(eng::TouchPhase phase, eng::Vec2 at, int id = 1) {
        // The default id makes a Began, its Moved and its Ended calls belong to the same finger.
        eng::Director::getInstance().getEventDispatcher().queueTouch(phase, id, at);
        frames(1);
    }

    static void writeFile(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk when
        // writeFile returns. An existing file of that name is replaced.
        std::ofstream(assetDir() + "/" + name, std::ios::binary) << text;
    }

    static std::string assetDir() {
        // The lambda runs once per process, and the process id in the name keeps test programs
        // running side by side out of each other's folder.
        static const std::string dir = [] {
            auto d = std::filesystem::temp_directory_path() / ("og_ui_test_" + std::to_string(::getpid()));
            std::filesystem::create_directories(d);
            return d.string();
        }();
        return dir;
    }

private:
    static void makeAssets() {
        // One set of pictures serves all tests of the process, as the folder stays in place
        // between them.
        static bool made = false;
        if (made) return;
        made = true;
        auto png = [](const char* name, int w, int h) {
            eng::Image(w, h, {200, 100, 50, 255}).savePng(assetDir() + "/" + name);
        };
        png("btn_normal.png", 100, 40);
        png("btn_pressed.png", 100, 40);
        png("bar.png", 200, 20);
        png("digits.png", 100, 20);  // ten 10 x 20 cells, "0" to "9"
        png("font.png", 64, 32);
        // Ids 48 and 49 are the codes of "0" and "1", so "10" advances 9 + 12 = 21 units.
        writeFile("font.fnt",
                  "common lineHeight=30 base=24\n"
                  "page id=0 file=\"font.png\"\n"
                  "char id=48 x=0 y=0 width=10 height=20 xoffset=1 yoffset=4 xadvance=12\n"
                  "char id=49 x=10 y=0 width=8 height=20 xoffset=1 yoffset=4 xadvance=9\n");
    }

    eng::RefPtr<eng::Scene> scene_;
};

}  // namespace ogtest
