/*
 * Renders each frame through two equal offscreen targets, one directly and one by way of
 * UnchangedFrames, then compares the pixels. Without both targets frame does nothing and the
 * counts stay at zero.
 */
#include "engine/app/RedrawCheck.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/UnchangedFrames.h"
#include "engine/scene/Director.h"

namespace eng {

RedrawCheck::RedrawCheck()
    : whole_(SdlRenderer::createOffscreen(kWidth, kHeight)),
      parted_(SdlRenderer::createOffscreen(kWidth, kHeight)) {
    if (parted_) unchanged_ = std::make_unique<UnchangedFrames>(*parted_);
}

// Defined here, where the types held by the unique_ptr members are complete.
RedrawCheck::~RedrawCheck() = default;

void RedrawCheck::frame() {
    if (!whole_ || !unchanged_) return;
    Director& director = Director::getInstance();
    // Both targets get the same design size before either draws, or scaling alone could make the
    // pictures differ.
    whole_->setDesignSize(director.getVisibleSize());
    parted_->setDesignSize(director.getVisibleSize());
    director.render(*whole_);
    director.render(*unchanged_);
    ++frames_;
    // A picture that cannot be read counts as differing, so a failed read never passes as a match.
    bool same = whole_->readPixels(wholePicture_) && parted_->readPixels(partPicture_) &&
                wholePicture_.pixels() == partPicture_.pixels();
    if (same) return;
    // Only the first difference is logged, with its frame number counted from 1; later ones just
    // raise the total.
    if (differing_ == 0)
        log::warn("redraw check: frame %llu differs from a whole redraw", (unsigned long long)frames_);
    ++differing_;
}

void RedrawCheck::report() const {
    std::fprintf(
        stderr, "redraw check: %llu frames, %llu in part, %llu unchanged, %llu differ\n",
        (unsigned long long)frames_, (unsigned long long)(unchanged_ ? unchanged_->framesInPart() : 0),
        (unsigned long long)(unchanged_ ? unchanged_->framesSkipped() : 0), (unsigned long long)differing_);
}

}  // namespace eng
