/*
 * Keeps the stencil outside the child list, so the life-cycle overrides here pass each call on to
 * it, and visit() draws it between beginStencil() and beginClipContent() before the children are
 * drawn clipped.
 */
#include "engine/scene/ClippingNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace eng {

RefPtr<ClippingNode> ClippingNode::create() { return RefPtr<ClippingNode>(new ClippingNode()); }

RefPtr<ClippingNode> ClippingNode::create(Node* stencil) {
    RefPtr<ClippingNode> node(new ClippingNode());
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_.get() == stencil) return;
    // The old stencil must exit before the assignment, which may drop the last reference to it.
    if (stencil_ && isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::setAlphaThreshold(float threshold) {
    // clamp() would let NaN through, so it is caught first.
    alphaThreshold_ = std::isnan(threshold) ? 1.f : std::clamp(threshold, 0.f, 1.f);
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentWorld) {
    if (!isVisible()) return;
    if (!stencil_ || !stencil_->isVisible()) {
        if (inverted_) Node::visit(renderer, parentWorld);
        return;
    }
    AffineTransform world = parentWorld.concat(nodeToParentTransform());
    renderer.beginStencil(inverted_, alphaThreshold_);
    stencil_->visit(renderer, world);
    renderer.beginClipContent();
    // Takes parentWorld, not world: Node::visit() applies this node's transform itself, and
    // passing world would apply it twice.
    Node::visit(renderer, parentWorld);
    renderer.endClip();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExit() {
    // Reverse of onEnter(): the stencil leaves before this node does.
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

}  // namespace eng
