/*
 * Builds a scene from drawn shapes and one generated texture, then leaves it to run on repeating
 * actions and touch callbacks. create assembles the layer: the background at z -1, then orbs,
 * spinner, title and, at z 10, the touch marker. Nothing here needs a per-frame update, since the
 * movement is all in the actions given to the nodes.
 */
#include "src/sim/DemoScene.h"

#include <algorithm>
#include <cmath>

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/input/EventDispatcher.h"
#include "engine/res/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

namespace sim {

namespace {

using eng::Color4F;
using eng::RefPtr;
using eng::Vec2;

constexpr Color4F kOrbColours[] = {
    {0.25f, 0.55f, 1.f, 1.f}, {0.3f, 0.85f, 0.4f, 1.f}, {0.95f, 0.3f, 0.3f, 1.f},
    {1.f, 0.85f, 0.25f, 1.f}, {0.7f, 0.4f, 0.95f, 1.f},
};

// A soft round glow, drawn in code so the demo needs no picture files.
RefPtr<eng::Texture> glowTexture() {
    constexpr int kSize = 96;
    eng::Image image(kSize, kSize);
    const float r = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The half-pixel offset measures from pixel centres, which keeps the glow symmetric.
            // Corners lie farther than r, so d exceeds 1 there and the clamp makes them fully
            // transparent.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            float a = std::clamp(1.f - d, 0.f, 1.f);
            // From centre to rim the colour runs from white to orange (255, 200, 120). Squaring a
            // fades the alpha faster than the colour: at a = 0.5 the pixel is (255, 227, 187) with
            // alpha 63.
            image.setPixel(x, y, {255, uint8_t(200 + 55 * a), uint8_t(120 + 135 * a), uint8_t(255 * a * a)});
        }
    }
    return eng::Texture::create(std::move(image), "demo-glow");
}

RefPtr<eng::DrawNode> makeOrb(int index, Vec2 position) {
    RefPtr<eng::DrawNode> orb = eng::DrawNode::create();
    // The 5 must match the length of kOrbColours; a higher index starts the colours again.
    Color4F c = kOrbColours[index % 5];
    // The darker disc is 6 units larger than the coloured one drawn over it, which leaves a rim.
    orb->drawSolidCircle({}, 44.f, {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1.f}, 40);
    orb->drawSolidCircle({}, 38.f, c, 40);
    orb->drawDot({-12.f, 14.f}, 10.f, {1.f, 1.f, 1.f, 0.7f});
    orb->setPosition(position);
    orb->setName("Orb" + std::to_string(index));
    // Bob at different lengths so the orbs drift out of step.
    float seconds = 0.8f + 0.15f * float(index);
    // Up and down cancel out, so endless repeats do not carry the orb away. Orb 0 takes 0.8 s each
    // way, orb 4 takes 1.4 s.
    auto bob = eng::Sequence::create(eng::MoveBy::create(seconds, {0.f, 90.f}),
                                     eng::MoveBy::create(seconds, {0.f, -90.f}));
    orb->runAction(eng::RepeatForever::create(bob));
    return orb;
}

void addTouchMarker(eng::Node& layer) {
    RefPtr<eng::DrawNode> marker = eng::DrawNode::create();
    marker->drawSolidCircle({}, 24.f, {1.f, 1.f, 1.f, 0.8f}, 24);
    marker->setName("Marker");
    marker->setVisible(false);
    layer.addChild(marker, 10);
    // The callbacks keep a raw pointer to the marker, which the layer owns as its child; the
    // listener is tied to that same layer.
    eng::DrawNode* dot = marker.get();
    RefPtr<eng::TouchListener> listener = eng::TouchListener::create();
    listener->onTouchBegan = [dot](eng::Touch& t) {
        dot->setVisible(true);
        dot->setPosition(t.location);
        return true;
    };
    listener->onTouchMoved = [dot](eng::Touch& t) { dot->setPosition(t.location); };
    listener->onTouchEnded = [dot](eng::Touch&) { dot->setVisible(false); };
    // Assigned after onTouchEnded is set, since it takes over the handler as it stands; a
    // cancelled touch then hides the marker too.
    listener->onTouchCancelled = listener->onTouchEnded;
    eng::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(listener.get(),
                                                                                        &layer);
}

}  // namespace

RefPtr<eng::Scene> DemoScene::create() {
    eng::Size size = eng::Director::getInstance().getVisibleSize();
    RefPtr<eng::Scene> scene = eng::Scene::create();
    scene->setName("DemoScene");
    RefPtr<eng::Layer> layer = eng::Layer::create();
    scene->addChild(layer, 0, "DemoLayer");

    layer->addChild(eng::ColorLayer::create({18, 24, 58, 255}), -1, "DemoBackground");
    // The centres are spread evenly about the middle: on a width of 720 they stand at 108, 234,
    // 360, 486 and 612.
    for (int i = 0; i < 5; ++i)
        layer->addChild(makeOrb(i, {size.width * (0.15f + 0.175f * float(i)), size.height * 0.45f}));

    RefPtr<eng::Sprite> spinner = eng::Sprite::createWithTexture(glowTexture());
    spinner->setPosition(size.width * 0.5f, size.height * 0.72f);
    spinner->setScale(2.5f);
    spinner->runAction(eng::RepeatForever::create(eng::RotateBy::create(4.f, 360.f)));
    // The pulse runs beside the rotation as a separate action. It ends at 2.5, the scale set
    // above, so neither the first round nor a repeat jumps.
    spinner->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(1.f, 3.f), eng::ScaleTo::create(1.f, 2.5f))));
    layer->addChild(spinner, 1, "Spinner");

    RefPtr<eng::ui::Text> title = eng::ui::Text::create("Orbglimmers engine demo", "", 40.f);
    // When the text cannot be created, the scene goes on without a title.
    if (title) {
        title->setPosition(size.width * 0.5f, size.height * 0.9f);
        layer->addChild(title, 2, "DemoTitle");
    }
    addTouchMarker(*layer);
    return scene;
}

}  // namespace sim
