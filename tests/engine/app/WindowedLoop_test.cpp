// Runs the real loop on SDL's offscreen video driver: a window that needs no
// display (the display is 1024 x 768), fed with synthetic events and a
// virtual game pad.
#include "engine/app/WindowedLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/View.h"
#include "engine/app/WindowSettings.h"
#include "engine/core/WallClock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/res/Image.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace {

using eng::KeyCode;

// Counts the life-cycle calls the loop makes, so a test can tell one call from two or none.
struct CountingApp : eng::Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
    void applicationDidLoseFocus() override { ++focusLost; }
    void applicationDidGainFocus() override { ++focusGained; }
    int background = 0;
    int foreground = 0;
    int focusLost = 0;
    int focusGained = 0;
};

struct SeenTouch {
    eng::TouchPhase phase;
    eng::Vec2 at;
};

// SetUp prepares the driver, the scene and the view but opens no window: a test calls open()
// itself, after it has added to the scene or chosen a remembered size. Events pushed by the
// helpers wait in SDL's queue until the next loop->frame() handles them.
class WindowedLoopTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The software renderer needs no EGL; Mesa's, once loaded, leaves
        // allocations behind that the leak checker would report.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
        // The remembered window lives in this test's own folder.
        SDL_setenv("XDG_CONFIG_HOME", config.string().c_str(), 1);
        eng::Director& d = eng::Director::getInstance();
        // The interval sets how far one frame moves the game: the clock test and the stick's
        // repeat test count on 1/40 s.
        d.setAnimationInterval(1.0 / 40.0);
        d.runWithScene(eng::Scene::create().get());
        eng::View::create("Orbglimmers");
    }
    void TearDown() override {
        // The loop goes first, while the view it was opened on still exists. Letting it go also
        // saves the window's settings.
        loop.reset();
        listener.reset();  // before the Director frees what was released
        keyListener.reset();
        eng::View::destroy();
        eng::WallClock::unpin();
        EngineTest::TearDown();
    }
    // Opens the loop's window, as remembered from a last run if given.
    void open(std::optional<eng::WindowSettings> remembered = std::nullopt) {
        // Saved through the same path the loop reads, and before the loop is made, so that opening
        // finds it.
        if (remembered) {
            EXPECT_TRUE(eng::saveWindowSettings(eng::windowSettingsPath(), *remembered));
        }
        loop = std::make_unique<eng::WindowedLoop>(app);
        ASSERT_TRUE(loop->open(eng::View::current())) << loop->error();
    }
    // The frame comes first so that events queued before the call already show in the picture,
    // such as a switch to fullscreen.
    eng::Image frameAndCapture() {
        loop->frame();
        eng::Image image;
        EXPECT_TRUE(loop->capture(image));
        return image;
    }
    void listenToTouches() {
        listener = eng::TouchListener::create();
        // Returning true takes the touch, so that its moves and its end are logged as well.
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
    // Logs "Left+", "Back-", "Enter+shift" ...
    void listenToKeys() {
        keyListener = eng::KeyListener::create();
        auto log = [this](KeyCode k, bool pressed) {
            // Indexed by the KeyCode's number, so the names must stand in the order of the
            // enumeration, and a new code needs its name here.
            static const char* names[] = {"Back",  "Menu", "Other", "Left", "Right", "Space",
                                          "Enter", "Tab",  "P",     "PadA", "PadX",  "PadStart"};
            // Read while the key is being delivered, so it tells the shift state that came with
            // this very event.
            bool shift = eng::Director::getInstance().getEventDispatcher().isShiftHeld();
            keys.push_back(std::string(names[int(k)]) + (pressed ? "+" : "-") + (shift ? "shift" : ""));
        };
        // Each callback holds its own copy of the local log, which is gone once this method
        // returns; the copy keeps only the fixture's pointer.
        keyListener->onKeyPressed = [log](KeyCode k) { log(k, true); };
        keyListener->onKeyReleased = [log](KeyCode k) { log(k, false); };
        eng::Director::getInstance().getEventDispatcher().addListenerWithFixedPriority(keyListener.get(), 1);
    }
    static void push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            // Set for each motion, even one with no press before it. The loop has to go by the
            // press it has seen, as the first motion of the drag test shows.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        // SDL copies the event into its queue, so a local one will do here and in the helpers
        // below.
        SDL_PushEvent(&e);
    }
    static void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        // Shift and Alt travel as modifiers of the key event itself; no separate event for the
        // modifier key is pushed.
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
    static void pushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    static void pushWheel(int x, int y, float notches, bool flipped = false) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
        // Only the precise amount is filled in and the whole-notch field stays 0, so that half a
        // notch can be told from none.
        e.wheel.preciseY = notches;
        e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&e);
    }

    ogtest::ScratchFolder config{"og-window-config"};
    // Declared before the loop that is built on it, so it outlives the loop.
    CountingApp app;
    std::unique_ptr<eng::WindowedLoop> loop;
    eng::RefPtr<eng::TouchListener> listener;
    eng::RefPtr<eng::KeyListener> keyListener;
    std::vector<SeenTouch> touches;
    std::vector<std::string> keys;
};

