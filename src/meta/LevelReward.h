// The milestone dialog "LevelReward", opened by the map when the player
// reaches level 51, 101 or 200: the milestone's pictures under a spinning
// light. It records that the milestone was shown; its confirm button
// grants nothing, as the milestone's reward is the showing itself.
#pragma once

#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"
#include "src/common/GameDialog.h"
#include "src/common/PlatformTargets.h"

class LevelReward : public eng::ColorLayer, public GameDialog, public LevelRewardTarget {
public:
    static constexpr const char* kLayoutFile = "UI_Layout/LevelReward_1.json";
    static constexpr uint8_t kBackdropOpacity = 100;

    static eng::RefPtr<LevelReward> CreateReward(int flag);
    // The milestone (1..3) whose pictures show for unlocked level `level`.
    static int milestoneOf(int level);

    void close() override;
    void onEnter() override;
    void onExit() override;

protected:
    LevelReward() : eng::ColorLayer(eng::Color4B{0, 0, 0, 0}) {
        setCascadeOpacityEnabled(false);
        setCascadeColorEnabled(false);
    }

private:
    bool init();
    void showPictures(int milestone);

    eng::Node* layout_ = nullptr;
};
