// The darkened screen of a guide with a round hole in it: a black layer
// (alpha 153) drawn everywhere but where the stencil draws. It claims every
// touch: the first inside the hole goes on to the screen below and closes
// the guide; one outside is swallowed, or, when the guide closes on any
// tap, closes it and goes on as well.
#pragma once

#include <functional>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"

class ClippingLayer : public eng::Layer {
public:
    static constexpr uint8_t kDarkness = 153;
    static constexpr unsigned kHoleSegments = 100;

    static eng::RefPtr<ClippingLayer> create();

    // A round hole of diameter `size.width` centred on `position`.
    void setStencil(eng::Size size, eng::Vec2 position);
    // `node` as the stencil, its bounding box as the hole.
    void setStencil(eng::Node* node);
    void setClipperPosition(eng::Vec2 position);

    // What closes the guide; `anyTapCloses` for guides without a hole to hit.
    void setClose(std::function<void()> close, bool anyTapCloses);

    const eng::Rect& getHole() const { return hole_; }
    bool isHoleTapped() const { return holeTapped_; }

    // The touch began inside the hole, the first time.
    void rectEvent();
    // Any other touch began.
    void anotherEvent();

protected:
    ClippingLayer() = default;

private:
    void build();
    bool onTouchBegan(eng::Touch& touch);

    eng::ClippingNode* clipper_ = nullptr;
    eng::DrawNode* stencil_ = nullptr;
    eng::RefPtr<eng::TouchListener> listener_;
    eng::Rect hole_;
    bool holeTapped_ = false;
    bool anyTapCloses_ = false;
    std::function<void()> close_;
};