// A window of 720 x 640: the picture is 360 x 640, from x = 180.
const eng::WindowSettings kWide{{720.f, 640.f}, false};

// The scale is 640 / 1280 = 0.5 window pixels to a design pixel. A point at x 50 gives (50 - 180)
// / 0.5 = -260: a drag over a bar goes on outside the design area and is not held at its edge.
TEST_F(WindowedLoopTest, MouseDragIsATouchInDesignPixelsThroughTheBars) {
    open(kWide);
    listenToTouches();
    push(SDL_MOUSEMOTION, 10, 10);  // no button held: not a touch
    push(SDL_MOUSEBUTTONDOWN, 180, 0);
    push(SDL_MOUSEMOTION, 360, 320);
    push(SDL_MOUSEMOTION, 50, 320);  // over the left bar
    push(SDL_MOUSEBUTTONUP, 540, 640);
    ASSERT_TRUE(loop->frame());
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0].phase, eng::TouchPhase::Began);
    EXPECT_EQ(touches[0].at, eng::Vec2(0.f, 1280.f));
    EXPECT_EQ(touches[1].phase, eng::TouchPhase::Moved);
    EXPECT_EQ(touches[1].at, eng::Vec2(360.f, 640.f));
    EXPECT_EQ(touches[2].at, eng::Vec2(-260.f, 640.f));
    EXPECT_EQ(touches[3].phase, eng::TouchPhase::Ended);
    EXPECT_EQ(touches[3].at, eng::Vec2(720.f, 0.f));
}

// The press reaches both the key listener and the platform's handler, each once; a key the game
// has no code for, such as A, reaches neither.
TEST_F(WindowedLoopTest, EscapeIsTheBackKey) {
    open();
    listenToKeys();
    int platformBacks = 0;
    loop->setBackKeyHandler([&] { ++platformBacks; });
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE, true);  // auto-repeat is not a second press
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_a);
    loop->frame();
    EXPECT_EQ(keys, (std::vector<std::string>{"Back+", "Back-"}));
    EXPECT_EQ(platformBacks, 1);
}

TEST_F(WindowedLoopTest, DesktopKeysReachTheGameWithShiftAndArrowRepeats) {
    open();
    listenToKeys();
    pushKey(SDL_KEYDOWN, SDLK_LEFT);
    pushKey(SDL_KEYDOWN, SDLK_LEFT, true);
    pushKey(SDL_KEYUP, SDLK_LEFT);
    pushKey(SDL_KEYDOWN, SDLK_RIGHT, false, KMOD_RSHIFT);
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    pushKey(SDL_KEYDOWN, SDLK_SPACE, true);
    pushKey(SDL_KEYDOWN, SDLK_KP_ENTER);
    pushKey(SDL_KEYDOWN, SDLK_TAB);
    pushKey(SDL_KEYDOWN, SDLK_p);
    // Pushing only fills the queue; the game hears nothing until the frame.
    EXPECT_TRUE(keys.empty());
    loop->frame();
    // A held arrow repeats its press while a held Space does not, and the keypad's Enter counts as
    // Enter. Space after the shifted Right has no shift, as its own event carries none.
    EXPECT_EQ(keys, (std::vector<std::string>{"Left+", "Left+", "Left-", "Right+shift", "Space+", "Enter+",
                                              "Tab+", "P+"}));
}

TEST_F(WindowedLoopTest, FullscreenTogglesWithF11AndAltEnter) {
    open(kWide);
    listenToKeys();
    pushKey(SDL_KEYDOWN, SDLK_F11);
    // The offscreen display's full width; the window itself was 720 wide.
    EXPECT_EQ(frameAndCapture().width(), 1024);
    pushKey(SDL_KEYDOWN, SDLK_RETURN, false, KMOD_LALT);
    pushKey(SDL_KEYUP, SDLK_RETURN, false, KMOD_LALT);
    eng::Image back = frameAndCapture();
    EXPECT_EQ(back.width(), 720);
    EXPECT_EQ(back.height(), 640);
    // The loop keeps its own shortcuts to itself. Enter's release is swallowed along with its
    // press, or the game would hear an "Enter-" without an "Enter+".
    EXPECT_TRUE(keys.empty());
}

