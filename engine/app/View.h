// The drawing surface the application asks for: title, icon, design-sized
// frame and zoom. Desktop runs start without one; the application creates it while
// launching and the windowed loop then opens its window from it. Headless
// runs keep it only as a record.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace eng {

class View {
public:
    static constexpr float kDefaultZoom = 0.7f;

    // The view created so far, or null.
    static View* current();
    // Creates the view (replacing an earlier one) and returns it.
    static View& create(const std::string& title);
    static void destroy();

    const std::string& title() const { return title_; }
    // A picture found through the resource search paths; none by default.
    void setIconFile(std::string file) { iconFile_ = std::move(file); }
    const std::string& iconFile() const { return iconFile_; }
    // Frame size in design pixels; ignored unless both sides are positive.
    void setFrameSize(Size size);
    Size frameSize() const { return frameSize_; }
    // Window pixels per frame pixel; ignored unless positive and finite.
    void setFrameZoomFactor(float zoom);
    float frameZoomFactor() const { return zoom_; }
    // The largest window wanted, in real pixels: frame size times zoom, 1
    // to 16384 a side (smaller where the display is).
    Size windowSize() const;
    // Frame statistics overlay (the command line has the last word).
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

private:
    explicit View(std::string title) : title_(std::move(title)) {}

    std::string title_;
    std::string iconFile_;
    Size frameSize_{720.f, 1280.f};
    float zoom_ = kDefaultZoom;
    bool displayStats_ = false;
};

}  // namespace eng
