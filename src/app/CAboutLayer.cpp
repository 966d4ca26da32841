/*
 * Loads the about dialog's layout in init(), sizes it to the screen and removes the dialog when
 * its exit button is tapped.
 */
#include "src/app/CAboutLayer.h"

#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogShell.h"

using eng::ui::TouchEventType;
using eng::ui::Widget;

eng::RefPtr<CAboutLayer> CAboutLayer::create() {
    eng::RefPtr<CAboutLayer> layer(new CAboutLayer());
    return layer->init() ? layer : nullptr;
}

bool CAboutLayer::init() {
    setName(kName);
    layout_ = DialogShell::addLayout(*this, kLayoutFile);
    exitButton_ = DialogShell::wireButton(eng::ui::Helper::seekWidgetByName(layout_, "Button_exit"),
                                          [this](Widget* w, TouchEventType t) { touchButtonExit(w, t); });
    // Scale 1 at a visible height of 1280; a height of 960 gives 0.75.
    setScale(eng::Director::getInstance().getVisibleSize().height / 1280.f);
    return true;
}

void CAboutLayer::touchButtonExit(Widget*, TouchEventType type) {
    if (ButtonClick::acts(type)) removeFromParent();
}