TEST_F(WindowedLoopTest, TheWindowIsRememberedForTheNextRun) {
    open();
    pushKey(SDL_KEYDOWN, SDLK_F11);
    loop->frame();
    // Letting the loop go writes the settings. The size saved is the one from before fullscreen,
    // 768 * 720 / 1280 = 432 wide, so the next run can still return to it.
    loop.reset();
    // The display is 1024 x 768: the first window was as tall as it, 9 : 16.
    EXPECT_EQ(eng::loadWindowSettings(eng::windowSettingsPath()),
              (eng::WindowSettings{{432.f, 768.f}, true}));
    // No settings are given, so this run finds the file the first loop left.
    open();
    EXPECT_EQ(frameAndCapture().width(), 1024);
    pushKey(SDL_KEYDOWN, SDLK_F11);
    EXPECT_EQ(frameAndCapture().width(), 432);
}

TEST_F(WindowedLoopTest, AGarbledRememberedWindowMeansTheDefault) {
    // No loop has saved anything yet, and a file stream does not create folders.
    std::filesystem::create_directories(eng::windowSettingsPath().parent_path());
    std::ofstream(eng::windowSettingsPath()) << "{\"width\":";
    open();
    eng::Image image = frameAndCapture();
    EXPECT_EQ(image.width(), 432);
    EXPECT_EQ(image.height(), 768);
}

TEST_F(WindowedLoopTest, ThePictureKeepsItsShapeWithBlackBars) {
    eng::Director::getInstance().getRunningScene()->addChild(eng::ColorLayer::create({255, 0, 0, 255}).get());
    open(kWide);
    eng::Image image = frameAndCapture();
    ASSERT_EQ(image.width(), 720);
    ASSERT_EQ(image.height(), 640);
    // The picture covers x from 180 up to but not including 180 + 360 = 540, so 179 and 540 are
    // the bar pixels next to it, and 180 and 539 its own outermost ones.
    for (int x : {0, 179, 540, 719}) EXPECT_EQ(image.pixel(x, 320), (eng::Color4B{0, 0, 0, 255})) << x;
    for (int x : {180, 360, 539}) EXPECT_EQ(image.pixel(x, 320), (eng::Color4B{255, 0, 0, 255})) << x;
}

TEST_F(WindowedLoopTest, TheWheelScrollsWhereThePointerIs) {
    open(kWide);
    std::vector<std::pair<eng::Vec2, float>> turns;
    eng::RefPtr<eng::ScrollListener> wheel = eng::ScrollListener::create();
    wheel->onScroll = [&](eng::Vec2 at, float notches) {
        turns.push_back({at, notches});
        return true;
    };
    eng::Director::getInstance().getEventDispatcher().addListenerWithFixedPriority(wheel.get(), 1);
    pushWheel(360, 320, 1.f);
    // The flipped direction turns the sign, so 0.5 arrives as -0.5. The pointer at (180, 0) is the
    // picture's top-left corner, which is (0, 1280) in design pixels.
    pushWheel(180, 0, 0.5f, true);  // "natural" scrolling reports the turn the other way
    loop->frame();
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0], std::make_pair(eng::Vec2(360.f, 640.f), 1.f));
    EXPECT_EQ(turns[1], std::make_pair(eng::Vec2(0.f, 1280.f), -0.5f));
}

TEST_F(WindowedLoopTest, MinimiseAndRestoreAreBackgroundAndForeground) {
    open();
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    // Sent twice on purpose: a repeated state must not reach the application as a second change.
    // The restore below is doubled for the same reason.
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    loop->frame();
    EXPECT_EQ(app.background, 1);
    EXPECT_EQ(app.foreground, 0);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    loop->frame();
    EXPECT_EQ(app.background, 1);
    EXPECT_EQ(app.foreground, 1);
}

TEST_F(WindowedLoopTest, FocusLostAndRegainedReachTheApplication) {
    open();
    listenToTouches();
    push(SDL_MOUSEBUTTONDOWN, 100, 100);
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    loop->frame();
    EXPECT_EQ(app.focusLost, 1);
    EXPECT_EQ(app.focusGained, 0);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    loop->frame();
    EXPECT_EQ(app.focusLost, 1);
    EXPECT_EQ(app.focusGained, 1);
    // The drag that was under way ended with the focus.
    push(SDL_MOUSEMOTION, 120, 120);
    loop->frame();
    // Only the Began is there: the lost focus brought no Ended to this listener, and the later
    // motion made no Moved.
    EXPECT_EQ(touches.size(), 1u);
}

