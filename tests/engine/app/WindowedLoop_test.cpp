// Runs the real loop on SDL's offscreen video driver: a window that needs no
// display, fed with synthetic events.
#include "engine/app/WindowedLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Application.h"
#include "engine/app/View.h"
#include "engine/core/WallClock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/res/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

// Counts the pause and resume callbacks, so a test can tell one transition from two. Launching
// reports success and does nothing else.
struct CountingApp : eng::Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
    int background = 0;
    int foreground = 0;
};

struct SeenTouch {
    eng::TouchPhase phase;
    eng::Vec2 at;
};

// The order in SetUp matters: the SDL variables and the render hint are set before the window
// exists, and the Director has a scene and the View has been created before the loop opens on it.
// Each test then queues SDL events and calls frame() itself, so nothing runs between the steps of
// a test.
class WindowedLoopTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The software renderer needs no EGL; Mesa's, once loaded, leaves
        // allocations behind that the leak checker would report.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
        eng::Director& d = eng::Director::getInstance();
        // One step is 1/40 s, or 0.025 s. The clock test further down depends on this value.
        d.setAnimationInterval(1.0 / 40.0);
        d.runWithScene(eng::Scene::create().get());
        eng::View::create("Orbglimmers");
        ASSERT_TRUE(loop.open(eng::View::current())) << loop.error();
    }
    void TearDown() override {
        listener.reset();  // before the Director frees what was released
        eng::View::destroy();
        // Undoes the pin set by the clock test, so a later test doesn't start with a frozen clock.
        eng::WallClock::unpin();
        EngineTest::TearDown();
    }
    void listenToTouches() {
        listener = eng::TouchListener::create();
        // Returning true claims the touch. Without the claim, the Moved and Ended handlers below
        // would hear nothing.
        listener->onTouchBegan = [this](eng::Touch& t) {
            touches.push_back({eng::TouchPhase::Began, t.location});
            return true;
        };
        listener->onTouchMoved = [this](eng::Touch& t) {
            touches.push_back({eng::TouchPhase::Moved, t.location});
        };
        listener->onTouchEnded = [this](eng::Touch& t) {
            touches.push_back({eng::TouchPhase::Ended, t.location});
        };
        eng::Director::getInstance().getEventDispatcher().addListenerWithFixedPriority(listener.get(), -1);
    }
    // Every motion event carries the left-button mask, even one sent before any button went down.
    // The mask alone must therefore not start a touch; the loop has to have seen the press.
    static void push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // Only the key symbol and the repeat flag are filled in and the scancode stays zero, so the
    // loop has to recognise the key by its symbol.
    static void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
    static void pushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }

    CountingApp app;
    // Declared after app, because it is built from app and reports to it. Members are destroyed in
    // reverse order, so the loop goes first.
    eng::WindowedLoop loop{app};
    eng::RefPtr<eng::TouchListener> listener;
    std::vector<SeenTouch> touches;
};

// The window is 504 by 896 and the design area 720 by 1280, a zoom of 0.7, with y pointing up
// instead of down. Window point (252, 448) becomes x = 252 / 0.7 = 360 and y = 1280 - 448 / 0.7 =
// 640, and the top left corner becomes (0, 1280).
TEST_F(WindowedLoopTest, MouseDragIsATouchInDesignPixels) {
    listenToTouches();
    push(SDL_MOUSEMOTION, 10, 10);  // no button held: not a touch
    push(SDL_MOUSEBUTTONDOWN, 0, 0);
    push(SDL_MOUSEMOTION, 252, 448);
    push(SDL_MOUSEBUTTONUP, 504, 896);
    // A single frame both drains the SDL queue and delivers the resulting touches.
    ASSERT_TRUE(loop.frame());
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].phase, eng::TouchPhase::Began);
    EXPECT_EQ(touches[0].at, eng::Vec2(0.f, 1280.f));
    EXPECT_EQ(touches[1].phase, eng::TouchPhase::Moved);
    EXPECT_EQ(touches[1].at, eng::Vec2(360.f, 640.f));
    EXPECT_EQ(touches[2].phase, eng::TouchPhase::Ended);
    EXPECT_EQ(touches[2].at, eng::Vec2(720.f, 0.f));
}

TEST_F(WindowedLoopTest, EscapeIsTheBackKey) {
    std::vector<bool> keys;
    eng::RefPtr<eng::KeyListener> keyListener = eng::KeyListener::create();
    keyListener->onKeyPressed = [&](eng::KeyCode k) { keys.push_back(k == eng::KeyCode::Back); };
    eng::Director::getInstance().getEventDispatcher().addListenerWithFixedPriority(keyListener.get(), 1);
    int platformBacks = 0;
    loop.setBackKeyHandler([&] { ++platformBacks; });
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE, true);  // auto-repeat is not a second press
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_a);
    loop.frame();
    // One entry means that neither the auto-repeat nor the A key reached the listener as a press.
    // A mapped key other than Back would have added a false.
    EXPECT_EQ(keys, std::vector<bool>{true});
    EXPECT_EQ(platformBacks, 1);
}

// The doubled events check that only a change of state is reported: a second minimise while
// already in the background calls nothing, and likewise for restore.
TEST_F(WindowedLoopTest, MinimiseAndRestoreAreBackgroundAndForeground) {
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    loop.frame();
    EXPECT_EQ(app.background, 1);
    EXPECT_EQ(app.foreground, 0);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    loop.frame();
    EXPECT_EQ(app.background, 1);
    EXPECT_EQ(app.foreground, 1);
}

TEST_F(WindowedLoopTest, ClosingTheWindowEndsTheLoop) {
    EXPECT_TRUE(loop.frame());
    pushWindow(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(loop.frame());
    // The closed state lasts: a frame without a new close event still returns false.
    EXPECT_FALSE(loop.frame());
}

TEST_F(WindowedLoopTest, StepsTheAnimationIntervalAndMovesAPinnedClock) {
    eng::WallClock::pin(5000);
    for (int i = 0; i < 4; ++i) loop.frame();
    // Four frames of 0.025 s make 0.1 s, first frame included. The pinned clock moves by the same
    // steps, not by real time, which gives exactly 100,000 microseconds.
    EXPECT_NEAR(eng::Director::getInstance().getTotalTime(), 0.1, 1e-6);
    EXPECT_EQ(eng::WallClock::timeOfDay().microseconds, 100'000);
}

TEST_F(WindowedLoopTest, CapturesTheWindowAtItsZoomedSize) {
    loop.frame();
    eng::Image image;
    ASSERT_TRUE(loop.capture(image));
    EXPECT_EQ(image.width(), 504);
    EXPECT_EQ(image.height(), 896);
}

}  // namespace
