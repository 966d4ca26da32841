// What a rewarded video looks like on the desktop: a dark full-screen panel
// with a play sign and a progress bar that fills over the video's length.
// It swallows every touch, as a video playing over the game does. It draws
// itself so that it needs no picture files.
#pragma once

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace platform {

class VideoOverlay : public eng::Node {
public:
    // `seconds` is the length the progress bar shows (positive).
    static eng::RefPtr<VideoOverlay> create(float seconds);

    void onEnter() override;
    void update(float dt) override;
    void draw(eng::Renderer& renderer, const eng::AffineTransform& world) override;
    // 0 at the start, 1 at the end.
    float progress() const;

private:
    explicit VideoOverlay(float seconds) : seconds_(seconds) {}
    void addQuad(const eng::AffineTransform& world, eng::Rect r, eng::Color4B c);
    void addTriangle(const eng::AffineTransform& world, eng::Vec2 a, eng::Vec2 b, eng::Vec2 c,
                     eng::Color4B col);

    float seconds_;
    float elapsed_ = 0.f;
    eng::RefPtr<eng::TouchListener> swallow_;
    std::vector<eng::Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
