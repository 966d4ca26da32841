// The frame around the map: the lives and coins boxes, the side buttons'
// places and glows, the video button and the background tiles.
#include <cstdio>

#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"
#include "src/common/LabelText.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/SelectLevel.h"

namespace {

// The layout has no video button, so addVideoButton builds one from this picture.
constexpr const char* kVideoPicture = "newres/btn_video.png";
constexpr float kVideoX = 642.f;
constexpr float kVideoDrop = 314.f;
constexpr int kVideoZ = 2;
// Seconds a glow takes for one full turn in spinGlow.
constexpr float kGlowTurn = 14.f;
constexpr int kTiles = 8;
constexpr const char* kSheets[][2] = {{"Map/map1.plist", "Map/map1.jpg"}, {"Map/map2.plist", "Map/map2.jpg"}};
// Side-button shifts when the rewards are switched off (points down).
constexpr float kLimitShift = 30.f;
constexpr float kLoginShift = 10.f;

// `node` takes `place`'s position, `drop` points lower.
void takePlace(eng::Node* node, const eng::Node* place, float drop) {
    // With either node missing nothing moves. The place is copied once, so moving `place` later
    // does not carry `node` along.
    if (node && place) node->setPosition(place->getPositionX(), place->getPositionY() - drop);
}

}  // namespace

// Needs layoutRoot_, which takes the button as its child. setUpFrame hands frame_.video to the
// icon animation, so a button made after that call would miss it.
void SelectLevel::addVideoButton() {
    const eng::Size visible = eng::Director::getInstance().getVisibleSize();
    eng::RefPtr<eng::ui::Button> video = eng::ui::Button::create(kVideoPicture);
    video->setName("Button_video");
    // The height is measured down from the top edge: in a view 1136 points high the button sits at
    // y 822.
    video->setPosition(kVideoX, visible.height - kVideoDrop);
    // Starts hidden; showVideoWhenAvailable shows it, here at the end or on a later mapTick, once
    // a video is ready.
    video->setVisible(false);
    video->setTouchEnabled(true);
    video->addTouchEventListener([this](eng::ui::Widget* w, eng::ui::TouchEventType t) { touchVideo(w, t); });
    // In the layout, so the dialogs over the map cover it.
    layoutRoot_->addChild(video, kVideoZ);
    // The local RefPtr ends with this method; from then on the layout keeps the button alive.
    frame_.video = video.get();
    showVideoWhenAvailable();
}

void SelectLevel::setUpFrame() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // Copied before the layout check, because runLifeClock and touchAddLife work from these
    // numbers even when there is no layout.
    clock_.lives = dc.getLife();
    clock_.maxLives = dc.getMaxLife();
    clock_.coins = dc.getGold();
    if (!layoutRoot_) return;
    auto find = [this](const char* name) { return eng::ui::Helper::seekNodeByName(layoutRoot_, name); };
    // Comes first, so the side buttons stand in their final places before the icon animation
    // starts on them.
    setUpSideButtons();
    for (const char* name :
         {"magic_school", "Button_Pets", "Button_Login", "Button_Level_reward", "Button_Limit"})
        BubbleDataCenter::customAnimationIcon(this, find(name));
    BubbleDataCenter::customAnimationIcon(this, frame_.video);

    MapFrameState& f = frame_;
    f.topPanel = find("Panel_Top");
    f.lifeNumber = find("AtlasLabel_Life_num");
    f.full = find("Full");
    f.minutes = find("AtlasLabel_minute");
    f.colon = find("Colon");
    f.seconds = find("AtlasLabel_Sec");
    // Stands in until runLifeClock writes the first real time.
    setLabelText(f.minutes, "00");
    setLabelText(f.seconds, "00");
    f.addLife = dynamic_cast<eng::ui::Button*>(find("adLife_Button"));
    if (f.addLife)
        f.addLife->addTouchEventListener(
            [this](eng::ui::Widget* w, eng::ui::TouchEventType t) { touchAddLife(w, t); });

    f.coinIcon = find("Image_64");
    f.coinLabel = find("BitmapLabel_62");
    // coinTick rewrites this label only when the coins differ from clock_.coins, so the starting
    // amount has to be written here.
    if (auto* label = dynamic_cast<eng::ui::TextBMFont*>(f.coinLabel))
        label->setString(std::to_string(clock_.coins));
    if (auto* add = dynamic_cast<eng::ui::Button*>(find("addGold_Button")))
        add->addTouchEventListener(
            [this](eng::ui::Widget* w, eng::ui::TouchEventType t) { touchAddGold(w, t); });

    f.onlineCountdown = find("CountDown_Limit");
    // runOnlineClock shows it while there is online time left to count.
    if (f.onlineCountdown) f.onlineCountdown->setVisible(false);
    f.onlineButton = find("Button_Limit");
    f.loginGlow = find("Image_level_Login");
    f.onlineGlow = find("Image_limit");
    f.levelRewardGlow = find("Image_level_rewad");
    for (eng::Node* glow : {f.loginGlow, f.onlineGlow, f.levelRewardGlow}) spinGlow(glow);
}