TEST_F(WindowedLoopTest, ClosingTheWindowEndsTheLoop) {
    open();
    EXPECT_TRUE(loop->frame());
    pushWindow(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(loop->frame());
    // A closed loop stays closed, though no further event asks for it.
    EXPECT_FALSE(loop->frame());
}

TEST_F(WindowedLoopTest, StepsTheAnimationIntervalAndMovesAPinnedClock) {
    open();
    eng::WallClock::pin(5000);
    // Four frames of 1/40 s are 0.1 s, or 100'000 microseconds, however long they really took.
    // Both the Director's time and the pinned clock move by that step.
    for (int i = 0; i < 4; ++i) loop->frame();
    EXPECT_NEAR(eng::Director::getInstance().getTotalTime(), 0.1, 1e-6);
    EXPECT_EQ(eng::WallClock::timeOfDay().microseconds, 100'000);
}

TEST_F(WindowedLoopTest, CapturesTheWindowAtTheSizeThatFitsTheDisplay) {
    open();
    eng::Image image = frameAndCapture();
    EXPECT_EQ(image.width(), 432);
    EXPECT_EQ(image.height(), 768);
}

// A virtual pad plugged in while the loop runs, played, and pulled out.
class WindowedLoopPadTest : public WindowedLoopTest {
protected:
    void SetUp() override {
        WindowedLoopTest::SetUp();
        // The offscreen window never has the focus, without which SDL drops pad events.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        open();
        listenToKeys();
        loop->setBackKeyHandler([this] { ++platformBacks; });
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        // Gives the loop the chance to hear of the new pad and open it before the test touches it.
        loop->frame();
        // The loop opened it; this is a second hold on the same pad.
        pad = SDL_GameControllerOpen(device);
        ASSERT_TRUE(pad) << SDL_GetError();
    }
    void TearDown() override {
        // The test's own hold goes before the device. Both are skipped when a test has pulled the
        // pad out itself and reset these fields.
        if (pad) SDL_GameControllerClose(pad);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        WindowedLoopTest::TearDown();
    }
    void button(SDL_GameControllerButton b, bool down) {
        // Changes only the virtual pad's state; the loop notices it at its next frame.
        SDL_JoystickSetVirtualButton(SDL_GameControllerGetJoystick(pad), b, down ? 1 : 0);
    }
    void stick(int x) {
        SDL_JoystickSetVirtualAxis(SDL_GameControllerGetJoystick(pad), SDL_CONTROLLER_AXIS_LEFTX, Sint16(x));
    }
    // Runs a frame; returns the keys the game heard in it.
    std::vector<std::string> frame() {
        loop->frame();
        std::vector<std::string> seen = std::move(keys);
        // A moved-from vector may hold anything, so it is emptied before the next frame logs into
        // it.
        keys.clear();
        return seen;
    }

    // -1 and a null pad mean that nothing is attached or held, which TearDown relies on.
    int device = -1;
    SDL_GameController* pad = nullptr;
    int platformBacks = 0;
};

using Keys = std::vector<std::string>;

TEST_F(WindowedLoopPadTest, ButtonsAreKeysAndBIsTheBackKey) {
    struct Press {
        SDL_GameControllerButton button;
        const char* key;
    };
    for (Press p : {Press{SDL_CONTROLLER_BUTTON_A, "PadA"}, Press{SDL_CONTROLLER_BUTTON_X, "PadX"},
                    Press{SDL_CONTROLLER_BUTTON_START, "PadStart"}, Press{SDL_CONTROLLER_BUTTON_B, "Back"}}) {
        button(p.button, true);
        EXPECT_EQ(frame(), Keys{std::string(p.key) + "+"});
        // The button is still down here: unlike the arrows and the stick, it gives no repeats.
        EXPECT_EQ(frame(), Keys{});
        button(p.button, false);
        EXPECT_EQ(frame(), Keys{std::string(p.key) + "-"});
    }
    // Of the four buttons only B calls the platform's handler, once for its press and not again
    // for its release.
    EXPECT_EQ(platformBacks, 1);
}

TEST_F(WindowedLoopPadTest, TheStickSteersWithSteadyRepeatsUntilCentred) {
    Keys seen;
    auto run = [&] {
        for (const std::string& k : frame()) seen.push_back(k);
    };
    stick(-30000);
    // Five frames give the press in the first and repeats in the third and fifth. Of the two
    // centred frames after them, the first lets go and the second must add nothing.
    for (int i = 0; i < 5; ++i) run();
    stick(0);
    run();
    run();
    // Pressed, then again every other frame of 1/40 s, then let go.
    EXPECT_EQ(seen, (Keys{"Left+", "Left+", "Left+", "Left-"}));
}

// The button is never released by hand, so without a release made up by the loop the game would go
// on steering right.
TEST_F(WindowedLoopPadTest, PullingThePadOutLetsGoOfItsSteer) {
    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(frame(), Keys{"Right+"});
    // The test's hold is given up first, and both fields are reset so that TearDown does not close
    // or detach the pad again.
    SDL_GameControllerClose(pad);
    pad = nullptr;
    SDL_JoystickDetachVirtual(device);
    device = -1;
    EXPECT_EQ(frame(), Keys{"Right-"});
    // The release comes once, and the pad that is gone steers no more.
    EXPECT_EQ(frame(), Keys{});
}

}  // namespace
