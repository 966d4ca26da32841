// The explanation dialog "MagicExplain" of one potion: its pictures, the
// ingredients collected and its production button, which brews, hurries,
// uses or points at the brew that runs. It reads the brew from the store at
// every step, so a brew whose time ran out while the dialog was open is
// never paid for.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "src/common/GameDialog.h"

class TheMaskLayer;

class MagicExplain : public eng::Layer, public GameDialog {
public:
    static constexpr const char* kLayoutFile = "UI_Layout/MagicSchool_5.json";
    static constexpr float kTick = 0.1f;

    // Potion index 0..2; null for another index.
    static eng::RefPtr<MagicExplain> CreateExplain(int index);

    int getIndex() const { return index_; }
    // Shows the button picture, prices and brewing time as the store holds them.
    void refresh();

    void onEnter() override;
    void onExit() override;

protected:
    MagicExplain() = default;

private:
    bool init(int index);
    eng::Node* widget(const std::string& name) const;
    void showPictures();
    void setUpButton();
    void refreshBrewing(bool brewing);
    void touchProduce(eng::ui::Widget* button, eng::ui::TouchEventType type);
    void produce();
    void hurry();
    void startBrew();
    void close();

    int index_ = 0;
    TheMaskLayer* mask_ = nullptr;
    eng::Node* layout_ = nullptr;
    eng::Node* button_ = nullptr;
};
