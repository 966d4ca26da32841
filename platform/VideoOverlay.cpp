#include "platform/VideoOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace platform {

using eng::Color4B;
using eng::Rect;
using eng::Vec2;

eng::RefPtr<VideoOverlay> VideoOverlay::create(float seconds) {
    // The length is the divisor in progress(), so zero must not get through. The negated
    // comparison refuses NaN as well.
    if (!(seconds > 0.f) || !std::isfinite(seconds)) return nullptr;
    eng::RefPtr<VideoOverlay> overlay(new VideoOverlay(seconds));
    overlay->setContentSize(eng::Director::getInstance().getVisibleSize());
    overlay->setName("PlatformVideo");
    return overlay;
}

void VideoOverlay::onEnter() {
    eng::Node::onEnter();
    scheduleUpdate();
    // A node can enter a scene more than once; the listener is created and registered just the
    // first time.
    if (swallow_) return;
    swallow_ = eng::TouchListener::create();
    swallow_->setSwallowTouches(true);
    // Returning true claims the touch, which is what lets the listener swallow it.
    swallow_->onTouchBegan = [](eng::Touch&) { return true; };
    eng::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(swallow_.get(), this);
}

// Clamped so that a long last frame cannot push the bar beyond its full width.
void VideoOverlay::update(float dt) { elapsed_ = std::min(seconds_, elapsed_ + dt); }

float VideoOverlay::progress() const { return elapsed_ / seconds_; }

// Rebuilds the geometry on each call and sends it as one untextured batch. Order in the batch is
// paint order: panel, play sign, bar background, then the filled part.
void VideoOverlay::draw(eng::Renderer& renderer, const eng::AffineTransform& world) {
    vertices_.clear();
    indices_.clear();
    eng::Size size = getContentSize();
    uint8_t alpha = getDisplayedOpacity();
    // Scales a shape's own alpha by the node's opacity: 235 at opacity 128 gives 235 * 128 / 255 =
    // 117.
    auto shade = [alpha](uint8_t v, uint8_t a) { return Color4B{v, v, v, uint8_t(a * alpha / 255)}; };
    addQuad(world, {0.f, 0.f, size.width, size.height}, shade(12, 235));
    Vec2 c{size.width * 0.5f, size.height * 0.55f};
    float r = size.width * 0.12f;
    addTriangle(world, {c.x - r * 0.6f, c.y - r}, {c.x + r, c.y}, {c.x - r * 0.6f, c.y + r}, shade(240, 255));
    Rect bar{size.width * 0.1f, size.height * 0.2f, size.width * 0.8f, size.height * 0.012f};
    addQuad(world, bar, shade(80, 255));
    // The same rectangle is narrowed from its left edge for the fill: 0.5 s into a 2 s video
    // leaves a quarter of the width.
    bar.size.width *= progress();
    addQuad(world, bar, Color4B{230, 60, 60, alpha});
    renderer.drawTriangles(nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()), eng::BlendMode::Alpha);
}

void VideoOverlay::addQuad(const eng::AffineTransform& world, Rect r, Color4B c) {
    // Indices count from the start of the whole batch. After the panel (4 vertices) and the play
    // sign (3), the next quad has base 7 and uses 7, 8, 9 and 7, 9, 10.
    int base = int(vertices_.size());
    for (Vec2 p : {Vec2{r.minX(), r.minY()}, Vec2{r.maxX(), r.minY()}, Vec2{r.maxX(), r.maxY()},
                   Vec2{r.minX(), r.maxY()}})
        vertices_.push_back({world.apply(p), c, {}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

void VideoOverlay::addTriangle(const eng::AffineTransform& world, Vec2 a, Vec2 b, Vec2 c, Color4B col) {
    int base = int(vertices_.size());
    for (Vec2 p : {a, b, c}) vertices_.push_back({world.apply(p), col, {}});
    for (int k : {0, 1, 2}) indices_.push_back(base + k);
}

}  // namespace platform
