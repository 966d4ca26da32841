/*
 * Opens an SDL window and turns each frame() call into one step: wait until the frame is due,
 * drain SDL's events, advance steering and the clock, step the Director, then draw. Drawing goes
 * from the stats overlay through the unchanged-frame filter to the SDL renderer, so these are
 * built from the renderer outwards and torn down the other way. Input ends up in the Director's
 * event dispatcher, with pointer positions already in design pixels. open() must have succeeded
 * before frame() is called, as frame() uses the renderer and overlay without testing them.
 */
#include "engine/app/WindowedLoop.h"

#include <SDL.h>

#include <cmath>
#include <optional>

#include "engine/app/Application.h"
#include "engine/app/DesktopInput.h"
#include "engine/app/GamePads.h"
#include "engine/app/StatsOverlay.h"
#include "engine/app/View.h"
#include "engine/app/WindowIcon.h"
#include "engine/app/WindowMapping.h"
#include "engine/app/WindowSettings.h"
#include "engine/app/WindowSize.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/UnchangedFrames.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

constexpr float kFallbackDt = 1.f / 60.f;

// Measures display 0. The empty size returned on failure makes chooseWindowSize skip its limit to
// the display.
Size usableDisplayArea() {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return {};
    return {float(r.w), float(r.h)};
}

}  // namespace

// The steering sink captures `this`, so the loop has to stay at one address. Steered keys take the
// same path as typed ones, without shift.
WindowedLoop::WindowedLoop(Application& app)
    : app_(app), steer_([this](KeyCode key, bool pressed) { queueKey(key, pressed, false); }) {}

// The settings go first because they ask the window for its fullscreen flag. The drawing chain
// goes before the window it draws into, and the video subsystem last.
WindowedLoop::~WindowedLoop() {
    if (window_) saveSettings();
    pads_.reset();
    overlay_.reset();
    unchanged_.reset();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A failed step leaves what was already made in the members, for the destructor to release.
bool WindowedLoop::open(const View* view, RendererChoice choice) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // Set at once, so the destructor balances the init even if a later step fails.
    videoInit_ = true;
    // A click that focuses the window is also a touch, as on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!openWindow(view)) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    renderer_ = SdlRenderer::createForWindow(window_, choice);
    if (!renderer_) {
        error_ = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    renderer_->setLetterboxed(true);
    renderer_->setDesignSize(Director::getInstance().getVisibleSize());
    unchanged_ = std::make_unique<UnchangedFrames>(*renderer_);
    overlay_ = std::make_unique<StatsOverlay>(*unchanged_);
    overlay_->setRendererName(renderer_->isSoftware() ? "SW" : "GPU");
    if (view) overlay_->setEnabled(view->isDisplayStats());
    pads_ = std::make_unique<GamePads>();
    // Makes the first frame due immediately.
    nextFrameCounter_ = SDL_GetPerformanceCounter();
    return true;
}

bool WindowedLoop::openWindow(const View* view) {
    settingsFile_ = windowSettingsPath();
    std::optional<WindowSettings> saved = loadWindowSettings(settingsFile_);
    // Without a view this comes to 720 * 0.7 = 504 by 1280 * 0.7 = 896.
    Size requested =
        view ? view->windowSize() : Size{720.f * View::kDefaultZoom, 1280.f * View::kDefaultZoom};
    windowedSize_ = chooseWindowSize(usableDisplayArea(), requested, Director::getInstance().getVisibleSize(),
                                     saved ? std::optional<Size>(saved->size) : std::nullopt);
    std::string title = view ? view->title() : std::string();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               int(windowedSize_.width), int(windowedSize_.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    if (view) setWindowIcon(window_, view->iconFile());
    // Made at its windowed size first, so leaving fullscreen comes back to it.
    if (saved && saved->fullscreen) toggleFullscreen();
    return true;
}

// Has no effect until open() has built the overlay; after that it overrides the view's own
// setting.
void WindowedLoop::setShowStats(bool on) {
    if (overlay_) overlay_->setEnabled(on);
}

float WindowedLoop::frameDt() const {
    double interval = Director::getInstance().getAnimationInterval();
    // A zero, negative, NaN or infinite interval falls back to 1/60 s, so pace() always gets a
    // usable step.
    return interval > 0.0 && std::isfinite(interval) ? float(interval) : kFallbackDt;
}

bool WindowedLoop::frame() {
    if (!window_ || quit_) return false;
    float dt = frameDt();
    // Waiting comes before polling, so the step works with the newest input.
    pace(dt);
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    // Checked again because the events just handled may have closed the window; no further step is
    // run then.
    if (quit_) return false;
    steering_.step(dt, steer_);
    WallClock::advance(dt);
    Director& director = Director::getInstance();
    director.stepFrame(dt);
    // Read again after the step, which may have changed the visible size.
    renderer_->setDesignSize(director.getVisibleSize());
    director.render(*overlay_);
    return true;
}

// Sleeps until the next frame is due; a frame that ran late starts the next
// interval from now rather than rushing to catch up.
void WindowedLoop::pace(float dt) {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t now = SDL_GetPerformanceCounter();
    if (now < nextFrameCounter_) {
        // Rounds down to whole milliseconds, so 16.9 ms left becomes a 16 ms sleep and the rest is
        // not waited for.
        uint64_t waitMs = (nextFrameCounter_ - now) * 1000 / freq;
        if (waitMs > 0) SDL_Delay(uint32_t(waitMs));
        now = SDL_GetPerformanceCounter();
    }
    uint64_t step = uint64_t(double(dt) * double(freq));
    // Counts from the due time, not from now, so small wake-up errors do not add up. With a step
    // of 10 and a frame due at 100, waking at 104 makes the next due at 110, but waking at 115
    // makes it 125.
    nextFrameCounter_ = (now > nextFrameCounter_ + step ? now : nextFrameCounter_) + step;
}

// An accelerated window keeps no frame to read, so the tree, unchanged
// since it was last shown, is drawn once more into one that is kept.
bool WindowedLoop::capture(Image& out) {
    if (!overlay_) return false;
    if (!renderer_->canReadBack()) {
        renderer_->setFrameKept(true);
        // Otherwise the filter would leave out this redraw as unchanged, and there would be no
        // kept frame to read.
        unchanged_->invalidate();
        Director::getInstance().render(*overlay_);
        renderer_->setFrameKept(false);
    }
    return overlay_->readPixels(out);
}

void WindowedLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // `mouseDown_` keeps touches paired: a second press before the release starts no new
            // touch, and a release without a press ends none.
            if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                queueMouse(TouchPhase::Began, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) queueMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                queueMouse(TouchPhase::Ended, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEWHEEL:
            queueWheel(event.wheel);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            // Steering lets go of its keys through the sink, since a pad that is gone cannot send
            // the releases itself.
            if (pads_ && pads_->handle(event)) steering_.release(steer_);
            break;
        case SDL_CONTROLLERAXISMOTION:
            steering_.handle(event, steer_);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Steering has first pick of the buttons; those it does not take are translated as
            // keys are.
            if (!steering_.handle(event, steer_)) handleInput(translateInput(event));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleInput(translateInput(event));
            break;
        default:
            break;
    }
}

void WindowedLoop::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs the hooks: several events can announce one return, but the foreground
            // hook runs once, and not at all when the window is first shown.
            if (!minimized_) {
                minimized_ = true;
                app_.applicationDidEnterBackground();
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimized_) {
                minimized_ = false;
                app_.applicationWillEnterForeground();
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // A fullscreen size is not recorded, so the windowed size survives for leaving
            // fullscreen and for the next run.
            if (!isFullscreen()) windowedSize_ = {float(event.window.data1), float(event.window.data2)};
            unchanged_->invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // What the window showed may be gone; the next frame draws it again.
            unchanged_->invalidate();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A drag or a steer that leaves with the focus would otherwise never end.
            if (mouseDown_) {
                // With the flag cleared, a button release that arrives later is ignored and the
                // touch does not end twice.
                mouseDown_ = false;
                int x = 0, y = 0;
                // The focus event carries no position, so the pointer is asked for its last one.
                SDL_GetMouseState(&x, &y);
                queueMouse(TouchPhase::Cancelled, x, y);
            }
            // Releases are queued before the application hears of the lost focus.
            steering_.release(steer_);
            app_.applicationDidLoseFocus();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            app_.applicationDidGainFocus();
            break;
        default:
            break;
    }
}

