/*
 * Builds the title screen and drives the preloading behind it. init() takes the visible area and
 * hands over to buildTitle(), which loads the layout, looks up the widgets, starts the online tick
 * and, on the first title, the preloading. From there the skeletal loads form a chain:
 * loadNextRow() starts one, its callback onEffectLoaded() counts it and queues the next, and the
 * last one reveals the start button. A tap on that button empties the layer and moves on to the
 * map. The widget pointers are plain, non-owning and possibly null, so their users test them
 * first.
 */
#include "src/app/StartLayer.h"

#include "engine/action/Actions.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/res/AnimationCache.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "src/common/AdPlayer.h"
#include "src/common/AudioManager.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogFactory.h"
#include "src/common/GameUtil.h"
#include "src/common/KeyTap.h"
#include "src/common/RecieveFromAndroid.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/CCSVParse.h"
#include "src/data/CsvParser.h"
#include "src/data/LevelHeaders.h"
#include "src/data/TableRules.h"
#include "src/meta/SelectLevel.h"

using eng::ui::TouchEventType;

namespace {

const char* const kOnlineTickKey = "StartLayer.online";
const char* const kStartPicture = "newres/btn_start.png";
// The opening logo at 101 covers the layout at 2 and the about dialog at 5. kDecorationLogoZ does
// not compete with it, because it orders children of the layout root, not of this layer.
constexpr int kLogoZ = 101;
constexpr int kReceiverZ = 9999;
constexpr int kLayoutZ = 2;
constexpr int kDecorationLogoZ = 100;
constexpr int kAboutDialogZ = 5;

eng::RefPtr<eng::Sprite> picture(const std::string& file) { return eng::Sprite::create(file); }

// Cell `i` of a row, "" when the row is shorter.
const std::string& cell(const CsvRow& row, size_t i) {
    // The function returns a reference, so the empty text has to outlive the call; a temporary
    // would leave the caller with a dangling one.
    static const std::string empty;
    return i < row.size() ? row[i].second : empty;
}

}  // namespace

eng::RefPtr<eng::Scene> StartLayer::scene() {
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    if (eng::RefPtr<StartLayer> layer = create()) scene->addChild(layer);
    return scene;
}

eng::RefPtr<StartLayer> StartLayer::create() {
    eng::RefPtr<StartLayer> layer(new StartLayer());
    return layer->init() ? layer : nullptr;
}

const std::vector<std::pair<std::string, std::string>>& StartLayer::sharedAtlases() {
    static const std::vector<std::pair<std::string, std::string>> atlases = {
        {"SJDBXX/SJDBXX1.plist", "SJDBXX/SJDBXX1.png"},
        {"JJXJL/JJXJL1.plist", "JJXJL/JJXJL1.png"},
        {"UI_CGCG/UI_CGCG1.plist", "UI_CGCG/UI_CGCG1.png"},
        {"MFQ_Effect/MFQ_Effect1.plist", "MFQ_Effect/MFQ_Effect1.png"},
        {"MFQ_Effect/MFQ_Effect2.plist", "MFQ_Effect/MFQ_Effect2.png"},
        {"MFQ_Effect/MFQ_Effect3.plist", "MFQ_Effect/MFQ_Effect3.png"},
        {"MFQ_Effect/MFQ_Effect4.plist", "MFQ_Effect/MFQ_Effect4.png"},
        {"Particle/Win/UI_xingji_Effect1.plist", "Particle/Win/UI_xingji_Effect1.png"},
        {"combword/combwords.plist", "combword/combwords.png"},
        {"Bubble/GameBubble.plist", "Bubble/GameBubble.png"},
    };
    return atlases;
}

const std::vector<std::string>& StartLayer::decorationPictures() {
    static const std::vector<std::string> pictures = {
        kLogoFile,        "newres/logo.png", "newres/kaishijiemian_xunhuan.png",
        "newres/red.png", "newres/blue.png", "newres/yellow.png",
        kStartPicture,
    };
    return pictures;
}

bool StartLayer::init() {
    eng::Director& director = eng::Director::getInstance();
    visibleSize_ = director.getVisibleSize();
    visibleOrigin_ = director.getVisibleOrigin();
    // The flag has to be read before buildTitle(), which sets it on the first title; the other way
    // round the logo would not appear.
    if (!BubbleDataCenter::getInstance()->getTitleLoaded()) showLogo();
    buildTitle();
    return true;
}

