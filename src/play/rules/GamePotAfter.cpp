/*
 * Builds two matching rows of five attachment nodes, one inside the pot layout so that it follows
 * the double-score jiggle, the other directly on the layer so that it stays still.
 */
#include "src/play/rules/GamePotAfter.h"

GamePotAfter::GamePotAfter(eng::Size visible) : PotLayer(visible, kLayoutFile, "daiji") {
    // The base constructor has already put the layout at rest, so this inverse maps layer points
    // into it. On a 1280-high screen pot 2 is at (357, 153.28) on the layer.
    const eng::AffineTransform layerToLayout = getLayout()->nodeToParentTransform().inverted();
    for (size_t i = 0; i < pots::kCount; ++i) {
        const eng::Vec2 onLayer{pots::kCentreX[i], kHeightFactor[i] * visible.height};
        anchors_[i] = eng::Node::create();
        anchors_[i]->setPosition(layerToLayout.apply(onLayer));
        getLayout()->addChild(anchors_[i], kAnchorZ);
        scoreNodes_[i] = eng::Node::create();
        scoreNodes_[i]->setPosition(onLayer);
        addChild(scoreNodes_[i], kAnchorZ);
    }
}

eng::RefPtr<GamePotAfter> GamePotAfter::create(eng::Size visible) {
    return eng::RefPtr<GamePotAfter>(new GamePotAfter(visible));
}

eng::Node* GamePotAfter::getAnchor(int pot) const {
    return pot >= 0 && pot < pots::kCount ? anchors_[static_cast<size_t>(pot)].get() : nullptr;
}

eng::Node* GamePotAfter::getScoreNode(int pot) const {
    return pot >= 0 && pot < pots::kCount ? scoreNodes_[static_cast<size_t>(pot)].get() : nullptr;
}
