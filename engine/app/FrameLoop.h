// What the harness drives, windowed or headless: one frame at a time, and
// the current picture on request.
#pragma once

namespace eng {

class Image;

class FrameLoop {
public:
    virtual ~FrameLoop() = default;

    // Runs one frame; false once the user has closed the window.
    virtual bool frame() = 0;
    // The current frame as a picture (RGBA, top row first).
    virtual bool capture(Image& out) = 0;
    virtual bool windowed() const = 0;
};

}  // namespace eng
