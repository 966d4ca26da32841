/*
 * Advances the game by a fixed step per call and draws only when a picture or a redraw check is
 * wanted. The wall clock moves before the director steps, so code run in the frame reads the new
 * time, and the check draws the state that step left.
 */
#include "engine/app/HeadlessRunner.h"

#include "engine/app/RedrawCheck.h"
#include "engine/core/WallClock.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"

namespace eng {

HeadlessRunner::HeadlessRunner(bool checkRedraw)
    : redrawCheck_(checkRedraw ? std::make_unique<RedrawCheck>() : nullptr) {}

HeadlessRunner::~HeadlessRunner() {
    if (redrawCheck_) redrawCheck_->report();
}

bool HeadlessRunner::frame() {
    WallClock::advance(kFrameDt);
    Director::getInstance().stepFrame(kFrameDt);
    if (redrawCheck_) redrawCheck_->frame();
    return true;
}

bool HeadlessRunner::capture(Image& out) {
    // Made once and kept for later captures; if creation fails, the next request tries again.
    if (!offscreen_) offscreen_ = SdlRenderer::createOffscreen(kCaptureWidth, kCaptureHeight);
    if (!offscreen_) return false;
    Director& director = Director::getInstance();
    offscreen_->setDesignSize(director.getVisibleSize());
    director.render(*offscreen_);
    return offscreen_->readPixels(out);
}

}  // namespace eng
