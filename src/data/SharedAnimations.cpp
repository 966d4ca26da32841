// The four button and dialog animations every screen shares.
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "src/data/BubbleDataCenter.h"

using namespace eng;

namespace {

RefPtr<ScaleTo> scaleTo(float t, float sx, float sy) { return ScaleTo::create(t, sx, sy); }

// Elastic squash and release of an icon: 2 s.
RefPtr<Sequence> squash() {
    return Sequence::create(EaseElasticIn::create(scaleTo(1.f, 0.8f, 1.2f)),
                            EaseElasticOut::create(scaleTo(1.f, 1.f, 1.f)));
}

}  // namespace

void BubbleDataCenter::customAnimationPlay4(Node*, Node* node) {
    if (!node) return;
    // One round lasts 3.48 s: 1 s still, four steps of 0.12 s, 2 s still. The steps end at scale 1
    // whatever the node's own scale was, so a node meant to stay smaller needs a scaled parent.
    auto wobble =
        Sequence::create(DelayTime::create(1.f), scaleTo(0.12f, 1.08f, 0.92f), scaleTo(0.12f, 1.f, 1.f),
                         scaleTo(0.12f, 1.05f, 0.95f), scaleTo(0.12f, 1.f, 1.f), DelayTime::create(2.f));
    node->runAction(RepeatForever::create(wobble));
}

void BubbleDataCenter::customAnimationPlay6(Node*, Node* node, float scaleX, float scaleY) {
    if (!node) return;
    // A press during an earlier squeeze would otherwise leave two sequences setting the scale at
    // once.
    node->stopAllActions();
    // Both squeezed axes use the x scale, as the press has always looked.
    const float unit = 0.022f;
    // With scales of 1 the node goes to 0.94 and back twice, in 14 units or 0.308 s.
    float squeezed = scaleX - 0.06f;
    node->runAction(Sequence::create(scaleTo(2 * unit, squeezed, squeezed), scaleTo(4 * unit, scaleX, scaleY),
                                     scaleTo(4 * unit, squeezed, squeezed),
                                     scaleTo(4 * unit, scaleX, scaleY)));
}

void BubbleDataCenter::customAnimationLayer(Node* node) {
    if (!node) return;
    // Starts small, overshoots and settles at scale 1 after about 0.26 s, whatever scale the node
    // had.
    node->setScale(0.4f, 0.6f);
    node->runAction(Sequence::create(scaleTo(0.099f, 1.1f, 1.15f), scaleTo(0.0462f, 1.15f, 1.f),
                                     scaleTo(0.0462f, 1.15f, 1.06f), scaleTo(0.066f, 1.f, 1.f)));
}

void BubbleDataCenter::customAnimationIcon(Node*, Node* node) {
    if (!node) return;
    // Three squashes of 2 s and 10.1 s of pauses make a 16.1 s round; the last two delays form one
    // rest of 6.5 s.
    auto cycle = Sequence::create(squash(), DelayTime::create(1.6f), squash(), DelayTime::create(2.f),
                                  squash(), DelayTime::create(3.f), DelayTime::create(3.5f));
    node->runAction(RepeatForever::create(cycle));
}
