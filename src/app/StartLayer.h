// The title screen: the logo (first title of the process only), the title
// layout with its decorations, the start button, the online-reward tick,
// and the preloading pipeline that fills the loading bar. Preloading runs
// once per process: frame animations from "animation.csv" in one go, then
// the skeletal animations of "gameEffect.csv" one at a time (each load
// starts from the previous one's callback), the shared atlases, the level
// headers and the sound table. A title shown again shows the button at once.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "src/data/CsvTable.h"

namespace eng::ui {
class Button;
class LoadingBar;
}  // namespace eng::ui

class StartLayer : public eng::Layer {
public:
    static constexpr const char* kLayoutFile = "Start/Main_1.json";
    static constexpr const char* kLogoFile = "videruLogo.jpg";
    static constexpr int kMapWarmUpLoad = 25;
    static constexpr float kOnlineTickSeconds = 1.f;
    static constexpr int kOnlineSaveTicks = 600;
    static constexpr float kFirstOnlineReward = 300.f;

    // A new scene holding one new title layer.
    static eng::RefPtr<eng::Scene> scene();
    static eng::RefPtr<StartLayer> create();

    // The shared sprite sheets preloaded after 0.1 s, in order: (atlas, picture).
    static const std::vector<std::pair<std::string, std::string>>& sharedAtlases();
    // The decoration pictures the title shows.
    static const std::vector<std::string>& decorationPictures();

    eng::ui::Button* getStartButton() const { return startButton_; }
    eng::ui::LoadingBar* getLoadingBar() const { return loadingBar_; }
    eng::ui::Widget* getBarBackground() const { return barBg_; }
    int getLoadedCount() const { return loadedCount_; }
    int getEffectTotal() const { return effectTotal_; }

protected:
    StartLayer() = default;

private:
    bool init();
    void showLogo();
    void buildTitle();
    void addDecorations();
    void findWidgets();
    void pulseStartButton();
    void onStartTouch(eng::ui::TouchEventType type);
    void grantFirstOnlineReward();
    void onlineTick();

    void startPreloading();
    void loadSharedResources();
    void loadNextRow();
    void loadAnimationRow(const CsvRow& row);
    void onEffectLoaded();
    void warmUpMap();
    void revealStartButton();

    eng::Size visibleSize_;
    eng::Vec2 visibleOrigin_;
    eng::Node* layoutRoot_ = nullptr;
    eng::ui::Button* startButton_ = nullptr;
    eng::ui::LoadingBar* loadingBar_ = nullptr;
    eng::ui::Widget* barBg_ = nullptr;
    CsvTable animationRows_;
    CsvTable effectRows_;
    size_t nextRow_ = 0;
    int loadedCount_ = 0;
    int effectTotal_ = 0;
    int onlineTicks_ = 0;
};
