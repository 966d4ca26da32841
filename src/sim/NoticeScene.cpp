/*
 * Builds a ready-to-run scene with one layer that holds a dark background and a wrapped, centred
 * label. The layout comes from the visible size at the moment of the call, so a later change of
 * size does not move the text.
 */
#include "src/sim/NoticeScene.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"

namespace sim {

namespace {

constexpr float kFontSize = 28.f;
constexpr float kMargin = 60.f;

}  // namespace

eng::RefPtr<eng::Scene> NoticeScene::create(const std::string& line) {
    eng::Size size = eng::Director::getInstance().getVisibleSize();
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    eng::RefPtr<eng::Layer> layer = eng::Layer::create();
    scene->addChild(layer, 0, "NoticeLayer");
    // Drawn at -1, behind the text at 1, whatever order the two are added in.
    layer->addChild(eng::ColorLayer::create({24, 24, 32, 255}), -1, "NoticeBackground");
    eng::RefPtr<eng::ui::Text> text = eng::ui::Text::create(line, "", kFontSize);
    // Wrapped at word breaks, so the line fits the narrow phone screen.
    text->setTextAreaSize({size.width - 2 * kMargin, size.height / 2});
    text->setTextHorizontalAlignment(eng::ui::TextHAlign::Center);
    text->setTextVerticalAlignment(eng::ui::TextVAlign::Center);
    text->setPosition(size.width / 2, size.height / 2);
    layer->addChild(text, 1, "NoticeText");
    return scene;
}

}  // namespace sim