void StartLayer::showLogo() {
    eng::RefPtr<eng::Sprite> logo = picture(kLogoFile);
    logo->setName("videruLogo");
    addChild(logo, kLogoZ);
    logo->setPosition(visibleOrigin_.x + visibleSize_.width / 2, visibleOrigin_.y + visibleSize_.height / 2);
    eng::Size size = logo->getContentSize();
    // Guards the division for a picture without a size. Width and height are scaled separately to
    // fill the visible area: 640 points on a 960 wide view give a factor of 1.5.
    if (size.width > 0 && size.height > 0)
        logo->setScale(visibleSize_.width / size.width, visibleSize_.height / size.height);
    // The logo is only hidden after a second; it stays a child of the layer until the children are
    // removed.
    logo->runAction(eng::Sequence::create(eng::DelayTime::create(1.f), eng::Hide::create()));
}

void StartLayer::buildTitle() {
    addChild(RecieveFromAndroid::create(), kReceiverZ);
    eng::RefPtr<eng::Node> root = eng::ui::LayoutReader::createNodeWithFile(kLayoutFile);
    // Without a layout the root stays null, and addDecorations() and findWidgets() return early,
    // but the music, the tick and the preloading still run.
    if (root) {
        layoutRoot_ = root.get();
        addChild(root, kLayoutZ);
        adjustLayoutPostion(layoutRoot_);
    }
    AudioManager::GetInstance()->playMusicByID(3);
    setName("StartLayer");
    addDecorations();
    // The back key does nothing here: on the phone the platform side turns
    // it into an "ExitGame" message. The desktop's Enter taps start.
    findWidgets();
    // The lambda reads the member at each call, so it gives the button found by findWidgets() and
    // null once onStartTouch() has cleared it.
    KeyTap::listen(*this, [this] { return startButton_; });
    if (startButton_) startButton_->setVisible(false);
    if (loadingBar_) loadingBar_->setVisible(false);
    if (barBg_) barBg_->setVisible(false);
    pulseStartButton();
    grantFirstOnlineReward();
    schedule([this](float) { onlineTick(); }, kOnlineTickKey, kOnlineTickSeconds);

    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    if (dc.getTitleLoaded()) {
        if (startButton_) startButton_->setVisible(true);
        return;
    }
    if (loadingBar_) loadingBar_->setVisible(true);
    if (barBg_) barBg_->setVisible(true);
    // Set when preloading starts, not when it ends, so a title built in the meantime takes the
    // early return above and does not start a second run.
    dc.setTitleLoaded(true);
    startPreloading();
}

void StartLayer::addDecorations() {
    if (!layoutRoot_) return;
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;

    eng::RefPtr<eng::Sprite> logo = picture("newres/logo.png");
    eng::Size logoSize = logo->getContentSize();
    logo->setScale(1.3f);
    // Uses the unscaled height: with a 100 high logo and h = 960, y is 810.
    logo->setPosition(w / 2, h - 1.5f * logoSize.height);
    layoutRoot_->addChild(logo, kDecorationLogoZ);

    eng::RefPtr<eng::Sprite> glow = picture("newres/kaishijiemian_xunhuan.png");
    glow->setPosition(w / 2, h / 2);
    layoutRoot_->addChild(glow);

    eng::RefPtr<eng::Sprite> red = picture("newres/red.png");
    // Reads the logo's position, so the logo must be placed before this line.
    red->setPosition(logo->getPositionX() + logoSize.width / 2, logo->getPositionY() + logoSize.height / 2);
    layoutRoot_->addChild(red);

    eng::RefPtr<eng::Sprite> blue = picture("newres/blue.png");
    eng::Size blueSize = blue->getContentSize();
    blue->setPosition(blueSize.width / 2, h / 2 + blueSize.height);
    layoutRoot_->addChild(blue);

    eng::RefPtr<eng::Sprite> yellow = picture("newres/yellow.png");
    eng::Size yellowSize = yellow->getContentSize();
    // With a picture 50 high and h = 960, y is 480 + 100 - 20 = 560.
    yellow->setPosition(w - yellowSize.width, h / 2 + 2 * yellowSize.height - 20);
    layoutRoot_->addChild(yellow);
}

