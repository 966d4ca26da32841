#include "engine/render/UnchangedFrames.h"

#include <utility>

namespace eng {

void UnchangedFrames::endFrame() {
    Size size = inner_.outputSize();
    lastPassed_ = !valid_ || !(size == shownSize_) || !(current_ == shown_);
    if (!lastPassed_) {
        ++skipped_;
        return;
    }
    current_.replay(inner_);
    std::swap(current_, shown_);
    shownSize_ = size;
    valid_ = true;
}

}  // namespace eng
