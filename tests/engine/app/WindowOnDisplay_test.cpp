// The real loop in a real X window on a virtual display (Xvfb, 1366 x 768,
// no window manager), handled by xdotool as a user would: resized, made
// fullscreen with F11 and clicked. Each test runs itself again under
// xvfb-run and passes when that run passes.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/View.h"
#include "engine/app/WindowSettings.h"
#include "engine/app/WindowedLoop.h"
#include "engine/core/WallClock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/res/Image.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr const char* kOnDisplay = "OG_WINDOW_TEST_ON_DISPLAY";
constexpr const char* kTitle = "og-window-on-display";
const eng::Color4B kBlack{0, 0, 0, 255};
const eng::Color4B kRed{255, 0, 0, 255};

struct QuietApp : eng::Application {
    bool applicationDidFinishLaunching() override { return true; }
};

// The standard output of a command.
std::string run(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return out;
    std::array<char, 256> chunk;
    while (size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe.get())) out.append(chunk.data(), n);
    return out;
}

class WindowOnDisplayTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        if (!std::getenv(kOnDisplay)) return relayToDisplay();
        SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_setenv("XDG_CONFIG_HOME", config.string().c_str(), 1);
        eng::Director& d = eng::Director::getInstance();
        d.setAnimationInterval(1.0 / 40.0);
        scene = eng::Scene::create();
        scene->addChild(eng::ColorLayer::create(kRed).get());
        d.runWithScene(scene.get());
        eng::View::create(kTitle);
        loop = std::make_unique<eng::WindowedLoop>(app);
        ASSERT_TRUE(loop->open(eng::View::current())) << loop->error();
        ASSERT_TRUE(frameUntil([this] { return !windowId().empty(); })) << "the window never showed";
    }
    void TearDown() override {
        loop.reset();
        scene.reset();
        eng::View::destroy();
        eng::WallClock::unpin();
        EngineTest::TearDown();
    }
    // Runs this test again on a virtual display; true when this is the run outside it.
    bool relayed() const { return relayed_; }

    std::string windowId() const {
        std::string id = run(std::string("xdotool search --name '^") + kTitle + "$' 2>/dev/null");
        return id.substr(0, id.find('\n'));
    }
    void xdotool(const std::string& args) const {
        ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
    }
    // Frames until `done` (X answers in its own time; 4 s at most).
    bool frameUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 160; ++i) {
            if (done()) return true;
            loop->frame();
        }
        return done();
    }
    eng::Image capture() {
        eng::Image image;
        loop->capture(image);
        return image;
    }
    bool windowIs(int width, int height) {
        return frameUntil([&] {
            eng::Image image = capture();
            return image.width() == width && image.height() == height;
        });
    }
    void resizeTo(int width, int height) {
        xdotool("windowsize " + windowId() + " " + std::to_string(width) + " " + std::to_string(height));
        ASSERT_TRUE(windowIs(width, height)) << "still " << capture().width() << " x " << capture().height();
    }
    // The picture's left and right edges on row `y` of the window.
    static void expectPictureBetween(const eng::Image& image, int left, int right, int y) {
        EXPECT_EQ(image.pixel(0, y), kBlack);
        EXPECT_EQ(image.pixel(left - 1, y), kBlack);
        EXPECT_EQ(image.pixel(left, y), kRed);
        EXPECT_EQ(image.pixel(right - 1, y), kRed);
        EXPECT_EQ(image.pixel(right, y), kBlack);
        EXPECT_EQ(image.pixel(image.width() - 1, y), kBlack);
    }

    ogtest::ScratchFolder config{"og-window-display"};
    QuietApp app;
    eng::RefPtr<eng::Scene> scene;
    std::unique_ptr<eng::WindowedLoop> loop;

