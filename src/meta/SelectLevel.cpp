#include "src/meta/SelectLevel.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "src/app/AudioManager.h"
#include "src/app/RecieveFromAndroid.h"
#include "src/app/StartLayer.h"
#include "src/data/BubbleDataCenter.h"

namespace {
constexpr int kReceiverZ = 9999;
}  // namespace

eng::RefPtr<eng::Scene> SelectLevel::scene() {
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    if (eng::RefPtr<SelectLevel> layer = create()) scene->addChild(layer);
    return scene;
}

eng::RefPtr<SelectLevel> SelectLevel::create() {
    eng::RefPtr<SelectLevel> layer(new SelectLevel());
    return layer->init() ? layer : nullptr;
}

bool SelectLevel::init() {
    setName("SelectLevel");
    BubbleDataCenter::getInstance()->setInPlayScene(false);
    if (eng::RefPtr<eng::Node> root = eng::ui::LayoutReader::createNodeWithFile(kLayoutFile)) {
        layoutRoot_ = root.get();
        addChild(root);
        adjustLayoutPostion(layoutRoot_);
    }
    addChild(RecieveFromAndroid::create(), kReceiverZ);
    AudioManager::GetInstance()->playMusicByID(3);
    listenForBackKey();
    runAction(eng::Sequence::create(eng::DelayTime::create(kBackKeyDelay),
                                    eng::CallFunc::create([this] { backKeyEnabled_ = true; })));
    return true;
}

void SelectLevel::listenForBackKey() {
    eng::RefPtr<eng::KeyListener> keys = eng::KeyListener::create();
    keys->onKeyReleased = [this](eng::KeyCode key) {
        if (key != eng::KeyCode::Back || !backKeyEnabled_) return;
        backKeyEnabled_ = false;
        eng::Director::getInstance().replaceScene(StartLayer::scene().get());
    };
    eng::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(keys.get(), this);
}