void SelectLevel::setUpSideButtons() {
    for (const char* name :
         {"Button_Pets", "Button_Login", "Button_Level_reward", "Button_Limit", "magic_school"})
        wireSideButton(name);
    if (eng::Node* offer = eng::ui::Helper::seekNodeByName(layoutRoot_, "Button_xianshi"))
        offer->setVisible(false);
    // Without the rewards the pets and level reward buttons go, and the others close the gap.
    if (!BubbleDataCenter::getInstance()->getIsShowWard()) moveSideButtonsUp();
}

// Meant to run once per layout: it works from the current places, so a second call would shift the
// online button again.
void SelectLevel::moveSideButtonsUp() {
    auto find = [this](const char* name) { return eng::ui::Helper::seekNodeByName(layoutRoot_, name); };
    for (const char* name : {"Button_Pets", "Button_Level_reward", "Image_level_rewad"}) {
        eng::Node* node = find(name);
        if (!node) continue;
        // A hidden node keeps its position, which the login button and its glow still read below.
        node->setVisible(false);
        if (auto* widget = dynamic_cast<eng::ui::Widget*>(node)) widget->setEnabled(false);
    }
    // Each takes the place of the one above it; the upper ones move first
    // so the lower ones read the places before they change.
    eng::Node* login = find("Button_Login");
    eng::Node* loginGlow = find("Image_level_Login");
    eng::Node* online = find("Button_Limit");
    // The online countdown hangs under its button and moves with it.
    if (eng::Node* countdown = find("CountDown_Limit"); countdown && online && login)
        countdown->setPositionY(countdown->getPositionY() + login->getPositionY() - kLimitShift -
                                online->getPositionY());
    // Online is placed before login because it needs login's old place. With login at y 600,
    // online at 450 and the level reward at 750, online goes to 570 and login to 740. A countdown
    // at 420 has by then gone to 540, still 30 under its button; its sum uses online's old place,
    // so it too comes before this line.
    takePlace(online, login, kLimitShift);
    takePlace(find("Image_limit"), loginGlow, kLimitShift);
    takePlace(login, find("Button_Level_reward"), kLoginShift);
    takePlace(loginGlow, find("Image_level_rewad"), kLoginShift);
}

void SelectLevel::spinGlow(eng::Node* glow) {
    if (!glow) return;
    // Hidden but already turning, so showing a glow later takes no more than setVisible.
    glow->setVisible(false);
    glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(kGlowTurn, 360.f)));
}

void SelectLevel::setUpBackgroundTiles() {
    if (!scroll_) return;
    scroll_->setContentSize(eng::Director::getInstance().getVisibleSize());
    // The map is dragged anywhere, not only from a level button.
    scroll_->setTouchEnabled(true);
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::getInstance();
    // The sheets must be loaded before the loop, since loadTexture with PLIST looks each picture
    // up by its frame name.
    for (const auto& sheet : kSheets) frames.addSpriteFramesWithFile(sheet[0], sheet[1]);
    for (int k = 0; k < kTiles; ++k) {
        char name[16], picture[16];
        // Node and frame share the number: for k = 3 the node "bg3" gets the frame "bg3.jpg". A
        // name that is missing from the map or is no ImageView is passed over.
        std::snprintf(name, sizeof name, "bg%d", k);
        std::snprintf(picture, sizeof picture, "bg%d.jpg", k);
        if (auto* tile = dynamic_cast<eng::ui::ImageView*>(eng::ui::Helper::seekNodeByName(scroll_, name)))
            tile->loadTexture(picture, eng::ui::TextureResType::PLIST);
    }
}