void WindowedLoop::handleInput(const DesktopInput& input) {
    switch (input.kind) {
        case DesktopInput::Kind::Key:
            queueKey(input.key, input.pressed, input.shift);
            break;
        case DesktopInput::Kind::ToggleFullscreen:
            toggleFullscreen();
            break;
        case DesktopInput::Kind::None:
            break;
    }
}

void WindowedLoop::queueKey(KeyCode key, bool pressed, bool shift) {
    Director::getInstance().getEventDispatcher().queueKey(key, pressed, shift);
    // The handler runs on the press alone, not on the release.
    if (key == KeyCode::Back && pressed && onBack_) onBack_();
}

// Uses the window's size in points, the unit of SDL's mouse positions, not its pixels, which may
// be more on a high-DPI display. In a 504x896 window with a 720x1280 design, (252, 0) becomes
// (360, 1280), the middle of the top edge.
Vec2 WindowedLoop::toDesign(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return windowToDesign({float(x), float(y)}, {float(w), float(h)},
                          Director::getInstance().getVisibleSize());
}

void WindowedLoop::queueMouse(TouchPhase phase, int x, int y) {
    // The mouse is a single finger, so its touch id is always 0.
    Director::getInstance().getEventDispatcher().queueTouch(phase, 0, toDesign(x, y));
}

void WindowedLoop::queueWheel(const SDL_MouseWheelEvent& wheel) {
    // SDL negates the values of a flipped wheel; negating them again gives one direction on every
    // setup.
    float notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
    Director::getInstance().getEventDispatcher().queueScroll(toDesign(wheel.mouseX, wheel.mouseY), notches);
}

// Desktop fullscreen includes this flag's bit, so the test covers the mode that toggleFullscreen()
// sets.
bool WindowedLoop::isFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void WindowedLoop::toggleFullscreen() {
    // Read before the switch, as the flag changes with it.
    const bool leaving = isFullscreen();
    if (SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log::warn("fullscreen could not be %s: %s", leaving ? "left" : "entered", SDL_GetError());
        return;
    }
    // Not every video driver gives the window its old size back by itself.
    if (leaving) SDL_SetWindowSize(window_, int(windowedSize_.width), int(windowedSize_.height));
}

void WindowedLoop::saveSettings() const {
    // A failure, such as an empty path when no configuration folder is known, is only logged: the
    // destructor calls this and must carry on.
    if (!saveWindowSettings(settingsFile_, {windowedSize_, isFullscreen()}))
        log::debug("the window's size was not remembered (%s)", settingsFile_.c_str());
}

}  // namespace eng
