#include "src/meta/LevelReward.h"

#include <string>

#include "src/common/ButtonClick.h"
#include "src/common/DialogBackdrop.h"
#include "src/common/DialogShell.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/RewardWidgets.h"

namespace {

constexpr float kLightTurn = 13.f;
constexpr const char* kTitleNumbers[] = {"LevelReward50.png", "LevelReward100.png", "LevelReward200.png"};

}  // namespace

eng::RefPtr<LevelReward> LevelReward::CreateReward(int) {
    eng::RefPtr<LevelReward> dialog(new LevelReward());
    return dialog->init() ? dialog : nullptr;
}

int LevelReward::milestoneOf(int level) { return level <= 50 ? 1 : level <= 100 ? 2 : 3; }

bool LevelReward::init() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    setName("LevelReward");
    addDialogBackdrop(*this, kBackdropOpacity);
    TheMaskLayer* mask = DialogShell::addCentredMask(*this);
    layout_ = DialogShell::addLayout(*mask, kLayoutFile);
    RewardWidgets::spin(RewardWidgets::find(layout_, "Image_level_reward_light"), kLightTurn);
    DialogShell::wireButton(RewardWidgets::find(layout_, "Button_Level_Reward_Close"),
                            [this](eng::ui::Widget*, eng::ui::TouchEventType t) {
                                if (ButtonClick::acts(t)) close();
                            });
    DialogShell::wireButton(RewardWidgets::find(layout_, "Button_reward_confirm"),
                            [](eng::ui::Widget*, eng::ui::TouchEventType t) { ButtonClick::acts(t); });
    const int level = dc.getCurrLevel();
    dc.setHasShowLevel(level);
    dc.setGetLevelReward(true, level);
    showPictures(milestoneOf(dc.getLevelLock()));
    return true;
}

void LevelReward::showPictures(int milestone) {
    const std::string n = std::to_string(milestone);
    const struct {
        const char* widget;
        std::string picture;
    } pictures[] = {
        {"Image_ward_name", "UI_Layout/UI/game/game_showObject" + n + ".png"},
        {"Image_level_num", "UI_Layout/UI/RewardProp/Level_" + n + ".png"},
        {"Image_reward_element", "UI_Layout/UI/Object/reward_show_object" + n + ".png"},
        {"Image_level_text", "UI_Layout/UI/showObject/showObject" + n + ".png"},
        {"level_reward_text_num",
         std::string("UI_Layout/UI/LevelRewardTittleNum/") + kTitleNumbers[milestone - 1]},
    };
    for (const auto& p : pictures)
        RewardWidgets::setPicture(RewardWidgets::find(layout_, p.widget), p.picture);
}

void LevelReward::onEnter() {
    eng::ColorLayer::onEnter();
    BubbleDataCenter::getInstance()->setShow_Win(true);
    if (!getChildren().empty()) BubbleDataCenter::customAnimationLayer(getChildren().back().get());
}

void LevelReward::onExit() {
    BubbleDataCenter::getInstance()->setShow_Win(false);
    eng::ColorLayer::onExit();
}

void LevelReward::close() { removeFromParent(); }
