#include "src/app/ExitGame.h"

#include "engine/action/CallFunc.h"
#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "src/common/AudioManager.h"
#include "src/common/DialogOwl.h"
#include "src/common/GameUtil.h"
#include "src/data/BubbleDataCenter.h"

using eng::ui::TouchEventType;
using eng::ui::Widget;

namespace {

void playClick() { AudioManager::GetInstance()->playSoundByTag(AudioManager::kClickSound); }

}  // namespace

ExitGame::ExitGame() : eng::ColorLayer(eng::Color4B{0, 0, 0, 0}) {
    // Only the layer itself is clear black; the backdrop and panel keep their own looks.
    setCascadeColorEnabled(false);
    setCascadeOpacityEnabled(false);
}

eng::RefPtr<ExitGame> ExitGame::create() {
    eng::RefPtr<ExitGame> layer(new ExitGame());
    return layer->init() ? layer : nullptr;
}

bool ExitGame::init() {
    setName(kName);
    const eng::Size visible = eng::Director::getInstance().getVisibleSize();
    // Scaled and popped in about the screen centre, as a dialog grows.
    setAnchorPoint({0.5f, 0.5f});
    setPosition(visible.width / 2, visible.height / 2);
    eng::RefPtr<eng::ColorLayer> backdrop = eng::ColorLayer::create(eng::Color4B{0, 0, 0, kBackdropOpacity});
    backdrop->setAnchorPoint({0.5f, 0.5f});
    backdrop->setPosition(visible.width / 2, visible.height / 2);
    backdrop->setScale(kBackdropScale);
    addChild(backdrop);
    setScale(visible.height / 1280.f);
    return true;
}

void ExitGame::onEnter() {
    eng::ColorLayer::onEnter();
    if (entered_) return;
    entered_ = true;
    BubbleDataCenter::customAnimationLayer(this);
    loadLayout();
    runAction(eng::CallFunc::create([this] { wobbleButtons(); }));
    owl_ = DialogOwl::perchOn(layout_ ? eng::ui::Helper::seekNodeByName(layout_, "Panel_1") : nullptr, kOwlZ,
                              {0.f, kOwlLift});
}

void ExitGame::loadLayout() {
    eng::RefPtr<eng::Node> root = eng::ui::LayoutReader::createNodeWithFile(kLayoutFile);
    if (!root) return;
    layout_ = root.get();
    addChild(root);
    adjustLayoutPostion(layout_);
    yesButton_ = eng::ui::Helper::seekWidgetByName(layout_, "Button_exit_yes");
    noButton_ = eng::ui::Helper::seekWidgetByName(layout_, "Button_exit_no");
    if (yesButton_)
        yesButton_->addTouchEventListener([this](Widget* w, TouchEventType t) { exit_game(w, t); });
    if (noButton_)
        noButton_->addTouchEventListener([this](Widget* w, TouchEventType t) { resume_game(w, t); });
}

void ExitGame::wobbleButtons() {
    BubbleDataCenter::customAnimationPlay4(this, yesButton_);
    BubbleDataCenter::customAnimationPlay4(this, noButton_);
}

void ExitGame::exit_game(Widget*, TouchEventType type) {
    if (type == TouchEventType::BEGAN) playClick();
}

void ExitGame::resume_game(Widget*, TouchEventType type) {
    if (type == TouchEventType::BEGAN) playClick();
    if (type == TouchEventType::ENDED) removeFromParent();
}
