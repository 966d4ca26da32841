// The desktop main loop: one SDL window standing in for the phone's screen.
// Mouse = touch (button down / motion while held / up, mapped to design
// pixels by exact fit), Escape = the back key, minimise / restore = the
// background / foreground hooks, closing the window ends the loop. Frames
// step with the Director's animation interval as a fixed dt and are paced
// to that interval in real time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/FrameLoop.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

class Application;
class View;
class SdlRenderer;
class StatsOverlay;
enum class TouchPhase;

class WindowedLoop final : public FrameLoop {
public:
    explicit WindowedLoop(Application& app);
    ~WindowedLoop() override;
    WindowedLoop(const WindowedLoop&) = delete;
    WindowedLoop& operator=(const WindowedLoop&) = delete;

    // Opens the window that `view` asks for (a default one when null);
    // false, with the reason in error(), when there is no display.
    bool open(const View* view);
    const std::string& error() const { return error_; }

    void setShowStats(bool on);
    // Runs after Escape has queued the engine's back-key event (the phone's
    // platform side reacts to the key as well).
    void setBackKeyHandler(std::function<void()> fn) { onBack_ = std::move(fn); }

    bool frame() override;
    // The last finished frame, read back from the window (window pixels).
    bool capture(Image& out) override;
    bool windowed() const override { return true; }

private:
    float frameDt() const;
    void pace(float dt);
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void queueMouse(TouchPhase phase, int x, int y);

    Application& app_;
    SDL_Window* window_ = nullptr;
    bool videoInit_ = false;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<StatsOverlay> overlay_;
    std::function<void()> onBack_;
    std::string error_;
    uint64_t nextFrameCounter_ = 0;
    bool quit_ = false;
    bool mouseDown_ = false;
    bool minimized_ = false;
};

}  // namespace eng
