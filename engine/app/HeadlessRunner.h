// Runs frames back to back with a fixed dt of 1/40 s: no window, no audio
// device, no pacing. A pinned wall clock moves on with simulated time.
// Pictures come from an offscreen software renderer made on first request.
// Checking redraws, each frame is also drawn whole and in part and the two
// compared; the count goes to standard error at the end.
#pragma once

#include <memory>

#include "engine/app/FrameLoop.h"

namespace eng {

class RedrawCheck;
class SdlRenderer;

class HeadlessRunner final : public FrameLoop {
public:
    static constexpr float kFrameDt = 1.f / 40.f;
    // Size of captured pictures in real pixels.
    static constexpr int kCaptureWidth = 720;
    static constexpr int kCaptureHeight = 1280;

    explicit HeadlessRunner(bool checkRedraw = false);
    ~HeadlessRunner() override;

    bool frame() override;
    // Renders the running scene as it stands now.
    bool capture(Image& out) override;
    bool windowed() const override { return false; }

private:
    std::unique_ptr<SdlRenderer> offscreen_;
    std::unique_ptr<RedrawCheck> redrawCheck_;
};

}  // namespace eng
