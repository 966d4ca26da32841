// What the won and the lost dialog share: the dimmed backdrop, the layout in
// a touch-swallowing mask with its pop-in, the level number, the turning
// light, the ranking board, the five colour counts, the exit button and the
// show-win flag while open. The start button's meaning is each dialog's own.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Scene.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Widget.h"
#include "src/common/GameDialog.h"
#include "src/play/rules/ResultHost.h"

class ResultDialog : public eng::Layer, public GameDialog {
public:
    static constexpr uint8_t kBackdropOpacity = 65;
    static constexpr int kLayoutZ = 1;
    static constexpr float kLevelNumberShift = 35.f;  // pixels right of its layout spot
    static constexpr float kLightTurnSeconds = 14.f;  // one full turn of "bg_light2"
    static constexpr const char* kRankingFile = "UI_Layout/RankingUi.json";

    // The pot tallies (indexed by colour kind: blue, green, red, yellow,
    // violet) in the dialogs' order. With `bank`, and once the magic school
    // is open, red, yellow and blue also go into the stored essences.
    static ColourCounts countColours(const std::array<int, 5>& tallies, bool bank);

    int getLevel() const { return level_; }
    const ColourCounts& getCounts() const { return counts_; }
    // The widget of that name in the dialog's layout, or null.
    eng::Node* widget(const char* name) const;

    void onEnter() override;
    void onExit() override;

protected:
    ResultDialog() = default;
    bool initDialog(const char* name, const char* layoutFile, int level, const ColourCounts& counts,
                    ResultHost* host);
    eng::ui::ActionTimeline* timeline() const { return timeline_.get(); }
    // Asks the host to leave for the level map.
    void leaveToMap();
    // Touch ended on "Button_start".
    virtual void start() = 0;

private:
    void addLayout(const char* layoutFile);
    void setUpRanking();
    void setUpHeader();
    void showCounts();
    void listenButtons();
    void touchExit(eng::ui::TouchEventType type);
    void touchStart(eng::ui::TouchEventType type);

    int level_ = 0;
    ColourCounts counts_{};
    ResultHost* host_ = nullptr;
    eng::Node* mask_ = nullptr;
    eng::Node* layout_ = nullptr;
    eng::RefPtr<eng::ui::ActionTimeline> timeline_;
};
