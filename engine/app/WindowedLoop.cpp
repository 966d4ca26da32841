#include "engine/app/WindowedLoop.h"

#include <SDL.h>

#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/StatsOverlay.h"
#include "engine/app/View.h"
#include "engine/app/WindowMapping.h"
#include "engine/core/WallClock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {
constexpr float kFallbackDt = 1.f / 60.f;

// The desktop keys the game hears; Other for the rest.
KeyCode keyCodeOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_p:
            return KeyCode::P;
        default:
            return KeyCode::Other;
    }
}
}  // namespace

WindowedLoop::WindowedLoop(Application& app) : app_(app) {}

WindowedLoop::~WindowedLoop() {
    overlay_.reset();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowedLoop::open(const View* view) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display: ") + SDL_GetError();
        return false;
    }
    videoInit_ = true;
    // A click that focuses the window is also a touch, as on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    std::string title = view ? view->title() : std::string();
    Size size = view ? view->windowSize() : Size{720.f * View::kDefaultZoom, 1280.f * View::kDefaultZoom};
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                               int(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    renderer_ = SdlRenderer::createForWindow(window_);
    if (!renderer_) {
        error_ = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    renderer_->setDesignSize(Director::getInstance().getVisibleSize());
    overlay_ = std::make_unique<StatsOverlay>(*renderer_);
    if (view) overlay_->setEnabled(view->isDisplayStats());
    nextFrameCounter_ = SDL_GetPerformanceCounter();
    return true;
}

void WindowedLoop::setShowStats(bool on) {
    if (overlay_) overlay_->setEnabled(on);
}

float WindowedLoop::frameDt() const {
    double interval = Director::getInstance().getAnimationInterval();
    return interval > 0.0 && std::isfinite(interval) ? float(interval) : kFallbackDt;
}

bool WindowedLoop::frame() {
    if (!window_ || quit_) return false;
    float dt = frameDt();
    pace(dt);
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    if (quit_) return false;
    WallClock::advance(dt);
    Director& director = Director::getInstance();
    director.stepFrame(dt);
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
        uint64_t waitMs = (nextFrameCounter_ - now) * 1000 / freq;
        if (waitMs > 0) SDL_Delay(uint32_t(waitMs));
        now = SDL_GetPerformanceCounter();
    }
    uint64_t step = uint64_t(double(dt) * double(freq));
    nextFrameCounter_ = (now > nextFrameCounter_ + step ? now : nextFrameCounter_) + step;
}

bool WindowedLoop::capture(Image& out) { return overlay_ && overlay_->readPixels(out); }

void WindowedLoop::handle(const SDL_Event& event) {
    EventDispatcher& events = Director::getInstance().getEventDispatcher();
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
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
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = keyCodeOf(event.key.keysym.sym);
            // Only a held arrow repeats: it keeps turning the aim.
            const bool turning = key == KeyCode::Left || key == KeyCode::Right;
            if (key == KeyCode::Other || (event.key.repeat && !turning)) break;
            bool pressed = event.type == SDL_KEYDOWN;
            events.queueKey(key, pressed, (event.key.keysym.mod & KMOD_SHIFT) != 0);
            if (pressed && key == KeyCode::Back && onBack_) onBack_();
            break;
        }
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
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A drag that leaves with the focus would otherwise never end.
            if (mouseDown_) {
                mouseDown_ = false;
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                queueMouse(TouchPhase::Cancelled, x, y);
            }
            app_.applicationDidLoseFocus();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            app_.applicationDidGainFocus();
            break;
        default:
            break;
    }
}

void WindowedLoop::queueMouse(TouchPhase phase, int x, int y) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Director& director = Director::getInstance();
    Vec2 design = windowToDesign({float(x), float(y)}, {float(w), float(h)}, director.getVisibleSize());
    director.getEventDispatcher().queueTouch(phase, 0, design);
}

}  // namespace eng
