#include "src/app/CAboutLayer.h"

#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "src/common/AudioManager.h"
#include "src/common/GameUtil.h"

using eng::ui::TouchEventType;
using eng::ui::Widget;

eng::RefPtr<CAboutLayer> CAboutLayer::create() {
    eng::RefPtr<CAboutLayer> layer(new CAboutLayer());
    return layer->init() ? layer : nullptr;
}

bool CAboutLayer::init() {
    setName(kName);
    if (eng::RefPtr<eng::Node> root = eng::ui::LayoutReader::createNodeWithFile(kLayoutFile)) {
        layout_ = root.get();
        addChild(root);
        adjustLayoutPostion(layout_);
        exitButton_ = eng::ui::Helper::seekWidgetByName(layout_, "Button_exit");
        if (exitButton_)
            exitButton_->addTouchEventListener(
                [this](Widget* w, TouchEventType t) { touchButtonExit(w, t); });
    }
    setScale(eng::Director::getInstance().getVisibleSize().height / 1280.f);
    return true;
}

void CAboutLayer::touchButtonExit(Widget*, TouchEventType type) {
    if (type == TouchEventType::BEGAN) AudioManager::GetInstance()->playSoundByTag(AudioManager::kClickSound);
    if (type == TouchEventType::ENDED) removeFromParent();
}
