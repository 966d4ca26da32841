// The desktop main loop: one SDL window standing in for the phone's screen.
// The window fits the display at the design's shape (or takes the size and
// fullscreen state remembered from the last run); the picture keeps that
// shape in any window, with black bars. F11 and Alt+Enter toggle desktop
// fullscreen. Mouse = touch (button down / motion while held / up, mapped
// through the bars to design pixels), the wheel scrolls what is under the
// pointer, keys and game pads become engine keys (DesktopInput,
// PadSteering), Escape and a pad's B = the back key. Minimise / restore =
// the background / foreground hooks, focus lost / regained = the focus
// hooks; closing the window ends the loop. Frames step with the Director's
// animation interval as a fixed dt and are paced to that interval in real
// time; a frame that draws what the window already shows is left out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/FrameLoop.h"
#include "engine/app/PadSteering.h"
#include "engine/core/Geometry.h"
#include "engine/render/RendererChoice.h"

struct SDL_Window;
struct SDL_MouseWheelEvent;
union SDL_Event;

namespace eng {

class Application;
class GamePads;
class View;
class SdlRenderer;
class StatsOverlay;
class UnchangedFrames;
struct DesktopInput;
enum class TouchPhase;

class WindowedLoop final : public FrameLoop {
public:
    explicit WindowedLoop(Application& app);
    // Remembers the window's size and fullscreen state for the next run.
    ~WindowedLoop() override;
    WindowedLoop(const WindowedLoop&) = delete;
    WindowedLoop& operator=(const WindowedLoop&) = delete;

    // Opens the window that `view` asks for (a default one when null),
    // drawn by the renderer `choice` picks; false, with the reason in
    // error(), when there is no display.
    bool open(const View* view, RendererChoice choice = RendererChoice::Automatic);
    const std::string& error() const { return error_; }

    void setShowStats(bool on);
    // Runs after the back key (Escape, a pad's B) has queued the engine's
    // back-key event (the phone's platform side reacts to the key as well).
    void setBackKeyHandler(std::function<void()> fn) { onBack_ = std::move(fn); }

    bool frame() override;
    // The last finished frame, read back from the window (window pixels,
    // bars included).
    bool capture(Image& out) override;
    bool windowed() const override { return true; }

private:
    bool openWindow(const View* view);
    float frameDt() const;
    void pace(float dt);
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleInput(const DesktopInput& input);
    void queueKey(KeyCode key, bool pressed, bool shift);
    void queueMouse(TouchPhase phase, int x, int y);
    void queueWheel(const SDL_MouseWheelEvent& wheel);
    Vec2 toDesign(int x, int y) const;
    bool isFullscreen() const;
    void toggleFullscreen();
    void saveSettings() const;

    Application& app_;
    SDL_Window* window_ = nullptr;
    bool videoInit_ = false;
    std::unique_ptr<SdlRenderer> renderer_;
    // Frames reach the renderer through this, which leaves out unchanged ones.
    std::unique_ptr<UnchangedFrames> unchanged_;
    std::unique_ptr<StatsOverlay> overlay_;
    std::unique_ptr<GamePads> pads_;
    PadSteering steering_;
    PadSteering::Sink steer_;
    std::function<void()> onBack_;
    std::string error_;
    std::filesystem::path settingsFile_;
    // The size to come back to from fullscreen (and to remember).
    Size windowedSize_;
    uint64_t nextFrameCounter_ = 0;
    bool quit_ = false;
    bool mouseDown_ = false;
    bool minimized_ = false;
};

}  // namespace eng
