// Shows its children only where its stencil (any node tree, drawn in this
// node's space but never shown) covers the screen, or, inverted, only where
// it does not. With alphaThreshold 1 the stencil's drawn shape counts,
// transparent texels included; below 1 only stencil pixels whose alpha
// exceeds that fraction. Without a stencil nothing shows (everything when
// inverted).
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class ClippingNode : public Node {
public:
    static RefPtr<ClippingNode> create();
    static RefPtr<ClippingNode> create(Node* stencil);
    static RefPtr<ClippingNode> create(const RefPtr<Node>& stencil) { return create(stencil.get()); }

    // The stencil enters and leaves the scene with this node.
    void setStencil(Node* stencil);
    void setStencil(const RefPtr<Node>& stencil) { setStencil(stencil.get()); }
    Node* getStencil() const { return stencil_.get(); }

    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    // 0..1; NaN counts as 1.
    void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return alphaThreshold_; }

    void visit(Renderer& renderer, const AffineTransform& parentWorld) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;

protected:
    ClippingNode() = default;

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1.f;
};

}  // namespace eng
