/*
 * Builds the exit dialog in two stages. init() sets the position, scale and backdrop at creation;
 * the first onEnter() loads the layout, wires both buttons and perches the owl. Both buttons
 * answer through ButtonClick, and only the stay button closes the dialog.
 */
#include "src/app/ExitGame.h"

#include "engine/action/CallFunc.h"
#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogBackdrop.h"
#include "src/common/DialogOwl.h"
#include "src/common/DialogShell.h"
#include "src/data/BubbleDataCenter.h"

using eng::ui::TouchEventType;
using eng::ui::Widget;

ExitGame::ExitGame() : eng::ColorLayer(eng::Color4B{0, 0, 0, 0}) {
    // Only the layer itself is clear black; the backdrop and panel keep their own looks.
    setCascadeColorEnabled(false);
    // With cascading on, the layer's opacity of 0 would pass down and hide the backdrop and panel.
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
    addDialogBackdrop(*this, kBackdropOpacity);
    // A visible height of 1280 gives scale 1; 960 gives 0.75.
    setScale(visible.height / 1280.f);
    return true;
}

void ExitGame::onEnter() {
    eng::ColorLayer::onEnter();
    // onEnter() runs again whenever the dialog re-enters a scene; a second pass would add another
    // layout and owl.
    if (entered_) return;
    entered_ = true;
    BubbleDataCenter::customAnimationLayer(this);
    loadLayout();
    runAction(eng::CallFunc::create([this] { wobbleButtons(); }));
    owl_ = DialogOwl::perchOn(layout_ ? eng::ui::Helper::seekNodeByName(layout_, "Panel_1") : nullptr, kOwlZ,
                              {0.f, kOwlLift});
}

void ExitGame::loadLayout() {
    layout_ = DialogShell::addLayout(*this, kLayoutFile);
    // Without the layout both buttons stay null.
    if (!layout_) return;
    yesButton_ = DialogShell::wireButton(eng::ui::Helper::seekWidgetByName(layout_, "Button_exit_yes"),
                                         [this](Widget* w, TouchEventType t) { exit_game(w, t); });
    noButton_ = DialogShell::wireButton(eng::ui::Helper::seekWidgetByName(layout_, "Button_exit_no"),
                                        [this](Widget* w, TouchEventType t) { resume_game(w, t); });
}

void ExitGame::wobbleButtons() {
    BubbleDataCenter::customAnimationPlay4(this, yesButton_);
    BubbleDataCenter::customAnimationPlay4(this, noButton_);
}

// Quitting is the platform side's business: the tap only clicks.
void ExitGame::exit_game(Widget*, TouchEventType type) { ButtonClick::acts(type); }

void ExitGame::resume_game(Widget*, TouchEventType type) {
    // Removal may free the dialog if its parent held the last reference, so nothing may follow it.
    if (ButtonClick::acts(type)) removeFromParent();
}
