// The pause dialog over the play screen. Entering it freezes every
// scheduled target of non-system priority and every running action, and it
// keeps exactly what it froze; resuming thaws exactly those, so timers,
// animations and physics go on from where they stopped. Giving up leaves
// them frozen under the game-over dialog.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "src/common/GameDialog.h"

namespace eng {
class Armature;
}

class PauseLayer : public eng::Layer, public GameDialog {
public:
    static constexpr const char* kName = "PauseLayer";
    static constexpr const char* kLayoutFile = "UI_Layout/Vesperquill_pause_1.json";
    static constexpr int kScreenZ = 130;
    static constexpr int kOwlZ = 3;
    static constexpr float kOwlLift = 75.f;
    static constexpr float kRemoveDelay = 0.1f;

    // Ends the level as lost on the play screen that held the dialog.
    using GiveUp = std::function<void(eng::Node& screen)>;

    static eng::RefPtr<PauseLayer> create();
    // What pausing the play screen does: an interstitial ad, then a new
    // dialog named "PauseLayer" on `screen` at z 130. Null without a screen.
    static PauseLayer* pause_game(eng::Node* screen);
    // The play screen hands in its GameScene::show_gameover here.
    static void setGiveUp(GiveUp giveUp);

    void onEnter() override;

    void resume_game(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    void exit_game(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    // What the resume button does once released: thaw what was frozen, then
    // go 0.1 s later. Only the first call (or tap) of either button counts.
    void resumePlay();
    // Resumed or given up: the dialog is on its way out.
    bool isLeaving() const { return leaving_; }

    const std::set<const void*>& getPausedTargets() const { return pausedTargets_; }
    const std::vector<eng::Node*>& getPausedActionTargets() const { return pausedActions_; }
    // Null when the layout or the widget is missing.
    eng::Node* getPanel() const { return panel_; }
    eng::ui::Widget* getResumeButton() const { return resumeButton_; }
    eng::ui::Widget* getExitButton() const { return exitButton_; }
    eng::Armature* getOwl() const { return owl_; }

protected:
    PauseLayer() = default;

private:
    bool init();
    void freezeScreen();
    // Takes this dialog's own nodes back out of the frozen sets.
    void thawOwn(eng::Node& node);
    void wobbleButtons();
    void thawScreen();
    // Whether the touch acts: the click at began, true at ended once.
    bool actsOn(eng::ui::TouchEventType type);
    // True the first time only.
    bool leave();
    void thawAndGo();

    eng::Node* panel_ = nullptr;
    eng::ui::Widget* resumeButton_ = nullptr;
    eng::ui::Widget* exitButton_ = nullptr;
    eng::Armature* owl_ = nullptr;
    std::set<const void*> pausedTargets_;
    std::vector<eng::Node*> pausedActions_;
    bool frozen_ = false;
    bool leaving_ = false;
};