void StartLayer::findWidgets() {
    using eng::ui::Helper;
    eng::Node* root = layoutRoot_;
    if (!root) return;
    // The cast gives null both for a missing widget and for one of another type. The bar's
    // background below needs no cast, as only Widget calls are made on it.
    startButton_ = dynamic_cast<eng::ui::Button*>(Helper::seekWidgetByName(root, "Button_start"));
    loadingBar_ = dynamic_cast<eng::ui::LoadingBar*>(Helper::seekWidgetByName(root, "ProgressBar_8"));
    barBg_ = Helper::seekWidgetByName(root, "Image_BarBg");
    if (startButton_) {
        startButton_->loadTextures(kStartPicture, kStartPicture, kStartPicture);
        startButton_->addTouchEventListener([this](eng::ui::Widget*, TouchEventType t) { onStartTouch(t); });
    }
    if (eng::ui::Widget* more = Helper::seekWidgetByName(root, "Button_zireRovu_moregame")) {
        more->addTouchEventListener([](eng::ui::Widget*, TouchEventType t) { ButtonClick::acts(t); });
    }
    if (eng::ui::Widget* about = Helper::seekWidgetByName(root, "Button_zireRovu_about")) {
        about->addTouchEventListener([this](eng::ui::Widget*, TouchEventType t) {
            if (!ButtonClick::acts(t)) return;
            if (eng::RefPtr<eng::Node> dialog = DialogFactory::createAboutDialog())
                addChild(dialog, kAboutDialogZ);
        });
    }
}

void StartLayer::pulseStartButton() {
    if (!startButton_) return;
    // One cycle takes two seconds, up to 1.2 and back to 1. The targets are absolute, so a pulse
    // started at another scale soon returns to the same sizes.
    startButton_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(1.f, 1.2f), eng::ScaleTo::create(1.f, 1.f))));
}

void StartLayer::onStartTouch(TouchEventType type) {
    switch (type) {
        case TouchEventType::BEGAN:
            ButtonClick::play();
            // The pulse has to stop before the scale is read for the press animation, as it would
            // go on changing it. The canceled and ended cases start it again.
            startButton_->stopAllActions();
            BubbleDataCenter::customAnimationPlay6(this, startButton_, startButton_->getScaleX(),
                                                   startButton_->getScaleY());
            break;
        case TouchEventType::CANCELED:
            pulseStartButton();
            break;
        case TouchEventType::ENDED: {
            pulseStartButton();
            unschedule(kOnlineTickKey);
            startButton_->setTouchEnabled(false);
            // Freed at the end of the frame, so this handler may finish.
            removeAllChildren();
            // The children are gone from the layer, so the plain pointers are cleared at once; the
            // getters and the key handler then see null instead of a freed widget.
            startButton_ = nullptr;
            loadingBar_ = nullptr;
            barBg_ = nullptr;
            layoutRoot_ = nullptr;
            // From here on the handler uses static calls and no member of the layer, which has
            // just left its scene.
            removeFromParent();
            eng::Director::getInstance().replaceScene(SelectLevel::scene().get());
            AdPlayer::showIntersAd();
            break;
        }
        case TouchEventType::MOVED:
            break;
    }
}

void StartLayer::grantFirstOnlineReward() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // Only -1 lets the first reward through; with another value the stored times stay untouched.
    if (dc.GetRewardItem() != -1) return;
    dc.SetRewardItem(1);
    dc.setRewardItemTime(kFirstOnlineReward);
    dc.setItemTime(kFirstOnlineReward);
    dc.setOnlineTime(kFirstOnlineReward);
}

void StartLayer::onlineTick() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    if (dc.getItemTime() <= 0) return;
    // Takes off one second per call, which fits only while kOnlineTickSeconds is 1.
    dc.setItemTime(dc.getItemTime() - 1.f);
    // The running time is copied to the online time only now and then. Calls 1 to 600 raise the
    // counter, call 601 copies and resets it. The counter belongs to the layer, so a new title
    // starts again from 0.
    if (onlineTicks_ == kOnlineSaveTicks) {
        onlineTicks_ = 0;
        dc.setOnlineTime(dc.getItemTime());
    } else {
        ++onlineTicks_;
    }
}

