// The magic school "MagicSchool", opened from the map once level 35 is
// unlocked: per potion its button (brew, use or grey), its picture (the
// explanation), the held and ingredient counts and the held marks; while a
// brew runs, the brewing panel with the time left, the progress and the
// finish-now button. Every 0.1 s it finishes a brew whose time is up and
// refreshes what it shows.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "src/common/GameDialog.h"
#include "src/meta/school/PotionTable.h"

class TheMaskLayer;

class MagicSchool : public eng::Layer, public GameDialog {
public:
    static constexpr const char* kLayoutFile = "UI_Layout/MagicSchool_1.json";
    static constexpr float kTick = 0.1f;
    static constexpr float kWobbleDelay = 1.f;
    static constexpr int kFirstLevel = 35;

    static eng::RefPtr<MagicSchool> create();

    // Shows the counts, marks and brewing panel as the store holds them.
    void refresh();
    // Closes the school; the first time at level 35 the map then opens the pre-level dialog.
    void close();

    void onEnter() override;
    void onExit() override;

protected:
    MagicSchool() = default;

private:
    bool init();
    eng::Node* widget(const std::string& name) const;
    void wirePotion(int index);
    void refreshPotion(int index);
    void refreshBrewing();
    void showPrices();
    void wobbleButtons();
    void tick();
    void touchPotion(int index, eng::ui::Widget* button, eng::ui::TouchEventType type);
    void touchPicture(int index, eng::ui::TouchEventType type);
    void touchFastWin(eng::ui::Widget* button, eng::ui::TouchEventType type);
    void startBrew(int index);

    TheMaskLayer* mask_ = nullptr;
    eng::Node* layout_ = nullptr;
};
