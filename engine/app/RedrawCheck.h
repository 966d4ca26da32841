// Draws every frame twice offscreen, once whole and once through
// UnchangedFrames (in part where it can), and counts the frames whose
// pictures differ: a scripted run proves that redrawing in part shows
// exactly what a whole redraw would. The size is a window's, where
// pictures are scaled by a fraction and cut boxes would show it.
// Required for: the headless runner's --check-redraw.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/res/Image.h"

namespace eng {

class SdlRenderer;
class UnchangedFrames;

class RedrawCheck {
public:
    static constexpr int kWidth = 432;
    static constexpr int kHeight = 768;

    RedrawCheck();
    ~RedrawCheck();
    RedrawCheck(const RedrawCheck&) = delete;
    RedrawCheck& operator=(const RedrawCheck&) = delete;

    // Draws the running scene both ways and compares.
    void frame();
    // "redraw check: F frames, P in part, S unchanged, D differ".
    void report() const;

    uint64_t frames() const { return frames_; }
    uint64_t differing() const { return differing_; }

private:
    std::unique_ptr<SdlRenderer> whole_, parted_;
    std::unique_ptr<UnchangedFrames> unchanged_;
    Image wholePicture_, partPicture_;
    uint64_t frames_ = 0, differing_ = 0;
};

}  // namespace eng
