/*
 * Builds a dark layer with an inverted stencil and a touch listener, then sorts touches by a
 * rectangle kept beside the stencil. Both setStencil forms update the drawing and that rectangle
 * together. A touch that closes the guide first turns swallowing off, then runs the close
 * callback.
 */
#include "src/play/tutorial/ClippingLayer.h"

#include "engine/scene/Director.h"

eng::RefPtr<ClippingLayer> ClippingLayer::create() {
    eng::RefPtr<ClippingLayer> layer(new ClippingLayer());
    layer->build();
    return layer;
}

void ClippingLayer::build() {
    setName("ClippingLayer");
    eng::RefPtr<eng::DrawNode> stencil = eng::DrawNode::create();
    eng::RefPtr<eng::ClippingNode> clipper = eng::ClippingNode::create(stencil);
    clipper->setInverted(true);
    clipper->setAlphaThreshold(1.f);
    eng::RefPtr<eng::ColorLayer> dark = eng::ColorLayer::create({0, 0, 0, kDarkness});
    clipper->addChild(dark);
    addChild(clipper);
    clipper_ = clipper.get();
    stencil_ = stencil.get();

    listener_ = eng::TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](eng::Touch& t) { return onTouchBegan(t); };
    eng::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(listener_.get(),
                                                                                        dark.get());
}

void ClippingLayer::setStencil(eng::Size size, eng::Vec2 position) {
    // Clears the earlier circle, so calling this again moves the hole instead of adding one.
    stencil_->clear();
    stencil_->drawSolidCircle({size.width / 2, size.height / 2}, size.width / 2, {1.f, 1.f, 0.f, 1.f},
                              kHoleSegments);
    stencil_->setContentSize(size);
    stencil_->setAnchorPoint({0.5f, 0.5f});
    stencil_->setPosition(position);
    // The touch area is the square around the circle, corners included: size 100 x 100 at (300,
    // 200) draws radius 50 and gives a hole from (250, 150), 100 wide and high.
    hole_ = eng::Rect(position.x - size.width / 2, position.y - size.height / 2, size.width, size.height);
}

void ClippingLayer::setStencil(eng::Node* node) {
    if (!node) return;
    clipper_->setStencil(node);
    hole_ = node->getBoundingBox();
}

void ClippingLayer::setClipperPosition(eng::Vec2 position) { clipper_->setPosition(position); }

void ClippingLayer::setClose(std::function<void()> close, bool anyTapCloses) {
    close_ = std::move(close);
    anyTapCloses_ = anyTapCloses;
}

bool ClippingLayer::onTouchBegan(eng::Touch& touch) {
    // A hole without width counts as no hole, so such touches go to anotherEvent.
    const bool inHole = hole_.size.width > 0.f && hole_.containsPoint(touch.location);
    if (inHole && !holeTapped_)
        rectEvent();
    else
        anotherEvent();
    return true;
}

void ClippingLayer::rectEvent() {
    holeTapped_ = true;
    listener_->setSwallowTouches(false);
    // Called last, after the flags are set, so nothing here uses the layer once the guide is
    // closed.
    if (close_) close_();
}

void ClippingLayer::anotherEvent() {
    if (!anyTapCloses_) return;
    listener_->setSwallowTouches(false);
    if (close_) close_();
}
