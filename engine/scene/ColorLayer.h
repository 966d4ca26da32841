// A layer filled with one colour: backdrops, dimming masks, bars. The
// colour's alpha is the node's opacity, so fades and the opacity cascade
// work on it like on any node. Full-screen unless given a size.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace eng {

class ColorLayer : public Layer {
public:
    // Transparent black, full-screen.
    static RefPtr<ColorLayer> create();
    static RefPtr<ColorLayer> create(Color4B color);
    // `width` x `height` design pixels, anchored bottom-left.
    static RefPtr<ColorLayer> create(Color4B color, float width, float height);

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    explicit ColorLayer(Color4B color);

private:
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace eng