private:
    void relayToDisplay() {
        relayed_ = true;
        if (std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") != 0)
            GTEST_SKIP() << "xvfb-run or xdotool is not installed";
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
        const char* asan = std::getenv("ASAN_OPTIONS");
        // X's own libraries keep memory to the end, as for every windowed run.
        const std::string command = std::string(kOnDisplay) + "=1 ASAN_OPTIONS='" + (asan ? asan : "") +
                                    ":detect_leaks=0' " + ogtest::kOnVirtualDisplay +
                                    " -s '-screen 0 1366x768x24' /proc/" + std::to_string(::getpid()) +
                                    "/exe --gtest_filter='" + filter + "' 2>&1";
        const std::string output = run(command + "; echo \"exit $?\"");
        EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    }
    bool relayed_ = false;
};

TEST_F(WindowOnDisplayTest, TheFirstWindowFitsTheDisplayAndAResizeKeepsTheShapeWithBars) {
    if (relayed()) return;
    // 1366 x 768 with no panel: as tall as the display, 9 : 16.
    ASSERT_TRUE(windowIs(432, 768));
    resizeTo(1280, 720);
    // A 405 x 720 picture from x = 437.
    expectPictureBetween(capture(), 437, 842, 360);
    loop.reset();
    EXPECT_EQ(eng::loadWindowSettings(eng::windowSettingsPath()),
              (eng::WindowSettings{{1280.f, 720.f}, false}));
}

TEST_F(WindowOnDisplayTest, F11GivesAFullscreenWindowAndTakesItBack) {
    if (relayed()) return;
    xdotool("mousemove --window " + windowId() + " 200 300");
    xdotool("key F11");
    ASSERT_TRUE(windowIs(1366, 768));
    expectPictureBetween(capture(), 467, 899, 384);
    xdotool("key F11");
    EXPECT_TRUE(windowIs(432, 768));
}

TEST_F(WindowOnDisplayTest, AClickOnAWidgetInTheLetterboxedWindowHitsIt) {
    if (relayed()) return;
    int clicks = 0;
    eng::RefPtr<eng::ui::Widget> widget = eng::ui::Widget::create();
    widget->setContentSize({100.f, 100.f});
    widget->setPosition({600.f, 200.f});
    widget->setTouchEnabled(true);
    widget->addClickEventListener([&](eng::ui::Widget*) { ++clicks; });
    scene->addChild(widget.get());
    std::vector<eng::Vec2> began;
    eng::RefPtr<eng::TouchListener> watch = eng::TouchListener::create();
    watch->onTouchBegan = [&](eng::Touch& t) {
        began.push_back(t.location);
        return false;
    };
    eng::Director::getInstance().getEventDispatcher().addListenerWithFixedPriority(watch.get(), -1);
    resizeTo(1280, 720);
    // The widget's centre: x 437 + 600 * 405 / 720, y 720 - 200 * 720 / 1280.
    xdotool("mousemove --window " + windowId() + " 774 607 click 1");
    EXPECT_TRUE(frameUntil([&] { return clicks == 1; }));
    // The bar to its left at the same height is outside the design area.
    xdotool("mousemove --window " + windowId() + " 100 607 click 1");
    EXPECT_TRUE(frameUntil([&] { return began.size() == 2; }));
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(began.size(), 2u);
    EXPECT_NEAR(began[0].x, 600.f, 1.f);
    EXPECT_NEAR(began[0].y, 200.f, 1.f);
    EXPECT_LT(began[1].x, 0.f);
}

// A GL window keeps no frame of its own to read; a capture draws the
// unchanged tree once more into one it keeps, the same picture each time.
TEST_F(WindowOnDisplayTest, AnAcceleratedWindowIsCapturedWithItsBars) {
    if (relayed()) return;
    loop.reset();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    loop = std::make_unique<eng::WindowedLoop>(app);
    ASSERT_TRUE(loop->open(eng::View::current(), eng::RendererChoice::Accelerated)) << loop->error();
    ASSERT_TRUE(windowIs(432, 768));
    resizeTo(1280, 720);
    expectPictureBetween(capture(), 437, 842, 360);
    loop->frame();
    expectPictureBetween(capture(), 437, 842, 100);
}

}  // namespace
