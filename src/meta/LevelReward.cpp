/*
 * Builds a full-screen dialog whose five pictures depend on how far the player has unlocked
 * levels. init lays down the backdrop, a centred mask and the layout in that order, wires the
 * buttons, records the showing in BubbleDataCenter and then fills in the pictures. onEnter and
 * onExit bracket the time on screen with setShow_Win, so the flag is cleared however the dialog
 * leaves the scene.
 */
#include "src/meta/LevelReward.h"

#include <iterator>

#include "src/common/ButtonClick.h"
#include "src/common/DialogBackdrop.h"
#include "src/common/DialogShell.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/RewardWidgets.h"

namespace {

constexpr float kLightTurn = 13.f;
// Per milestone: the name, the level picture, the reward, its text and the title number.
constexpr const char* kPictures[3][5] = {
    {"UI_Layout/UI/game/game_showObject1.png", "UI_Layout/UI/RewardProp/Level_1.png",
     "UI_Layout/UI/Object/reward_show_object1.png", "UI_Layout/UI/showObject/showObject1.png",
     "UI_Layout/UI/LevelRewardTittleNum/LevelReward50.png"},
    {"UI_Layout/UI/game/game_showObject2.png", "UI_Layout/UI/RewardProp/Level_2.png",
     "UI_Layout/UI/Object/reward_show_object2.png", "UI_Layout/UI/showObject/showObject2.png",
     "UI_Layout/UI/LevelRewardTittleNum/LevelReward100.png"},
    {"UI_Layout/UI/game/game_showObject3.png", "UI_Layout/UI/RewardProp/Level_3.png",
     "UI_Layout/UI/Object/reward_show_object3.png", "UI_Layout/UI/showObject/showObject3.png",
     "UI_Layout/UI/LevelRewardTittleNum/LevelReward200.png"}};

}  // namespace

eng::RefPtr<LevelReward> LevelReward::CreateReward(int) {
    eng::RefPtr<LevelReward> dialog(new LevelReward());
    return dialog->init() ? dialog : nullptr;
}

// Upper bounds are inclusive: level 50 gives 1, 51 and 100 give 2, and 101 or more gives 3. Levels
// below 1 also give 1, so the result is always a valid row of kPictures once 1 is subtracted.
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
    // The showing is recorded under the current level, while the pictures below follow the
    // unlocked level; the two values are read separately and may differ.
    const int level = dc.getCurrLevel();
    dc.setHasShowLevel(level);
    dc.setGetLevelReward(true, level);
    showPictures(milestoneOf(dc.getLevelLock()));
    return true;
}

void LevelReward::showPictures(int milestone) {
    const char* const widgets[] = {"Image_ward_name", "Image_level_num", "Image_reward_element",
                                   "Image_level_text", "level_reward_text_num"};
    // The order of the widget names must match the columns of kPictures, as both are walked with
    // the same index. A milestone outside 1..3 would read past the table; milestoneOf keeps to
    // that range.
    const auto& pictures = kPictures[milestone - 1];
    for (size_t i = 0; i < std::size(widgets); ++i)
        RewardWidgets::setPicture(RewardWidgets::find(layout_, widgets[i]), pictures[i]);
}

void LevelReward::onEnter() {
    eng::ColorLayer::onEnter();
    BubbleDataCenter::getInstance()->setShow_Win(true);
    // The opening animation is given the last child alone. The check comes first because back()
    // has no meaning on an empty list.
    if (!getChildren().empty()) BubbleDataCenter::customAnimationLayer(getChildren().back().get());
}

void LevelReward::onExit() {
    BubbleDataCenter::getInstance()->setShow_Win(false);
    eng::ColorLayer::onExit();
}

void LevelReward::close() { removeFromParent(); }
