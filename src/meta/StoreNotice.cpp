/*
 * Puts a timed text band on the map when GameStore reports a save file set aside. showOnce() only
 * schedules the check, and show() builds the band and lets it remove itself.
 */
#include "src/meta/StoreNotice.h"

#include "engine/action/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "src/data/GameStore.h"

namespace {

constexpr float kBandHeight = 96.f;
constexpr float kBandTop = 150.f;  // below the lives and coins bar
constexpr float kMargin = 24.f;
constexpr float kFontSize = 26.f;
constexpr int kNoticeZ = 1000;
constexpr const char* kCheckKey = "StoreNotice_check";

void show(eng::Node& map) {
    // An empty name means there is nothing to tell, so no node is created.
    if (GameStore::takeSetAsideFile().empty()) return;
    const eng::Size visible = eng::Director::getInstance().getVisibleSize();
    // Band and text side by side: a child would take on the band's colour.
    eng::RefPtr<eng::Node> notice = eng::Node::create();
    notice->setName(StoreNotice::kName);
    // The node's origin is the band's lower edge: at a visible height of 960 it lies at 960 - 150
    // - 96 = 714.
    notice->setPosition(0.f, visible.height - kBandTop - kBandHeight);
    notice->addChild(eng::ColorLayer::create({10, 8, 30, 220}, visible.width, kBandHeight));
    eng::RefPtr<eng::ui::Text> text = eng::ui::Text::create(StoreNotice::kText, "", kFontSize);
    // Leaves a margin on both sides, so a 640-point width gives the text 592.
    text->setTextAreaSize({visible.width - 2 * kMargin, kBandHeight});
    text->setTextHorizontalAlignment(eng::ui::TextHAlign::Center);
    text->setTextVerticalAlignment(eng::ui::TextVAlign::Center);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(visible.width / 2, kBandHeight / 2);
    notice->addChild(text);
    notice->runAction(
        eng::Sequence::create(eng::DelayTime::create(StoreNotice::kShownFor), eng::RemoveSelf::create()));
    map.addChild(notice, kNoticeZ);
}

}  // namespace

void StoreNotice::showOnce(eng::Node& map) {
    map.scheduleOnce([&map](float) { show(map); }, 0.f, kCheckKey);
}