void StartLayer::startPreloading() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    dc.ReadButtonList();
    dc.ReadArmatureList();
    animationRows_ = CsvParser::getInstance()->parserCsvFile("animation.csv");
    effectRows_ = CCSVParse::getInstance()->parserCsvFile("gameEffect.csv");
    nextRow_ = 0;
    loadedCount_ = 0;
    // Must be set before the first load starts, because onEffectLoaded() divides by it and
    // compares with it.
    effectTotal_ = int(effectRows_.size());
    loadNextRow();
    // Runs as an action of its own beside the chain of skeletal loads, not as a step in it.
    runAction(eng::Sequence::create(eng::DelayTime::create(0.1f),
                                    eng::CallFunc::create([this] { loadSharedResources(); })));
    // With no skeletal animation to load no load callback would ever come
    // to reveal the button, so it shows at once.
    if (effectTotal_ == 0) revealStartButton();
}

void StartLayer::loadSharedResources() {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::getInstance();
    for (const auto& [atlas, texture] : sharedAtlases()) frames.addSpriteFramesWithFile(atlas, texture);
    LevelHeaders::getInstance()->readJson();
    AudioManager::GetInstance()->init();
}

void StartLayer::loadNextRow() {
    while (nextRow_ < animationRows_.size()) loadAnimationRow(animationRows_[nextRow_++]);
    // One index runs through both tables. With 3 animation rows and 2 effect rows, the first call
    // handles rows 0 to 2 and then effect 0 at index 3; the next call takes effect 1, and at index
    // 5 nothing is left. The loop above ends with the index at or past the first table's size, so
    // the subtraction cannot wrap.
    const size_t effect = nextRow_ - animationRows_.size();
    if (effect >= effectRows_.size()) return;
    const CsvRow& row = effectRows_[effect];
    ++nextRow_;
    // The callback holds a counted reference, so the layer lives until the load has reported back,
    // even if it has left the scene by then.
    eng::RefPtr<StartLayer> self(this);
    eng::ArmatureDataManager::getInstance().addArmatureFileInfoAsync(
        cell(row, 2), cell(row, 1), cell(row, 0), [self](float) { self->onEffectLoaded(); });
}

void StartLayer::loadAnimationRow(const CsvRow& row) {
    const std::string& prefix = cell(row, 0);
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::getInstance();
    // The sheet in column 1 must be in the cache before the frames are looked up by name.
    cache.addSpriteFramesWithFile(cell(row, 1));
    std::vector<eng::RefPtr<eng::SpriteFrame>> frames;
    const int count = TableRules::animationFrames(cell(row, 4));
    for (int i = 0; i < count; ++i) {
        std::string name = prefix + std::to_string(i) + ".png";
        // Missing frames are skipped and leave no gap: with prefix "a", a count of 3 and no
        // "a1.png", the animation consists of "a0.png" and "a2.png".
        if (cache.hasSpriteFrame(name)) frames.push_back(cache.getSpriteFrameByName(name));
    }
    eng::AnimationCache::getInstance().addAnimation(
        eng::Animation::create(frames, csvToFloat(cell(row, 3)), 1), cell(row, 2));
}

void StartLayer::onEffectLoaded() {
    AudioManager::GetInstance()->initSound();
    ++loadedCount_;
    // The load was counted just above, so the tenth of 40 shows 25 percent and the last one 100.
    if (loadingBar_) loadingBar_->setPercent(float(loadedCount_) * 100.f / float(effectTotal_));
    // The test for equality makes this happen once at most, and not at all when there are fewer
    // than 25 effects.
    if (loadedCount_ == kMapWarmUpLoad) warmUpMap();
    // The next load is queued as an action instead of being called here, so this callback returns
    // first and the loads do not nest.
    if (loadedCount_ < effectTotal_)
        runAction(eng::CallFunc::create([this] { loadNextRow(); }));
    else
        revealStartButton();
}

void StartLayer::warmUpMap() {
    // Building the map once loads its pictures and layouts while the bar runs.
    if (eng::RefPtr<SelectLevel> map = SelectLevel::create()) addChild(map);
    // The map goes again within the same call, so it is not drawn. It is found by its name, which
    // must be "SelectLevel".
    removeChildByName("SelectLevel", true);
}

// Reached from the last load's callback, or straight from startPreloading() when there are no
// effects.
void StartLayer::revealStartButton() {
    if (startButton_) startButton_->setVisible(true);
    if (loadingBar_) loadingBar_->setVisible(false);
    if (barBg_) barBg_->setVisible(false);
}
